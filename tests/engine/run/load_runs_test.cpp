// Whole runs of the shipped samples and the small test office, HVAC and passive, on synthetic
// weather and on the real recorded years in the repository: the guard of the results never
// fires, every value of the load calculation's saved state stays finite after every hour, every
// zone's humidity lies within 0 to 100 % in every hour, and passive zones float within the
// weather and their gains.
#include "engine/loads/project_builder.h"
#include "load_run_harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace tarv {
namespace {

using loadtest::LoadRun;
using testsupport::readFile;
using loadtest::runParameters;

enum class Weather { Synthetic, MiamiTmy2, SandPointYear };

class SampleYear : public ::testing::TestWithParam<std::tuple<const char*, int, Weather>> {};

TEST_P(SampleYear, EveryHourLeavesAFiniteState)
{
    const auto [sample, runType, weather] = GetParam();
    const std::string file = std::string(sample).substr(std::string(sample).find('/') + 1);
    LoadRun t(file.substr(0, 6) + std::to_string(runType) + std::to_string(static_cast<int>(weather)));
    int source = 0;
    if (weather == Weather::MiamiTmy2) {
        t.write("Kcalc$.tmy", readFile(testsupport::realDataFile("12839.tm2")));
        source = 1;
    } else if (weather == Weather::SandPointYear) {
        t.write("Kcalc$.tmy", projecttest::realYearFromTmy3(testsupport::realDataFile("703165TY.csv").string()).weather);
        source = 3;
    }
    const std::string input = readFile(testsupport::fixtureFile(sample));
    const bool si = input.compare(24, 2, "SI") == 0;
    t.simulate(input, runParameters(runType, source, 1, 365, 0, si ? "20        26" : "68        79"));
    EXPECT_EQ(t.run->bldg.NERR, 0) << t.read("Monitor.txt");
    EXPECT_FALSE(t.run->impossible.found) << t.run->impossible.quantity;
    EXPECT_EQ(t.check.hours, 8760);
    EXPECT_EQ(t.check.badHours, 0) << t.check.firstBad;
    EXPECT_GE(t.check.lowestHumidity, 0.0f);
    EXPECT_LE(t.check.highestHumidity, 100.0f);
    if (runType == 4) {
        // Floating zones stay above the coldest outdoor air and below what the warmest outdoor air
        // or the internal gains (held in the internal mass) bring.
        EXPECT_GE(t.check.lowestZone, t.check.lowestOutdoor);
        EXPECT_LE(t.check.highestZone, std::max(t.check.highestOutdoor, t.check.highestMass));
        EXPECT_GT(t.check.highestZone - t.check.lowestZone, 20.0f);
    }
}

std::string runName(const ::testing::TestParamInfo<SampleYear::ParamType>& info)
{
    static const char* const kWeather[] = {"Synthetic", "MiamiTmy2", "SandPointYear"};
    std::string sample = std::get<0>(info.param);
    sample = sample.substr(sample.find('/') + 1);
    return sample.substr(0, sample.find_first_of("-.")) + (std::get<1>(info.param) == 3 ? "Hvac" : "Passive") +
           kWeather[static_cast<int>(std::get<2>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleYear,
                         ::testing::Combine(::testing::Values("engine-loads/Office-Miami.inp",
                                                              "engine-loads/School-Minneapolis.inp",
                                                              "engine-input/small.inp"),
                                            ::testing::Values(3, 4),
                                            ::testing::Values(Weather::Synthetic, Weather::MiamiTmy2,
                                                              Weather::SandPointYear)),
                         runName);

}  // namespace
}  // namespace tarv

namespace tarv {
namespace {

// The benchmark's projects run clean: the largest project the engine holds and a one-zone
// office, through a synthetic year with HVAC.
TEST(BenchmarkProjects, RunWithoutErrorsAndStayFinite)
{
    for (const auto& [name, project] : {std::pair{"largest", projecttest::largestProject()},
                                        std::pair{"onezone", projecttest::oneZoneProject()}}) {
        LoadRun t(name);
        t.simulate(projecttest::engineInput(project), runParameters(3, 0));
        EXPECT_EQ(t.run->bldg.NERR, 0) << t.read("Monitor.txt");
        EXPECT_EQ(t.run->bldg.NZONE, static_cast<int>(project.zones.size()));
        EXPECT_EQ(t.check.hours, 8760) << name;
        EXPECT_EQ(t.check.badHours, 0) << t.check.firstBad;
        EXPECT_FALSE(t.run->impossible.found) << t.run->impossible.quantity;
        if (project.zones.size() == 98) {
            EXPECT_EQ(t.run->bldg.ZLAST[98], 400);
        }
    }
}

// The one-zone office on the synthetic year of the real statistics of the coldest and the hottest
// climates in the repository, passive and with HVAC: every hour stays finite, every zone-hour's
// humidity lies within 0 to 100 % (dew points far below freezing, over ice) and the run ends as
// a success.
class ExtremeClimate
    : public ::testing::TestWithParam<std::tuple<std::tuple<const char*, const char*>, int>> {};

projecttest::Project officeIn(const std::string& table, const std::string& file)
{
    projecttest::Project p = projecttest::oneZoneProject();
    EXPECT_TRUE(projecttest::takeRealStatistics(p, testsupport::requireFile(REALDATA_DIR "/" + table).string(), file))
        << file;
    return p;
}

TEST_P(ExtremeClimate, OfficeYearEndsWellWithHumidityWithinSaturation)
{
    const auto& [place, runType] = GetParam();
    const auto& [table, file] = place;
    LoadRun t(std::string("extreme-") + std::to_string(runType));
    t.simulate(projecttest::engineInput(officeIn(table, file)), runParameters(runType, 0));
    EXPECT_EQ(t.run->bldg.NERR, 0) << t.read("Monitor.txt");
    EXPECT_EQ(t.check.hours, 8760);
    EXPECT_EQ(t.check.badHours, 0) << t.check.firstBad;
    EXPECT_FALSE(t.run->impossible.found) << t.run->impossible.quantity;
    EXPECT_GE(t.check.lowestHumidity, 0.0f);
    EXPECT_LE(t.check.highestHumidity, 100.0f);
    EXPECT_NE(t.read("Monitor.txt").find("$$ Program ended successfully $$"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    ColdestAndHottest, ExtremeClimate,
    ::testing::Combine(::testing::Values(std::tuple{"city-statistics.csv", "CAN_NU_Resolute"},
                                         std::tuple{"city-statistics.csv", "USA_AK_Fairbanks"},
                                         std::tuple{"city-statistics-world.csv", "SAU_Riyadh"}),
                       ::testing::Values(3, 4)),
    [](const ::testing::TestParamInfo<ExtremeClimate::ParamType>& place) {
        const std::string file = std::get<1>(std::get<0>(place.param));
        return file.substr(file.rfind('_') + 1) + (std::get<1>(place.param) == 3 ? "Hvac" : "Passive");
    });

}  // namespace
}  // namespace tarv
