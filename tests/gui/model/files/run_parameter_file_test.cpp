#include "model/files/run_parameter_file.h"

#include "model/files/project_file_writer.h"
#include "model/project/project_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace haldrix {
namespace {

TEST(RunParameterFile, NineKeyedLinesInTheEngineColumns)
{
    struct Case {
        const char* name;
        RunParameters parameters;
        std::vector<std::string> lines;
    };
    RunParameters example;  // A/C run over 2019, synthetic weather, hourly files, code 2, June and July skipped
    example.runType = 3;
    example.firstWeekday = firstWeekday(2019);
    example.firstDay = 1;
    example.lastDay = 365;
    example.hourlyOutput = 1;
    example.energyCode = 2;
    example.skippedMonths = {6, 7};
    example.comfortLower = 68;
    example.comfortUpper = 79;

    RunParameters recorded = example;  // passive run on a custom recorded file, nothing skipped
    recorded.runType = 4;
    recorded.recordedWeatherFormat = 3;
    recorded.firstDay = 32;
    recorded.lastDay = 59;
    recorded.hourlyOutput = 0;
    recorded.energyCode = 0;
    recorded.skippedMonths = {};
    recorded.comfortLower = 20.5f;
    recorded.comfortUpper = -3;

    const Case cases[] = {
        {"example", example,
         {"Run type  :  3", "Wthr type :  0", "1st day   :  3 ", "Run begin :  1", "Run end   :  365",
          "Hourly out:  1 ", "Code Num  :  2 ", "Skip month:  6   7  ", "Comfort   :  68        79 "}},
        {"recorded", recorded,
         {"Run type  :  4", "Wthr type :  3               1 ", "1st day   :  3 ", "Run begin :  32",
          "Run end   :  59", "Hourly out:  0 ", "Code Num  :  0 ", "Skip month: ", "Comfort   :  20.5     -3 "}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(runParameterLines(c.parameters), c.lines) << c.name;

    // The engine reads the weather source from columns 12-21 and the comfort limits from 12-21 and
    // 22-31; the second number of a recorded-weather line lies beyond them, in columns 29-31.
    const std::vector<std::string> lines = runParameterLines(recorded);
    EXPECT_EQ(lines[1].substr(11, 10), "  3       ");
    EXPECT_EQ(lines[1].substr(28, 3), " 1 ");
    EXPECT_EQ(lines[8].substr(11, 10), "  20.5    ");
    EXPECT_EQ(lines[8].substr(21, 10), " -3 ");
}

TEST(RunParameterFile, FirstWeekdayOfTheYear)
{
    // 1 = Sunday; checked against the calendar.
    const std::pair<int, int> years[] = {{1978, 1}, {1980, 3}, {2000, 7}, {2019, 3}, {2020, 4}, {2021, 6},
                                         {2024, 2}, {2025, 4}, {2026, 5}, {2100, 6}};
    for (const auto& [year, weekday] : years)
        EXPECT_EQ(firstWeekday(year), weekday) << year;
}

TEST(RunParameterFile, ElapsedSecondsInTheStatusPicture)
{
    const std::pair<double, const char*> cases[] = {{3.456, "3.46"}, {5, "5."},       {0.25, ".25"},    {0.5, ".5"},
                                                    {0, "."},        {12.004, "12."}, {99.999, "100."}, {1234.5, "1234.5"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(elapsedSecondsText(seconds), text) << seconds;
}

TEST(RunParameterFile, EngineInputHeaderLine)
{
    // "HALDRIX10 " in 1-10, the seed left-aligned in 11-20, the format number in print form in 21-23,
    // a blank, then the unit word (an SI project's input is in inch-pound values all the same).
    EXPECT_EQ(projectHeaderLine(runInputTag, ".83766422", 4, UnitSystem::IP), "HALDRIX10 .83766422  4  IP");
    EXPECT_EQ(projectHeaderLine(runInputTag, " .5722871", 4, UnitSystem::SI), "HALDRIX10  .5722871  4  SI");
    EXPECT_EQ(projectHeaderLine(projectFileTag, " .1", 4, UnitSystem::IP), "HALDRIX    .1        4  IP");
}

}  // namespace
}  // namespace haldrix
