#pragma once
// What a surface's glass value stands for, in each unit system, for every road that reads or makes
// one (the zone editor and its copies, the sketch and the re-sketch, the project file's reader and
// writers, the run, the report):
// - In an SI project a glass value is always an area, in square metres.
// - In an I-P project it is what the engine reads: on a surface with an area, a value of 1 or less
//   is that fraction of the surface's area; any other value is an area in square feet.
// A glass area the program works out in an I-P project (from a window fraction, or following a
// length) is held whole (to the decimals of its kind); where that would be a value the engine reads
// as a fraction (1 sq.ft, or an area below 1), the fraction of the surface that gives the area is
// held instead, so that the engine takes the glass meant, never the whole wall.
#include "model/project/project_records.h"

namespace haldrix {

// The decimals of a glass value held as a fraction of its surface: at most 8 characters, within the
// ten columns the engine reads it from.
inline constexpr int glassFractionDecimals = 6;

// Whether `glass` on a surface of `area` is a fraction of that area.
bool glassIsFraction(float glass, float area, int unitSystem);

// The glass area a value stands for, in the project's units.
double glassAreaOf(float glass, float area, int unitSystem);
double glassAreaOf(const SurfaceRecord& surface, int unitSystem);

// The value that holds a glass area the program worked out, `glass` (as it will be held, rounded
// from `exact`), on a surface of `area`: `glass` itself, but in an I-P project where the engine
// would read it as a fraction of the surface, the fraction that gives `exact` (none where the
// surface could not hold that glass).
float glassValueOf(float glass, double exact, float area, int unitSystem);

// The glass of a window fraction of a surface of `area`: the area rounded to `decimals` (the
// project's), held as above. A window that rounds to nothing is none.
float glassOfFraction(float area, double fraction, int unitSystem, int decimals);

}  // namespace haldrix
