#pragma once
// The floor area a re-sketch gives a zone the project holds: the area drawn where the zone held
// what was drawn, else the zone's in its proportion to it (a project saved in the other units holds
// each zone's floor area converted and its grid size rounded, so the file's area is not its cells').
// Where the zone's area is just what the project file's gives for the drawing it was taken from
// (nothing of the user's since the file was opened or saved), the proportion is taken from the
// file's area and the drawing it was filed with, never from an area an earlier sketch worked out:
// however many sketches lie between, a zone drawn on its cells as the file drew them takes back the
// file's floor area to the byte.
#include <optional>

namespace haldrix {

// A zone's floor area and what the drawing gave it.
struct FloorAreaDrawn {
    float held = 0;
    float drawn = 0;
};

// The floor area of a zone that held `then` (its area and the drawing's as the sketch was opened,
// or as set aside) and that the drawing gives `drawnNow`; `filed` as the project file holds it.
float resketchedFloorArea(const FloorAreaDrawn& then, float drawnNow, const std::optional<FloorAreaDrawn>& filed);

}  // namespace haldrix
