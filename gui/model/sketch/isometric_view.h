#pragma once
// The geometry of the sketch's 3-D view: every zone of every level drawn as a stack of boxes, one
// box a floor, from the zone's last drawn rectangle, in an oblique projection (x along 24 degrees,
// y along 47 degrees), each level standing on the one below. The view draws the boxes in the
// order given (the painter's order: the zones farthest back first) and fills two wall faces of
// each, which show the facades the building's rotation turns towards the viewer.
#include "model/sketch/building_sketch.h"

#include <array>
#include <vector>

namespace haldrix {

// A point of the view in its own units: x from -400 (left) to 1200, y from -200 (bottom) to 1200.
struct ViewPoint {
    double x = 0;
    double y = 0;
};

struct IsometricBox {
    int level = 0;
    int zone = 0;
    int floor = 0;                         // 1 to the level's floors
    std::array<ViewPoint, 4> base;         // corners (x1, y1), (x2, y1), (x2, y2), (x1, y2)
    std::array<ViewPoint, 4> top;          // the same, one floor higher
};

struct IsometricView {
    double buildingHeight = 0;             // feet or metres: the levels' heights
    double firstOffset = 0;                // the view's height of the first level's floor
    // A building so high that its lower part would leave the view: the editor asks whether to
    // draw at all ("!Building Height Alert!").
    bool heightAlert = false;
    std::array<int, 2> faceFacades{};      // the Facade of face A (corners 1 to 4) and face B (4 to 3)
    std::vector<double> floorHeights;      // one floor of each level in view units, from level 1
    std::vector<IsometricBox> boxes;       // in drawing order
};

// The view of `sketch` for a project in `unitSystem`; no boxes when the grid size is not above 0.
IsometricView isometricView(const BuildingSketch& sketch, int unitSystem);

// The two wall faces drawn of a box: face A from corner 1 to corner 4, face B from corner 4 to
// corner 3 (both run left to right in the view).
enum class BoxFace { A, B };

// The window bays of one face: a mullion line every step across the face, and a pane in every
// other bay, its height the square root of the facade's glass ratio times the floor height (0.35
// on face A and 0.55 on face B when the facade has no ratio), its top at 0.85 of the floor.
struct FaceWindows {
    std::vector<std::array<ViewPoint, 2>> mullions;   // bottom edge, floor height above it
    std::vector<std::array<ViewPoint, 4>> panes;      // lower left, upper left, upper right, lower right
};
// No windows on a face narrower than 5 view units.
FaceWindows faceWindows(const IsometricBox& box, BoxFace face, double glassRatio);

}  // namespace haldrix
