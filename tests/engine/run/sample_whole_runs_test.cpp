// Whole runs of the engine program on the shipped samples with HVAC and hourly output, on
// synthetic weather and on a real recorded year, as the desktop program starts them: every report
// is written to its end, the site energy use lies near the building type's benchmark, and the end
// uses add up to the whole building.
#include "engine/loads/load_input.h"
#include "engine/loads/project_builder.h"
#include "support/engine_process.h"
#include "weather_only_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace tarv {
namespace {

namespace fs = std::filesystem;
using clocktest::countOf;
using clocktest::linesOf;
using loadtest::ApplicationFolder;
using loadtest::runParameters;
using testsupport::readFile;

enum class Weather { Synthetic, MiamiTmy2, SandPointYear };

struct WholeRun {
    const char* name;
    const char* sample;
    Weather weather;
    const char* comfort;  // the run form's default comfort band, in the project's units
    int heatingType = 0;  // every zone's heating type (HTfuel.txt row) instead of the sample's
};

constexpr double kMJPerSqMPerKBtuPerSqFt = 11.35653;

// Columns first..last (counted from 1) of a line, as a number.
double numberIn(const std::string& line, int first, int last)
{
    if (line.size() < static_cast<std::size_t>(last))
        return NAN;
    return std::stod(line.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1)));
}

std::string lineStarting(const std::vector<std::string>& lines, const std::string& start)
{
    for (const std::string& l : lines)
        if (l.compare(0, start.size(), start) == 0)
            return l;
    ADD_FAILURE() << "no line begins " << start;
    return {};
}

// The site energy benchmark (kBtu/sq.ft.) of the project's building type: "Bld. Type" ends with
// the record's number in the shipped building-type defaults, whose records follow three heading
// lines and end with site EUI, source EUI and the window-to-wall limit.
double benchmarkSiteEui(const std::string& input)
{
    const std::string type = lineStarting(linesOf(input), "Bld. Type");
    const int record = std::stoi(type.substr(type.find_last_of('.') + 1));
    const std::vector<std::string> defaults = linesOf(readFile(fs::path(APP_DIR) / "Codes" / "BType10.8-Defaults.txt"));
    const std::string& row = defaults.at(static_cast<std::size_t>(2 + record));
    const std::string name = row.substr(1, row.find('"', 1) - 1);
    EXPECT_EQ(type.compare(10, name.size(), name), 0) << type << " is not " << row;
    std::vector<std::string> fields = projecttest::csvFields(row);
    return std::stod(fields.at(fields.size() - 3));
}

class SampleWholeRun : public ::testing::TestWithParam<WholeRun> {};

