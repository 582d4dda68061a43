#include "numerics/present_worth.h"

#include <cmath>

namespace tarv {

float PWIF(float escalation, float discount, float years)
{
    if (escalation == discount)
        return years;
    if (1.0f + discount == 0.0f)
        return 0.0f;
    const float ratio = (1.0f + escalation) / (1.0f + discount);
    return (1.0f + escalation) / (discount - escalation) * (1.0f - std::pow(ratio, years));
}

}  // namespace tarv
