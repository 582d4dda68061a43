#pragma once
// The window the sketch gives each wall it draws, by units: its sill and top above the floor. Where
// the band between them would not hold the wall's glass, the sketch widens it (wall_window.h), its
// top first.
#include "model/project/project_codes.h"

namespace haldrix {

struct SketchedWindowHeights {
    float sill;
    float top;
};

constexpr SketchedWindowHeights sketchedWindowHeights(int unitSystem)
{
    return unitSystem == UnitSystem::SI ? SketchedWindowHeights{0.75f, 2.25f} : SketchedWindowHeights{2.5f, 7.5f};
}

}  // namespace haldrix
