#include "numerics/decrement_factor.h"

#include <algorithm>
#include <cmath>

namespace tarv {

namespace {
constexpr float kFilmResistances = 0.85f;
constexpr float kLeastResistance = 0.1f;
constexpr float kInsideFilm = 1.470588f;
constexpr float kOutsideFilm = 5.882353f;
constexpr float kHalfDailyFrequency = 0.1309f;
constexpr float kArgumentLimit = 174.0f;
}  // namespace

float FGFUNC(float r, float a, float hi, float ho, float n)
{
    const float rho = hi / ho;
    const float s = std::sqrt(a * kHalfDailyFrequency);
    const float m = std::sqrt(n);
    const float p = std::min(m * s * r, kArgumentLimit);
    const float q = m * s / hi;
    // The hyperbolic terms of a thick layer (p above about 88) overflow single precision, so the
    // harmonic response is carried in double and only the result is rounded.
    const double pd = p;
    const double c = std::cos(pd);
    const double si = std::sin(pd);
    const double ch = (std::exp(pd) + std::exp(-pd)) / 2.0;
    const double sh = (std::exp(pd) - std::exp(-pd)) / 2.0;
    const double w1 = c * ch + si * sh;
    const double w2 = c * ch - si * sh;
    const double w3 = si * ch;
    const double w4 = c * sh;
    const double rhod = rho;
    const double qd = q;
    const double y1 = 2.0 * rhod * qd * w4 + (rhod + 1.0) * w1 + w3 / qd;
    const double y2 = (rhod + 1.0) * w2 + w4 / qd - 2.0 * rhod * qd * w3;
    return static_cast<float>(std::sqrt(2.0 / (y1 * y1 + y2 * y2)));
}

void DECFAC(float u, float& decrement, float lag)
{
    if (lag <= 0.0f) {
        decrement = 1.0f;
        return;
    }
    if (u == 0.0f)
        return;
    float r = 1.0f / u - kFilmResistances;
    // A layer of no resistance would make its property infinite: it is taken as the least layer.
    if (r <= 0.0f)
        r = kLeastResistance;
    const float a = std::pow(lag, 1.13f) / std::pow(0.55f * r, 1.724f);
    const float g1 = FGFUNC(r, a, kInsideFilm, kOutsideFilm, 1.0f);
    const float g2 = FGFUNC(r, a, kInsideFilm, kOutsideFilm, 2.0f);
    float result = (g1 + g2) / 2.0f * kInsideFilm / u;
    if (result > 1.0f)
        result = 1.0f;
    decrement = result;
}

}  // namespace tarv
