#include "reports/report_units.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarv {
namespace {

// Inch-pound reports print values as held; any units word but "SI" means inch-pound.
TEST(ReportUnits, OnlySiConverts)
{
    auto run = std::make_unique<RunState>();
    for (const char* word : {"IP", "si", "  "}) {
        run->runctl.UNITWD = word;
        const ReportUnits u = reportUnitsOf(*run);
        EXPECT_FALSE(u.si) << word;
        for (float v : {-40.0f, 0.0f, 65.5f, 1234.5f}) {
            EXPECT_EQ(u.temperature(v), v);
            EXPECT_EQ(u.difference(v), v);
            EXPECT_EQ(u.pressure(v), v);
            EXPECT_EQ(u.dailySolar(v), v);
            EXPECT_EQ(u.yearlySolar(v), v);
            EXPECT_EQ(u.irradiance(v), v);
            EXPECT_EQ(u.wind(v), v);
            EXPECT_EQ(u.elevation(v), v);
            EXPECT_EQ(u.hourlyIrradiance(v), v);
            EXPECT_EQ(u.hourlyWind(v), v);
        }
    }
    run->runctl.UNITWD = "SI";
    const ReportUnits u = reportUnitsOf(*run);
    ASSERT_TRUE(u.si);
    EXPECT_FLOAT_EQ(u.temperature(-40.0f), -40.0f);
    EXPECT_EQ(u.temperature(50.0f), celsiusOf(50.0f));
    EXPECT_FLOAT_EQ(u.difference(9.0f), 5.0f);
    EXPECT_EQ(u.wind(10.0f), metresPerSecondOf(10.0f));
    // The hourly weather file rounds its factors: irradiance 3.155 W/m2 per Btu/h ft2, wind
    // 0.447 m/s per mph.
    EXPECT_FLOAT_EQ(u.hourlyIrradiance(100.0f), 315.5f);
    EXPECT_FLOAT_EQ(u.irradiance(100.0f), 315.4591f);
    EXPECT_FLOAT_EQ(u.hourlyWind(10.0f), 4.47f);
}

}  // namespace
}  // namespace tarv
