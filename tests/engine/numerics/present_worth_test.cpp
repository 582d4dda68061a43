#include "numerics/present_worth.h"

#include <gtest/gtest.h>

namespace tarv {
namespace {

TEST(PresentWorth, FactorsOfEscalatingYearlyAmounts)
{
    struct Case {
        float escalation, discount, years, expected;
    };
    const Case cases[] = {
        {0.0f, 0.05f, 20.0f, 12.4622f},   // plain uniform series
        {0.03f, 0.05f, 20.0f, 16.4437f},  // escalating amounts
        {0.05f, 0.05f, 20.0f, 20.0f},     // equal rates: the number of years, no division
        {0.07f, 0.05f, 10.0f, 11.1098f},  // escalation above the discount rate
        {0.03f, 0.05f, 0.0f, 0.0f},       // no years
        {0.03f, -1.0f, 20.0f, 0.0f},      // no defined present worth
    };
    for (const Case& c : cases)
        EXPECT_NEAR(PWIF(c.escalation, c.discount, c.years), c.expected, 2e-4f)
            << c.escalation << " " << c.discount << " " << c.years;
}

}  // namespace
}  // namespace tarv
