#include <gtest/gtest.h>

#include "numerics/random.h"

namespace tarv {
namespace {

TEST(Random, SeededSequenceGivesTheKnownDraws)
{
    Random random;
    const double expected[] = {0.26627706, 0.12437238, 0.86056474, 0.79298902, 0.23874746};
    EXPECT_NEAR(RAND1(random, -0.83766422), expected[0], 5e-9);
    for (int i = 1; i < 5; ++i)
        EXPECT_NEAR(RAND1(random, 0.111), expected[i], 5e-9) << "draw " << i + 1;
}

TEST(Random, SeedRoundedLikeASinglePrecisionReadDrawsDifferently)
{
    // The seed text ".83766422" accumulated digit by digit in single precision: one rounding in
    // the eighth digit already moves the first draw in the seventh.
    Random random;
    EXPECT_NEAR(RAND1(random, -0.8376641869544983), 0.26627630, 5e-9);
}

TEST(Random, DegenerateSeeds)
{
    struct Case {
        double seed;
        double first;
        double later;
    };
    const Case cases[] = {
        {-0.5, 0.5, 0.5},                          // fixed point
        {-5.0, 0.5000001713633537, -1.0},          // 5 scaled by the single-precision 0.1
        {-0.04347843478260869, 0.04, -1.0},        // 23 x seed lands just past 1: 0.000004 -> 0.04
        {-123456789.0, -1.0, -1.0},                // large seeds are scaled below 1
    };
    for (const Case& c : cases) {
        Random random;
        const double first = RAND1(random, c.seed);
        if (c.first >= 0.0) {
            EXPECT_NEAR(first, c.first, 1e-9) << c.seed;
        }
        EXPECT_GE(first, 0.0);
        EXPECT_LT(first, 1.0);
        for (int i = 0; c.later >= 0.0 && i < 3; ++i) {
            EXPECT_NEAR(RAND1(random, 0.111), c.later, 1e-12) << c.seed;
        }
    }
}

TEST(Random, ZeroValueStaysZeroAndTimeSeedStaysInRange)
{
    Random zero;
    EXPECT_EQ(RAND1(zero, 0.111), 0.0);
    EXPECT_EQ(RAND1(zero, 0.111), 0.0);

    Random clock;
    const double r = RAND1(clock, 0.0);
    EXPECT_GE(r, 0.0);
    EXPECT_LT(r, 1.0);
}

TEST(Random, DrawsCoverTheUnitIntervalEvenly)
{
    Random random;
    RAND1(random, -0.83766422);
    int bins[10] = {};
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        const double r = RAND1(random, 0.111);
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        ++bins[static_cast<int>(r * 10.0)];
    }
    for (int count : bins)
        EXPECT_NEAR(count, n / 10, n / 50);
}

}  // namespace
}  // namespace tarv
