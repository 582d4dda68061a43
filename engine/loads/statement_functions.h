#pragma once
#include <cmath>

namespace tarv {

// Angular transmission factor of glass for an incidence angle in degrees.
inline float ANGTR(float angle)
{
    return 1.033645f - 0.0093969f * angle + 0.000413072f * angle * angle -
           4.76238e-6f * angle * angle * angle;
}

// Angular factor of glass for the direct beam at an incidence cosine c: none at grazing
// incidence (c at most 0.05), the full coefficient near the normal (c above 0.73), else ANGTR
// of the incidence angle.
inline float directAngularFactor(float c)
{
    if (c > 0.73f)
        return 1.0f;
    constexpr float kDegreesPerRadian = 57.3f;
    if (c > 0.05f)
        return ANGTR(std::acos(c) * kDegreesPerRadian);
    return 0.0f;
}

// Sky and ground light reach a window from the whole hemisphere. Its angular factor is the
// hemispherical mean of the beam's: 2 x the integral of K(theta) cos(theta) sin(theta) over 0 to
// 90 degrees, which for directAngularFactor is 0.9279.
constexpr float kDiffuseAngularFactor = 0.9279f;

// Escalation factor: (1 + rate) raised to the power years.
inline float ESCFAC(float rate, float years)
{
    return std::pow(1.0f + rate, years);
}

}  // namespace tarv
