#pragma once
// The whole engine in process on an engine input, in a scratch copy of the application folder,
// with the load calculation's saved state checked after every simulated hour.
#include "blocks/load_state_fields.h"
#include "blocks/run_state.h"
#include "engine/loads/load_input.h"
#include "run/main_program.h"
#include "support/files.h"
#include "support/scratch_folder.h"

#include <algorithm>
#include <memory>
#include <string>

namespace tarv::loadtest {

struct HourCheck {
    long hours = 0;
    long badHours = 0;
    std::string firstBad;  // the first value that was not finite, and its hour
    // Extremes of the run: zone air, internal mass and outdoor dry bulb, zone humidity.
    float lowestZone = 1e9f, highestZone = -1e9f, highestMass = -1e9f;
    float lowestOutdoor = 1e9f, highestOutdoor = -1e9f;
    float lowestHumidity = 1e9f, highestHumidity = -1e9f;
};

inline void checkHour(const RunState& run, void* context)
{
    HourCheck& check = *static_cast<HourCheck*>(context);
    ++check.hours;
    for (int z = 1; z <= run.bldg.NZONE; ++z) {
        check.lowestZone = std::min(check.lowestZone, run.loads.TZONE[z]);
        check.highestZone = std::max(check.highestZone, run.loads.TZONE[z]);
        check.highestMass = std::max(check.highestMass, run.loads.TMASS[z]);
        check.lowestHumidity = std::min(check.lowestHumidity, run.loads.RHZONE[z]);
        check.highestHumidity = std::max(check.highestHumidity, run.loads.RHZONE[z]);
    }
    check.lowestOutdoor = std::min(check.lowestOutdoor, run.wxhour.DB);
    check.highestOutdoor = std::max(check.highestOutdoor, run.wxhour.DB);
    const std::string bad = firstNonFinite(run.loads);
    if (!bad.empty() && check.badHours++ == 0)
        check.firstBad = bad + " in month " + std::to_string(run.loads.MONTH) + " day " +
                         std::to_string(run.loads.IDM) + " hour " + std::to_string(run.loads.IHR);
}

class LoadRun {
public:
    explicit LoadRun(std::string_view purpose) : app_(purpose) {}
    ~LoadRun()
    {
        if (run)
            run->files.closeAll();
    }

    void write(const std::string& name, const std::string& text) const { app_.write(name, text); }
    std::string read(const std::string& name) const { return app_.read(name); }
    const ApplicationFolder& folder() const { return app_; }

    // Runs the engine on `input` with the run `parameters`. Without an observer every hour is
    // checked into `check`.
    void simulate(const std::string& input, const std::string& parameters, HourObserver observer = {})
    {
        write("Kcalc$.inp", input);
        write("Kcalc$.tmp", parameters);
        run = std::make_unique<RunState>();
        run->afterHour = observer.call ? observer : HourObserver{checkHour, &check};
        testsupport::CurrentFolder here(app_.temp());
        TARV10D(*run);
    }

    std::unique_ptr<RunState> run;
    HourCheck check;

private:
    ApplicationFolder app_;
};

}  // namespace tarv::loadtest
