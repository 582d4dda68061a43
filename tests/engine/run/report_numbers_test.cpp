// Every number the engine prints stands apart from the numbers beside it: whole years of the
// hottest, coldest and most cooling-bound real climates in the repository, of a site south and
// east of Greenwich and of the real Miami year, in both units, with HVAC and floating, leave no
// report line in which two numbers (or a number and an overflow mark) run together.
#include "engine/loads/project_builder.h"
#include "load_run_harness.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <tuple>
#include <vector>

namespace tarv {
namespace {

using loadtest::LoadRun;
using loadtest::runParameters;

// The first of a text's lines in which two printed numbers touch: a number that runs on into a
// second point ("12685.11955.", "98.101."), a number followed directly by a negative one
// ("-22.-23.", "35.7-139.8"), or an overflow mark against a number ("1.*****"). The energy codes'
// names ("90.1-2016") are names, not numbers.
std::string firstTouchingLine(const std::string& text)
{
    static const std::regex touching(R"(\d\.\d*\.|\.\d*-\d|\*[\d.-]|[\d.]\*)");
    static const std::regex codeNames(R"(\b(90\.1|189\.1)-20\d\d)");
    for (const std::string& line : testsupport::linesOf(text)) {
        const std::string checked = std::regex_replace(line, codeNames, "code");
        if (std::regex_search(checked, touching))
            return line;
    }
    return {};
}

TEST(ReportNumbers, TheCheckFindsNumbersThatTouch)
{
    const char* const touching[] = {"   CLG = 12685.11955.11225.", "  Outdoor= 98.101.105.",
                                    "  Outdoor=-22.-23.-24.", "   35.7-139.8", "  1.95194.9", "  1. -62.2******"};
    for (const char* line : touching)
        EXPECT_EQ(firstTouchingLine(line), line);
    const char* const apart[] = {"   CLG = 12685 11955 11225 ", " ENERGY CODE:  189.1-2017 (Green Buildings)",
                                 "Cold(<68) ---- Comfortable(68-79)", "  1. ******", " ZONE  1-1 ", "....PAGE 10 ...."};
    for (const char* line : apart)
        EXPECT_EQ(firstTouchingLine(line), "") << line;
}

enum class Weather { Statistics, MiamiTmy2 };

struct Climate {
    const char* name;
    Weather weather;
    const char* table;  // the statistics of a real year (Statistics)
    const char* file;
};

const Climate kClimates[] = {
    {"Phoenix", Weather::Statistics, "city-statistics.csv", "USA_AZ_Phoenix"},
    {"Resolute", Weather::Statistics, "city-statistics.csv", "CAN_NU_Resolute"},
    {"Riyadh", Weather::Statistics, "city-statistics-world.csv", "SAU_Riyadh"},
    {"Sydney", Weather::Statistics, "city-statistics-world.csv", "AUS_NSW.Mascot-Sydney"},  // east, south
    {"MiamiTmy2", Weather::MiamiTmy2, "", ""},
};

void PrintTo(const Climate& c, std::ostream* out) { *out << c.name; }

class ReportNumbersOfAYear : public ::testing::TestWithParam<std::tuple<Climate, const char*, int>> {};

TEST_P(ReportNumbersOfAYear, StandApart)
{
    const auto& [climate, units, runType] = GetParam();
    LoadRun t(std::string("numbers-") + climate.name + units + std::to_string(runType));
    projecttest::Project p = projecttest::oneZoneProject();
    p.units = units;
    int source = 0;
    if (climate.weather == Weather::Statistics) {
        ASSERT_TRUE(projecttest::takeRealStatistics(
            p, testsupport::requireFile(std::string(REALDATA_DIR) + "/" + climate.table).string(), climate.file));
    } else {
        t.write("Kcalc$.tmy", testsupport::readFile(testsupport::realDataFile("12839.tm2")));
        source = 1;
    }
    const bool si = std::string(units) == "SI";
    t.simulate(projecttest::engineInput(p), runParameters(runType, source, 1, 365, 0, si ? "20        26" : "68        79"));
    ASSERT_EQ(t.run->bldg.NERR, 0) << t.read("Monitor.txt");
    ASSERT_EQ(t.check.hours, 8760);
    for (const char* report : {"Sim$.out", "Kcalc$.flt", "Monitor.txt", "Kcalc$.wth", "Kweth$.sum"})
        EXPECT_EQ(firstTouchingLine(t.read(report)), "") << report;
}

INSTANTIATE_TEST_SUITE_P(RealClimates, ReportNumbersOfAYear,
                         ::testing::Combine(::testing::ValuesIn(kClimates), ::testing::Values("IP", "SI"),
                                            ::testing::Values(3, 4)),
                         [](const ::testing::TestParamInfo<ReportNumbersOfAYear::ParamType>& year) {
                             return std::string(std::get<0>(year.param).name) + std::get<1>(year.param) +
                                    (std::get<2>(year.param) == 3 ? "Hvac" : "Passive");
                         });

}  // namespace
}  // namespace tarv
