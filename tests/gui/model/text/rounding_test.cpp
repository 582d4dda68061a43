#include "model/text/rounding.h"

#include <gtest/gtest.h>

#include <limits>

namespace haldrix {
namespace {

TEST(Rounding, RoundToRoundsHalvesUp)
{
    const struct {
        double x;
        int n;
        float expected;
    } cases[] = {{12.25, 1, 12.3f}, {-12.25, 1, -12.2f}, {7.5, 0, 8}, {-7.5, 0, -7}, {3.14159, 2, 3.14f},
                 {0.0929 * 33, 0, 3}, {1000.0 / 30, 0, 33}, {2.5, -1, 0}, {25, -1, 30}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(RoundTo(c.x, c.n), c.expected) << c.x << " to " << c.n;
    // Beyond the single-precision range there is no float: an infinity of the value's sign.
    EXPECT_EQ(RoundTo(1e39, 0), std::numeric_limits<float>::infinity());
    EXPECT_EQ(RoundTo(-1e308, 1), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(RoundTo(3.4e38, 0), 3.4e38f);
    EXPECT_EQ(MaxOf(2, 5), 5);
    EXPECT_EQ(MinOf(2, 5), 2);
    EXPECT_EQ(MaxOf(2, 2.0), 2.0);
}

}  // namespace
}  // namespace haldrix
