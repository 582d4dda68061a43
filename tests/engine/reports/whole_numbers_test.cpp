// Values cast to the reports' integer fields stay within an integer's range whatever they are:
// an absurd value fills its field with asterisks, no value is cast beyond the range.
#include "io/fortran_line.h"
#include "reports/peak_day_report.h"
#include "reports/whole_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tarv {
namespace {

TEST(WholeNumbers, AbsurdValuesStayWithinTheFields)
{
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        double value;
        long long whole;
    } cases[] = {{12.7, 12}, {-12.7, -12}, {1.0e30, 1000000000000000LL}, {-3.4e38, -1000000000000000LL},
                 {inf, 1000000000000000LL}, {NAN, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(wholePart(c.value), c.whole) << c.value;
    EXPECT_EQ(roundedWhole(99.5f), 100);
    EXPECT_EQ(roundedWhole(1.0e30f), 1000000000000000LL);
    EXPECT_EQ(formatI(5, wholePart(1.0e30)), "*****");

    // The peak-day plot: rows within it as before, anything else just outside or at 0.
    EXPECT_EQ(plotRow(0.5f, 20.0f), 10);
    EXPECT_EQ(plotRow(30.0f / 1.0e38f, 1.0e38f), 30);
    EXPECT_EQ(plotRow(1.0f, 1.0e8f), 31);
    EXPECT_EQ(plotRow(0.0f, inf), 0);
    EXPECT_EQ(plotRow(1.0f, NAN), 0);
    EXPECT_EQ(plotRow(1.0f, -5.0f), 0);
}

}  // namespace
}  // namespace tarv
