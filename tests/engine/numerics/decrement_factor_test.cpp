#include <gtest/gtest.h>

#include <cmath>

#include "numerics/decrement_factor.h"

namespace tarv {
namespace {

TEST(DecrementFactor, KnownAssemblies)
{
    struct Case {
        float u, lag, decrement;
    };
    const Case cases[] = {
        {0.1f, 8.0f, 0.3218f}, {0.2f, 5.0f, 0.5479f}, {0.5f, 3.0f, 0.6997f},
        {0.05f, 12.0f, 0.1468f}, {2.0f, 2.0f, 0.2532f},
    };
    for (const Case& c : cases) {
        float decrement = 0.0f;
        DECFAC(c.u, decrement, c.lag);
        EXPECT_NEAR(decrement, c.decrement, 0.00006f) << "u " << c.u << " lag " << c.lag;
    }
}

TEST(DecrementFactor, SpecialInputs)
{
    struct Case {
        float u, lag, before, after;
    };
    const Case cases[] = {
        {0.1f, 0.0f, 0.0f, 1.0f},    // no lag: the full swing passes
        {0.0f, -2.0f, 0.5f, 1.0f},   // no lag wins over no U-factor
        {0.0f, 8.0f, 0.37f, 0.37f},  // no U-factor: kept as it was
    };
    for (const Case& c : cases) {
        float decrement = c.before;
        DECFAC(c.u, decrement, c.lag);
        EXPECT_EQ(decrement, c.after) << "u " << c.u << " lag " << c.lag;
    }
}

TEST(DecrementFactor, StaysFiniteAndWithinZeroToOne)
{
    // U-factors above 1/0.85 take the least layer resistance; 1/0.85 itself leaves no layer;
    // very long lags drive the hyperbolic terms past single precision.
    const float us[] = {0.02f, 0.1f, 0.5f, 1.0f, 1.0f / 0.85f, 1.2f, 3.0f, 10.0f};
    const float lags[] = {0.001f, 0.01f, 0.5f, 1.0f, 4.0f, 12.0f, 24.0f, 200.0f};  // near 0: near 1
    for (float u : us)
        for (float lag : lags) {
            float decrement = -1.0f;
            DECFAC(u, decrement, lag);
            EXPECT_TRUE(std::isfinite(decrement)) << u << " " << lag;
            EXPECT_GE(decrement, 0.0f) << u << " " << lag;
            EXPECT_LE(decrement, 1.0f) << u << " " << lag;
        }
}

TEST(DecrementFactor, HeavierWallsDampMore)
{
    float previous = 1.0f;
    for (float lag = 2.0f; lag <= 14.0f; lag += 2.0f) {
        float decrement = 0.0f;
        DECFAC(0.1f, decrement, lag);
        EXPECT_LT(decrement, previous) << lag;
        previous = decrement;
    }
}

TEST(DecrementFactor, SecondHarmonicIsDampedMoreThanTheFirst)
{
    const float r = 1.0f / 0.1f - 0.85f;
    const float a = std::pow(8.0f, 1.13f) / std::pow(0.55f * r, 1.724f);
    const float g1 = FGFUNC(r, a, 1.470588f, 5.882353f, 1.0f);
    const float g2 = FGFUNC(r, a, 1.470588f, 5.882353f, 2.0f);
    EXPECT_GT(g1, g2);
    EXPECT_GT(g2, 0.0f);
}

}  // namespace
}  // namespace tarv
