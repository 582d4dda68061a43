#pragma once
#include <cmath>

namespace tarv {

// Angular transmission factor of glass for an incidence angle in degrees.
inline float ANGTR(float angle)
{
    return 1.033645f - 0.0093969f * angle + 0.000413072f * angle * angle -
           4.76238e-6f * angle * angle * angle;
}

// Escalation factor: (1 + rate) raised to the power years.
inline float ESCFAC(float rate, float years)
{
    return std::pow(1.0f + rate, years);
}

}  // namespace tarv
