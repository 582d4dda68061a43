#include "numerics/units.h"

#include <gtest/gtest.h>

namespace tarv {
namespace {

TEST(Units, ConversionsToReportSiUnits)
{
    struct Case {
        const char* name;
        float (*convert)(float);
        float value, expected;
    };
    const Case cases[] = {
        {"water boils", celsiusOf, 212.0f, 100.0f},
        {"water freezes", celsiusOf, 32.0f, 0.0f},
        {"temperature difference", kelvinDifferenceOf, 18.0f, 10.0f},
        {"standard pressure", kilopascalsOf, 29.92f, 101.036f},
        {"wind", metresPerSecondOf, 10.0f, 4.4704f},
        {"elevation", metresOf, 1000.0f, 304.8f},
        {"daily radiation", kilojoulesPerSquareMetreOf, 1000.0f, 11356.53f},
        {"yearly radiation", megajoulesPerSquareMetreOf, 500000.0f, 5678.265f},
        {"irradiance", wattsPerSquareMetreOf, 100.0f, 315.4591f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.convert(c.value), c.expected, 1e-4f * (1.0f + c.expected)) << c.name;
    EXPECT_NEAR(1.0f / kSquareMetresPerSquareFoot, 10.7639f, 1e-4f);
}

// One kilowatt-hour is 3413 Btu, 3.413 kBtu and 0.003413 MBtu.
TEST(Units, InchPoundFactorsAgree)
{
    EXPECT_FLOAT_EQ(kBtuPerKwh, kKbtuPerKwh * kBtuPerKbtu);
    EXPECT_FLOAT_EQ(kSiteMBtuPerKwh, kBtuPerKwh / kBtuPerMbtu);
    EXPECT_FLOAT_EQ(kBtuPerMbtu, kBtuPerKbtu * kKbtuPerMbtu);
    EXPECT_FLOAT_EQ(kMbtuPerBtu * kBtuPerMbtu, 1.0f);
}

}  // namespace
}  // namespace tarv