TEST_P(SampleWholeRun, WritesEveryReportAndASensibleEnergyUse)
{
    const WholeRun& c = GetParam();
    ApplicationFolder app(std::string("whole-") + c.name);
    fs::copy_file(fs::path(APP_DIR) / "tarv-10d", app.path() / "tarv-10d");
    std::string input = readFile(testsupport::fixtureFile(std::string("engine-loads/") + c.sample));
    for (std::size_t at = input.find("\nHtg. Type "); c.heatingType != 0 && at != std::string::npos;
         at = input.find("\nHtg. Type ", at + 1))
        input.replace(at + 11, input.find_first_of("\r\n", at + 1) - at - 11, std::to_string(c.heatingType));
    int source = 0;
    if (c.weather == Weather::MiamiTmy2) {
        app.write("Kcalc$.tmy", readFile(testsupport::realDataFile("12839.tm2")));
        source = 1;
    } else if (c.weather == Weather::SandPointYear) {
        app.write("Kcalc$.tmy", projecttest::realYearFromTmy3(testsupport::realDataFile("703165TY.csv").string()).weather);
        source = 3;
    }
    app.write("Kcalc$.inp", input);
    app.write("Kcalc$.tmp", runParameters(3, source, 1, 365, 1, c.comfort));

    const testsupport::EngineProcessResult result = testsupport::runEngineProcess(app.path() / "tarv-10d", app.temp());
    const std::string monitor = app.read("Monitor.txt");
    ASSERT_TRUE(result.exited) << result.console;
    ASSERT_EQ(result.status, 0) << result.console << monitor;
    const std::vector<std::string> closing = linesOf(monitor);
    ASSERT_GE(closing.size(), 5u);
    EXPECT_NE(closing[closing.size() - 4].find("$$ Program ended successfully $$"), std::string::npos) << monitor;

    const std::string report = app.read("Sim$.out");
    const std::vector<std::string> lines = linesOf(report);
    std::size_t at = 0;
    for (const std::string title : {"III.", "IV. ", "IV(a).", "V. ", "VI.", "VII.", "VIII"}) {
        while (at < lines.size() && lines[at].compare(0, title.size(), title) != 0)
            ++at;
        EXPECT_LT(at, lines.size()) << "no section " << title << " in its place";
    }
    const std::string comfort = app.read("Kcalc$.flt");
    EXPECT_EQ(comfort.rfind("IX.   S P A C E   T E M P E R A T U R E S  & RH:", 0), 0u);
    EXPECT_EQ(countOf(comfort, "*** COMFORT CONDITIONS FOR "), 4);
    EXPECT_GT(countOf(comfort, "Occupied Hours)"), 0);
    // Most occupied hours of a conditioned building lie within the comfort band.
    std::string average;  // the year's cumulative hours: the last line with the occupied hours
    for (const std::string& l : linesOf(comfort))
        if (l.find("Occupied Hours)") != std::string::npos)
            average = l;
    EXPECT_GT(numberIn(average, 43, 55), numberIn(average, 24, 36) + numberIn(average, 62, 74)) << average;
    for (const char* hourly : {"Kcalc$.hry", "Ktemp$.hry", "Kweth$.hry"})
        EXPECT_GE(countOf(app.read(hourly), "\r\n"), 8760) << hourly;
    for (const char* output : {"Sim$.out", "Kcalc$.flt", "Monitor.txt", "Kcalc$.hry", "Ktemp$.hry", "Kweth$.hry"}) {
        const std::string text = app.read(output);
        for (const char* word : {"nan", "inf", "NaN", "Inf"})
            EXPECT_EQ(text.find(word), std::string::npos) << word << " in " << output;
    }

    // The whole building's site energy and intensity, and the end uses: heating, hot water,
    // cooling, fans, lights and receptacles.
    const bool si = input.compare(24, 2, "SI") == 0;
    const std::string whole = lineStarting(lines, "WHOLE-BLDG PERFORMANCE:  Site Line");
    const double site = numberIn(whole, 35, 42);
    const double intensity = numberIn(whole, 50, 56);
    const std::string endUses = lineStarting(lines, si ? "Site GJoules =" : "Site MBtus =");
    double sum = 0.0;
    for (int column = 16; column < 76; column += 10)
        sum += numberIn(endUses, column, column + 9);
    if (c.heatingType != 0) {
        EXPECT_EQ(numberIn(lineStarting(lines, "TOT"), 72, 79), 0.0) << "no gas with electric heating";
    }
    // Six fields of one decimal and a whole number: at most 6 x 0.05 + 0.5 apart.
    EXPECT_NEAR(sum, site, 0.8) << endUses << "\n" << whole;

    if (c.heatingType != 0)
        return;  // the benchmark is the shipped sample's
    const double eui = si ? intensity / kMJPerSqMPerKBtuPerSqFt : intensity;
    const double benchmark = benchmarkSiteEui(input);
    EXPECT_GE(eui, 0.5 * benchmark) << whole;
    EXPECT_LE(eui, 2.0 * benchmark) << whole;
    RecordProperty("siteEuiKBtuPerSqFt", std::to_string(eui));
    RecordProperty("benchmarkKBtuPerSqFt", std::to_string(benchmark));
}

const WholeRun kRuns[] = {
    {"OfficeSynthetic", "Office-Miami.inp", Weather::Synthetic, "68        79"},
    {"OfficeMiamiTmy2", "Office-Miami.inp", Weather::MiamiTmy2, "68        79"},
    {"SchoolSynthetic", "School-Minneapolis.inp", Weather::Synthetic, "20        27"},
    {"SchoolSandPointYear", "School-Minneapolis.inp", Weather::SandPointYear, "20        27"},
    // Electric heating and hot water: their site energy is counted in the electricity.
    {"OfficeElectricHeating", "Office-Miami.inp", Weather::Synthetic, "68        79", 2},
    {"SchoolHeatPump", "School-Minneapolis.inp", Weather::Synthetic, "20        27", 3},
};

INSTANTIATE_TEST_SUITE_P(Samples, SampleWholeRun, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<WholeRun>& c) { return c.param.name; });

}  // namespace
}  // namespace tarv
