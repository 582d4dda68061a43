#pragma once
// What re-sketches set aside since the project was opened or last saved: the zones they removed,
// and for each side of a zone (its walls facing one way with their doors, its roof, its floor's
// edge strip or core) what the last re-sketch merged it from where that was the user's own since
// the save (a side the drawing no longer gives among them), each with what the drawing gave it. A
// zone drawn again under its number before the project is saved takes back its record and surfaces,
// and a side its surfaces (resketch_merge.h), wherever and however large it is drawn and whatever
// was drawn between, so that a step that says "if the project is saved before it is drawn again, it
// comes back as drawn" holds on every road, and a side merged from it gathers nothing over a chain
// of sketches. It is never saved, and it is the open project's only: a project opened, saved or new
// holds none (rememberAsFiled, forgetAsFiled).
#include "model/project/project_records.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace haldrix {

// What a drawing gave a zone, or one side of it: its surfaces as drawn, its level's ceiling height,
// the building's rotation and the window sizer's ratios it was drawn with.
struct DrawnAsItStood {
    std::vector<SurfaceRecord> surfaces;
    float ceilingHeight = 0;
    float rotation = 0;
    std::array<float, facadeCount + 1> windowRatios{};
};

// Where a surface stood in its zone's list: its place, after `before` (none at the head of the list;
// as the building stood at `rotation`), the `ordinal`th of the `count` surfaces its side then held.
struct HeldPlace {
    std::size_t place = 0;
    std::optional<SurfaceRecord> before;
    float rotation = 0;
    std::size_t ordinal = 0;
    std::size_t count = 0;
};

// One side of a zone as a re-sketch merged it from: the zone's surfaces of it (none where the user
// removed the side) and what the drawing they stood on gave it; with the places those surfaces held
// in the zone's list, where they were the zone's own, so that a side drawn again comes back there,
// also where the zone's other sides are drawn in more or fewer parts since.
struct SideSetAside {
    std::string zone;  // the zone's number
    std::vector<SurfaceRecord> surfaces;
    DrawnAsItStood drawn;
    std::vector<HeldPlace> places;
};

// A zone removed: its record (its people as the zone step gives them), its surfaces in their order,
// and what the drawing gave it: its name as drawn (`sketchName` as the sketch holds it, with where
// its label stood and its last rectangle, `sketchRecord`), its floor area, every side, the zones
// against it and its place (its cells, in grid order).
struct ZoneSetAside {
    ZoneRecord record;
    std::vector<SurfaceRecord> surfaces;
    DrawnAsItStood drawn;
    std::string drawnName;
    std::string sketchName;
    SketchZoneRecord sketchRecord;
    float drawnFloorArea = 0;
    std::array<std::vector<std::string>, 5> against;
    std::vector<int> cells;
};

// A zone given back on other cells than its own place (those it stood on when it was removed): the
// sides it holds are its own, carried with it, not those of the place it stands on. Zones that
// exchange places take no side of such a zone, so that drawn back on its own place it takes back
// its own sides.
struct ZoneCarried {
    std::string number;
    std::vector<int> ownCells;
    SketchZoneRecord ownLabel;  // where its label stood there
};

// A side of a zone that holds, since the save, a side another zone held in the project file:
// zones that exchanged places take one another's sides, and hold them wherever they go (set aside
// too). A zone drawn again on its own place as the file holds it takes its own sides back from the
// zones that hold them, and a side new to a zone takes its own back from a zone that no longer
// draws it. A side is one of a zone's sides as it stands on the grid, whatever the building's
// rotation: 0 its roof, 1 to 4 its walls on the north, east, south and west of its cells, 5 its
// floor's edge strip, 6 its core.
struct SideOfAnother {
    std::string number;  // the zone that holds it
    int side = 0;
    std::string of;      // the zone whose side it is; none for a side drawn anew while another
                         // zone held the zone's own (it is no zone's own)
};

// A zone's surfaces as the project held them before the first re-sketch since the save (with the
// building's rotation then): a zone that holds them all again takes their order.
struct ZoneListBefore {
    std::string number;
    std::vector<SurfaceRecord> surfaces;
    float rotation = 0;
};

struct ProjectSetAside {
    std::vector<ZoneSetAside> zones;
    std::vector<SideSetAside> sides;
    std::vector<ZoneCarried> carried;
    std::vector<SideOfAnother> sidesOfAnother;
    std::vector<ZoneListBefore> listsBefore;

    // The zone whose side `side` zone `number` holds: its own, unless it holds another's or one
    // that is no zone's own (empty).
    std::string whoseSide(const std::string& number, int side) const
    {
        for (const SideOfAnother& held : sidesOfAnother)
            if (held.number == number && held.side == side)
                return held.of;
        return number;
    }

    // The zone other than `number` that holds side `side` of zone `number`'s own; empty where none does.
    std::string holderOfSide(const std::string& number, int side) const
    {
        for (const SideOfAnother& held : sidesOfAnother)
            if (held.of == number && held.side == side && held.number != number)
                return held.number;
        return {};
    }

    // Zone `number` holds side `side` of zone `whose` (empty: of no zone) in the place of what it held of it.
    void holdsSideOf(const std::string& number, int side, const std::string& whose)
    {
        std::erase_if(sidesOfAnother, [&](const SideOfAnother& s) { return s.number == number && s.side == side; });
        if (whose != number)
            sidesOfAnother.push_back({number, side, whose});
    }

    const ZoneListBefore* listBefore(const std::string& number) const
    {
        for (const ZoneListBefore& list : listsBefore)
            if (list.number == number)
                return &list;
        return nullptr;
    }

    const ZoneCarried* carriedZone(const std::string& number) const
    {
        for (const ZoneCarried& c : carried)
            if (c.number == number)
                return &c;
        return nullptr;
    }

    // The zone of number `number` set aside; none where no such zone was removed.
    const ZoneSetAside* zone(const std::string& number) const
    {
        for (const ZoneSetAside& z : zones)
            if (z.record.number == number)
                return &z;
        return nullptr;
    }
};

}  // namespace haldrix
