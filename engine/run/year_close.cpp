#include "run/year_close.h"

#include "blocks/run_state.h"
#include "loads/year_close.h"
#include "reports/life_cycle_costs.h"
#include "reports/peak_day_report.h"
#include "reports/season_profiles_report.h"
#include "reports/year_end_summary.h"
#include "reports/zone_design_report.h"

namespace tarv {

void ENDYR(RunState& run)
{
    closeYearSummary(run);
    writeYearEndSummary(run);

    closeZoneDesign(run);
    ++run.runctl.IPAGE;
    writeZoneDesignReport(run);
    ++run.runctl.IPAGE;
    writeZonePeakLoads(run);

    closePeakDays(run);
    ++run.runctl.IPAGE;
    writePeakDayReport(run);

    if (run.runctl.IRUN == 3) {
        closeSeasonProfiles(run);
        ++run.runctl.IPAGE;
        writeSeasonProfilesReport(run);
    }

    closeLifeCycleCosts(run);
    ++run.runctl.IPAGE;
    writeLifeCycleCosts(run);
}

}  // namespace tarv
