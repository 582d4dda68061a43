#pragma once
#include <cmath>

namespace tarv {

// The internal mass exchanges heat with the zone air through the film of its surface,
// Btu/h ft2 degF.
constexpr float HMASS = 1.09f;

// Over an hour with the air held at one temperature, the internal mass's difference to its own
// balance with the air decays as exp(-k t), k = coupling / capacity (coupling = HMASS x the
// mass's surface). The hour's mean difference is f = (1 - exp(-k)) / k of the difference at its
// start: the mass gives the air heat as through a coupling of f x coupling, and the share 1 - f of
// the radiant gain the mass takes up in the hour reaches the air within it. The step is exact for
// any mass and never overshoots.
inline float massExchangeFactor(float coupling, float capacity)
{
    const float k = coupling / capacity;
    return k > 0.0f ? -std::expm1(-k) / k : 1.0f;
}

}  // namespace tarv
