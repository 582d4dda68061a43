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

// A result that is no number points into the input where the zone's surfaces show why: the first
// surface whose assembly, or whose own values of the hour, are no number. Zone 1-2 has walls 1
// and 2 (wall assemblies I.D. 6 and 1; wall 1 with window assembly I.D. 3).
TEST(ResultGuard, AResultThatIsNoNumberNamesTheAssemblyBehindIt)
{
    const Fault faults[] = {
        {"a wall assembly's decrement factor",
         [](RunState& r) {
             r.bldg.ADECR[2] = NAN;
             r.loads.ZHOUR[2].L = NAN;
         },
         7,
         "the system load of zone 1-2 \"Core 1\" is nan Btu/h in JUL; it comes from wall assembly I.D. 1 of its "
         "wall no. 2 (U-factor, absorptance, time lag or decrement factor); the input holds values the engine cannot "
         "simulate."},
        {"a window assembly",
         [](RunState& r) {
             r.bldg.GU[1] = INFINITY;
             r.loads.TZONE[2] = NAN;
         },
         1, "the air temperature of zone 1-2 \"Core 1\" is nan F in JAN; it comes from window assembly I.D. 3 of its "
            "wall no. 1; the input"},
        {"a surface's values of the hour",
         [](RunState& r) {
             r.loads.SHOUR[2].Tsi = NAN;
             r.loads.ZHOUR[2].L = NAN;
         },
         3, "is nan Btu/h in MAR; it comes from its wall no. 2 (wall assembly I.D. 1); the input"},
        {"no surface at fault", [](RunState& r) { r.loads.ZHOUR[2].L = NAN; }, 5,
         "the system load of zone 1-2 \"Core 1\" is nan Btu/h in MAY; the input holds"},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.name);
        auto run = oneZone();
        BLDG& b = run->bldg;
        b.ZLAST[1] = 0;
        b.ZLAST[2] = 2;
        b.NWALL = 2;
        b.AID[1] = 6;
        b.AID[2] = 1;
        b.NGLAS = 1;
        b.GID[1] = 3;
        for (int n = 1; n <= 2; ++n) {
            b.SASSM[n] = static_cast<int16_t>(n);
            b.SGLAS[n] = 1;
            b.SAREA[n] = 100.0f;
        }
        b.SGAREA[1] = 20.0f;
        run->loads.MONTH = f.month;
        f.make(*run);
        checkHourResults(*run);
        ASSERT_TRUE(run->impossible.found);
        expectStop(*run, f.message);
    }
}

// A figure of the whole building that is no number names the zone it comes from first.
TEST(ResultGuard, AWholeBuildingFigureNamesTheZoneItComesFrom)
{
    auto run = oneZone();
    run->bldg.ZLAST[2] = 1;
    run->bldg.SASSM[1] = 1;
    run->bldg.AID[1] = 6;
    run->bldg.AU[1] = NAN;
    run->loads.ZHOUR[2].L = NAN;
    run->loads.MONTH = 2;
    run->impossible = {};
    run->impossible.found = true;
    run->impossible.quantity = "electric demand";
    run->impossible.unit = "kW";
    run->impossible.value = NAN;
    run->impossible.month = 2;
    expectStop(*run, "the electric demand of the whole building is nan kW in FEB; it comes from zone 1-2 \"Core 1\", "
                     "wall assembly I.D. 6 of its wall no. 1 (U-factor, absorptance, time lag or decrement factor); "
                     "the input holds");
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
