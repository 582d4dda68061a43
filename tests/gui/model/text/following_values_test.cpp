#include "model/text/following_values.h"

#include "model/text/text_layer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <random>
#include <vector>

namespace haldrix {
namespace {

// A value is held to the decimals of its kind where it is exact there, else to up to three more as
// far as seven digits allow; within a fortieth of a unit of the kind's last decimal, it is the value
// of the kind's decimals (the error a chain of changes gathered).
TEST(FollowingValues, AValueIsHeldToItsKindsDecimalsWhereItIsExactThereElseToThreeMore)
{
    EXPECT_EQ(decimalText(heldValue(60.0 * 7 / 9, 0)), "46.667");
    EXPECT_EQ(decimalText(heldValue(21.1 * 4124 / 4224, 1)), "20.6");     // 20.60047
    EXPECT_EQ(decimalText(heldValue(21.1 * 4004 / 4224, 1)), "20");       // 20.00059
    EXPECT_EQ(decimalText(heldValue(21.1 * 4000 / 4224, 1)), "19.9811");  // 19.98106
    EXPECT_EQ(decimalText(heldValue(20.0 * 4224 / 4004, 1)), "21.1");     // 21.0989: gathered
    EXPECT_EQ(decimalText(heldValue(21.05, 1)), "21.05");
    EXPECT_EQ(decimalText(heldValue(1234567.4, 0)), "1234567");
    EXPECT_EQ(decimalText(heldValue(123456.75, 0)), "123456.8");
    EXPECT_EQ(decimalsWritten(0.84f), 2);
    EXPECT_EQ(decimalsWritten(1380), 0);
    EXPECT_EQ(decimalsWritten(std::string(" 1784.0 ")), 1);
    EXPECT_EQ(decimalsWritten(std::string("1784")), 0);
}

// A value that follows a length comes back as it was when the length does, on the way through any
// lengths: a door of 60 sq.ft on a facade of 9 drawn at 7, 5, 8 and 9 again.
TEST(FollowingValues, AValueDrawnThroughOtherLengthsAndBackIsItself)
{
    const std::vector<double> lengths = {9, 7, 5, 8, 11, 9};
    for (const float start : {60.0f, 42.0f, 3.8f, 21.1f, 0.9f}) {
        float value = start;
        for (std::size_t k = 1; k < lengths.size(); ++k)
            value = followingLength(value, lengths[k] / lengths[k - 1], 1);
        EXPECT_EQ(value, start) << start;
    }
    EXPECT_EQ(followingLength(46.6667f, 1, 0), 46.6667f);
    // Drawn many times smaller and back: the rounding of the value held small, carried back by the
    // ratio, is no part of it (226 people on 600 sq.m drawn on 4 sq.m and back, and 40 on 9).
    const float small = followingLength(226, 4.0 / 600, 1);
    EXPECT_EQ(small, 1.5067f);
    EXPECT_EQ(followingLength(small, 600.0 / 4, 1), 226.0f);
    EXPECT_EQ(followingLength(followingLength(40, 1.0 / 270, 1), 270, 1), 40.0f);
    // ... while a value the ratio gives a few hundredths off is that value.
    EXPECT_EQ(followingLength(1.5067f, 2, 1), 3.0134f);
}

// Drawn smaller and back, a value comes back as it was where what it was drawn as is near one of
// its kind's decimals: a floor area of 6458.3 sq.ft on 600 cells drawn on 130; a glass written to a
// tenth beyond its kind's whole square feet (a file's, converted from the other units) drawn at 9/10;
// a level's area, which single precision holds a thousandth off the 19439.54 written.
TEST(FollowingValues, AValueDrawnSmallerNearAValueOfItsKindAndBackIsItself)
{
    const struct {
        float value;
        double there, back;
        int decimals;
        const char* drawnAs;
    } cases[] = {
        {6458.3f, 130, 600, 1, "1399.298"},
        {791.1f, 9, 10, 0, "711.99"},
        {19375, 19667.3f, 19602, 1, "19439.54"},  // (the areas drawn as single precision holds them)
    };
    for (const auto& c : cases) {
        const float drawn = followingLength(c.value, c.there / c.back, c.decimals);
        EXPECT_EQ(decimalText(drawn), c.drawnAs) << c.value;
        EXPECT_EQ(followingLength(drawn, c.back / c.there, c.decimals), c.value) << c.value;
    }
}

// Shares add up to the total to its last decimal, the largest taking the rest.
TEST(FollowingValues, SharesAddUpToTheTotal)
{
    const std::vector<float> shares = sharedOut(462, {2, 1, 1}, 0);
    ASSERT_EQ(shares.size(), 3u);
    EXPECT_EQ(shares[0], 231);
    EXPECT_EQ(shares[1], 115.5f);
    EXPECT_EQ(shares[2], 115.5f);
    const std::vector<float> thirds = sharedOut(100, {1, 1, 1}, 0);
    EXPECT_FLOAT_EQ(std::accumulate(thirds.begin(), thirds.end(), 0.0f), 100);
    EXPECT_EQ(sharedOut(7, {0, 0}, 0), (std::vector<float>{3.5f, 3.5f}));
    EXPECT_EQ(sharedOut(7, {5}, 0), std::vector<float>{7});
}

// Every share lies from its weight's part of the total no further than shareDeviation says, for
// totals of every size and up to five shares: the parts of one wall are told by it.
TEST(FollowingValues, SharesLieWithinTheirDeviationOfTheirWeightsPart)
{
    std::mt19937 random(29814);
    std::uniform_real_distribution<double> weight(0.5, 2000), size(0, 1);
    for (int trial = 0; trial < 2000; ++trial) {
        const int decimals = trial % 3;
        const std::size_t count = 2 + static_cast<std::size_t>(trial % 4);
        std::vector<double> weights;
        for (std::size_t k = 0; k < count; ++k)
            weights.push_back(std::round(weight(random) * 100) / 100);
        const float total = heldValue(std::pow(10.0, 5 * size(random)), decimals);
        const double sum = std::accumulate(weights.begin(), weights.end(), 0.0);
        const std::vector<float> shares = sharedOut(total, weights, decimals);
        for (std::size_t k = 0; k < count; ++k)
            EXPECT_LE(std::fabs(shares[k] - total * weights[k] / sum), shareDeviation(total, decimals, count) + 1e-6)
                << "total " << total << ", share " << k << " of " << count;
    }
}

}  // namespace
}  // namespace haldrix
