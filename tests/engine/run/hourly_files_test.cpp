// The hourly files of a one-day run of the office at each detail level (detail.hry) with hourly
// output on and off: which file gets which lines.
#include "load_run_harness.h"
#include "weather_only_run.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tarv {
namespace {

using clocktest::countOf;
using clocktest::linesOf;
using loadtest::LoadRun;
using loadtest::runParameters;

// Runs the 10-zone office fixture for one day under each LevelCase and checks what lands in the
// energy (Kcalc$.hry), temperature (Ktemp$.hry) and debug (Kcalc$.tst) files. Each case gives
// optional detail.hry contents, the hourly flag passed to runParameters, the detail level the run
// should read back, the expected start of the energy file and expected line counts. A debugLines
// of -1 means the debug count is derived from the number of surface headings found in the trace.
constexpr int kHours = 24;
constexpr int kZones = 10;
// With 10 zones the heading is 22 + 10 = 32 lines, so index 32 is the first line after it.
constexpr int kKeyedHeading = 32;  // the "#" heading: 22 lines and one per zone

// Each value's underlying number indexes the starts array in the test, so the enumerators must
// keep the same order as that array.
enum class Start { Empty, TabHeading, KeyedHeading, Thermostat };

struct LevelCase {
    const char* name;
    std::optional<std::string> detailFile;  // nothing: no detail.hry
    int hourly;
    int level;
    Start energyStart;
    int energyLines;
    int temperatureLines;
    int debugLines;  // -1: the level 6+ trace, which depends on the surfaces processed
};

class HourlyFiles : public ::testing::TestWithParam<LevelCase> {};

TEST_P(HourlyFiles, LinesByDetailLevel)
{
    const LevelCase& c = GetParam();
    LoadRun t(std::string("hourly-") + c.name);
    // The file is written before simulate so that the run can read its level; a case with no file
    // leaves it absent.
    if (c.detailFile)
        t.write("detail.hry", *c.detailFile);
    t.simulate(testsupport::readFile(testsupport::fixtureFile("engine-loads/Office-Miami.inp")),
               runParameters(3, 0, 32, 32, c.hourly));
    ASSERT_EQ(t.run->bldg.NZONE, kZones);
    EXPECT_EQ(t.run->loads.DetailLevel, c.level);
    EXPECT_EQ(t.check.hours, kHours);

    const std::string energy = t.read("Kcalc$.hry");
    const std::string temperature = t.read("Ktemp$.hry");
    const std::string debug = t.read("Kcalc$.tst");
    EXPECT_EQ(countOf(energy, "\r\n"), c.energyLines);
    EXPECT_EQ(countOf(temperature, "\r\n"), c.temperatureLines);
    // The empty prefix matches any text, including an empty file, so Start::Empty passes whenever
    // the energy file exists.
    const char* starts[] = {"", "*** PROJECT: ", "#*** PROJECT: ", " ZN= 1 tup="};
    // rfind with position 0 returns 0 only when energy begins with the prefix.
    EXPECT_EQ(energy.rfind(starts[static_cast<int>(c.energyStart)], 0), 0u) << energy.substr(0, 80);
    if (c.debugLines >= 0) {
        EXPECT_EQ(countOf(debug, "\r\n"), c.debugLines);
    } else {
        const int surfaces = countOf(debug, "   TIM   ZN      DB");
        EXPECT_GT(surfaces, 0);
        // Each hour gives one date line and one line per zone, plus two lines per surface heading:
        // 24 × 11 = 264, plus 2 × surfaces.
        EXPECT_EQ(countOf(debug, "\r\n"), kHours * (1 + kZones) + 2 * surfaces);
        EXPECT_EQ(countOf(debug, " Date="), kHours);
        EXPECT_EQ(countOf(debug, " Mon/Day="), kHours * kZones);
    }

    // Only level 0 with hourly output writes tab-separated rows; rows[6] is the first data row
    // after the 6-line energy heading.
    if (c.level == 0 && c.hourly == 1) {
        // 27 tab-separated fields per energy row; date, hour, outdoor values and 3 per zone in
        // the temperature rows.
        const auto rows = linesOf(energy);
        EXPECT_EQ(countOf(rows[6], "\t"), 26) << rows[6];
        EXPECT_EQ(rows[6].substr(0, 11), "  1-FEB\t  1");
        const auto temperatures = linesOf(temperature);
        // 4 + 3 × 10 = 34 tabs: four leading fields plus three per zone.
        EXPECT_EQ(countOf(temperatures[5], "\t"), 4 + 3 * kZones) << temperatures[5];
        EXPECT_EQ(countOf(temperatures[3], "\t"), 2 + 2 + 3 * kZones);
    }
    if (c.level >= 1 && c.level <= 4 && c.hourly == 1) {
        const auto lines = linesOf(energy);
        EXPECT_EQ(lines[kKeyedHeading], "");
        EXPECT_EQ(lines[kKeyedHeading + 1].substr(0, 11), "  2   1   1");
        EXPECT_EQ(lines[kKeyedHeading + 2].substr(0, 6), " 1-1  ");
        // 1 + 5 + 11 + 8 + 35 + 9 + 9 = 78 characters per zone row.
        EXPECT_EQ(lines[kKeyedHeading + 2].size(), 1u + 5 + 11 + 8 + 7 * 5 + 9 + 9);
        EXPECT_EQ(lines[12], "1-1              South Perim 1       ");
        // The degree sign is the single byte 0xF8.
        EXPECT_EQ(lines[28], "# num      (Btus/hour)   (c.f.m.)   (\xF8" "F)  (\xF8" "F)  (\xF8" "F)  (\xF8" "F)    Btuh   (Btuh/\xF8" "F)");
    }
}

// Files' line counts for one day (24 hours) of the 10-zone office.
const LevelCase kCases[] = {
    {"NoFile", std::nullopt, 1, 0, Start::TabHeading, 6 + kHours, 5 + kHours, 0},
    {"NoFileNoHourly", std::nullopt, 0, 0, Start::Empty, 0, 0, 0},
    {"EmptyFile", std::string(), 1, 0, Start::TabHeading, 6 + kHours, 5 + kHours, 0},
    {"GarbageFile", std::string("level five\r\n"), 1, 0, Start::TabHeading, 6 + kHours, 5 + kHours, 0},
    {"Level1", std::string("1\r\n"), 1, 1, Start::KeyedHeading, kKeyedHeading + kHours * (3 + kZones), 3, 0},
    {"Level4", std::string("         4\r\n"), 1, 4, Start::KeyedHeading, kKeyedHeading + kHours * (3 + kZones), 3, 0},
    {"Level4NoHourly", std::string("4\n"), 0, 4, Start::Empty, 0, 0, 0},
    {"Level5", std::string("5\r\n"), 1, 5, Start::KeyedHeading, kKeyedHeading + kHours, 3, kHours * kZones * 3},
    {"Level5NoHourly", std::string("5\r\n"), 0, 5, Start::Empty, 0, 0, kHours * kZones * 3},
    {"Level7", std::string("7\r\n"), 1, 7, Start::KeyedHeading, kKeyedHeading + kHours * (kZones + 1), 3, -1},
    {"Level7NoHourly", std::string("7\r\n"), 0, 7, Start::Thermostat, kHours * kZones, 0, -1},
    {"Negative", std::string("-2\r\n"), 1, -2, Start::KeyedHeading, kKeyedHeading + kHours, 3, 0},
};

// Each instance is named by its case name, so names must be unique and usable as test names.
INSTANTIATE_TEST_SUITE_P(DetailLevels, HourlyFiles, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LevelCase>& c) { return c.param.name; });

}  // namespace
}  // namespace tarv
