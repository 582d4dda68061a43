// The full-scale rules of the result charts.
#include "results/chart_scale.h"

#include <gtest/gtest.h>

namespace haldrix::test {
namespace {

// ---- Scale rules -------------------------------------------------------------------------------

TEST(ChartScale, RoundsTheLargestValueUpByItsLeadingDigit)
{
    struct Case {
        float (*rule)(float);
        float largest, scale;
    };
    const Case cases[] = {
        {results::loadCategoryScale, 0, 0.1f},      {results::loadCategoryScale, 7, 7},
        {results::loadCategoryScale, 7.5f, 8},      {results::loadCategoryScale, 95, 100},
        {results::loadCategoryScale, 300, 400},     {results::loadCategoryScale, 345.6f, 400},
        {results::loadCategoryScale, 0.37f, 0.2f},  {results::loadCategoryScale, 40000.5f, 50000},
        {results::monthlyScale, 7, 7},              {results::monthlyScale, 7.5f, 8},
        {results::monthlyScale, 99, 100},           {results::monthlyScale, 1234.5f, 2000},
        {results::monthlyScale, 2000, 3000},        {results::monthlyScale, 0.45f, 0.1f},
        {results::monthlyScale, 1, 1},              {results::breakdownScale, 845, 900},
        {results::breakdownScale, 3000, 4000},      {results::breakdownScale, 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(c.rule(c.largest), c.scale) << "largest value " << c.largest;
}

}  // namespace
}  // namespace haldrix::test
