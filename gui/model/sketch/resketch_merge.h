#pragma once
// What a new conversion of the sketch keeps of the project's zones (the re-sketch). The conversion
// gives each zone its number, name, floor area and floors, and each surface its area, orientation,
// kind, shading and glass, from the drawing and the window sizer; what the user made of the zones
// (their data, wall and window types, windows, doors, fins, ground, walls split, moved into the
// proportion of a lower building or removed) is the project's. This merge joins the two; its
// contract:
//
// Words. A side of a zone is its walls facing one way with their doors (a facade), its roof, or its
// floor's edge strip or core. The drawing gives a facade in pieces (the part of it beside another
// part of the building gets a fin, the part across a gap from one a shade); its drawn length is that
// of its pieces together, its drawn area that length times the level's ceiling height. The user's
// proportion of a facade is the area of its walls and doors over its drawn area (1 as the sketch
// draws it; .5 for a wall the user drew half as high against a lower building; 0 where the user
// removed its walls). A wall of the user's is a wall the project holds, or walls next to each other
// in the zone's list that are one wall drawn in parts: alike in every value but their area, glass and
// the fins and shade the drawing gives each part, and in glass per area or each with the window the
// drawing gives its part. (Two walls the user made alike in all of these are one wall to the merge,
// which changes nothing the engine computes.)
//
// Invariants, whatever the change (cells drawn or erased, levels, floors, heights, names, rotation,
// window sizer) and whatever was saved or opened again between:
// 1. Geometry. A facade's walls and doors together make its drawn area times the user's proportion
//    (1 for a side new to the zone, which takes the drawing's values); no wall or door is larger than
//    that; glass is at most its surface's area; a window's (and a door's glass's) sill is at most its top and
//    its top at most the ceiling; every door has a wall facing its way larger than it; a zone holds no door the user
//    did not give it or the side it took (the sketch draws none) and no surface twice. Each wall record stands on a
//    piece, or on pieces alike for it: a piece is every cell side of the facade alike in fins and
//    shade, wherever it stands (the tracing merges them into one surface, so one piece may lie in two
//    places); the walls and doors on pieces make their area times the user's proportion, no wall is
//    larger, and a wall's fins and shade are each of its pieces' but for a device of the user's. A
//    wall of the user's spanning two pieces is written in parts, one on each, but parts alike in
//    every value (its own fins where the drawing gives each piece other fins) are one record, and
//    walls of a wall in parts that the drawing makes alike again are one again.
// 2. Shares follow length. After a step a facade's glass, and each of its doors with its glass, are
//    what they were times the facade's new drawn length over its old, within the rounding of the
//    numbers written (following_values.h), unless the message names what replaced them: a window of
//    the user's that no longer fits ("did not fit the resized wall": its top above a ceiling drawn
//    lower), a new window ratio ("new window ratio"), a door no wall is larger than ("no wall larger
//    than it faces that way": a level drawn lower than the door), a window so replaced given back
//    "(as the project file holds it)". A window the drawing gave follows the drawing (its glass the
//    ratio's, each piece rounded as the conversion rounds it).
// 3. Every wall of the user's is kept. While its facade has a drawn length, each wall of the user's
//    and each door stays with its share of the facade; only where the drawing no longer gives the
//    facade at all (a zone drawn against the whole of it) do they go, and the message then names
//    everything they held: each wall's area, glass, window, fins and ground, each door with its glass.
// 4. A change and its reverse give the project back: to the byte where nothing was saved between,
//    within the rounding of the numbers written on every road (saved, opened again, chains of up to
//    five sessions in any order, cycles, which do not drift: a number that follows a length comes
//    back to the decimals of its kind, following_values.h; a number that lands that near them by
//    chance on the way, saved there, is taken for them, and a chain through it may come back off by
//    a few hundredths of its last decimal: rare, and told on every step). The one exception: a wall, roof or floor
//    strip the drawing gives nothing of, the project saved while it was so, comes back as the
//    drawing gives it, without its doors; both steps say so (the step that covers it names every
//    value it loses and that it comes back as drawn if the project is saved first; the step that
//    gives it back names every value it takes: area, glass, sill, top, shading and ground
//    reflectance). With nothing saved between, a side comes back as the user made it, whatever was
//    drawn meanwhile: a side the drawing no longer gives is set aside (ProjectSetAside) and, drawn
//    again in any later sketch, takes back its surfaces (a side the user removed stays removed). A
//    zone covered whole likewise comes back with its building type's data, which the step that
//    removes it says; drawn again with nothing saved between (under its number, wherever and
//    however large), it is given back whole: what the re-sketch that removed it set aside, else the
//    project file's zone: its record (its people following its floor area), name, floors, walls
//    and doors, each side merged from the drawing it was made from to the drawing now.
//    A side the user removed (the drawing gives it, the zone holds nothing of it) stays removed
//    while the drawing gives it; where the drawing no longer gives it, the step says so ("west wall
//    stays removed (...; if the project is saved before it is drawn again, it comes back as
//    drawn)"), for saved so the file no longer tells it from a side the drawing never gave.
//    A zone keeps its name wherever its number goes: the default name the editor gives a zone whose
//    cells were all erased (drawn over under another number, moved, swapped) is no name of the
//    user's, and a zone drawn again takes back the name it had (BuildingSketch::giveBackZones).
//    A side goes with its place. Zones that exchange their places whole (two swapped, or more in a
//    ring: each drawn on the very cells another stood on as the sketch was opened, its own taken by
//    one of them) each take every side of the zone whose place they took (walls, doors, roof, floor
//    edge and core, a side the user removed staying removed, in that zone's order), and a facade new
//    to a zone drawn on the very cell sides where another zone's stood, that zone no longer having a
//    wall that way, is taken from it with its walls and doors; each step says where each went ("east
//    wall removed (now zone 1-3's, which stands where it stood)", "east wall added, taken from zone
//    1-4 that stood there, with its values: ..."). So swapped and swapped back, saved between or not,
//    every side comes back, and the zones keep their records, names and people. A zone removed and,
//    before a save, given back on other cells than those it was removed from carries its own sides
//    there (ZoneCarried): no exchange of places takes them or gives it another's, so that drawn back
//    on its own place it takes back its own sides (zones erased, drawn on one another's places and
//    back give the project back to the byte). Until a save, a side another zone took is known as
//    the other's wherever it goes (SideOfAnother): a zone drawn on its own place as the project
//    file holds it takes back each side of its own from the zone that holds it (in the project or
//    set aside), which takes what the zone held there in exchange, and a side new to a zone takes
//    its own back from a zone that no longer draws it. A side new to a zone while another zone
//    holds the zone's own (and does not give it back) is drawn anew from the file's walls without
//    the doors that zone holds ("south wall given back from the project file, as now drawn, without
//    its door, which stays zone 1-4's") and is no zone's own: a door of the user's is never held
//    twice, and the zone drawn back on its place takes its own back from that zone. So zones moved
//    onto one another's places in one sketch and given back over several, in any order, each take
//    back their own sides, and with nothing saved give the project back to the byte, its lists in
//    their order.
//    What a saved file cannot tell apart, and so the same exception named on both steps: a fin or
//    shade of the user's that the drawing comes to give as well (the building turned onto a facade
//    whose overhang is the user's, a zone drawn beside a wall whose fin is the user's) stays, and
//    the step says it stays and that, saved so, it is taken for the drawing's; the reverse after such
//    a save gives the drawing's and names the change. Likewise a window replaced because it no longer
//    fits a ceiling drawn lower, a door's top brought down to such a ceiling, or a door removed where
//    no wall is larger than it, is named with its values; drawn back without a save, it comes back
//    from the project file.
// 5. A step names exactly what it changes (`SketchConversion::replacedValues`), each value as it was
//    and as it is: every value changed on a surface that stands, every surface and zone added or
//    removed with what it holds (a piece drawn apart with its fins, a door with its glass, a wall given
//    back with its shading and ground reflectance), a zone's name, its floor area and the people that
//    follow it, the building's floor area ("Building: floor area 19200 -> 19328 sq.ft"), each as the
//    project holds it before the step (where the sketch was opened again before the zone step, the
//    people and floor area the last step gave, which the zone step would give), and a turn of
//    the building; and a fin or shade of the user's that stays where the drawing now gives it too
//    ("Zone 2-1: north wall shading N0. N0. N0. stays the project's, which the drawing now gives it
//    too (...)").
//
// How it holds them. Each side of a zone is merged on its own (side_merge.h) from the surfaces of
// the user's it stands for and the drawing they were made from: the project's and the drawing as
// opened; the side of the zone whose place it took; or, for a side new to the zone, the side an
// earlier re-sketch set aside. Where those surfaces are exactly what the merge makes of the project
// file's side for that drawing (nothing of the user's came since the project was opened or saved),
// the file's surfaces and the drawing they were made from are merged instead: the file's side of the
// zone whose side it is (the zone's own, or the zone's it was taken from, or the zone's whose side
// either holds since the save, SideOfAnother), never another's that the same cells give within the
// rounding of their numbers (a project saved in the other units draws every area on a rounded grid);
// a side the drawing gave nothing of comes back only from the zone's own. A side a zone set aside
// holds for another that is so made of the file is held as the file's side, so that passed from zone
// to zone it is still merged from the file. So a chain of sessions without a save goes from the file
// each time (nothing gathers, and the file's bytes come back), a side the drawing gave nothing of
// comes back from the file or from what was set aside, and a value of the user's set since the file
// was saved is merged from the project. A zone's floor area follows its drawing from the file's
// likewise (zone_floor_area.h). A facade is the
// ordered list of the user's walls along its length, its doors in its first wall: drawn at the same
// lengths, every wall stays on its piece; drawn at other lengths or in other pieces, each wall of
// the user's keeps its share of the facade's area and is laid along the pieces (the longest first),
// drawn in parts where a piece ends inside it, its glass and the doors following the facade's
// length; drawn back, its parts are one wall again. Each value the drawing gives anew (a fin, a
// shade, an overhang, device by device, a ratio's glass) takes the place of the drawing's, never of
// the user's. A surface of the project the sketch never gave (a door) stays with its facade.
#include "model/sketch/sketch_conversion.h"

#include <optional>
#include <string>

namespace haldrix {

struct ProjectModel;

// Fills in, for every zone of `conversion`, the project zone it continues or the record it takes
// back, the values it keeps (`asOpened` is the conversion of the sketch as opened, empty when
// unknown: then a continued zone takes the conversion's surfaces and keeps its other data; `asFiled`
// the conversion of the sketch the project file holds, empty when none), the lines of the message
// and what the project holds set aside once the conversion is made. Returns a refusal text when a
// zone would hold more than 33 surfaces.
std::optional<std::string> keepProjectValues(const ProjectModel& model, const SketchConversion& asOpened,
                                             const SketchConversion& asFiled, SketchConversion& conversion);

}  // namespace haldrix
