// The guard behind the input's ranges: a result that cannot be ends the run with a message naming
// the quantity, the month and the zone, and no success; a run of valid input passes it.
#include "blocks/run_state.h"
#include "engine/loads/project_builder.h"
#include "io/engine_stop.h"
#include "load_run_harness.h"
#include "run/result_guard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace tarv {
namespace {

using loadtest::LoadRun;
using loadtest::runParameters;

struct Fault {
    const char* name;
    std::function<void(RunState&)> make;
    int month;  // the month whose hour or totals are checked; 0: the year's close
    const char* message;
};

// The year's close ends the run with the guard's status and a message holding `message`.
void expectStop(RunState& run, const std::string& message)
{
    try {
        endRunOnImpossibleResults(run);
        FAIL() << "no stop";
    } catch (const EngineStop& stop) {
        EXPECT_EQ(stop.status, kExitImpossibleResult);
        EXPECT_NE(stop.message.find(message), std::string::npos) << stop.message;
    }
}

std::unique_ptr<RunState> oneZone()
{
    auto run = std::make_unique<RunState>();
    run->bldg.NZONE = 2;
    run->bldg.ZID[2] = "1-2" + std::string(129, ' ');
    run->bldg.ZNAME[2] = "Core 1              ";
    for (int z = 1; z <= 2; ++z) {
        run->loads.TZONE[z] = 72.0f;
        run->loads.DPZONE[z] = 50.0f;
        run->loads.RHZONE[z] = 46.0f;
    }
    return run;
}

TEST(ResultGuard, AnImpossibleResultEndsTheRunNamingQuantityMonthAndZone)
{
    const Fault faults[] = {
        {"zone at 1937 F", [](RunState& r) { r.loads.TZONE[2] = 1937.2f; }, 7,
         "the results cannot be: the air temperature of zone 1-2 \"Core 1\" is 1937.2 F in JUL; the input holds "
         "values the engine cannot simulate."},
        {"zone at -9998 F", [](RunState& r) { r.loads.TZONE[2] = -9998.0f; }, 1,
         "the air temperature of zone 1-2 \"Core 1\" is -9998 F in JAN"},
        {"humidity above saturation", [](RunState& r) { r.loads.RHZONE[2] = 45836.0f; }, 2,
         "the relative humidity of zone 1-2 \"Core 1\" is 45836 % in FEB"},
        {"negative humidity", [](RunState& r) { r.loads.RHZONE[2] = -1.0f; }, 2, "the relative humidity"},
        {"dew point above the zone", [](RunState& r) { r.loads.DPZONE[2] = 80.0f; }, 8, "the dew point of zone 1-2"},
        {"no number for a zone load", [](RunState& r) { r.loads.ZHOUR[2].L = NAN; }, 3,
         "the system load of zone 1-2 \"Core 1\" is nan Btu/h in MAR"},
        {"negative electricity", [](RunState& r) { r.loads.HRELEC = -3.5f; }, 4,
         "the electric demand of the whole building is -3.5 kW in APR"},
        {"infinite fuel", [](RunState& r) { r.loads.HRGAS = INFINITY; }, 5, "the fuel demand of the whole building is inf"},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.name);
        auto run = oneZone();
        run->loads.MONTH = f.month;
        checkHourResults(*run);
        EXPECT_FALSE(run->impossible.found) << "valid values pass";
        f.make(*run);
        checkHourResults(*run);
        ASSERT_TRUE(run->impossible.found);
        expectStop(*run, f.message);
    }
}

TEST(ResultGuard, MonthTotalsAndYearFiguresAreChecked)
{
    const Fault faults[] = {
        {"negative heating energy", [](RunState& r) { r.loads.MHTEN = -3.2f; }, 3,
         "the heating energy of the whole building is -3.2 MBtu in MAR"},
        {"EUI in a cost", [](RunState& r) { r.loads.MBILL = -18052.0f; }, 6, "the utility bill of the whole building"},
        {"any state value no number", [](RunState& r) { r.loads.TSAAVG[7] = NAN; }, 9,
         "the load state value TSAAVG[7] of the whole building is nan in SEP"},
        {"negative annual gas", [](RunState& r) { r.yearEnd.summary.gas = -1.0f; }, 0,
         "the annual gas use of the whole building is -1 MBtu in the year's close"},
        {"no site intensity", [](RunState& r) { r.yearEnd.summary.siteIntensity = NAN; }, 0, "the site energy intensity"},
        {"negative present worth", [](RunState& r) { r.yearEnd.costs.presentGas = -5.0f; }, 0,
         "the present worth of gas of the whole building is -5 $"},
        {"zone design figure", [](RunState& r) { r.yearEnd.zones.tons[2] = INFINITY; }, 0,
         "the cooling capacity of zone 1-2 \"Core 1\" is inf tons"},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.name);
        auto run = oneZone();
        EXPECT_NO_THROW(endRunOnImpossibleResults(*run)) << "valid values pass";
        f.make(*run);
        if (f.month > 0)
            checkMonthResults(*run, f.month);
        expectStop(*run, f.message);
    }
}

// A whole run in which a month's total turns impossible (as a fault of the physics would make
// it): the year is closed and reported, then the run ends with the guard's message and no
// success. The same run untouched passes.
TEST(ResultGuard, AWholeRunWithAnImpossibleMonthIsNoSuccess)
{
    const std::string input = projecttest::engineInput(projecttest::oneZoneProject());
    {
        LoadRun clean("guard-clean");
        clean.simulate(input, runParameters(3, 0));
        EXPECT_FALSE(clean.run->impossible.found);
        EXPECT_NE(clean.read("Monitor.txt").find("$$ Program ended successfully $$"), std::string::npos);
    }
    LoadRun t("guard-fires");
    auto corrupt = [](const RunState& run, void*) {
        // The hour observer sees the state as const; the test plays a faulty calculation.
        if (run.loads.MONTH == 5)
            const_cast<RunState&>(run).loads.MFNKWH = -120.0f;
    };
    try {
        t.simulate(input, runParameters(3, 0), HourObserver{corrupt, nullptr});
        FAIL() << "no stop";
    } catch (const EngineStop& stop) {
        EXPECT_EQ(stop.status, kExitImpossibleResult);
        EXPECT_NE(stop.message.find("the fan energy of the whole building is -120 kWh in MAY"), std::string::npos)
            << stop.message;
    }
    t.run->files.closeAll();
    const std::string monitor = t.read("Monitor.txt");
    EXPECT_EQ(monitor.find("$$ Program ended successfully $$"), std::string::npos);
    EXPECT_NE(t.read("Sim$.out").find("VII.  C O S T   A N A L Y S I S"), std::string::npos);
}

}  // namespace
}  // namespace tarv
