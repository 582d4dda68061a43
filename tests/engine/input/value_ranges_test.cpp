// The ranges of the engine input refuse no real climate: the site, monthly statistics and design
// temperatures of every real typical year in the repository (594 stations, from Resolute in the
// high Arctic to Riyadh and Aswan) lie within them, in the units the engine input holds, and no
// month's statistics contradict one another.
#include "engine/loads/project_builder.h"
#include "input/input_project.h"
#include "input/value_ranges.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace tarv {
namespace {

TEST(ValueRanges, EveryRealClimateLiesWithin)
{
    static const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const struct {
        const char* column;
        const ValueRange& range;
    } monthly[] = {{"dbave", ranges::kMeanDryBulb}, {"avestd", ranges::kDeviation},
                   {"dbmax", ranges::kMeanMaximum}, {"mxstd", ranges::kDeviation},
                   {"dpave", ranges::kMeanDewPoint}, {"dpstd", ranges::kDeviation},
                   {"solar", ranges::kDailySolar},   {"wind", ranges::kMeanWind}};
    int stations = 0;
    for (const char* table : {"city-statistics.csv", "city-statistics-world.csv"}) {
        const std::vector<std::string> lines =
            testsupport::linesOf(testsupport::readFile(testsupport::realDataFile(table)));
        ASSERT_GT(lines.size(), 1u) << table;
        const std::vector<std::string> names = projecttest::csvFields(lines[0]);
        for (std::size_t row = 1; row < lines.size(); ++row) {
            const std::vector<std::string> values = projecttest::csvFields(lines[row]);
            ASSERT_EQ(values.size(), names.size()) << lines[row];
            auto number = [&](const std::string& name) {
                for (std::size_t k = 0; k < names.size(); ++k)
                    if (names[k] == name)
                        return std::stof(values[k]);
                ADD_FAILURE() << "no column " << name;
                return NAN;
            };
            SCOPED_TRACE(values[0]);
            EXPECT_TRUE(ranges::kLatitude.holds(number("lat")));
            EXPECT_TRUE(ranges::kLongitude.holds(-number("lon_east")));
            EXPECT_TRUE(ranges::kTimeMeridian.holds(-15.0f * number("tz")));
            EXPECT_TRUE(ranges::kElevation.holds(number("elev_m") * 3.28084f));
            for (const auto& m : monthly)
                for (const char* month : kMonths)
                    EXPECT_TRUE(m.range.holds(number(std::string(m.column) + "_" + month)))
                        << m.column << " " << month;
            for (const char* month : kMonths) {
                const float mean = number(std::string("dbave_") + month);
                EXPECT_EQ(dryBulbContradiction(mean, number(std::string("dbmax_") + month)), "") << month;
                EXPECT_EQ(dewPointContradiction(mean, number(std::string("dpave_") + month)), "") << month;
            }
            EXPECT_TRUE(ranges::kSummerDesign.holds(number("design_db_summer_F")));
            EXPECT_TRUE(ranges::kDesignWetBulb.holds(number("design_wb_coincident_F")));
            EXPECT_TRUE(ranges::kWinterDesign.holds(number("design_db_winter_F")));
            EXPECT_EQ(designTemperatureContradiction(number("design_db_summer_F"), number("design_wb_coincident_F"),
                                                     number("design_db_winter_F")),
                      "");
            ++stations;
        }
    }
    EXPECT_EQ(stations, 594);
}

// The desktop program's city weather database (743 cities, real typical years and estimates from
// climate normals) writes the site line and the monthly statistics of a project: every city lies
// within the ranges, its months' statistics agree with one another, and so do the design
// temperatures its statistics give.
TEST(ValueRanges, EveryCityOfTheWeatherDatabaseLiesWithin)
{
    const ValueRange* monthly[8] = {&ranges::kMeanDryBulb, &ranges::kDeviation,   &ranges::kMeanMaximum,
                                    &ranges::kDeviation,   &ranges::kMeanDewPoint, &ranges::kDeviation,
                                    &ranges::kDailySolar,  &ranges::kMeanWind};
    int cities = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(SOURCE_DIR) / "data" / "Weather")) {
        if (entry.path().extension() != ".asc")
            continue;
        const std::vector<std::string> lines = testsupport::linesOf(testsupport::readFile(entry.path()));
        for (std::size_t i = 0; i + 9 < lines.size(); ++i) {
            if (lines[i].empty() || lines[i][0] != '"' || lines[i + 1].empty() || lines[i + 1][0] != '"')
                continue;
            // "name" "station" latitude longitude meridian elevation, then eight rows of 12 months.
            std::istringstream site(lines[i + 1].substr(lines[i + 1].rfind('"') + 1));
            float lat = NAN, lon = NAN, meridian = NAN, elevation = NAN;
            site >> lat >> lon >> meridian >> elevation;
            SCOPED_TRACE(lines[i + 1]);
            EXPECT_TRUE(ranges::kLatitude.holds(lat));
            EXPECT_TRUE(ranges::kLongitude.holds(lon));
            EXPECT_TRUE(ranges::kTimeMeridian.holds(meridian));
            EXPECT_TRUE(ranges::kElevation.holds(elevation));
            float rows[8][12];
            for (int r = 0; r < 8; ++r) {
                std::istringstream row(lines[i + 2 + static_cast<std::size_t>(r)]);
                for (float& v : rows[r]) {
                    v = NAN;
                    row >> v;
                    EXPECT_TRUE(monthly[r]->holds(v)) << "row " << r + 1;
                }
            }
            // The design temperatures of the statistics: the warmest mean maximum plus 2.11
            // deviations, and the coldest day's pair of mean and maximum less 2.11 deviations.
            float summer = -1e9f, winter = 1e9f;
            for (int m = 0; m < 12; ++m) {
                summer = std::max(summer, rows[2][m] + 2.11f * rows[3][m]);
                winter = std::min(winter, 2.0f * (rows[0][m] - 2.11f * rows[1][m]) - (rows[2][m] - 2.11f * rows[3][m]));
                EXPECT_EQ(dryBulbContradiction(rows[0][m], rows[2][m]), "") << "month " << m + 1;
                EXPECT_EQ(dewPointContradiction(rows[0][m], rows[4][m]), "") << "month " << m + 1;
            }
            EXPECT_TRUE(ranges::kSummerDesign.holds(summer));
            EXPECT_TRUE(ranges::kWinterDesign.holds(winter));
            EXPECT_EQ(designTemperatureContradiction(summer, ranges::kDesignWetBulb.low, winter), "");
            ++cities;
            i += 9;
        }
    }
    EXPECT_EQ(cities, 760);
}

