#pragma once
// A surface's orientation is a direction, in degrees clockwise from north: -180 and 180, 0 and 360
// are one direction. Both programs match walls, doors and windows, and the sun on a surface, by the
// direction, never by the number written.
namespace input_rules {

inline constexpr float kFullTurn = 360.0f;

// The direction of `degrees` as a compass reads it, within 0 to below 360 (-90 is 270, 360 is 0).
float compassDirection(float degrees);
double compassDirection(double degrees);

// The turn from direction `from` to direction `to`, within -180 (excluded) and 180: `to - from`
// itself where it lies within them (the sun at 350 stands 10 degrees left of a north wall at 0).
float directionDifference(float to, float from);

// Whether two orientations are one direction: equal modulo 360.
bool sameDirection(double a, double b);

}  // namespace input_rules
