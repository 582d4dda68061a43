// The shipped HVAC and heating tables read field by field as the desktop program reads them.
#include "model/text/text_layer.h"

#include <gtest/gtest.h>

#include <string>

namespace haldrix {
namespace {

// The shipped code tables are read from the source tree's data folder.
const std::string kCodes = std::string(SOURCE_DIR) + "/data/Codes/";

TEST(ShippedCodeTables, HvacTablesHoldOneSystemPerLine)
{
    for (const char* name : {"HVAC-Eff-90.txt", "HVAC-Eff-gb.txt"}) {
        SCOPED_TRACE(name);
        const auto lines = readTextLines(kCodes + name);
        ASSERT_EQ(lines.size(), 18u);  // 3 heading lines and systems 1 to 15
        for (int n = 1; n <= 15; ++n) {
            SCOPED_TRACE(n);
            // The zone editor skips n + 2 lines and reads the next one on its own.
            ShippedTextReader reader(lines[static_cast<std::size_t>(n) + 2]);
            EXPECT_EQ(numberOf(reader.readField()), n);
            EXPECT_FALSE(reader.readField().empty());  // name
            EXPECT_FALSE(reader.readField().empty());  // features
            EXPECT_FALSE(reader.readField().empty());  // application
            const double inches = reader.readNumber();
            const double pascals = reader.readNumber();
            // The two pressures differ by a factor of 248.8 pascals per inch, within 0.6.
            EXPECT_NEAR(pascals, inches * 248.8, 0.6);
            const double seer = reader.readNumber();
            const double cop = reader.readNumber();
            EXPECT_GT(seer, 0.0);
            // The COP column must equal the SEER divided by 3.412.
            EXPECT_NEAR(cop, seer / 3.412, 0.006);
            const double supplyF = reader.readNumber();
            // The second supply temperature is the first one converted from Fahrenheit to Celsius.
            EXPECT_NEAR(reader.readNumber(), (supplyF - 32) / 1.8, 0.06);
            const double firstCost = reader.readNumber();
            // Maintenance is a share of first cost: 3.7% for systems 1 to 3, 4% for system 4 and
            // 4.5% above that. For example, 1900 × 0.04 gives 76.
            const double factor = n < 4 ? 0.037 : n == 4 ? 0.04 : 0.045;
            EXPECT_NEAR(reader.readNumber(), firstCost * factor, 0.06);
            const std::string heater = reader.readField();
            const int type = reader.readInteger();
            const char* expected = type == 1 ? "Gas" : type == 2 ? "Elec. Resistance" : "Heat Pump";
            EXPECT_EQ(heater, expected);
            EXPECT_GT(reader.readNumber(), 0.0);
            // No fields may follow the last value.
            EXPECT_TRUE(reader.atEnd());
        }
    }
}

TEST(ShippedCodeTables, HeatingEfficienciesStandInColumnsSixteenToNineteen)
{
    const auto lines = readTextLines(kCodes + "HTfuel.txt");
    ASSERT_GE(lines.size(), 5u);
    for (std::size_t k = 2; k < 5; ++k) {
        const std::string efficiency = columns(lines[k], 16, 19);
        ASSERT_EQ(efficiency.size(), 4u);
        // The 4-character slice must be accepted by strictNumberOf as a number.
        EXPECT_TRUE(strictNumberOf(efficiency).has_value()) << efficiency;
        EXPECT_GT(numberOf(efficiency), 0.0);
    }
}

}  // namespace
}  // namespace haldrix
