// The ranges of the engine input refuse no real climate: the site, monthly statistics and design
// temperatures of every real typical year in the repository (594 stations, from Resolute in the
// high Arctic to Riyadh and Aswan) lie within them, in the units the engine input holds.
#include "engine/loads/project_builder.h"
#include "input/value_ranges.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <cmath>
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
            EXPECT_TRUE(ranges::kSummerDesign.holds(number("design_db_summer_F")));
            EXPECT_TRUE(ranges::kDesignWetBulb.holds(number("design_wb_coincident_F")));
            EXPECT_TRUE(ranges::kWinterDesign.holds(number("design_db_winter_F")));
            ++stations;
        }
    }
    EXPECT_EQ(stations, 594);
}

TEST(ValueRanges, RulesAndShownValues)
{
    EXPECT_EQ(ranges::kInfiltration.rule(), "IS OUTSIDE 0 TO 50");
    EXPECT_EQ(ranges::kUFactor.rule(), "MUST BE ABOVE 0 AND AT MOST 2");
    EXPECT_FALSE(ranges::kUFactor.holds(0.0f));
    EXPECT_TRUE(ranges::kUFactor.holds(0.048f));
    EXPECT_FALSE(ranges::kInfiltration.holds(NAN));
    EXPECT_EQ(shownValue(1.0e7f), "10000000");
    EXPECT_EQ(shownValue(-0.2f), "-0.2");
    EXPECT_EQ(shownValue(91.433334f), "91.43333");
    EXPECT_EQ(shownValue(3.0e38f), "3e+38");
}

}  // namespace
}  // namespace tarv