// The code-default envelope assemblies of every climate zone (the U-factors a project takes when
// its building type is chosen) lie within the U-factor ranges.
TEST(ValueRanges, EveryCodeDefaultAssemblyLiesWithin)
{
    int files = 0;
    for (int zone = 0; zone <= 8; ++zone) {
        const std::vector<std::string> lines = testsupport::linesOf(testsupport::readFile(
            std::filesystem::path(SOURCE_DIR) / "data" / "Bldg-Prop" / ("ENV-Clim-" + std::to_string(zone) + ".txt")));
        ASSERT_EQ(lines.size(), 27u) << zone;
        auto uFactors = [&lines](std::size_t line) {
            // "description",U1,...,U9,...: the nine U-factors after the quoted description.
            std::istringstream values(lines[line].substr(lines[line].find('"', 1) + 2));
            std::vector<float> u(9);
            char comma = 0;
            for (float& v : u)
                values >> v >> comma;
            return u;
        };
        for (std::size_t line = 4; line < 20; ++line)
            for (float u : uFactors(line))
                EXPECT_TRUE(ranges::kWallUFactor.holds(u)) << zone << " line " << line + 1 << ": " << u;
        for (std::size_t line = 21; line < 27; ++line)
            for (float u : uFactors(line))
                EXPECT_TRUE(ranges::kWindowUFactor.holds(u)) << zone << " line " << line + 1 << ": " << u;
        ++files;
    }
    EXPECT_EQ(files, 9);
}

// Modelling conventions lie within the efficiency ranges: an ideal cooler whose energy equals its
// load (COP 1, a SEER of 3.412, written to any of its usual roundings) and an ideal electric heater
// (COP 1). What no equipment can be is refused: a cooler that delivers less than its own energy in
// cooling, and the digits of two fields run together.
TEST(ValueRanges, ModellingConventionsLieWithin)
{
    const struct {
        const char* name;
        const ValueRange& range;
        float value;
        bool taken;
    } cases[] = {
        {"ideal cooler, SEER 3.412", ranges::kCoolingEfficiency, 3.412f, true},
        {"ideal cooler, SEER 3.413", ranges::kCoolingEfficiency, 3.413f, true},
        {"ideal cooler, SEER 3.41", ranges::kCoolingEfficiency, 3.41f, true},
        {"ideal cooler, SEER 3.4", ranges::kCoolingEfficiency, 3.4f, true},
        {"oldest room unit, SEER 5", ranges::kCoolingEfficiency, 5.0f, true},
        {"the system's default, 0", ranges::kCoolingEfficiency, 0.0f, true},
        {"COP 0.5, SEER 1.7", ranges::kCoolingEfficiency, 1.7f, false},
        {"two fields run together, 0.0011", ranges::kCoolingEfficiency, 0.0011f, false},
        {"negative SEER", ranges::kCoolingEfficiency, -3.412f, false},
        {"ideal electric heater, COP 1", ranges::kHeatingEfficiency, 1.0f, true},
        {"furnace, COP 0.8", ranges::kHeatingEfficiency, 0.8f, true},
        {"heating COP 0.05", ranges::kHeatingEfficiency, 0.05f, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.range.holds(c.value), c.taken) << c.name;
}

TEST(ValueRanges, RulesAndShownValues)
{
    EXPECT_EQ(rangeRule(ranges::kInfiltration), "IS OUTSIDE 0 TO 50");
    EXPECT_EQ(rangeRule(ranges::kWallUFactor), "IS OUTSIDE 0.005 TO 2");
    EXPECT_FALSE(ranges::kWallUFactor.holds(0.0f));
    EXPECT_TRUE(ranges::kWallUFactor.holds(0.048f));
    // An efficiency of 0 asks for the system's default; no other value below the range is taken.
    EXPECT_EQ(rangeRule(ranges::kCoolingEfficiency), "IS NEITHER 0 (THE DEFAULT) NOR WITHIN 3.4 TO 100");
    EXPECT_EQ(withinRule(ranges::kCoolingEfficiency), "IS OUTSIDE 3.4 TO 100");
    EXPECT_TRUE(ranges::kCoolingEfficiency.holds(0.0f));
    EXPECT_FALSE(ranges::kCoolingEfficiency.within(0.0f));
    EXPECT_FALSE(ranges::kCoolingEfficiency.holds(0.0011f));
    EXPECT_FALSE(ranges::kCoolingEfficiency.holds(-2.0f));
    EXPECT_FALSE(ranges::kInfiltration.holds(NAN));
    EXPECT_EQ(shownValue(1.0e7f), "10000000");
    EXPECT_EQ(shownValue(-0.2f), "-0.2");
    EXPECT_EQ(shownValue(91.433334f), "91.43333");
    EXPECT_EQ(shownValue(3.0e38f), "3e+38");
}

}  // namespace
}  // namespace tarv
