#pragma once
// One side of a zone merged in a re-sketch (resketch_merge.h): its walls facing one way with their
// doors (a facade), its roof, or its floor's edge strip or core. The user's surfaces of the side, the
// drawing they were made from and the drawing now give the side's surfaces now, each with the key
// that says which of the user's surfaces it continues.
#include "model/project/project_codes.h"
#include "model/project/project_records.h"

#include <compare>
#include <string>
#include <vector>

namespace haldrix::resketch {

// What the drawing gives one side of a zone: its pieces (a facade drawn in pieces by the fins and
// shades the building gives its parts), the level's ceiling height and the window sizer's ratio of
// its facade.
struct DrawnSide {
    std::vector<SurfaceRecord> pieces;
    float height = 0;
    float glassRatio = 0;
    // The ratio the window sizer gave the same facade when the user's surfaces were drawn: another
    // is a new window ratio, which gives the user's windows its glass (a wall the building turned
    // onto another facade keeps its own).
    float ratioWhenDrawn = 0;
};

// The window the sketch gives a wall, the decimals of the project's glass areas and its units (in
// I-P a glass of 1 or less on a surface with an area is a fraction of it, surface_glass.h).
struct SideRules {
    int glassDecimals = 0;
    float sill = 2.5f;
    float top = 7.5f;
    int unitSystem = UnitSystem::IP;
};

// Where a surface of a side comes from: part `part` of the user's wall (or roof, strip) `index`,
// the user's door `index`, or the drawing's piece `index` taken as drawn. The user's surfaces and
// the side merged carry the same keys: a surface of the user's whose key the side merged holds is
// continued by that surface; part 0 of a wall stands where the wall stood, parts beyond those of
// the user's are pieces drawn apart.
struct SideKey {
    enum Kind { Wall, Door, Drawn } kind = Wall;
    int index = 0;
    int part = 0;
    auto operator<=>(const SideKey&) const = default;
};

struct SideSurface {
    SurfaceRecord record;
    SideKey key;
    int piece = -1;            // the piece of the drawing now that it stands on (the first of a wall
                               // alike on several); -1 for a door
    std::string windowReason;  // why its window is the drawing's where it was the user's
    // It keeps a fin or shade of the user's that the drawing now gives it too (usersDeviceNowDrawn).
    bool usersDeviceNowDrawn = false;
};

struct SideMerge {
    std::vector<SideSurface> surfaces;  // in the order they stand in the zone's list
    std::vector<SideKey> userKeys;      // by surface of the user's
    // The user's doors that go where no wall of the side is larger than they are, as the zone form
    // asks of a door.
    std::vector<SideKey> doorsWithoutWall;
    // A floor's edge strip or core of the user's that keeps its difference from the drawing's, drawn
    // now no larger than the area the user took off the drawing's (`takenOff`), which leaves it none.
    struct LeftWithoutArea {
        SideKey key;
        float takenOff = 0;
        float drawnNow = 0;
    };
    std::vector<LeftWithoutArea> leftWithoutArea;
};

enum class SideKind { Facade, Roof, FloorEdge, FloorCore };

// The side's surfaces now: `user` (the user's surfaces of the side, in the zone's order) drawn as
// `drawn`, the building turned by `turn` degrees since, drawn now as `now`.
//
// A facade is the ordered list of the user's walls along its length; walls next to each other that
// are alike in every value but their area, glass and the fins and shade the building gives them
// (and alike in glass per area, or each with the window the drawing gives it) are one wall of the
// user's drawn in parts. Its doors stand in its
// first wall. Where the drawing gives the facade's pieces at the lengths it gave them, every wall
// and door stays on its piece (a ceiling drawn higher gives the walls the height). Where it draws
// the facade at another length or in other pieces, the facade's walls and doors take the same
// share of it: each wall of the user's, doors included, keeps its share of the facade's area, and
// its glass and the doors follow the facade's length; the user's walls are laid along the pieces,
// the longest piece first, a wall drawn in parts where a piece ends inside it, each part with the
// fins and shade of its piece; parts of one wall alike in every value (the user's own fins where
// the drawing gives the pieces other fins) are one wall, which stands on all their pieces and stays
// on them where the drawing gives them at the same lengths, and so are walls of a wall in parts that
// the drawing makes alike (walls the project holds alike stay as they are). A window the drawing gave follows the drawing; one the user set stays
// while its top is under the ceiling and the walls hold its glass (else the drawing's window), its
// glass shared out by the parts' lengths but for a part the doors leave less wall than its share,
// which is all glass, the others taking the rest. A
// door's top (its glass's) comes down to a ceiling drawn below it. A glass the user gave as a
// fraction of its surface (I-P) stays that fraction where it still gives the glass merged (one that
// stood for 1 sq.ft of glass or less, as the program holds so small a glass, is the area of a larger). A
// roof's, a strip's and a core's area of the user's keeps its relation to the area drawn.
SideMerge mergeSide(SideKind kind, const std::vector<SurfaceRecord>& user, const DrawnSide& drawn, double turn,
                    const DrawnSide& now, const SideRules& rules);

}  // namespace haldrix::resketch
