// The office sample cooled by evaporative coolers through a synthetic year of a hot, dry city
// (Las Vegas), with the outdoor air such coolers bring (1 cfm per ft2): many hours' loads are the
// hot outdoor air's alone, in zones whose own balance lies below the cooling set point. The
// coolers never drive such a zone below its balance, and the year ends as a success with zone
// temperatures between its set points.
#include "load_run_harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace tarv {
namespace {

using loadtest::LoadRun;
using loadtest::runParameters;
using testsupport::readFile;

// The statistics block of Las Vegas-McCarran Intl AP as the shipped city database holds it
// (data/Weather/Weth1-USA.asc), with the design temperatures of its real typical year
// (tests/fixtures/realdata/city-statistics.csv).
const char* const kLasVegas =
    "Las Vegas-McCarran Intl AP, Nevada                723860 36.08 115.15   120   2126\r\n"
    "             Jan   Feb   Mar   Apr   May   Jun   Jul   Aug   Sep   Oct   Nov   Dec\r\n"
    "DB Ave:     46.5  48.9  55.1  66.2  75.7  85.2  90.2  88.3  81.3  67.3  55.8  47.4\r\n"
    "Ave Std:     3.4   7.6   5.4   6.4     8     7   3.8   3.8   3.9   7.6   4.3     5\r\n"
    "DB Max:     54.9  59.6  65.1  78.1    88  98.6 103.2   101  94.9  78.7  66.8  58.9\r\n"
    "Max Std:     5.7    10   5.8   7.7   9.8   7.4   4.9   3.7   4.3   8.9   5.2   6.7\r\n"
    "DP Ave:     22.9  24.3  28.8  25.5    31  38.3  39.5  43.6  35.1  30.5  25.2    19\r\n"
    "DP Std:      9.3   8.8     8   6.7   7.6  10.8   9.1   9.8   9.6   9.3   9.9   9.7\r\n"
    "Solar:       925  1230  1613  2195  2424  2567  2490  2301  1980  1449  1107   886\r\n"
    "Wind:        6.9  10.4  12.1  13.3  13.4  12.3   9.1   9.7     8   8.5   8.6   7.5\r\n"
    "DesTemps:  114.1  71.3  27.1 \r\n";

// Every line of `input` that begins with `key` gets `value` after it.
void setEveryLine(std::string& input, const std::string& key, const std::string& value)
{
    for (std::size_t at = input.find("\n" + key); at != std::string::npos; at = input.find("\n" + key, at + 1)) {
        const std::size_t from = at + 1 + key.size();
        input.replace(from, input.find("\r\n", from) - from, value);
    }
}

std::string evaporativeOfficeInLasVegas()
{
    std::string input = readFile(testsupport::fixtureFile("engine-loads/Office-Miami.inp"));
    const std::size_t station = input.find("Miami, Florida      ");
    const std::size_t after = input.find("ECONOMICS", station);
    input.replace(station, after - station, kLasVegas);
    setEveryLine(input, "HVAC Type ", "15");
    setEveryLine(input, "OA CFM    ", "CS 1");
    return input;
}

struct CoolerYear {
    long coolerHours = 0;     // zone-hours the evaporative cooler held
    long notNeededHours = 0;  // of them, the zone's own balance at or below the set point
    long belowBalance = 0;    // of those, hours that end below the balance
    float furthestBelow = 0.0f;
    loadtest::HourCheck check;
};

void observeHour(const RunState& run, void* context)
{
    CoolerYear& y = *static_cast<CoolerYear*>(context);
    loadtest::checkHour(run, &y.check);
    for (int z = 1; z <= run.bldg.NZONE; ++z) {
        const ZoneHour& zh = run.loads.ZHOUR[z];
        if (zh.evapDewPoint <= 0.0f)
            continue;
        ++y.coolerHours;
        if (zh.Tbal > zh.tup)
            continue;
        ++y.notNeededHours;
        // The zone takes its balance, unless that lies beyond the hour's 4 F step.
        const float floor = std::min(zh.Tbal, zh.Told + 4.0f);
        const float below = floor - run.loads.TZONE[z];
        if (below > 0.01f) {
            ++y.belowBalance;
            y.furthestBelow = std::max(y.furthestBelow, below);
        }
    }
}

TEST(EvaporativeCoolerYear, CoolsOnlyZonesThatNeedItAndEndsAsASuccess)
{
    LoadRun t("evaporative-year");
    CoolerYear y;
    t.simulate(evaporativeOfficeInLasVegas(), runParameters(3, 0), HourObserver{observeHour, &y});
    const std::string monitor = t.read("Monitor.txt");
    EXPECT_EQ(t.run->bldg.NERR, 0) << monitor;
    EXPECT_FALSE(t.run->impossible.found) << t.run->impossible.quantity;
    EXPECT_NE(monitor.find("$$ Program ended successfully $$"), std::string::npos) << monitor;
    EXPECT_EQ(y.check.hours, 8760);
    EXPECT_EQ(y.check.badHours, 0) << y.check.firstBad;

    ASSERT_GT(y.coolerHours, 1000);
    ASSERT_GT(y.notNeededHours, 100);
    EXPECT_EQ(y.belowBalance, 0) << "furthest " << y.furthestBelow << " F below the balance";
    // Held between the set points of the year (60 F to 80 F), give or take the hour's 4 F step.
    EXPECT_GE(y.check.lowestZone, 56.0f);
    EXPECT_LE(y.check.highestZone, 84.0f);
}

}  // namespace
}  // namespace tarv
