#pragma once

namespace tarv {

struct RunState;

// Monthly mean outdoor temperature (degF) at or above which a month counts as summer: its
// summer-only surfaces are present and its winter-only ones are not.
constexpr float kSummerMean = 65.0f;

// The surface block of the hour: for every zone and surface, incident solar with its shading,
// sol-air temperatures and their 24-hour history, conduction through walls, roofs and ground
// contact, window conduction and solar gains, daylight, and the zone and facade sums.
void surfaceBlock(RunState& run);

// The whole azimuth of the facade a surface of orientation `degrees` faces, 0 to 359: one facade
// for every number of a direction (-180 and 180, 0 and 360).
float facadeAzimuth(float degrees);

}  // namespace tarv
