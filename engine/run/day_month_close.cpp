#include "run/day_month_close.h"

#include "blocks/run_state.h"
#include "loads/day_close.h"
#include "loads/month_close.h"
#include "reports/comfort_report.h"
#include "reports/monthly_summary.h"
#include "run/result_guard.h"

namespace tarv {

void ENDDAY(RunState& run, int month) { closeDay(run, month); }

void ENDMON(RunState& run, int month)
{
    const bool averageEfficiency = closeMonthTotals(run);
    writeMonthEfficiencyLine(run, averageEfficiency);
    writeMonthlySummaryRow(run, month);
    checkMonthResults(run, month);
    writeMonthCompleted(run, month);
    carryMonthIntoYear(run);
    closeSeasonIfEnding(run, month);
    writeComfortZoneBlocks(run, month);
    addComfortAverages(run);
    writeComfortAverages(run, month);
}

}  // namespace tarv
