#include <gtest/gtest.h>

#include <cmath>

#include "numerics/psychrometrics.h"

namespace tarv {
namespace {

struct State {
    float db = 0, wb = 0, pb = 29.92f, dp = 0, pv = 0, w = 0, h = 0, v = 0, rh = 0;
};

State psy1(float db, float wb, float pb)
{
    State s;
    s.db = db;
    s.wb = wb;
    s.pb = pb;
    PSY1(s.db, s.wb, s.pb, s.dp, s.pv, s.w, s.h, s.v, s.rh);
    return s;
}

State psy2(float db, float dp, float pb)
{
    State s;
    s.db = db;
    s.dp = dp;
    s.pb = pb;
    PSY2(s.db, s.wb, s.pb, s.dp, s.pv, s.w, s.h, s.v, s.rh);
    return s;
}

TEST(Psychrometrics, SaturationPressure)
{
    struct Case {
        float t, p, tolerance;
    };
    const Case cases[] = {
        {32.0f, 0.1769f, 0.0001f}, {70.0f, 0.7493f, 0.0001f}, {85.0f, 1.2004f, 0.0001f},
        {85.001f, 1.2136f, 0.0001f},  // the Goff-Gratch branch starts above 85 F
        {95.0f, 1.6607f, 0.0002f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(PVSF(c.t), c.p, c.tolerance) << c.t;
    // Over ice below freezing: the two curves meet at 32 F within the water polynomial's 2 %.
    EXPECT_NEAR(PVSF(31.99f) / PVSF(32.0f), 1.0f, 0.025f);
}

// Below freezing the saturation pressure over ice rises steadily with the temperature and lies
// within 0.5 % of the published table of water vapour pressure over ice (mmHg at whole degrees
// Celsius; GE Panametrics hygrometer manual, table A-1), down to the coldest weather the engine
// reads.
TEST(Psychrometrics, SaturationOverIceMatchesPublishedValues)
{
    struct Case {
        float celsius, mmHg;
    };
    const Case cases[] = {{-10.0f, 1.950f}, {-20.0f, 0.776f},   {-30.0f, 0.2859f},
                          {-40.0f, 0.0966f}, {-50.0f, 0.02955f}, {-60.0f, 0.00808f}};
    constexpr float kInHgPerMmHg = 0.0393701f;
    for (const Case& c : cases)
        EXPECT_NEAR(PVSF(c.celsius * 1.8f + 32.0f), c.mmHg * kInHgPerMmHg, 0.005f * c.mmHg * kInHgPerMmHg)
            << c.celsius;
    for (float t = -130.0f; t < 31.9f; t += 0.5f) {
        EXPECT_GT(PVSF(t), 0.0f) << t;
        EXPECT_LT(PVSF(t), PVSF(t + 0.5f)) << t;
    }
}

// Air is never more than saturated: whatever the dry bulb and pressure, a dew point at or below
// the dry bulb gives a relative humidity of 0 to 100, and saturated air exactly 100.
TEST(Psychrometrics, RelativeHumidityNeverExceedsSaturation)
{
    for (float pb : {29.92f, 24.89f, 12.0f}) {
        for (float t = -130.0f; t <= 140.0f; t += 2.5f) {
            for (float below : {0.0f, 0.01f, 0.1f, 0.5f, 2.0f, 10.0f, 40.0f}) {
                const State s = psy2(t, t - below, pb);
                EXPECT_LE(s.rh, 100.0f) << t << " " << below << " " << pb;
                EXPECT_GE(s.rh, 0.0f) << t << " " << below << " " << pb;
            }
            EXPECT_FLOAT_EQ(psy2(t, t, pb).rh, 100.0f) << t;
        }
    }
}

TEST(Psychrometrics, SaturationPressureAboveEightyFiveMatchesHylandWexler)
{
    // Saturation pressure over water (inHg) from the Hyland-Wexler equation used for the
    // ASHRAE tables.
    struct Case {
        float t, p;
    };
    const Case cases[] = {{90.0f, 1.42295f}, {95.0f, 1.66189f}, {100.0f, 1.93485f},
                          {110.0f, 2.59885f}, {120.0f, 3.45051f}};
    for (const Case& c : cases)
        EXPECT_NEAR(PVSF(c.t), c.p, 0.001f * c.p) << c.t;
}

TEST(Psychrometrics, DewPoint)
{
    EXPECT_NEAR(DPF(0.1836f), 32.39f, 0.01f);   // lower fit
    EXPECT_NEAR(DPF(0.18361f), 32.66f, 0.02f);  // upper fit
    // The dew point of a saturation pressure returns close to its temperature: below freezing
    // the lower fit is the frost point over ice.
    for (float t = 0.0f; t <= 110.0f; t += 10.0f)
        EXPECT_NEAR(DPF(PVSF(t)), t, 4.0f) << t;
    for (float t = 40.0f; t <= 80.0f; t += 10.0f)
        EXPECT_NEAR(DPF(PVSF(t)), t, 0.5f) << t;
    for (float t = -50.0f; t < 32.0f; t += 5.0f)
        EXPECT_NEAR(DPF(PVSF(t)), t, 2.0f) << t;
}

TEST(Psychrometrics, Psy1Cases)
{
    struct Case {
        float db, wb, dp, rh;
    };
    const Case cases[] = {
        {70.0f, 70.0f, 70.0f, 100.0f},      // 70.38 lowered to the dry bulb
        {0.0f, 0.0f, 0.0f, 100.0f},         // 0.02 lowered
        {-10.0f, -10.0f, -10.0f, 100.0f},   // saturation over ice
        {-40.0f, -40.0f, -40.0f, 100.0f},
    };
    for (const Case& c : cases) {
        const State s = psy1(c.db, c.wb, 29.92f);
        EXPECT_NEAR(s.dp, c.dp, 0.02f) << c.db;
        EXPECT_NEAR(s.rh, c.rh, 0.01f) << c.db;
    }
    const State above = psy1(70.0f, 75.0f, 29.92f);
    EXPECT_EQ(above.wb, 70.0f);
    EXPECT_GT(above.rh, 100.0f);
}

TEST(Psychrometrics, Psy1InvertsPsy2)
{
    struct Case {
        float db, dp, pb;
    };
    const Case cases[] = {{95.0f, 70.0f, 29.92f}, {80.0f, 60.0f, 29.92f}, {75.0f, 40.0f, 29.92f},
                          {100.0f, 75.0f, 24.89f}};
    for (const Case& c : cases) {
        const State forward = psy2(c.db, c.dp, c.pb);
        const State back = psy1(c.db, forward.wb, c.pb);
        EXPECT_NEAR(back.dp, c.dp, 1.0f) << c.db << " " << c.dp;
    }
}

TEST(Psychrometrics, PropertiesFollowTheAshraeRelations)
{
    // ASHRAE: W = 0.621945 pw / (p - pw); h = 0.240 t + W (1061 + 0.444 t);
    // v = 0.370486 (t + 459.67)(1 + 1.607858 W) / p, p in psia (0.4911541 psia per inHg).
    const State s = psy2(75.0f, 55.0f, 29.92f);
    const double w = 0.621945 * s.pv / (s.pb - s.pv);
    EXPECT_NEAR(s.w, w, 0.001 * w);
    EXPECT_NEAR(s.h, 0.240 * 75.0 + s.w * (1061.0 + 0.444 * 75.0), 1e-3);
    EXPECT_NEAR(s.v, 0.370486 * (75.0 + 459.67) * (1.0 + 1.607858 * s.w) / (29.92 * 0.4911541),
                0.001 * s.v);
    // Relative humidity of the same dew point and dry bulb.
    EXPECT_NEAR(s.rh, 100.0f * PVSF(55.0f) / PVSF(75.0f), 1e-3f);
}

TEST(Psychrometrics, WetBulbMatchesAshraeAtAndAwayFromStandardPressure)
{
    // Thermodynamic wet bulb from the ASHRAE relation with Hyland-Wexler saturation.
    struct Case {
        float db, dp, pb, wb;
    };
    const Case cases[] = {
        {95.0f, 70.0f, 29.92f, 76.91f}, {80.0f, 60.0f, 29.92f, 66.82f},
        {95.0f, 85.0f, 29.92f, 87.10f}, {100.0f, 75.0f, 24.89f, 80.45f},
        {90.0f, 50.0f, 24.89f, 63.75f},
    };
    for (const Case& c : cases) {
        const State s = psy2(c.db, c.dp, c.pb);
        EXPECT_NEAR(s.wb, c.wb, 1.0f) << c.db << " " << c.dp << " " << c.pb;
        EXPECT_LE(s.wb, c.db);
        EXPECT_GE(s.wb, c.dp);
    }
}

TEST(Psychrometrics, WetBulbShortcuts)
{
    // Dew point within 1 F of the dry bulb, or no enthalpy: the mean of the two.
    EXPECT_EQ(WBF(70.0f, 69.5f, 34.0f, 29.92f), 69.75f);
    EXPECT_EQ(WBF(70.0f, 60.0f, 0.0005f, 29.92f), 65.0f);
    // A dew point above the dry bulb: relative humidity above 100, wet bulb at most the dry bulb.
    const State s = psy2(70.0f, 75.0f, 29.92f);
    EXPECT_GT(s.rh, 100.0f);
    EXPECT_LE(s.wb, 70.0f);
}

TEST(Psychrometrics, WetBulbSearchEndsForAnyPressure)
{
    // At or below the saturation pressure the enthalpy never passes the target: the search is
    // bounded and still gives a number.
    const float pressures[] = {0.0f, 0.5f, 1.0f, 2.0f, -5.0f, 40.0f};
    for (float pb : pressures) {
        const float wb = WBF(90.0f, 60.0f, 30.0f, pb);
        EXPECT_TRUE(std::isfinite(wb)) << pb;
    }
}

}  // namespace
}  // namespace tarv
