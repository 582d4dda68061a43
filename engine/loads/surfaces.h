#pragma once

namespace tarv {

struct RunState;

// The surface block of the hour: for every zone and surface, incident solar with its shading,
// sol-air temperatures and their 24-hour history, conduction through walls, roofs and ground
// contact, window conduction and solar gains, daylight, and the zone and facade sums.
void surfaceBlock(RunState& run);

}  // namespace tarv
