// The roads on which the re-sketch once broke its contract (resketch_merge.h), each a row: a sample,
// the user's own facades where the road had them, sketch sessions drawing rectangles and giving them
// back with saves and reopenings between, and the zone step after each. Every session is checked as
// the generated roads are (resketch_invariants.h): its message names exactly what changed, no wall is
// larger than its side, the glass and doors follow the facade's length, the user's walls and doors
// stay while their facade stands, and every reverse gives the project back. A row also names lines
// its sessions' messages must hold, and whether the project comes back to the byte.
#include "gui/model/sketch/resketch_invariants.h"

#include "model/files/project_file_writer.h"
#include "model/files/project_save.h"
#include "model/sketch/building_sketch.h"
#include "model/text/rounding.h"
#include "model/text/text_layer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace haldrix {
namespace {

using test::Between;
using test::Rectangle;
using test::Variant;

struct Session : test::Step {
    Session(std::vector<Rectangle> drawnHere, std::vector<int> givenBackHere, Between afterIt,
            std::vector<std::string> toldHere, std::vector<std::string> untoldHere,
            std::optional<float> turnedTo = std::nullopt,
            std::optional<std::pair<int, float>> ceilingSet = std::nullopt,
            std::optional<float> rotationTyped = std::nullopt)
        : Step(std::move(drawnHere), std::move(givenBackHere), afterIt, turnedTo, ceilingSet, rotationTyped),
          told(std::move(toldHere)), untold(std::move(untoldHere))
    {
    }
    std::vector<std::string> told;    // lines its message holds
    std::vector<std::string> untold;  // texts its message does not hold
};

// The session, the sketch opened again after it before the zones.
Session beforeTheZones(Session session)
{
    session.zoneStep = false;
    return session;
}

struct Road {
    const char* what;
    const char* sample;
    std::function<void(ProjectModel&)> edit;
    std::vector<Session> sessions;
    // The project comes back to the byte: the road's numbers follow the lengths exactly, and no wall
    // was covered whole with the project saved.
    bool toTheByte = true;
    // The sample saved in the other units before the road.
    bool otherUnits = false;
    // Changes of the user's made after the project was last saved, before the road.
    std::function<void(ProjectModel&)> unsaved = {};
};

SurfaceRecord& surface(ProjectModel& m, int zone, int s)
{
    return m.zoning.surfaces[static_cast<std::size_t>(zone)][static_cast<std::size_t>(s)];
}

void append(ProjectModel& m, int zone, const SurfaceRecord& s)
{
    surface(m, zone, ++m.zoning.zones[static_cast<std::size_t>(zone)].surfaceCount) = s;
}

// The office's South Perim 1 with its south facade as two walls: the first of 660 sq.ft with 231 of
// glass beside the 60 sq.ft door, the second of 720 sq.ft with 231 of glass, its sill at 3 ft and its
// top at 7 ft; with `secondDoor`, a door of 30 sq.ft in the second wall.
std::function<void(ProjectModel&)> southPerimInTwoWalls(bool secondDoor)
{
    return [secondDoor](ProjectModel& m) {
        SurfaceRecord& first = surface(m, 1, 1);
        first.area = 660;
        first.glassArea = 231;
        SurfaceRecord second = first;
        second.area = secondDoor ? 690 : 720;
        second.sillHeight = 3;
        second.windowHeight = 7;
        append(m, 1, second);
        if (secondDoor) {
            SurfaceRecord door = surface(m, 1, 2);
            door.area = 30;
            door.glassArea = 15;
            append(m, 1, door);
        }
    };
}

void asShipped(ProjectModel&) {}

// The school's South Classrooms (zone 1-1) with 60 sq.m of its floor edge (70, 10 sq.m narrower
// than the drawing's already) given to its core.
void southClassroomsWithANarrowFloorEdge(ProjectModel& m)
{
    for (int s = 1; s <= m.zoning.zones[1].surfaceCount; ++s) {
        SurfaceRecord& floor = surface(m, 1, s);
        if (floor.exposure == SurfaceExposure::SlabEdge)
            floor.area -= 60;
        else if (floor.exposure >= SurfaceExposure::BelowGradeFirst && floor.exposure <= SurfaceExposure::BelowGradeLast)
            floor.area += 60;
    }
}

// The school's Admin and Corridor (zone 1-4) with its east door as a door typed in by its wall ID,
// its area, orientation and exposure typed and its other cells left empty: it holds no glass, window,
// shading or ground reflectance of its own (the engine reads an empty number as 0).
void adminDoorTypedByItsWallId(ProjectModel& m)
{
    for (int s = 1; s <= m.zoning.zones[4].surfaceCount; ++s) {
        SurfaceRecord& door = surface(m, 4, s);
        if (door.wallId != doorWallType)
            continue;
        door.shading.clear();
        door.glassArea = door.sillHeight = door.windowHeight = door.groundReflectance = 0;
        constexpr std::size_t groundReflectanceValue = surfaceValueCount - 1;
        for (const std::size_t empty : {surfaceGlassValue, surfaceSillValue, surfaceTopValue, groundReflectanceValue})
            door.emptyValues = static_cast<std::uint16_t>(door.emptyValues | 1u << empty);
        return;
    }
    FAIL() << "the school's Admin and Corridor has no door";
}

// The school's gymnasium (zone 2-1) with its east wall of 105 sq.m and 10.5 of glass as two walls,
// the second of 7 sq.m with a window of its own of .7 sq.m, the last east window of the project
// file: a glass below 1 that is an area, a tenth of its wall as the facade's window ratio is.
void gymnasiumWithASmallEastWindow(ProjectModel& m)
{
    for (int z = 1; z <= m.zoning.zoneCount; ++z) {
        if (m.zoning.zones[static_cast<std::size_t>(z)].number != "2-1")
            continue;
        for (int s = 1; s <= m.zoning.zones[static_cast<std::size_t>(z)].surfaceCount; ++s) {
            SurfaceRecord& east = surface(m, z, s);
            if (east.orientation != 90 || east.exposure != 2 || east.glassArea == 0)
                continue;
            SurfaceRecord small = east;
            east.area = 98;
            east.glassArea = 9.8f;
            small.area = 7;
            small.glassArea = 0.7f;
            small.sillHeight = 1;  // a window of its own: another wall than the first
            small.windowHeight = 2;
            append(m, z, small);
            return;
        }
    }
    FAIL() << "the school's gymnasium has no east window";
}

std::function<void(ProjectModel&)> variant(Variant v, int facade)
{
    return [v, facade](ProjectModel& m) { test::makeVariant(m, v, facade); };
}

// Zones 6 and 7 of the office, 16 ft by 8 ft, against South Perim 1's south wall 40 ft from its
// west end and beside it.
constexpr Rectangle officeZone6{1, 6, 7, 31, 10, 38};
constexpr Rectangle officeZone7{1, 7, 7, 39, 10, 46};
// The office's perimeter zones' places, drawn as zone `zone` (0 erases them).
constexpr Rectangle officeSouthPerim(int zone) { return {1, zone, 11, 11, 18, 70}; }
constexpr Rectangle officeNorthPerim(int zone) { return {1, zone, 43, 11, 50, 70}; }
constexpr Rectangle officeEastPerim(int zone) { return {1, zone, 19, 63, 42, 70}; }
constexpr Rectangle officeWestPerim(int zone) { return {1, zone, 19, 11, 42, 18}; }

const std::vector<Road>& roads()
{
    static const std::vector<Road> all = {
        {"the gymnasium extended by 20 m by 10 m over the classrooms' roof, saved, the rectangle given back",
         "School-Minneapolis.inp", asShipped,
         {{{{2, 1, 17, 21, 26, 40}}, {}, Between::Save, {}, {}}, {{}, {0}, Between::Save, {}, {}}}},
        {"the gymnasium extended the same way, opened again between", "School-Minneapolis.inp", asShipped,
         {{{{2, 1, 17, 21, 26, 40}}, {}, Between::SaveAndReopen, {}, {}}, {{}, {0}, Between::Save, {}, {}}}},
        {"a facade of two walls of the user's and its door, zone 6 drawn against it, saved, given back",
         "Office-Miami.inp", southPerimInTwoWalls(false),
         {{{officeZone6}, {}, Between::Save, {}, {" removed"}}, {{}, {0}, Between::Save, {}, {}}}},
        {"the same facade with a door in each wall", "Office-Miami.inp", southPerimInTwoWalls(true),
         {{{officeZone6}, {}, Between::SaveAndReopen, {}, {" removed"}}, {{}, {0}, Between::Save, {}, {}}}},
        {"zones 6 and 7 drawn in one sketch, saved, zone 6 given back, saved, zone 7 given back",
         "Office-Miami.inp", asShipped,
         {{{officeZone6, officeZone7}, {}, Between::Save, {}, {}},
          {{}, {0}, Between::Save, {}, {}},
          {{}, {1}, Between::Save, {}, {}}}},
        {"zone 4 of the school given a second rectangle apart from the building, and given back",
         "School-Minneapolis.inp", asShipped,
         {{{{1, 4, 16, 84, 44, 86}}, {}, Between::Nothing, {"Zone 1-4: east door area 4.2 -> 16.38 sq.m"},
           {"given back"}},
          {{}, {0}, Between::Save, {}, {}}}},
        {"the same, saved between", "School-Minneapolis.inp", asShipped,
         {{{{1, 4, 16, 84, 44, 86}}, {}, Between::Save, {"Zone 1-4: east door area 4.2 -> 16.38 sq.m"}, {"given back"}},
          {{}, {0}, Between::Save, {}, {}}}},
        {"the school's Admin east wall covered whole, saved, given back: what it loses and takes is told on both steps",
         "School-Minneapolis.inp", asShipped,
         {{{{1, 5, 26, 81, 35, 84}}, {}, Between::Save,
           {"Zone 1-4: east wall removed (now inside, against zone 1-5; if the project is saved before it is drawn "
            "again, it comes back as drawn, without its door): area 30.8 sq.m, glass 10.5 sq.m, sill .9 m, top 2.4 m, "
            "fins R.3 L.3, no overhang, ground reflectance .2, door 4.2 sq.m with glass 0 sq.m",
            "Zone 1-4: east door removed with its wall (now inside, against zone 1-5): area 4.2 sq.m, glass 0 sq.m"},
           {}},
          {{}, {0}, Between::Save,
           {"Zone 1-4: east wall added as drawn (now outside, where zone 1-5 stood against it; the project file holds "
            "no such wall, so it takes the drawing's values): area 35 sq.m, glass 3.5 sq.m, sill .75 m, top 2.25 m, "
            "shading N0. N0. T.5, ground reflectance 0"},
           {}}},
         false},
        {"South Perim 1's south wall covered whole: its door is told with its glass", "Office-Miami.inp", asShipped,
         {{{{1, 6, 7, 11, 10, 70}}, {}, Between::Nothing,
           {"Zone 1-1: south door removed with its wall (now inside, against zone 1-6): area 60 sq.ft, glass 42 sq.ft"},
           {}},
          {{}, {0}, Between::Save, {}, {}}}},
        {"zone 6 against the middle of South Perim 1's wall: the pieces drawn apart are told with their fins, and the "
         "building's floor area",
         "Office-Miami.inp", asShipped,
         {{{officeZone6}, {}, Between::Nothing,
           {"Zone 1-1: south wall glass 462 -> 338.8 sq.ft, area 1380 -> 1004 sq.ft",
            "Zone 1-1: south door glass 42 -> 36.4 sq.ft, area 60 -> 52 sq.ft",
            "Zone 1-1: south wall added, drawn apart from the south wall, with its values: area 96 sq.ft, glass 30.8 "
            "sq.ft, sill 2.5 ft, top 6.7 ft, shading N0. L1. T.5, ground reflectance .2",
            "Zone 1-1: south wall added, drawn apart from the south wall, with its values: area 96 sq.ft, glass 30.8 "
            "sq.ft, sill 2.5 ft, top 6.7 ft, shading R1. N0. T.5, ground reflectance .2",
            "Building: floor area 19200 -> 19328 sq.ft"},
           {}},
          {{}, {0}, Between::Save, {}, {}}}},
        {"the school turned so that a fin or shade of the user's is what the drawing gives too, saved, turned back: "
         "both steps name it",
         "School-Minneapolis.inp", asShipped,
         {{{}, {}, Between::Save,
           {"Zone 1-1: north wall shading R.3 L.3 N0. stays the project's, which the drawing now gives it too (if the "
            "project is saved before this change is undone, it is taken for the drawing's and follows the drawing)"},
           {},
           270.0f},
          {{}, {}, Between::Save, {"Zone 1-1: east wall shading N0. -> T.5"}, {}, 0.0f}},
         false},
        {"the school's ground floor drawn lower than its windows' tops and raised again: the windows replaced are "
         "named, and come back from the project file",
         "School-Minneapolis.inp", asShipped,
         {{{}, {}, Between::Nothing,
           {"Zone 1-1: south wall glass 84 -> 52.8 sq.m, sill .9 -> .75 m, top 2.4 -> 2.2 m (did not fit the resized "
            "wall), area 210 -> 132 sq.m"},
           {},
           std::nullopt,
           std::pair<int, float>(1, 2.2f)},
          {{}, {}, Between::Save,
           {"Zone 1-1: south wall glass 52.8 -> 84 sq.m, sill .75 -> .9 m, top 2.2 -> 2.4 m, area 132 -> 210 sq.m (as "
            "the project file holds it)"},
           {},
           std::nullopt,
           std::pair<int, float>(1, 3.5f)}}},
        {"the gymnasium drawn over whole as zone 7 and, in the next sketch with nothing saved, as zone 1 again: it "
         "comes back with its name and both floors",
         "School-Minneapolis.inp", asShipped,
         {{{{2, 7, 17, 3, 46, 20}}, {}, Between::Nothing, {"Zone 2-7: added as drawn, with its building type's zone data"}, {}},
          {{}, {0}, Between::Save, {"Zone 2-1: given back as the project file holds it"}, {"name"}}}},
        {"North Perim 1 drawn over whole as zone 6 and drawn back as zone 3", "Office-Miami.inp", asShipped,
         {{{{1, 6, 43, 11, 50, 70}}, {}, Between::Nothing, {}, {}},
          {{{1, 3, 43, 11, 50, 70}}, {}, Between::Nothing, {"Zone 1-3: given back as the project file holds it"}, {"name"}}}},
        {"West Perim 1 and the core swapped and swapped back, nothing saved: both keep their names", "Office-Miami.inp",
         asShipped,
         {{{{1, 4, 19, 19, 42, 62}, {1, 5, 19, 11, 42, 18}}, {}, Between::Nothing, {}, {"name"}},
          {{{1, 5, 19, 19, 42, 62}, {1, 4, 19, 11, 42, 18}}, {}, Between::Save, {}, {"name"}}}},
        {"the school's library and admin swapped and swapped back with a reopening between: both keep their names, "
         "and the admin's east wall with its door and the library's west side the user removed go with their place "
         "and come back",
         "School-Minneapolis.inp", asShipped,
         {{{{1, 4, 26, 21, 35, 40}, {1, 3, 26, 41, 35, 80}}, {}, Between::SaveAndReopen,
           {"Zone 1-3: east wall added, taken from zone 1-4 that stood there, with its values: area 30.8 sq.m, glass "
            "10.5 sq.m, sill .9 m, top 2.4 m, shading R.3 L.3 N0., ground reflectance .2",
            "Zone 1-3: west wall stays removed (zone 1-4 now stands where it stood, and has none there either)",
            "Zone 1-4: east door removed with its wall (now zone 1-3's, which stands where it stood): area 4.2 sq.m, "
            "glass 0 sq.m",
            "Zone 1-4: west wall stays removed (zone 1-3 that stood there had none there)"},
           {"name", "comes back as drawn"}},
          {{{1, 3, 26, 21, 35, 40}, {1, 4, 26, 41, 35, 80}}, {}, Between::Save,
           {"Zone 1-4: east door added, taken from zone 1-3 that stood there, with its values: area 4.2 sq.m, glass 0 "
            "sq.m, sill 0 m, top 0 m, shading N0. N0. N0., ground reflectance .2"},
           {"name", "added as drawn"}}}},
        {"West Perim 1 and the core swapped, saved, swapped back: the west wall and floor edge go with their place "
         "and come back",
         "Office-Miami.inp", asShipped,
         {{{{1, 4, 19, 19, 42, 62}, {1, 5, 19, 11, 42, 18}}, {}, Between::Save,
           {"Zone 1-5: west wall added, taken from zone 1-4 that stood there, with its values: area 576 sq.ft, glass "
            "173 sq.ft, sill 2.5 ft, top 6.1 ft, shading N0. N0. T.5, ground reflectance .2",
            "Zone 1-5: floor edge added, taken from zone 1-4 that stood there, with its values: area 144 sq.ft, "
            "ground reflectance .2",
            "Zone 1-4: floor edge removed (now zone 1-5's, which stands where it stood): ground reflectance .2"},
           {"comes back as drawn"}},
          {{{1, 5, 19, 19, 42, 62}, {1, 4, 19, 11, 42, 18}}, {}, Between::SaveAndReopen, {}, {"added as drawn"}}}},
        {"zone 5 drawn against the north classrooms' west side, whose walls the user removed, saved, erased: the step "
         "that covers it says that, saved so, it comes back as drawn",
         "School-Minneapolis.inp", asShipped,
         {{{{1, 5, 35, 17, 45, 20}}, {}, Between::Save,
           {"Zone 1-2: west wall stays removed (now inside, against zone 1-5; if the project is saved before it is "
            "drawn again, it comes back as drawn)"},
           {}},
          {{}, {0}, Between::Save, {}, {}}},
         false},
        {"South Perim 1 drawn longer three times, the sketch opened again each time before the zones: each step "
         "tells the people and floor area the last gave, and the people follow the floor area from the 9.6 the "
         "project held on 1920 sq.ft",
         "Office-Miami.inp", asShipped,
         {beforeTheZones({{{1, 1, 9, 11, 10, 38}}, {}, Between::Nothing,
                          {"Zone 1-1: floor area 1920 -> 2144 sq.ft, people 9.6 -> 10.72",
                           "Building: floor area 19200 -> 19424 sq.ft"},
                          {}}),
          beforeTheZones({{{1, 1, 8, 11, 8, 40}}, {}, Between::Nothing,
                          {"Zone 1-1: floor area 2144 -> 2264 sq.ft, people 10.72 -> 11.32",
                           "Building: floor area 19424 -> 19544 sq.ft"},
                          {}}),
          {{{1, 1, 7, 11, 7, 30}}, {}, Between::Nothing,
           {"Zone 1-1: floor area 2264 -> 2344 sq.ft, people 11.32 -> 11.72", "Building: floor area 19544 -> 19624 sq.ft"},
           {}},
          {{}, {0, 1, 2}, Between::Nothing, {"Zone 1-1: floor area 2344 -> 1920 sq.ft, people 11.72 -> 9.6"}, {}}}},
        {"South Perim 1 drawn longer twice, saved each time, and given back in one sketch", "Office-Miami.inp",
         asShipped,
         {{{{1, 1, 11, 71, 14, 80}}, {}, Between::Save, {}, {}},
          {{{1, 1, 11, 81, 14, 85}}, {}, Between::Save, {}, {}},
          {{}, {0, 1}, Between::Save, {}, {}}}},
        // The tracing gives a fin to the cells of a wall whose diagonal meets another part of the
        // building and merges the cells of a facade alike in fins and shade wherever they stand:
        // South Classrooms' south facade is then a piece of 52.5 sq.m with a fin (its 15 m next to
        // the wing) and one of 192.5 sq.m without (its other 25 m and the wing's 30 m face).
        {"South Classrooms extended by its own number into a wing south of its east end: each wall record is a "
         "piece the drawing gives, with its fins",
         "School-Minneapolis.inp", asShipped,
         {{{{1, 1, 1, 61, 15, 90}}, {}, Between::Save,
           {"Zone 1-1: south wall glass 84 -> 77 sq.m, area 210 -> 192.5 sq.m",
            "Zone 1-1: south wall added, drawn apart from the south wall, with its values: area 52.5 sq.m, glass 21 "
            "sq.m, sill .9 m, top 2.4 m, shading R1. N0. T.5, ground reflectance .2"},
           {}},
          {{}, {0}, Between::Save, {}, {}}}},
        // Its user's fins take the place of the fin the drawing gives one of the two pieces: alike
        // on both, the wall stays one record, as it was.
        {"South Perim 1 with fins and an overhang of the user's, extended south of its east end: the wall on two "
         "pieces, alike with the user's devices, stays one",
         "Office-Miami.inp", [](ProjectModel& m) { surface(m, 1, 1).shading = "R.5 L.5 T.5"; },
         {{{{1, 1, 2, 54, 10, 70}}, {}, Between::Nothing, {}, {"Zone 1-1: south wall"}},
          {{}, {0}, Between::Save, {}, {}}}},
    };
    return all;
}

// The roads of the generated test (resketch_generated_test.cpp) whose seeds once failed, written out
// as that test drew them then: checked as every road is, the project given back within the
// rounding of its numbers.
const std::vector<Road>& roadsOfSeeds()
{
    static const std::vector<Road> all = {
        // Zone 1-1's windows are the user's: turned onto the east facade, its south wall keeps its
        // 31 percent, which on reopening must not stand for the east facade's ratio. Saved in the
        // other units, every zone's glass is the file's as converted, so the turn keeps it all and
        // moves only the overhangs the drawing gives each facade.
        {"seed 401: School-Minneapolis.inp in I-P, a sill and top of the user's on every wall (facade 13), turned a "
         "quarter round, saved and opened again, turned back: the windows the sketch gives come back",
         "School-Minneapolis.inp", variant(Variant::SillAndTop, 13),
         {{{}, {}, Between::SaveAndReopen, {"Zone 1-2: west wall shading N0. -> T.5"}, {"glass"}, 270.0f},
          {{}, {}, Between::SaveAndReopen, {"Zone 1-2: east wall shading N0. -> T.5"}, {"glass"}, 0.0f}},
         true, true},
        // Zone 1-2's walls in parts hold their glass as shared out: turned half round, opened again
        // and turned back, every glass comes back as the file saved in the other units holds it.
        {"seed 1192: School-Minneapolis.inp in I-P, a facade in three walls with doors in two (facade 15)",
         "School-Minneapolis.inp", variant(Variant::ThreeWallsDoorsInTwo, 15),
         {{{{2, 14, 34, 15, 40, 16}}, {}, Between::SaveAndReopen, {}, {}, 180.0f},
          {{}, {0}, Between::Save, {"Zone 1-1: south wall shading N0. -> T.5"}, {}, 0.0f}},
         true, true},
        // Opened again with the south facade of zone 2-1 in parts (a window of the sketch's on each),
        // the south facade's ratio stays the sketch's: drawn back, the wall takes its glass again.
        {"seed 564: Office-Miami.inp in SI, two doors on a facade (facade 16)", "Office-Miami.inp",
         variant(Variant::TwoDoors, 16),
         {{{{2, 22, 5, 19, 10, 20}}, {}, Between::Nothing, {}, {}},
          {{{2, 4, 8, 23, 10, 25}}, {}, Between::SaveAndReopen, {}, {}},
          {{}, {0}, Between::SaveAndReopen, {"Zone 2-1: south wall glass 34.4738 -> 39.9429 sq.m, area 98.2868 -> 113.8799 sq.m"}, {}},
          {{}, {1}, Between::SaveAndReopen, {}, {}}},
         true, true},
        // A wall drawn a tenth as long and turned, saved, and drawn back: its glass comes back within
        // the rounding of the numbers saved.
        {"seed 3215: School-Minneapolis.inp in I-P, a facade in three walls with doors in two (facade 13)",
         "School-Minneapolis.inp", variant(Variant::ThreeWallsDoorsInTwo, 13),
         {{{{1, 12, 17, 81, 26, 87}}, {}, Between::Save, {"Zone 1-1: north wall glass 75.3 -> 7.54 sq.ft, area 376.7 -> 37.7196 sq.ft"}, {}, 270.0f},
          {{}, {0}, Between::Nothing, {}, {}, 0.0f}},
         true, true},
        // Zone 1-3's east wall, set aside while its north wall stood in three parts, comes back after
        // its west wall once the north wall is one again, not two places further along.
        {"seed 4070: Office-Miami.inp in SI, doors in two walls of a facade (facade 17)", "Office-Miami.inp",
         variant(Variant::DoorsInTwoWalls, 17),
         {{{{1, 21, 51, 19, 52, 29}}, {}, Between::Save, {}, {}},
          {{{1, 11, 41, 71, 51, 71}}, {}, Between::Nothing, {}, {}},
          {{}, {0, 1}, Between::Nothing, {}, {}}},
         true, true},
        {"seed 15: School-Minneapolis.inp, fins of the user's (facade 33)",
         "School-Minneapolis.inp", variant(Variant::Fins, 33),
         {{{{1, 10, 29, 16, 31, 25}}, {}, Between::Nothing, {}, {}},
          {{{1, 8, 17, 20, 25, 20}}, {}, Between::Nothing, {}, {}},
          {{}, {0}, Between::Save, {}, {}},
          {{{1, 10, 29, 16, 31, 25}}, {}, Between::SaveAndReopen, {}, {}},
          {{}, {1, 2}, Between::Save, {}, {}}}},
        {"seed 47: School-Minneapolis.inp, as shipped (facade 34)",
         "School-Minneapolis.inp", variant(Variant::None, 34),
         {{{{2, 19, 15, 1, 17, 3}}, {}, Between::Save, {}, {}},
          {{{2, 11, 22, 1, 25, 2}}, {}, Between::Nothing, {}, {}},
          {{}, {0}, Between::Save, {}, {}},
          {{}, {1}, Between::Nothing, {}, {}}}},
        {"seed 76: Office-Miami.inp, a facade in three walls (facade 21)",
         "Office-Miami.inp", variant(Variant::ThreeWalls, 21),
         {{{{2, 4, 49, 6, 50, 14}}, {}, Between::Nothing, {}, {}},
          {{{2, 22, 51, 55, 51, 60}}, {}, Between::Nothing, {}, {}},
          {{}, {0}, Between::Nothing, {}, {}},
          {{{2, 4, 49, 6, 50, 14}}, {}, Between::Save, {}, {}},
          {{}, {1, 2}, Between::Nothing, {}, {}}}},
        {"seed 81: School-Minneapolis.inp, a facade in three walls (facade 19)",
         "School-Minneapolis.inp", variant(Variant::ThreeWalls, 19),
         {{{{1, 24, 40, 23, 47, 30}}, {}, Between::Nothing, {}, {}},
          {{{1, 1, 11, 21, 15, 26}}, {}, Between::Save, {}, {}},
          {{}, {0, 1}, Between::Save, {}, {}}}},
        {"seed 83: School-Minneapolis.inp, a facade in two walls (facade 23)",
         "School-Minneapolis.inp", variant(Variant::TwoWalls, 23),
         {{{{2, 17, 40, 21, 50, 27}}, {}, Between::Nothing, {}, {}},
          {{{1, 10, 23, 21, 28, 23}}, {}, Between::Save, {}, {}},
          {{}, {1}, Between::Save, {}, {}},
          {{}, {0}, Between::Nothing, {}, {}}}},
        {"seed 85: School-Minneapolis.inp, doors in two walls of a facade (facade 36)",
         "School-Minneapolis.inp", variant(Variant::DoorsInTwoWalls, 36),
         {{{{2, 8, 16, 66, 21, 66}, {2, 10, 43, 84, 45, 88}}, {}, Between::Nothing, {}, {}},
          {{}, {0}, Between::SaveAndReopen, {}, {}},
          {{}, {1}, Between::Nothing, {}, {}}}},
        {"seed 91: School-Minneapolis.inp, a facade in two walls (facade 40)",
         "School-Minneapolis.inp", variant(Variant::TwoWalls, 40),
         {{{{1, 8, 22, 45, 22, 51}, {2, 17, 54, 41, 58, 44}}, {}, Between::Save, {}, {}},
          {{}, {0}, Between::SaveAndReopen, {}, {}},
          {{}, {1}, Between::Nothing, {}, {}}}},
        {"seed 131: School-Minneapolis.inp, doors in two walls of a facade (facade 31)",
         "School-Minneapolis.inp", variant(Variant::DoorsInTwoWalls, 31),
         {{{{2, 1, 35, 21, 41, 26}}, {}, Between::Save, {}, {}},
          {{{1, 6, 13, 42, 15, 49}}, {}, Between::SaveAndReopen, {}, {}},
          {{}, {0, 1}, Between::Save, {}, {}}}},
        {"seed 147: School-Minneapolis.inp, a facade in three walls (facade 7)",
         "School-Minneapolis.inp", variant(Variant::ThreeWalls, 7),
         {{{{2, 17, 17, 20, 23, 28}}, {}, Between::SaveAndReopen, {}, {}},
          {{{1, 13, 35, 1, 39, 8}}, {}, Between::SaveAndReopen, {}, {}},
          {{}, {0, 1}, Between::Nothing, {}, {}}}},
        {"seed 199: School-Minneapolis.inp, doors in two walls of a facade (facade 23)",
         "School-Minneapolis.inp", variant(Variant::DoorsInTwoWalls, 23),
         {{{{2, 10, 25, 21, 36, 27}}, {}, Between::Save, {}, {}},
          {{{2, 16, 47, 9, 49, 14}}, {}, Between::SaveAndReopen, {}, {}},
          {{}, {0}, Between::Nothing, {}, {}},
          {{}, {1}, Between::Nothing, {}, {}}}},
        {"seed 208: Office-Miami.inp, as shipped (facade 28)",
         "Office-Miami.inp", variant(Variant::None, 28),
         {{{{2, 1, 51, 69, 58, 79}}, {}, Between::SaveAndReopen, {}, {}},
          {{}, {0}, Between::Nothing, {}, {}}}},
        {"seed 218: Office-Miami.inp, a facade in three walls (facade 38)",
         "Office-Miami.inp", variant(Variant::ThreeWalls, 38),
         {{{{1, 17, 46, 28, 52, 30}}, {}, Between::Save, {}, {}},
          {{{1, 5, 50, 65, 53, 72}}, {}, Between::SaveAndReopen, {}, {}},
          {{}, {0}, Between::SaveAndReopen, {}, {}},
          {{{1, 17, 46, 28, 52, 30}}, {}, Between::Save, {}, {}},
          {{}, {1, 2}, Between::Nothing, {}, {}}}},
        {"seed 235: School-Minneapolis.inp, a sill and top of the user's on every wall (facade 37)",
         "School-Minneapolis.inp", variant(Variant::SillAndTop, 37),
         {{{{2, 1, 20, 40, 27, 47}}, {}, Between::SaveAndReopen, {}, {}},
          {{{2, 21, 6, 81, 6, 89}}, {}, Between::Nothing, {}, {}},
          {{}, {0}, Between::Save, {}, {}},
          {{{2, 1, 20, 40, 27, 47}}, {}, Between::Nothing, {}, {}},
          {{}, {1, 2}, Between::Nothing, {}, {}}}},
        {"seed 317: School-Minneapolis.inp, a facade in three walls (facade 27)",
         "School-Minneapolis.inp", variant(Variant::ThreeWalls, 27),
         {{{{2, 25, 11, 26, 15, 36}}, {}, Between::Nothing, {}, {}},
          {{{2, 1, 15, 21, 25, 26}}, {}, Between::Save, {}, {}},
          {{}, {1}, Between::Nothing, {}, {}},
          {{}, {0}, Between::SaveAndReopen, {}, {}}}},
        {"seed 417: School-Minneapolis.inp, as shipped (facade 34)",
         "School-Minneapolis.inp", variant(Variant::None, 34),
         {{{{2, 3, 24, 21, 25, 25}}, {}, Between::SaveAndReopen, {}, {}},
          {{{2, 1, 20, 90, 23, 90}}, {}, Between::Save, {}, {}},
          {{}, {0}, Between::Nothing, {}, {}},
          {{}, {1}, Between::Save, {}, {}}}},
        {"seed 489: School-Minneapolis.inp, a sill and top of the user's on every wall (facade 27)",
         "School-Minneapolis.inp", variant(Variant::SillAndTop, 27),
         {{{{2, 1, 28, 21, 34, 21}}, {}, Between::SaveAndReopen, {}, {}},
          {{{2, 18, 56, 59, 60, 62}}, {}, Between::SaveAndReopen, {}, {}},
          {{}, {0}, Between::Nothing, {}, {}},
          {{{2, 1, 28, 21, 34, 21}}, {}, Between::Nothing, {}, {}},
          {{}, {1, 2}, Between::Save, {}, {}}}},
        {"seed 556: Office-Miami.inp, fins of the user's (facade 16)",
         "Office-Miami.inp", variant(Variant::Fins, 16),
         {{{{1, 20, 9, 6, 20, 10}}, {}, Between::SaveAndReopen, {}, {}},
          {{{1, 1, 26, 71, 32, 72}}, {}, Between::SaveAndReopen, {}, {}},
          {{}, {0}, Between::SaveAndReopen, {}, {}},
          {{{1, 20, 9, 6, 20, 10}}, {}, Between::Nothing, {}, {}},
          {{}, {1, 2}, Between::Save, {}, {}}}},
        {"seed 585: School-Minneapolis.inp, a facade in three walls (facade 26)",
         "School-Minneapolis.inp", variant(Variant::ThreeWalls, 26),
         {{{{2, 1, 47, 19, 47, 23}}, {}, Between::Save, {}, {}},
          {{{2, 5, 12, 15, 16, 26}}, {}, Between::Nothing, {}, {}},
          {{}, {0}, Between::Nothing, {}, {}},
          {{}, {1}, Between::Nothing, {}, {}}}},
        {"seed 706: Office-Miami.inp, two doors on a facade (facade 28)",
         "Office-Miami.inp", variant(Variant::TwoDoors, 28),
         {{{{1, 3, 9, 38, 13, 41}}, {}, Between::Nothing, {}, {}},
          {{{1, 1, 8, 70, 13, 72}}, {}, Between::Save, {}, {}},
          {{}, {0}, Between::Nothing, {}, {}},
          {{}, {1}, Between::Save, {}, {}}}},
        {"seed 729: School-Minneapolis.inp, as shipped (facade 3)",
         "School-Minneapolis.inp", variant(Variant::None, 3),
         {{{{2, 1, 47, 18, 52, 22}}, {}, Between::Save, {}, {}},
          {{{2, 21, 47, 6, 53, 8}}, {}, Between::Save, {}, {}},
          {{}, {0}, Between::SaveAndReopen, {}, {}},
          {{{2, 1, 47, 18, 52, 22}}, {}, Between::Nothing, {}, {}},
          {{}, {1, 2}, Between::Nothing, {}, {}}}},
        {"seed 813: School-Minneapolis.inp, a sill and top of the user's on every wall (facade 40)",
         "School-Minneapolis.inp", variant(Variant::SillAndTop, 40),
         {{{{2, 1, 30, 21, 39, 21}}, {}, Between::Save, {}, {}},
          {{{2, 1, 9, 38, 10, 39}}, {}, Between::Nothing, {}, {}},
          {{}, {0}, Between::Nothing, {}, {}},
          {{{2, 1, 30, 21, 39, 21}}, {}, Between::Nothing, {}, {}},
          {{}, {1, 2}, Between::SaveAndReopen, {}, {}}}},
        {"seed 936: Office-Miami.inp, fins of the user's (facade 37)",
         "Office-Miami.inp", variant(Variant::Fins, 37),
         {{{{1, 2, 42, 71, 50, 75}, {1, 8, 41, 21, 44, 23}}, {}, Between::Nothing, {}, {}},
          {{}, {0}, Between::SaveAndReopen, {}, {}},
          {{}, {1}, Between::Save, {}, {}}}},
        {"seed 993: School-Minneapolis.inp, a facade in two walls (facade 40)",
         "School-Minneapolis.inp", variant(Variant::TwoWalls, 40),
         {{{{1, 12, 21, 85, 22, 88}}, {}, Between::Nothing, {}, {}},
          {{{1, 17, 24, 81, 35, 88}}, {}, Between::Nothing, {}, {}},
          {{}, {0}, Between::Save, {}, {}},
          {{{1, 12, 21, 85, 22, 88}}, {}, Between::Nothing, {}, {}},
          {{}, {1, 2}, Between::SaveAndReopen, {}, {}}}},
        {"seed 1209: School-Minneapolis.inp, a facade in three walls (facade 9)",
         "School-Minneapolis.inp", variant(Variant::ThreeWalls, 9),
         {{{{2, 1, 20, 1, 22, 2}}, {}, Between::Nothing, {}, {}},
          {{{2, 9, 37, 1, 38, 2}}, {}, Between::Save, {}, {}},
          {{}, {1}, Between::Nothing, {}, {}},
          {{}, {0}, Between::Save, {}, {}}}},
        {"seed 1317: School-Minneapolis.inp, a facade in two walls (facade 6)",
         "School-Minneapolis.inp", variant(Variant::TwoWalls, 6),
         {{{{2, 1, 34, 1, 34, 1}}, {}, Between::Nothing, {}, {}},
          {{{2, 15, 32, 1, 34, 1}}, {}, Between::Save, {}, {}},
          {{}, {1}, Between::Nothing, {}, {}},
          {{}, {0}, Between::SaveAndReopen, {}, {}}}},
        {"seed 1367: School-Minneapolis.inp, a sill and top of the user's on every wall (facade 6)",
         "School-Minneapolis.inp", variant(Variant::SillAndTop, 6),
         {{{{1, 4, 10, 36, 13, 42}}, {}, Between::Nothing, {}, {}},
          {{{1, 4, 16, 19, 16, 30}}, {}, Between::Nothing, {}, {}},
          {{}, {0}, Between::SaveAndReopen, {}, {}},
          {{{1, 4, 10, 36, 13, 42}}, {}, Between::Nothing, {}, {}},
          {{}, {1, 2}, Between::SaveAndReopen, {}, {}}}},
        {"seed 1578: Office-Miami.inp, a facade in two walls (facade 27)",
         "Office-Miami.inp", variant(Variant::TwoWalls, 27),
         {{{{2, 6, 10, 65, 10, 73}}, {}, Between::SaveAndReopen, {}, {}},
          {{{2, 5, 11, 64, 11, 74}}, {}, Between::Save, {}, {}},
          {{}, {0}, Between::SaveAndReopen, {}, {}},
          {{{2, 6, 10, 65, 10, 73}}, {}, Between::Save, {}, {}},
          {{}, {1, 2}, Between::SaveAndReopen, {}, {}}}},
        {"seed 2043: School-Minneapolis.inp, as shipped (facade 22)",
         "School-Minneapolis.inp", variant(Variant::None, 22),
         {{{{1, 1, 45, 80, 46, 80}}, {}, Between::Save, {}, {}},
          {{{1, 3, 26, 84, 30, 90}}, {}, Between::SaveAndReopen, {}, {}},
          {{}, {0}, Between::SaveAndReopen, {}, {}},
          {{{1, 1, 45, 80, 46, 80}}, {}, Between::SaveAndReopen, {}, {}},
          {{}, {1, 2}, Between::SaveAndReopen, {}, {}}}},
        {"seed 2065: School-Minneapolis.inp, fins of the user's (facade 12)",
         "School-Minneapolis.inp", variant(Variant::Fins, 12),
         {{{{1, 9, 34, 79, 41, 80}}, {}, Between::Save, {}, {}},
          {{{1, 2, 16, 13, 20, 20}}, {}, Between::Nothing, {}, {}},
          {{}, {0}, Between::Nothing, {}, {}},
          {{{1, 9, 34, 79, 41, 80}}, {}, Between::Save, {}, {}},
          {{}, {1, 2}, Between::Save, {}, {}}}},
        {"seed 2283: School-Minneapolis.inp, fins of the user's (facade 25)",
         "School-Minneapolis.inp", variant(Variant::Fins, 25),
         {{{{2, 1, 16, 2, 23, 9}}, {}, Between::Save, {}, {}},
          {{{2, 1, 42, 21, 49, 27}}, {}, Between::Nothing, {}, {}},
          {{}, {0}, Between::Nothing, {}, {}},
          {{{2, 1, 16, 2, 23, 9}}, {}, Between::Nothing, {}, {}},
          {{}, {1, 2}, Between::SaveAndReopen, {}, {}}}},
        {"seed 2509: School-Minneapolis.inp, a facade in two walls (facade 18)",
         "School-Minneapolis.inp", variant(Variant::TwoWalls, 18),
         {{{{2, 1, 55, 53, 58, 63}}, {}, Between::Nothing, {}, {}},
          {{{2, 1, 46, 1, 48, 7}}, {}, Between::SaveAndReopen, {}, {}},
          {{}, {0}, Between::Nothing, {}, {}},
          {{{2, 1, 55, 53, 58, 63}}, {}, Between::SaveAndReopen, {}, {}},
          {{}, {1, 2}, Between::SaveAndReopen, {}, {}}}},
        {"seed 2729: School-Minneapolis.inp, as shipped (facade 5)",
         "School-Minneapolis.inp", variant(Variant::None, 5),
         {{{{2, 1, 28, 1, 31, 1}}, {}, Between::Save, {}, {}},
          {{{2, 6, 47, 1, 52, 8}}, {}, Between::Save, {}, {}},
          {{}, {0}, Between::Nothing, {}, {}},
          {{{2, 1, 28, 1, 31, 1}}, {}, Between::Nothing, {}, {}},
          {{}, {1, 2}, Between::Nothing, {}, {}}}},
        {"seed 3483: School-Minneapolis.inp, a facade in two walls (facade 8)",
         "School-Minneapolis.inp", variant(Variant::TwoWalls, 8),
         {{{{1, 2, 22, 1, 27, 9}}, {}, Between::SaveAndReopen, {}, {}},
          {{{1, 8, 43, 25, 45, 27}}, {}, Between::Save, {}, {}},
          {{}, {0, 1}, Between::SaveAndReopen, {}, {}}}},
        {"seed 3615: School-Minneapolis.inp, a sill and top of the user's on every wall (facade 0)",
         "School-Minneapolis.inp", variant(Variant::SillAndTop, 0),
         {{{{2, 7, 45, 40, 52, 41}, {2, 4, 47, 19, 49, 21}}, {}, Between::SaveAndReopen, {}, {}},
          {{}, {0}, Between::Nothing, {}, {}},
          {{}, {1}, Between::SaveAndReopen, {}, {}}}},
        {"seed 3952: Office-Miami.inp, a sill and top of the user's on every wall (facade 9)",
         "Office-Miami.inp", variant(Variant::SillAndTop, 9),
         {{{{1, 14, 37, 13, 39, 16}, {1, 4, 43, 5, 51, 10}}, {}, Between::SaveAndReopen, {}, {}},
          {{}, {0}, Between::Save, {}, {}},
          {{}, {1}, Between::Nothing, {}, {}}}},
        {"seed 1671: School-Minneapolis.inp, doors in two walls of a facade (facade 37)",
         "School-Minneapolis.inp", variant(Variant::DoorsInTwoWalls, 37),
         {{{{2, 1, 27, 21, 27, 23}}, {}, Between::Nothing, {}, {}, 90.0f},
          {{}, {0}, Between::Nothing, {}, {}, 0.0f}}},
        {"seed 1999: School-Minneapolis.inp, a facade in three walls (facade 40)",
         "School-Minneapolis.inp", variant(Variant::ThreeWalls, 40),
         {{{{1, 21, 40, 32, 45, 35}}, {}, Between::Nothing, {}, {}, 270.0f},
          {{}, {0}, Between::SaveAndReopen, {}, {}, 0.0f}}},
        {"seed 2367: School-Minneapolis.inp, doors in two walls of a facade (facade 22)",
         "School-Minneapolis.inp", variant(Variant::DoorsInTwoWalls, 22),
         {{{{1, 4, 44, 69, 47, 80}}, {}, Between::Nothing, {}, {}, 270.0f},
          {{}, {0}, Between::SaveAndReopen, {}, {}, 0.0f}}},
        {"seed 332: School-Minneapolis.inp, doors in two walls of a facade (facade 31)",
         "School-Minneapolis.inp", variant(Variant::DoorsInTwoWalls, 31),
         {{{{1, 3, 15, 18, 26, 20}}, {}, Between::Nothing, {}, {}, 90.0f},
          {{}, {0}, Between::SaveAndReopen, {}, {}, 0.0f}}},
        {"seed 1500: School-Minneapolis.inp, doors in two walls of a facade (facade 4)",
         "School-Minneapolis.inp", variant(Variant::DoorsInTwoWalls, 4),
         {{{{2, 8, 38, 18, 43, 19}}, {}, Between::Nothing, {}, {}, 270.0f},
          {{}, {0}, Between::SaveAndReopen, {}, {}, 0.0f}}},
        {"seed 2528: School-Minneapolis.inp, doors in two walls of a facade (facade 34)",
         "School-Minneapolis.inp", variant(Variant::DoorsInTwoWalls, 34),
         {{{{2, 15, 28, 86, 33, 86}}, {}, Between::Nothing, {}, {}, 270.0f},
          {{}, {0}, Between::Save, {}, {}, 0.0f}}},
        {"seed 3248: School-Minneapolis.inp, doors in two walls of a facade (facade 33)",
         "School-Minneapolis.inp", variant(Variant::DoorsInTwoWalls, 33),
         {{{{1, 1, 17, 47, 22, 52}}, {}, Between::Nothing, {}, {}, 90.0f},
          {{}, {0}, Between::Save, {}, {}, 0.0f}}},
        {"seed 8369: School-Minneapolis.inp, two doors on a facade (facade 11)",
         "School-Minneapolis.inp", variant(Variant::TwoDoors, 11),
         {{{{1, 19, 43, 80, 46, 80}}, {}, Between::Nothing, {}, {}},
          {{{1, 19, 11, 17, 20, 20}}, {}, Between::Nothing, {}, {}},
          {{}, {1}, Between::SaveAndReopen, {}, {}},
          {{}, {0}, Between::Save, {}, {}}}},
        {"seed 8962: Office-Miami.inp, doors in two walls of a facade (facade 35)",
         "Office-Miami.inp", variant(Variant::DoorsInTwoWalls, 35),
         {{{{2, 1, 47, 71, 56, 73}}, {}, Between::Save, {}, {}},
          {{{2, 22, 39, 75, 45, 82}}, {}, Between::SaveAndReopen, {}, {}},
          {{}, {0, 1}, Between::SaveAndReopen, {}, {}}}},
        {"seed 16829: School-Minneapolis.inp, a facade in three walls (facade 12)",
         "School-Minneapolis.inp", variant(Variant::ThreeWalls, 12),
         {{{{1, 4, 28, 81, 28, 88}}, {}, Between::Save, {}, {}},
          {{{1, 1, 24, 70, 27, 79}}, {}, Between::Nothing, {}, {}},
          {{}, {0}, Between::Nothing, {}, {}},
          {{{1, 4, 28, 81, 28, 88}}, {}, Between::SaveAndReopen, {}, {}},
          {{}, {1, 2}, Between::Save, {}, {}}}},
        {"seed 23562: School-Minneapolis.inp, as shipped (facade 5)",
         "School-Minneapolis.inp", variant(Variant::None, 5),
         {{{{1, 20, 24, 72, 31, 80}}, {}, Between::SaveAndReopen, {}, {}},
          {{{1, 19, 29, 81, 37, 81}}, {}, Between::Nothing, {}, {}},
          {{}, {0}, Between::SaveAndReopen, {}, {}},
          {{}, {1}, Between::Nothing, {}, {}}}},
        {"seed 4015: Office-Miami.inp, fins of the user's (facade 24)",
         "Office-Miami.inp", variant(Variant::Fins, 24),
         {{{{1, 10, 38, 52, 45, 56}}, {}, Between::Nothing, {}, {}},
          {{{1, 2, 24, 22, 26, 31}}, {}, Between::Save, {}, {}},
          {{}, {0}, Between::SaveAndReopen, {}, {}},
          {{{1, 10, 38, 52, 45, 56}}, {}, Between::Nothing, {}, {}},
          {{}, {1, 2}, Between::SaveAndReopen, {}, {}}}},
        {"seed 29814: Office-Miami.inp, a facade in three walls (facade 20)",
         "Office-Miami.inp", variant(Variant::ThreeWalls, 20),
         {{{{1, 15, 19, 71, 28, 75}}, {}, Between::Save, {}, {}},
          {{{1, 23, 51, 63, 57, 63}}, {}, Between::Nothing, {}, {}},
          {{}, {0}, Between::Save, {}, {}},
          {{{1, 15, 19, 71, 28, 75}}, {}, Between::SaveAndReopen, {}, {}},
          {{}, {1, 2}, Between::Nothing, {}, {}}}},
        {"seed 72777: Office-Miami.inp, a facade in two walls (facade 14)",
         "Office-Miami.inp", variant(Variant::TwoWalls, 14),
         {{{{1, 20, 30, 43, 33, 50}}, {}, Between::SaveAndReopen, {}, {}},
          {{{1, 25, 20, 19, 27, 29}}, {}, Between::Nothing, {}, {}},
          {{}, {1}, Between::Save, {}, {}},
          {{}, {0}, Between::Nothing, {}, {}}}},
        {"seed 100954: Office-Miami.inp, doors in two walls of a facade (facade 11)",
         "Office-Miami.inp", variant(Variant::DoorsInTwoWalls, 11),
         {{{{1, 7, 18, 50, 19, 53}, {1, 8, 26, 27, 29, 31}}, {}, Between::Save, {}, {}},
          {{}, {0}, Between::Save, {}, {}},
          {{}, {1}, Between::SaveAndReopen, {}, {}}}},
        {"seed 101257: Office-Miami.inp, a facade in two walls (facade 16)",
         "Office-Miami.inp", variant(Variant::TwoWalls, 16),
         {{{{1, 3, 25, 52, 29, 54}}, {}, Between::Nothing, {}, {}},
          {{{1, 17, 32, 59, 38, 63}}, {}, Between::SaveAndReopen, {}, {}},
          {{}, {1}, Between::Save, {}, {}},
          {{}, {0}, Between::Save, {}, {}}}},
        {"seed 1883: Office-Miami.inp, a facade in two walls (facade 8)",
         "Office-Miami.inp", variant(Variant::TwoWalls, 8),
         {{{{1, 5, 12, 28, 18, 37}}, {}, Between::SaveAndReopen, {}, {}},
          {{{2, 3, 33, 6, 38, 10}}, {}, Between::Save, {}, {}},
          {{}, {0}, Between::SaveAndReopen, {}, {}},
          {{}, {1}, Between::Nothing, {}, {}}}},
        // Six pieces of one facade: a fin told as added to one of them is that piece's, not one
        // whose change would give a wall another line already made.
        {"seed 225615: School-Minneapolis.inp, two doors on a facade (facade 21)",
         "School-Minneapolis.inp", variant(Variant::TwoDoors, 21),
         {{{{2, 1, 21, 27, 28, 27}}, {}, Between::Nothing, {}, {}},
          {{{2, 1, 30, 21, 39, 21}}, {}, Between::Save, {}, {}},
          {{}, {0}, Between::Nothing, {}, {}},
          {{}, {1}, Between::SaveAndReopen, {}, {}}}},
        // A wall drawn in parts whose doors leave its first part less wall than its share of the
        // glass: that part is all glass, the others take the rest, and after a save the parts are
        // read as one wall again, which comes back whole.
        {"seed 242701: School-Minneapolis.inp, doors in two walls of a facade (facade 34)", "School-Minneapolis.inp",
         variant(Variant::DoorsInTwoWalls, 34),
         {{{{1, 6, 27, 81, 27, 84}}, {}, Between::SaveAndReopen, {}, {}},
          {{{1, 18, 30, 84, 36, 88}}, {}, Between::SaveAndReopen, {}, {}},
          {{}, {0}, Between::SaveAndReopen, {}, {}},
          {{{1, 6, 27, 81, 27, 84}}, {}, Between::Nothing, {}, {}},
          {{}, {1, 2}, Between::Save, {}, {}}}},
        // Walls of the user's alike but in glass per area, an SI project's glass of 3 sq.m written
        // "3": its rounding is a tenth, not a whole square metre, so they are two walls and not one
        // drawn in parts.
        {"seed 739: School-Minneapolis.inp, a facade in three walls with doors in two (facade 0)", "School-Minneapolis.inp", variant(Variant::ThreeWallsDoorsInTwo, 0),
         {{{{2, 10, 45, 1, 50, 4}}, {}, Between::Nothing, {}, {}},
          {{{1, 4, 22, 89, 28, 90}}, {}, Between::SaveAndReopen, {}, {}},
          {{}, {0}, Between::SaveAndReopen, {}, {}},
          {{{2, 10, 45, 1, 50, 4}}, {}, Between::Nothing, {}, {}},
          {{}, {1, 2}, Between::SaveAndReopen, {}, {}}}},
        {"seed 1178: School-Minneapolis.inp, a facade in three walls with doors in two (facade 34)", "School-Minneapolis.inp", variant(Variant::ThreeWallsDoorsInTwo, 34),
         {{{{1, 4, 15, 55, 22, 61}}, {}, Between::Save, {}, {}, {}, std::pair<int, float>(1, 4.0f)},
          {{}, {0}, Between::SaveAndReopen, {}, {}, {}, std::pair<int, float>(1, 3.5f)}}},
        {"seed 2873: School-Minneapolis.inp, a facade in three walls with doors in two (facade 36)", "School-Minneapolis.inp", variant(Variant::ThreeWallsDoorsInTwo, 36),
         {{{{1, 9, 20, 81, 25, 82}}, {}, Between::Save, {}, {}},
          {{{1, 11, 9, 31, 15, 39}}, {}, Between::Nothing, {}, {}},
          {{}, {0}, Between::SaveAndReopen, {}, {}},
          {{}, {1}, Between::Nothing, {}, {}}}},
        {"seed 2974: School-Minneapolis.inp, a facade in three walls with doors in two (facade 6)", "School-Minneapolis.inp", variant(Variant::ThreeWallsDoorsInTwo, 6),
         {{{{1, 22, 27, 85, 34, 87}}, {}, Between::SaveAndReopen, {}, {}},
          {{{1, 14, 39, 43, 46, 52}}, {}, Between::Save, {}, {}},
          {{}, {0}, Between::SaveAndReopen, {}, {}},
          {{{1, 22, 27, 85, 34, 87}}, {}, Between::Save, {}, {}},
          {{}, {1, 2}, Between::SaveAndReopen, {}, {}}}},
        // A wall drawn in two parts and the wall of the user's beside it, its glass per area a quarter
        // higher: half a tenth of a square metre is all the rounding a glass of .5 sq.m carries, so
        // the parts are one wall again and the wall beside them stays a wall of its own.
        {"seed 3576: School-Minneapolis.inp, a facade in three walls with doors in two (facade 2)", "School-Minneapolis.inp", variant(Variant::ThreeWallsDoorsInTwo, 2),
         {{{{1, 14, 14, 80, 19, 89}}, {}, Between::Save, {}, {}},
          {{{2, 6, 47, 20, 51, 24}}, {}, Between::Nothing, {}, {}},
          {{}, {0}, Between::Nothing, {}, {}},
          {{}, {1}, Between::SaveAndReopen, {}, {}}}},
        // Two walls of the user's alike but in glass per area, drawn a tenth as long and saved: the
        // glass written (.3 sq.m on each) no longer tells them apart, and they come back as one wall
        // holding both, which the engine computes alike.
        {"seed 2582: School-Minneapolis.inp, a facade in three walls with doors in two (facade 28)", "School-Minneapolis.inp", variant(Variant::ThreeWallsDoorsInTwo, 28),
         {{{{2, 21, 10, 6, 16, 8}, {1, 7, 26, 81, 34, 87}, {2, 11, 45, 13, 48, 21}, {2, 1, 15, 17, 21, 22}}, {}, Between::Nothing, {}, {}},
          {{}, {2, 0}, Between::Save, {}, {}},
          {{}, {3, 1}, Between::Nothing, {}, {}}}},
        // The building turned half round: the west side the user removed faces east, and the step
        // that covers it says it stays removed, by the way it faces now.
        {"seed 8899: School-Minneapolis.inp, as shipped (facade 40)", "School-Minneapolis.inp", variant(Variant::None, 40),
         {{{{1, 16, 36, 19, 47, 20}}, {}, Between::Nothing, {}, {}, 180.0f},
          {{}, {0}, Between::SaveAndReopen, {}, {}, 0.0f}}},
        // A chain of five sessions saved between: the glass held beyond its whole square feet comes
        // back within a few hundredths of one.
        {"seed 10992: Office-Miami.inp, doors in two walls of a facade (facade 4)", "Office-Miami.inp", variant(Variant::DoorsInTwoWalls, 4),
         {{{{1, 8, 5, 30, 10, 32}}, {}, Between::Nothing, {}, {}},
          {{{1, 1, 31, 4, 39, 10}}, {}, Between::Save, {}, {}},
          {{}, {0}, Between::Save, {}, {}},
          {{{1, 8, 5, 30, 10, 32}}, {}, Between::Save, {}, {}},
          {{}, {1, 2}, Between::SaveAndReopen, {}, {}}}},
        // A fin or shade of the user's that the drawing gives another piece of the facade too stays
        // the user's on every part of the wall.
        {"seed 2501: School-Minneapolis.inp, a facade in two walls (facade 15)", "School-Minneapolis.inp", variant(Variant::TwoWalls, 15),
         {{{{1, 2, 40, 1, 40, 11}}, {}, Between::Save, {}, {}, 270.0f},
          {{}, {0}, Between::Save, {}, {}, 0.0f}}},
        {"seed 2920: School-Minneapolis.inp, doors in two walls of a facade (facade 19)", "School-Minneapolis.inp", variant(Variant::DoorsInTwoWalls, 19),
         {{{{2, 1, 17, 37, 23, 45}}, {}, Between::Save, {}, {}, 90.0f},
          {{}, {0}, Between::SaveAndReopen, {}, {}, 0.0f}}},
        // A part of 2.85 sq.ft drawn apart takes .657 sq.ft of its wall's glass, which an I-P project
        // holds as its fraction of the part (a glass below 1 is a fraction to the engine).
        {"seed 905: Office-Miami.inp, a facade in two walls (facade 25)", "Office-Miami.inp", variant(Variant::TwoWalls, 25),
         {{{{2, 14, 23, 55, 26, 58}, {2, 5, 24, 84, 29, 84}, {2, 12, 9, 70, 12, 76}, {1, 8, 12, 20, 18, 28}}, {}, Between::Save, {}, {}},
          {{}, {2, 0}, Between::SaveAndReopen, {}, {}},
          {{}, {3, 1}, Between::Save, {}, {}}}},
        // Zones moved onto one another's places in one sketch (in rings, or a chain whose first place is
        // erased and whose last zone is drawn apart) and given back over several: each zone drawn on its
        // own place takes back its own sides from the zones that hold them (one set aside among them),
        // and a side new to a zone its own from a zone that no longer draws it, so that the walls and
        // doors of the user's made since the save stay with the zone in the steps between.
        {"moves, seed 1: School-Minneapolis.inp, as shipped (facade 9)", "School-Minneapolis.inp", variant(Variant::None, 9),
         {{{{1, 3, 16, 21, 25, 80}, {1, 1, 36, 21, 45, 80}, {1, 2, 26, 41, 35, 80}, {1, 4, 26, 21, 35, 40}}, {}, Between::Nothing, {}, {}},
          {{}, {3}, Between::Nothing, {}, {}},
          {{}, {1}, Between::Nothing, {}, {}},
          {{}, {0, 2}, Between::Nothing, {}, {}}}},
        {"moves, seed 32: Office-Miami.inp, a facade in two walls (facade 21) since the save", "Office-Miami.inp", asShipped,
         {{{{1, 5, 11, 11, 18, 70}, {1, 1, 19, 11, 42, 18}, {1, 4, 43, 11, 50, 70}, {1, 3, 19, 19, 42, 62}}, {}, Between::Nothing, {}, {}},
          {{}, {1}, Between::Nothing, {}, {}},
          {{}, {2}, Between::Nothing, {}, {}},
          {{}, {0}, Between::Nothing, {}, {}},
          {{}, {3}, Between::Nothing, {}, {}}}, true, false, variant(Variant::TwoWalls, 21)},
        {"moves, seed 65: Office-Miami.inp, two doors on a facade (facade 26)", "Office-Miami.inp", variant(Variant::TwoDoors, 26),
         {{{{1, 4, 11, 11, 18, 70}, {1, 1, 19, 63, 42, 70}, {1, 2, 19, 11, 42, 18}}, {}, Between::Nothing, {}, {}},
          {{}, {2}, Between::Nothing, {}, {}},
          {{}, {1}, Between::Nothing, {}, {}},
          {{}, {0}, Between::Nothing, {}, {}}}},
        {"moves, seed 129: School-Minneapolis.inp, fins of the user's (facade 9) since the save", "School-Minneapolis.inp", asShipped,
         {{{{1, 1, 26, 41, 35, 80}, {1, 4, 26, 21, 35, 40}, {1, 3, 16, 21, 25, 80}}, {}, Between::Nothing, {}, {}},
          {{}, {1, 2}, Between::Nothing, {}, {}},
          {{}, {0}, Between::Nothing, {}, {}}}, true, false, variant(Variant::Fins, 9)},
        {"moves, seed 130: School-Minneapolis.inp, doors in two walls of a facade (facade 24) since the save", "School-Minneapolis.inp", asShipped,
         {{{{1, 2, 26, 21, 35, 40}, {1, 3, 26, 41, 35, 80}, {1, 4, 36, 21, 45, 80}}, {}, Between::Nothing, {}, {}},
          {{}, {0, 1}, Between::Nothing, {}, {}},
          {{}, {2}, Between::Nothing, {}, {}}}, true, false, variant(Variant::DoorsInTwoWalls, 24)},
        {"moves, seed 143: Office-Miami.inp, a facade in three walls (facade 0) since the save", "Office-Miami.inp", asShipped,
         {{{{1, 2, 43, 11, 50, 70}, {1, 3, 11, 11, 18, 70}, {1, 1, 19, 63, 42, 70}}, {}, Between::Nothing, {}, {}},
          {{}, {0, 1}, Between::Nothing, {}, {}},
          {{}, {2}, Between::Nothing, {}, {}}}, true, false, variant(Variant::ThreeWalls, 0)},
        {"moves, seed 170: Office-Miami.inp, fins and an overhang of the user's (facade 15) since the save", "Office-Miami.inp", asShipped,
         {{{{2, 4, 11, 11, 18, 70}, {2, 1, 19, 63, 42, 70}, {2, 2, 43, 11, 50, 70}, {2, 3, 19, 11, 42, 18}}, {}, Between::Nothing, {}, {}},
          {{}, {2}, Between::Nothing, {}, {}},
          {{}, {1}, Between::Nothing, {}, {}},
          {{}, {3}, Between::Nothing, {}, {}},
          {{}, {0}, Between::Nothing, {}, {}}}, true, false, variant(Variant::FinsAndOverhang, 15)},
        {"moves, seed 300: Office-Miami.inp, fins of the user's (facade 21) since the save", "Office-Miami.inp", asShipped,
         {{{{1, 1, 43, 11, 50, 70}, {1, 3, 11, 11, 18, 70}}, {}, Between::Nothing, {}, {}},
          {{}, {1}, Between::Nothing, {}, {}},
          {{}, {0}, Between::Nothing, {}, {}}}, true, false, variant(Variant::Fins, 21)},
        {"moves, seed 332: Office-Miami.inp, fins of the user's (facade 23)", "Office-Miami.inp", variant(Variant::Fins, 23),
         {{{{1, 5, 11, 11, 18, 70}, {1, 1, 19, 11, 42, 18}, {1, 4, 19, 63, 42, 70}, {1, 2, 19, 19, 42, 62}}, {}, Between::Nothing, {}, {}},
          {{}, {3}, Between::Nothing, {}, {}},
          {{}, {0}, Between::Nothing, {}, {}},
          {{}, {2}, Between::Nothing, {}, {}},
          {{}, {1}, Between::Nothing, {}, {}}}},
        // The last zone of a chain drawn over part of the building: a zone drawn back on its own place
        // takes its own side back from the zone that carried it, also where it held one of that side
        // only as set aside (drawn anew as the project file holds it, since gone inside); a side a zone
        // takes back may be one the user removed; a door is worked out from the user's, not from the
        // value held between.
        {"moves, seed 797: Office-Miami.inp in SI, doors in two walls of a facade (facade 7)", "Office-Miami.inp", variant(Variant::DoorsInTwoWalls, 7),
         {{{{1, 0, 19, 11, 42, 18}, {1, 4, 43, 11, 50, 70}, {1, 3, 19, 19, 42, 62}, {1, 5, 11, 11, 18, 70}, {1, 1, 36, 1, 43, 60}}, {}, Between::Nothing, {}, {}},
          {{}, {3}, Between::Nothing, {}, {}},
          {{}, {4}, Between::Nothing, {}, {}},
          {{}, {2}, Between::Nothing, {}, {}},
          {{}, {0}, Between::Nothing, {}, {}},
          {{}, {1}, Between::Nothing, {}, {}}}, true, true},
        {"moves, seed 1372: School-Minneapolis.inp, a facade in three walls (facade 39) since the save", "School-Minneapolis.inp", asShipped,
         {{{{1, 0, 16, 21, 25, 80}, {1, 1, 36, 21, 45, 80}, {1, 2, 26, 21, 35, 40}, {1, 3, 26, 41, 35, 80}, {1, 4, 37, 1, 46, 40}}, {}, Between::Nothing, {}, {}},
          {{}, {2}, Between::Nothing, {}, {}},
          {{}, {3}, Between::Nothing, {}, {}},
          {{}, {1}, Between::Nothing, {}, {}},
          {{}, {0}, Between::Nothing, {}, {}},
          {{}, {4}, Between::Nothing, {}, {}}}, true, false, variant(Variant::ThreeWalls, 39)},
        {"moves, seed 2424: Office-Miami.inp in SI, doors in two walls of a facade (facade 11)", "Office-Miami.inp", variant(Variant::DoorsInTwoWalls, 11),
         {{{{2, 0, 11, 11, 18, 70}, {2, 1, 19, 11, 42, 18}, {2, 4, 19, 63, 42, 70}, {2, 2, 43, 11, 50, 70}, {2, 3, 24, 1, 31, 60}}, {}, Between::Nothing, {}, {}},
          {{}, {4}, Between::Nothing, {}, {}},
          {{}, {2, 0}, Between::Nothing, {}, {}},
          {{}, {3}, Between::Nothing, {}, {}},
          {{}, {1}, Between::Nothing, {}, {}}}, true, true},
        {"moves, seed 2969: School-Minneapolis.inp, a facade in two walls (facade 2) since the save", "School-Minneapolis.inp", asShipped,
         {{{{1, 0, 26, 21, 35, 40}, {1, 3, 36, 21, 45, 80}, {1, 2, 16, 21, 25, 80}, {1, 1, 26, 41, 35, 80}, {1, 4, 17, 1, 26, 40}}, {}, Between::Nothing, {}, {}},
          {{}, {4}, Between::Nothing, {}, {}},
          {{}, {3}, Between::Nothing, {}, {}},
          {{}, {0}, Between::Nothing, {}, {}},
          {{}, {2, 1}, Between::Nothing, {}, {}}}, true, false, variant(Variant::TwoWalls, 2)},
        // Saved in the other units, the building's floor area and its zones' are rounded apart: over
        // several sketches the building keeps the file's gap to its zones, not one each step rounded.
        {"moves, seed 232: Office-Miami.inp in SI, as shipped (facade 10) since the save", "Office-Miami.inp", asShipped,
         {{{{2, 4, 19, 63, 42, 70}, {2, 2, 11, 11, 18, 70}, {2, 1, 19, 11, 42, 18}}, {}, Between::Nothing, {}, {}},
          {{}, {1}, Between::Nothing, {}, {}},
          {{}, {0, 2}, Between::Nothing, {"Building: floor area 1784.179 -> 1784 sq.m"}, {}}}, true, true},
        // Saved in the other units, the file's areas are converted and its grid size rounded (2 ft is
        // .6 m): a zone or side drawn on the cells the file drew it on takes back the file's value.
        // A roof taken with the place it stood on is the file's roof of that place's zone, not the taker's.
        {"moves, seed 8: Office-Miami.inp in SI, two doors on a facade (facade 6) since the save", "Office-Miami.inp", asShipped,
         {{{{2, 5, 43, 11, 50, 70}, {2, 3, 19, 11, 42, 18}, {2, 4, 19, 63, 42, 70}, {2, 2, 19, 19, 42, 62}}, {}, Between::Nothing, {}, {}},
          {{}, {0}, Between::Nothing, {}, {}},
          {{}, {3}, Between::Nothing, {}, {}},
          {{}, {2}, Between::Nothing, {}, {}},
          {{}, {1}, Between::Nothing, {}, {}}}, true, true, variant(Variant::TwoDoors, 6)},
        // The same with doors in two walls: every roof moved round comes back as filed.
        {"moves, seed 11: Office-Miami.inp in SI, doors in two walls of a facade (facade 23)", "Office-Miami.inp", variant(Variant::DoorsInTwoWalls, 23),
         {{{{2, 5, 43, 11, 50, 70}, {2, 3, 11, 11, 18, 70}, {2, 1, 19, 19, 42, 62}}, {}, Between::Nothing, {}, {}},
          {{}, {2}, Between::Nothing, {}, {}},
          {{}, {1}, Between::Nothing, {}, {}},
          {{}, {0}, Between::Nothing, {}, {}}}, true, true},
        // A roof taken and carried through a zone set aside comes back as its zone's file holds it.
        {"moves, seed 132: Office-Miami.inp in SI, a sill and top of the user's on every wall (facade 35) since the save", "Office-Miami.inp", asShipped,
         {{{{2, 1, 19, 19, 42, 62}, {2, 5, 19, 63, 42, 70}, {2, 2, 43, 11, 50, 70}, {2, 3, 11, 11, 18, 70}}, {}, Between::Nothing,
           {"Zone 2-1: roof area 178 -> 392 sq.m (taken from zone 2-5 that stood there; as the project file holds it)"},
           {}},
          {{}, {3}, Between::Nothing, {}, {}},
          {{}, {0}, Between::Nothing, {}, {}},
          {{}, {1}, Between::Nothing, {}, {}},
          {{}, {2}, Between::Nothing, {}, {}}}, true, true, variant(Variant::SillAndTop, 35)},
        // School in I-P: the library's roof and core taken with its place stay the file's.
        {"moves, seed 15: School-Minneapolis.inp in I-P, a facade in three walls with doors in two (facade 33)", "School-Minneapolis.inp", variant(Variant::ThreeWallsDoorsInTwo, 33),
         {{{{1, 1, 26, 41, 35, 80}, {1, 4, 36, 21, 45, 80}, {1, 2, 26, 21, 35, 40}, {1, 3, 16, 21, 25, 80}}, {}, Between::Nothing, {}, {}},
          {{}, {2, 0}, Between::Nothing, {}, {}},
          {{}, {1}, Between::Nothing, {}, {}},
          {{}, {3}, Between::Nothing, {}, {}}}, true, true},
        // A roof moved round three zones and back comes back as its zone's file holds it.
        {"moves, seed 27: School-Minneapolis.inp in I-P, fins of the user's (facade 24)", "School-Minneapolis.inp", variant(Variant::Fins, 24),
         {{{{1, 3, 16, 21, 25, 80}, {1, 1, 26, 41, 35, 80}, {1, 4, 26, 21, 35, 40}}, {}, Between::Nothing, {}, {}},
          {{}, {0}, Between::Nothing, {}, {}},
          {{}, {1}, Between::Nothing, {}, {}},
          {{}, {2}, Between::Nothing, {}, {}}}, true, true},
        // Four zones moved onto one another's places and given back one by one: roofs and floors as filed.
        {"moves, seed 156: School-Minneapolis.inp in I-P, two doors on a facade (facade 26) since the save", "School-Minneapolis.inp", asShipped,
         {{{{1, 2, 26, 21, 35, 40}, {1, 3, 26, 41, 35, 80}, {1, 4, 16, 21, 25, 80}, {1, 1, 36, 21, 45, 80}}, {}, Between::Nothing,
           {"Zone 1-2: roof area 6458.3 -> 2152.8 sq.ft (taken from zone 1-3 that stood there; as the project file holds it)"},
           {}},
          {{}, {0, 2}, Between::Nothing, {}, {}},
          {{}, {3}, Between::Nothing, {}, {}},
          {{}, {1}, Between::Nothing, {}, {}}}, true, true, variant(Variant::TwoDoors, 26)},
        // A roof taken, then carried by a zone drawn larger, comes back as its zone's file holds it.
        {"moves, seed 280: School-Minneapolis.inp in I-P, as shipped (facade 22) since the save", "School-Minneapolis.inp", asShipped,
         {{{{1, 1, 36, 21, 45, 80}, {1, 2, 26, 41, 35, 80}, {1, 4, 16, 21, 25, 80}}, {}, Between::Nothing, {}, {}},
          {{}, {1}, Between::Nothing, {}, {}},
          {{}, {2}, Between::Nothing, {}, {}},
          {{}, {0}, Between::Nothing, {}, {}}}, true, true, variant(Variant::None, 22)},
        // Two zones moved and given back over two sketches: the library's roof as filed.
        {"moves, seed 288: School-Minneapolis.inp in I-P, fins of the user's (facade 28) since the save", "School-Minneapolis.inp", asShipped,
         {{{{1, 2, 16, 21, 25, 80}, {1, 1, 26, 21, 35, 40}, {1, 3, 36, 21, 45, 80}}, {}, Between::Nothing, {}, {}},
          {{}, {1, 0}, Between::Nothing, {}, {}},
          {{}, {2}, Between::Nothing, {}, {}}}, true, true, variant(Variant::Fins, 28)},
        // Office level 2 moved round: each zone's floor area, and so the building's, back as filed.
        {"moves, seed 235: Office-Miami.inp in SI, as shipped (facade 39) since the save", "Office-Miami.inp", asShipped,
         {{{{2, 0, 19, 63, 42, 70}, {2, 2, 19, 19, 42, 62}, {2, 5, 19, 11, 42, 18}, {2, 4, 11, 11, 18, 70}, {2, 1, 38, 1, 45, 60}}, {}, Between::Nothing, {}, {}},
          {{}, {1}, Between::Nothing, {}, {}},
          {{}, {0}, Between::Nothing, {}, {}},
          {{}, {3}, Between::Nothing, {}, {}},
          {{}, {4}, Between::Nothing, {}, {}},
          {{}, {2}, Between::Nothing, {}, {}}}, true, true, variant(Variant::None, 39)},
        // A wall new to a zone, given back from its own file side in the file's proportion: none beyond it.
        {"moves, seed 255: Office-Miami.inp in SI, doors in two walls of a facade (facade 24)", "Office-Miami.inp", variant(Variant::DoorsInTwoWalls, 24),
         {{{{2, 0, 19, 11, 42, 18}, {2, 4, 43, 11, 50, 70}, {2, 3, 11, 11, 18, 70}, {2, 1, 16, 1, 23, 60}}, {}, Between::Nothing, {}, {}},
          {{}, {3}, Between::Nothing, {}, {}},
          {{}, {1}, Between::Nothing, {}, {}},
          {{}, {0, 2}, Between::Nothing, {}, {}}}, true, true},
        // A side passed on while set aside keeps the file's side it was made of: the core's exposure as filed.
        {"moves, seed 32: Office-Miami.inp in SI, a facade in two walls (facade 21) since the save", "Office-Miami.inp", asShipped,
         {{{{1, 5, 11, 11, 18, 70}, {1, 1, 19, 11, 42, 18}, {1, 4, 43, 11, 50, 70}, {1, 3, 19, 19, 42, 62}}, {}, Between::Nothing, {}, {}},
          {{}, {1}, Between::Nothing, {}, {}},
          {{}, {2}, Between::Nothing, {}, {}},
          {{}, {0}, Between::Nothing, {}, {}},
          {{}, {3}, Between::Nothing, {}, {}}}, true, true, variant(Variant::TwoWalls, 21)},
        // A side taken in exchange where the other zone held nothing of it is drawn anew, not that zone's.
        {"moves, seed 272: Office-Miami.inp in SI, two doors on a facade (facade 35) since the save", "Office-Miami.inp", asShipped,
         {{{{2, 0, 19, 11, 42, 18}, {2, 4, 43, 11, 50, 70}, {2, 3, 11, 11, 18, 70}, {2, 1, 19, 63, 42, 70}, {2, 2, 28, 73, 51, 80}}, {}, Between::Nothing, {}, {}},
          {{}, {3}, Between::Nothing, {}, {}},
          {{}, {1, 2}, Between::Nothing, {}, {}},
          {{}, {0}, Between::Nothing, {}, {}},
          {{}, {4}, Between::Nothing, {}, {}}}, true, true, variant(Variant::TwoDoors, 35)},
        // Saved in the other units, a wall the project holds larger than drawn (18 sq.m where .6 m cells draw
        // 17.8) keeps that proportion when drawn small and saved (2.2247 on 2.2), and comes back as 18.
        {"seed 81: Office-Miami.inp in SI, doors in two walls of a facade (facade 13)", "Office-Miami.inp", variant(Variant::DoorsInTwoWalls, 13),
         {{{{2, 17, 10, 8, 17, 18}}, {}, Between::Save, {"Zone 2-1: west wall glass 5 -> .618 sq.m, area 18 -> 2.2247 sq.m"}, {}},
          {{{1, 5, 10, 64, 10, 70}}, {}, Between::Save, {}, {}},
          {{}, {0, 1}, Between::Nothing, {"Zone 2-1: west wall glass .618 -> 5 sq.m, area 2.2247 -> 18 sq.m"}, {}}}, true, true},
        {"seed 86: Office-Miami.inp in SI, fins and an overhang of the user's (facade 8)", "Office-Miami.inp", variant(Variant::FinsAndOverhang, 8),
         {{{{2, 1, 40, 5, 49, 10}}, {}, Between::SaveAndReopen, {}, {}},
          {{}, {0}, Between::SaveAndReopen, {}, {}},
          {{{2, 1, 40, 5, 49, 10}}, {}, Between::Save, {}, {}},
          {{}, {1}, Between::SaveAndReopen, {}, {}}}, true, true},
        {"seed 240: Office-Miami.inp in SI, fins and an overhang of the user's (facade 17)", "Office-Miami.inp", variant(Variant::FinsAndOverhang, 17),
         {{{{1, 7, 40, 71, 49, 73}}, {}, Between::Save, {}, {}},
          {{{2, 25, 7, 66, 8, 70}}, {}, Between::SaveAndReopen, {}, {}},
          {{}, {0}, Between::SaveAndReopen, {}, {}},
          {{{1, 7, 40, 71, 49, 73}}, {}, Between::SaveAndReopen, {}, {}},
          {{}, {1, 2}, Between::SaveAndReopen, {}, {}}}, true, true},
        // Saved in the other units, a glass of 791.1 sq.ft (a tenth beyond the whole square feet of its
        // kind) drawn at 9/10 is 711.99, not 712, so that drawn back after a save it is 791.1 again.
        {"seed 128: School-Minneapolis.inp in I-P, fins and an overhang of the user's (facade 10)", "School-Minneapolis.inp", variant(Variant::FinsAndOverhang, 10),
         {{{{2, 1, 27, 1, 27, 2}}, {}, Between::Nothing, {}, {}},
          {{{1, 20, 45, 19, 49, 26}}, {}, Between::Save, {}, {}},
          {{}, {0}, Between::Save, {}, {}},
          {{}, {1}, Between::Nothing, {"Zone 1-2: north wall glass 659.25 -> 791.1 sq.ft, area 1883.667 -> 2260.4 sq.ft"}, {}}}, true, true},
        {"seed 165: School-Minneapolis.inp in I-P, fins and an overhang of the user's (facade 25)", "School-Minneapolis.inp", variant(Variant::FinsAndOverhang, 25),
         {{{{1, 1, 26, 21, 28, 24}, {1, 1, 26, 77, 28, 80}, {1, 1, 29, 21, 30, 80}}, {}, Between::Save, {}, {}},
          {{}, {2, 0}, Between::SaveAndReopen, {}, {}},
          {{}, {1}, Between::SaveAndReopen, {}, {}}}, true, true},
        {"seed 211: School-Minneapolis.inp in I-P, a facade in two walls (facade 28)", "School-Minneapolis.inp", variant(Variant::TwoWalls, 28),
         {{{{1, 2, 46, 21, 48, 26}, {1, 2, 46, 75, 48, 80}, {1, 2, 49, 21, 49, 80}}, {}, Between::Save, {}, {}},
          {{}, {2, 0}, Between::Nothing, {}, {}},
          {{}, {1}, Between::Save, {}, {}}}, true, true},
        {"seed 270: School-Minneapolis.inp in I-P, a sill and top of the user's on every wall (facade 33)", "School-Minneapolis.inp", variant(Variant::SillAndTop, 33),
         {{{{2, 1, 47, 18, 47, 28}}, {}, Between::Nothing, {}, {}},
          {{{1, 3, 16, 20, 16, 23}}, {}, Between::Nothing, {}, {}},
          {{}, {0}, Between::SaveAndReopen, {}, {}},
          {{{2, 1, 47, 18, 47, 28}}, {}, Between::Save, {}, {}},
          {{}, {1, 2}, Between::Save, {}, {}}}, true, true},
        // A floor area drawn at a fifth of its cells is not taken for the tenth near it (1399.298, not
        // 1399.3): drawn back, it is 6458.3 again, not 6458.308.
        {"sessions, seed 210: School-Minneapolis.inp in I-P, a facade in three walls (facade 8)", "School-Minneapolis.inp", variant(Variant::ThreeWalls, 8),
         {{{{1, 0, 36, 21, 45, 80}, {1, 2, 22, 1, 34, 10}}, {}, Between::Nothing, {"Zone 1-2: floor area 6458.3 -> 1399.298 sq.ft, people 226 -> 48.9667"}, {}, {}, {}, 270.0f},
          {{}, {0, 1}, Between::SaveAndReopen, {"Zone 1-2: floor area 1399.298 -> 6458.3 sq.ft, people 48.9667 -> 226"}, {}, 0.0f}}, true, true},
        // Nothing saved, a zone drawn larger and back takes back the file's floor area, not one from the
        // step before, nor the tenth as single precision holds it (6458.3, not 6458.297).
        {"sessions, seed 164: School-Minneapolis.inp in I-P, two doors on a facade (facade 2) since the save", "School-Minneapolis.inp", asShipped,
         {{{{2, 0, 17, 3, 46, 20}}, {}, Between::Nothing, {}, {}},
          {{{1, 1, 12, 1, 52, 9}}, {}, Between::Nothing, {}, {}},
          {{}, {0, 1}, Between::Nothing, {}, {}}}, true, true, variant(Variant::TwoDoors, 2)},
        // The same with the user's fins and overhang on the sample: the floor area as filed.
        {"sessions, seed 209: School-Minneapolis.inp in I-P, fins and an overhang of the user's (facade 8) since the save", "School-Minneapolis.inp", asShipped,
         {{{{2, 0, 17, 3, 46, 20}}, {}, Between::Nothing, {}, {}},
          {{{1, 1, 7, 1, 51, 10}}, {}, Between::Nothing, {}, {}},
          {{}, {0, 1}, Between::Nothing, {}, {}}}, true, true, variant(Variant::FinsAndOverhang, 8)},
        // Saved in the other units, each zone's floor area (and roof) is held apart from its cells in a
        // proportion of its own: a roof taken from a zone that stood there is that zone's, never the
        // taker's own side of the file, which lies within rounding of it; given back, every zone takes
        // back its own roof, and with it the file's order of its surfaces.
        {"moves, seed 233: School-Minneapolis.inp in I-P, two doors on a facade (facade 26)", "School-Minneapolis.inp", variant(Variant::TwoDoors, 26),
         {{{{1, 4, 36, 21, 45, 80}, {1, 2, 26, 21, 35, 40}, {1, 3, 16, 21, 25, 80}, {1, 1, 26, 41, 35, 80}}, {}, Between::Nothing,
           {"Zone 1-1: roof area 6458.3 -> 4305.6 sq.ft (taken from zone 1-4 that stood there; as the project file holds it)"}, {}},
          {{}, {3}, Between::Nothing, {}, {}},
          {{}, {1, 2}, Between::Nothing, {}, {}},
          {{}, {0}, Between::Nothing, {}, {}}}, true, true},
        {"moves, seed 259: School-Minneapolis.inp in I-P, a facade in three walls (facade 27) since the save", "School-Minneapolis.inp", asShipped,
         {{{{1, 1, 26, 41, 35, 80}, {1, 4, 36, 21, 45, 80}, {1, 2, 26, 21, 35, 40}, {1, 3, 16, 21, 25, 80}}, {}, Between::Nothing, {}, {}},
          {{}, {1}, Between::Nothing, {}, {}},
          {{}, {0}, Between::Nothing, {}, {}},
          {{}, {3}, Between::Nothing, {}, {}},
          {{}, {2}, Between::Nothing, {}, {}}}, true, true, variant(Variant::ThreeWalls, 27)},
        {"moves, seed 287: Office-Miami.inp in SI, two doors on a facade (facade 11)", "Office-Miami.inp", variant(Variant::TwoDoors, 11),
         {{{{2, 1, 43, 11, 50, 70}, {2, 3, 19, 63, 42, 70}, {2, 2, 19, 19, 42, 62}, {2, 5, 11, 11, 18, 70}}, {}, Between::Nothing, {}, {}},
          {{}, {2, 1}, Between::Nothing, {}, {}},
          {{}, {3}, Between::Nothing, {}, {}},
          {{}, {0}, Between::Nothing, {}, {}}}, true, true},
        // A level's floor area in the sketch header, held in proportion to its drawing over saves, comes
        // back within the rounding of the areas saved (19375 as 19375 where one save rounded it, as
        // 19374.99 where two did).
        {"seed 44: School-Minneapolis.inp in I-P, two doors on a facade (facade 4)", "School-Minneapolis.inp", variant(Variant::TwoDoors, 4),
         {{{{1, 16, 44, 79, 45, 83}}, {}, Between::SaveAndReopen, {}, {}},
          {{{2, 8, 12, 82, 19, 88}}, {}, Between::Save, {}, {}},
          {{}, {0}, Between::Save, {}, {}},
          {{{1, 16, 44, 79, 45, 83}}, {}, Between::Nothing, {}, {}},
          {{}, {1, 2}, Between::Nothing, {}, {}}}, true, true},
        {"seed 56: School-Minneapolis.inp in I-P, as shipped (facade 13)", "School-Minneapolis.inp", variant(Variant::None, 13),
         {{{{1, 1, 14, 21, 15, 21}, {1, 1, 14, 80, 15, 80}}, {}, Between::SaveAndReopen, {}, {}},
          {{}, {1}, Between::SaveAndReopen, {}, {}},
          {{}, {0}, Between::SaveAndReopen, {}, {}}}, true, true},
        {"seed 265: School-Minneapolis.inp in I-P, as shipped (facade 28)", "School-Minneapolis.inp", variant(Variant::None, 28),
         {{{{2, 1, 10, 61, 11, 61}, {1, 1, 15, 23, 15, 30}, {1, 4, 15, 67, 15, 72}, {2, 21, 44, 10, 46, 11}}, {}, Between::SaveAndReopen, {}, {}},
          {{}, {2, 0}, Between::Nothing, {}, {}},
          {{}, {3, 1}, Between::SaveAndReopen, {}, {}}}, true, true},
        {"seed 283: School-Minneapolis.inp in I-P, a facade in three walls with doors in two (facade 13)", "School-Minneapolis.inp", variant(Variant::ThreeWallsDoorsInTwo, 13),
         {{{{2, 19, 45, 84, 46, 86}}, {}, Between::Nothing, {}, {}},
          {{{2, 1, 14, 58, 17, 66}}, {}, Between::Save, {}, {}},
          {{}, {0}, Between::SaveAndReopen, {}, {}},
          {{{2, 19, 45, 84, 46, 86}}, {}, Between::Save, {}, {}},
          {{}, {1, 2}, Between::Save, {}, {}}}, true, true},
        {"the south classrooms, whose floor edge the project holds 70 sq.m narrower than drawn, drawn a third as "
         "long: the edge the drawing gives leaves the project's none, and the step says why; drawn back, it comes "
         "back",
         "School-Minneapolis.inp", southClassroomsWithANarrowFloorEdge,
         {{{{1, 5, 16, 41, 25, 80}}, {}, Between::Nothing,
           {"Zone 1-1: floor edge removed (drawn 30 sq.m, less than the 70 sq.m by which the project held it narrower "
            "than drawn, which leaves it none): area 10 sq.m, glass 0 sq.m"},
           {"holds none in its place"}},
          {{}, {0}, Between::Nothing, {"Zone 1-1: floor edge given back as the project file holds it: area 10 sq.m"}, {}}}},
        // A side new to a zone while another zone holds the zone's own (taken with its place) is drawn
        // anew without the door that zone holds, and drawn back on its place, the zone takes its own
        // back from that zone, door and all: the user's one door is never held twice.
        {"moves, seed 708: Office-Miami.inp, a facade in three walls (facade 6) since the save", "Office-Miami.inp",
         asShipped,
         {{{{1, 0, 19, 11, 42, 18}, {1, 4, 11, 11, 18, 70}, {1, 1, 43, 11, 50, 70}, {1, 3, 19, 19, 42, 62},
             {1, 5, 24, 1, 47, 44}},
            {}, Between::Nothing, {}, {}},
           {{}, {4}, Between::Nothing,
            {"Zone 1-1: south wall given back from the project file, as now drawn, without its door, which stays "
             "zone 1-4's (now outside, where zone 1-5 stood against it): area 192 sq.ft, glass 61.6 sq.ft, sill "
             "2.5 ft, top 6.7 ft, shading R1. N0. F.4, ground reflectance .2"},
            {}},
           {{}, {2}, Between::Nothing, {}, {}},
           {{}, {0}, Between::Nothing, {}, {}},
           {{}, {1, 3}, Between::Nothing,
            {"Zone 1-1: south door added, taken back from zone 1-4 that held it, with its values: area 60 sq.ft, "
             "glass 42 sq.ft, sill 0 ft, top 7 ft, shading N0. N0. T.5, ground reflectance .2"},
            {}}},
         true, false, variant(Variant::ThreeWalls, 6)},
        // The same saved in SI: the side drawn anew keeps the proportion of the file's walls to their
        // drawing (17.9069 on a piece drawn 17.8) wherever it goes with its place.
        {"moves, seed 708: Office-Miami.inp in SI, a facade in three walls (facade 6) since the save",
         "Office-Miami.inp", asShipped,
         {{{{1, 0, 19, 11, 42, 18}, {1, 4, 11, 11, 18, 70}, {1, 1, 43, 11, 50, 70}, {1, 3, 19, 19, 42, 62},
             {1, 5, 24, 1, 47, 44}},
            {}, Between::Nothing, {}, {}},
           {{}, {4}, Between::Nothing,
            {"Zone 1-1: south wall given back from the project file, as now drawn, without its door, which stays "
             "zone 1-4's (now outside, where zone 1-5 stood against it): area 17.9069 sq.m, glass 5.7462 sq.m, sill "
             ".8 m, top 2 m, shading R1. N0. F.5, ground reflectance .2"},
            {}},
           {{}, {2}, Between::Nothing,
            {"Zone 1-3: south wall added, taken from zone 1-1 that stood there, with its values: area 17.9069 sq.m, "
             "glass 5.7462 sq.m, sill .8 m, top 2 m, shading R1. N0. F.5, ground reflectance .2"},
            {}},
           {{}, {0}, Between::Nothing, {}, {}},
           {{}, {1, 3}, Between::Nothing,
            {"Zone 1-1: south door added, taken back from zone 1-4 that held it, with its values: area 6 sq.m, "
             "glass 4 sq.m, sill 0 m, top 2.1 m, shading N0. N0. T.5, ground reflectance .2"},
            {}}},
         true, true, variant(Variant::ThreeWalls, 6)},
        // The same with the door of each of two walls of the facade saved: the side drawn anew holds
        // both walls, neither door, and the zone given back its place takes both back.
        {"moves, seed 708, doors in two walls saved", "Office-Miami.inp", variant(Variant::DoorsInTwoWalls, 0),
         {{{{1, 0, 19, 11, 42, 18}, {1, 4, 11, 11, 18, 70}, {1, 1, 43, 11, 50, 70}, {1, 3, 19, 19, 42, 62},
             {1, 5, 24, 1, 47, 44}},
            {}, Between::Nothing, {}, {}},
           {{}, {4}, Between::Nothing,
            {"Zone 1-1: south wall given back from the project file, as now drawn, without its doors, which stay "
             "zone 1-4's (now outside, where zone 1-5 stood against it): area 100 sq.ft, glass 30.8 sq.ft, sill "
             "2.5 ft, top 6.7 ft, shading R1. N0. F.4, ground reflectance .2",
             "Zone 1-1: south wall given back from the project file, as now drawn (now outside, where zone 1-5 "
             "stood against it): area 92 sq.ft, glass 25.467 sq.ft, sill 3 ft, top 6.7 ft, shading R1. N0. F.4, "
             "ground reflectance .2"},
            {"south door given back"}},
           {{}, {2}, Between::Nothing, {}, {}},
           {{}, {0}, Between::Nothing, {}, {}},
           {{}, {1, 3}, Between::Nothing,
            {"Zone 1-1: south door added, taken back from zone 1-4 that held it, with its values: area 60 sq.ft, "
             "glass 42 sq.ft, sill 0 ft, top 7 ft, shading N0. N0. T.5, ground reflectance .2",
             "Zone 1-1: south door added, taken back from zone 1-4 that held it, with its values: area 40 sq.ft, "
             "glass 20 sq.ft, sill 0 ft, top 7 ft, shading N0. N0. T.5, ground reflectance .2"},
            {}}}},
        // A zone drawn back on its own place takes back its east wall, which another zone holds, and
        // that zone takes in exchange the wall drawn anew from the file's meanwhile, at the proportion
        // of the file's wall to its drawing (54 on a facade drawn 53.4).
        {"moves, seed 1621: Office-Miami.inp in SI, fins and an overhang of the user's (facade 36)", "Office-Miami.inp",
         variant(Variant::FinsAndOverhang, 36),
         {{{{1, 0, 19, 63, 42, 70}, {1, 2, 43, 11, 50, 70}, {1, 3, 19, 19, 42, 62}, {1, 5, 11, 11, 18, 70},
             {1, 1, 17, 1, 24, 60}},
            {}, Between::Nothing, {}, {}},
           {{}, {2}, Between::Nothing, {}, {}},
           {{}, {3}, Between::Nothing, {}, {}},
           {{}, {4}, Between::Nothing, {}, {}},
           {{}, {0}, Between::Nothing, {}, {}},
           {{}, {1}, Between::Nothing, {}, {}}},
         true, true},
        // The school's floor area, above 10000 sq.ft, is written to hundredths: each of four saves
        // between a zone drawn larger and back rounds it, and it comes back within that rounding.
        {"seed 1958: School-Minneapolis.inp in I-P, as shipped (facade 24)", "School-Minneapolis.inp", asShipped,
         {{{{1, 4, 39, 1, 40, 8}}, {}, Between::Nothing, {}, {}},
          {{{2, 25, 40, 12, 40, 19}}, {}, Between::Save, {}, {}},
          {{}, {0}, Between::Save, {}, {}},
          {{{1, 4, 39, 1, 40, 8}}, {}, Between::SaveAndReopen, {}, {}},
          {{}, {1, 2}, Between::SaveAndReopen, {}, {}}},
         true, true},
    };
    return all;
}

// The office's South Perim 1 with its south door glazed whole, its glass written as the fraction 1.
void southDoorGlazedWhole(ProjectModel& m)
{
    surface(m, 1, 2).glassArea = 1;
}

// West Perim 1's west window set higher (sill 3 ft, top 7 ft) since the project was saved.
void westPerimWindowRaised(ProjectModel& m)
{
    SurfaceRecord& west = surface(m, 4, 1);
    west.sillHeight = 3;
    west.windowHeight = 7;
}

// Zones and sides drawn over, moved or drawn elsewhere and drawn back over several sketches with
// nothing saved between: each comes back as the user made it, whether the project file holds it or
// only the project since it was saved.
const std::vector<Road>& roadsOfSessionsWithNothingSaved()
{
    static const std::vector<Road> all = {
        {"West Perim 1 erased, drawn apart smaller in the next sketch and drawn back in the one after",
         "Office-Miami.inp", asShipped,
         {{{{1, 0, 19, 11, 42, 18}}, {}, Between::Nothing,
           {"Zone 1-4: removed (no longer drawn; if the project is saved before it is drawn again, it comes back as "
            "drawn, with its building type's zone data): floor area 768 sq.ft, people 3.8"},
           {}},
          {{{1, 4, 21, 76, 26, 80}}, {}, Between::Nothing,
           {"Zone 1-4: given back from the project file, as now drawn; what differs from the file follows",
            "Zone 1-4: floor area 768 -> 120 sq.ft, people 3.8 -> .5938"},
           {"added as drawn, with its building type"}},
          {{}, {1, 0}, Between::Nothing, {"Zone 1-4: floor area 120 -> 768 sq.ft, people .5938 -> 3.8"}, {}}}},
        {"the same with the project saved after it was erased: as the step said, it comes back with its building "
         "type's data",
         "Office-Miami.inp", asShipped,
         {{{{1, 0, 19, 11, 42, 18}}, {}, Between::SaveAndReopen, {}, {}},
          {{{1, 4, 21, 76, 26, 80}}, {}, Between::Nothing, {"Zone 1-4: added as drawn, with its building type's zone data"},
           {"given back"}}},
         false},
        {"the same in SI, nothing saved", "Office-Miami.inp", asShipped,
         {{{{1, 0, 19, 11, 42, 18}}, {}, Between::Nothing, {}, {}},
          {{{1, 4, 21, 76, 26, 80}}, {}, Between::Nothing, {}, {"added as drawn, with its building type"}},
          {{}, {1, 0}, Between::Nothing, {}, {}}},
         true, true},
        {"the same with West Perim 1's west window raised since the project was saved", "Office-Miami.inp", asShipped,
         {{{{1, 0, 19, 11, 42, 18}}, {}, Between::Nothing, {}, {}},
          {{{1, 4, 21, 76, 26, 80}}, {}, Between::Nothing,
           {"Zone 1-4: given back from before an earlier sketch removed it, as now drawn; what differs follows",
            "Zone 1-4: west wall shading N0. N0. T.5 -> R1. L1. F.9, glass 173 -> 43.25 sq.ft, area 576 -> 144 sq.ft"},
           {"added as drawn, with its building type"}},
          {{}, {1, 0}, Between::Nothing,
           {"Zone 1-4: west wall shading R1. L1. F.9 -> N0. N0. T.5, glass 43.25 -> 173 sq.ft, area 144 -> 576 sq.ft"}, {}}},
         true, false, westPerimWindowRaised},
        {"the south classrooms drawn over as zone 6, drawn apart as zone 1 in the next sketch and drawn back",
         "School-Minneapolis.inp", asShipped,
         {{{{1, 6, 16, 21, 25, 80}}, {}, Between::Nothing, {}, {}},
          {{{1, 1, 16, 81, 19, 84}}, {}, Between::Nothing,
           {"Zone 1-1: west wall stays removed (now inside, against zone 1-6; if the project is saved before it is drawn "
            "again, it comes back as drawn)"},
           {"added as drawn, with its building type"}},
          {{}, {1, 0}, Between::Nothing, {}, {"west wall added"}}}},
        {"the same in two sketches", "School-Minneapolis.inp", asShipped,
         {{{{1, 6, 16, 21, 25, 80}, {1, 1, 16, 81, 19, 84}}, {}, Between::Nothing, {}, {}},
          {{}, {1, 0}, Between::Nothing, {}, {"west wall added"}}}},
        {"the same in two sketches in I-P", "School-Minneapolis.inp", asShipped,
         {{{{1, 6, 16, 21, 25, 80}, {1, 1, 16, 81, 19, 84}}, {}, Between::Nothing, {}, {}},
          {{}, {1, 0}, Between::Nothing, {}, {"west wall added"}}},
         true, true},
        {"the same in two sketches, opened again between: saved so, the west wall comes back as drawn, as the first "
         "step said",
         "School-Minneapolis.inp", asShipped,
         {{{{1, 6, 16, 21, 25, 80}, {1, 1, 16, 81, 19, 84}}, {}, Between::SaveAndReopen, {}, {}},
          {{}, {1, 0}, Between::Nothing, {"Zone 1-1: west wall added, taken from zone 1-6 that stood there, with its "
                                          "values: area 35 sq.m, glass 3.5 sq.m, sill .75 m, top 2.25 m, shading N0. "
                                          "N0. T.5, ground reflectance 0"},
           {}}},
         false},
        {"the same in two sketches, every wall of the south classrooms with a window of its own since the project was "
         "saved",
         "School-Minneapolis.inp", asShipped,
         {{{{1, 6, 16, 21, 25, 80}, {1, 1, 16, 81, 19, 84}}, {}, Between::Nothing, {}, {}},
          {{}, {1, 0}, Between::Nothing, {}, {"west wall added"}}},
         true, false, variant(Variant::SillAndTop, 0)},
        {"the library and admin swapped with the building turned, swapped and turned back", "School-Minneapolis.inp",
         asShipped,
         {{{{1, 3, 26, 41, 35, 80}, {1, 4, 26, 21, 35, 40}}, {}, Between::Nothing, {}, {}, 270.0f},
          {{}, {0, 1}, Between::Nothing,
           {"Zone 1-3: roof area 400 -> 200 sq.m (taken from zone 1-4 that stood there; as the project file holds it)"},
           {},
           0.0f}}},
        {"the office's ceiling drawn below its south door's top and raised again", "Office-Miami.inp", asShipped,
         {{{}, {}, Between::Nothing, {"Zone 1-1: south door top 7 -> 6 ft (did not fit the resized wall)"}, {},
           std::nullopt, std::pair<int, float>(1, 6.0f)},
          {{}, {}, Between::Nothing, {"Zone 1-1: south door top 6 -> 7 ft (as the project file holds it)"}, {},
           std::nullopt, std::pair<int, float>(1, 12.0f)}}},
        {"the office turned in project information, a zone drawn: the walls turn with it", "Office-Miami.inp",
         asShipped,
         {{{{1, 7, 11, 73, 18, 80}}, {}, Between::Nothing,
           {"The building turned from 0 to 90 degrees: every wall and door turned with it."}, {"Building: rotation"},
           {}, {}, 90.0f},
          {{}, {0}, Between::Nothing, {"The building turned from 90 to 0 degrees: every wall and door turned with it."},
           {"Building: rotation"}, {}, {}, 0.0f}}},
        {"the office turned in project information and back in the sketch", "Office-Miami.inp", asShipped,
         {{{{1, 7, 11, 73, 18, 80}}, {}, Between::Nothing, {"Building: rotation 90 -> 0"}, {"turned from"}, 0.0f, {},
           90.0f},
          {{}, {0}, Between::Nothing, {}, {"turned from", "Building: rotation"}}}},
        {"the school turned in project information while its zones await their step, swapped and swapped back",
         "School-Minneapolis.inp", asShipped,
         {beforeTheZones({{{1, 4, 26, 21, 35, 40}, {1, 3, 26, 41, 35, 80}}, {}, Between::Nothing, {}, {}, {}, {}, 180.0f}),
          {{{1, 3, 26, 21, 35, 40}, {1, 4, 26, 41, 35, 80}}, {}, Between::Nothing, {}, {}, {}, {}, 0.0f}}},
        // A wall drawn in parts whose first part holds the window the drawing gives it, turned onto a
        // facade whose window rises higher: its window is still the drawing's, and turned back, the
        // drawing's again.
        {"sessions, seed 1014: School-Minneapolis.inp in I-P, a facade in three walls (facade 35) since the save",
         "School-Minneapolis.inp", asShipped,
         {{{{1, 6, 26, 41, 35, 80}}, {}, Between::Nothing, {}, {}, {}, {}, 90.0f},
          {{}, {}, Between::Nothing, {}, {}, 0.0f},
          {{}, {0}, Between::Save, {}, {}}},
         true, true, variant(Variant::ThreeWalls, 35)},
        {"South Perim 1 of two walls and two doors erased: its floor area, people and doors are told", "Office-Miami.inp",
         southPerimInTwoWalls(true),
         {{{officeSouthPerim(0)}, {}, Between::Nothing,
           {"Zone 1-1: removed (no longer drawn; if the project is saved before it is drawn again, it comes back as "
            "drawn, with its building type's zone data): floor area 1920 sq.ft, people 9.6, south door 60 sq.ft with "
            "glass 42 sq.ft, south door 30 sq.ft with glass 15 sq.ft"},
           {}},
          {{}, {0}, Between::Nothing, {"Zone 1-1: given back as the project file holds it"}, {}}}},
        {"East and West Perim 1 erased, drawn on each other's places in the next sketch and back in the one after: "
         "each takes back its own outer wall",
         "Office-Miami.inp", asShipped,
         {{{officeEastPerim(0), officeWestPerim(0)}, {}, Between::Nothing, {}, {}},
          {{officeWestPerim(2), officeEastPerim(4)}, {}, Between::Nothing, {}, {}},
          {{officeEastPerim(2), officeWestPerim(4)}, {}, Between::Nothing, {}, {"taken from zone"}}}},
        {"the same in SI", "Office-Miami.inp", asShipped,
         {{{officeEastPerim(0), officeWestPerim(0)}, {}, Between::Nothing, {}, {}},
          {{officeWestPerim(2), officeEastPerim(4)}, {}, Between::Nothing, {}, {}},
          {{officeEastPerim(2), officeWestPerim(4)}, {}, Between::Nothing, {}, {}}},
         true, true},
        {"South Perim 1 of two walls and two doors and North Perim 1 erased, drawn on each other's places and back: "
         "each takes back its own walls and doors",
         "Office-Miami.inp", southPerimInTwoWalls(true),
         {{{officeSouthPerim(0), officeNorthPerim(0)}, {}, Between::Nothing, {}, {}},
          {{officeNorthPerim(1), officeSouthPerim(3)}, {}, Between::Nothing, {}, {}},
          {{officeSouthPerim(1), officeNorthPerim(3)}, {}, Between::Nothing, {}, {"taken from zone"}}}},
        {"the same with the building turned in project information between", "Office-Miami.inp",
         southPerimInTwoWalls(true),
         {{{officeSouthPerim(0), officeNorthPerim(0)}, {}, Between::Nothing, {}, {}},
          {{officeNorthPerim(1), officeSouthPerim(3)}, {}, Between::Nothing, {}, {}, {}, {}, 90.0f},
          {{officeSouthPerim(1), officeNorthPerim(3)}, {}, Between::Nothing, {}, {}, {}, {}, 0.0f}}},
        {"the school's library and admin erased, drawn on each other's places and back", "School-Minneapolis.inp",
         asShipped,
         {{{{1, 0, 26, 21, 35, 40}, {1, 0, 26, 41, 35, 80}}, {}, Between::Nothing, {}, {}},
          {{{1, 4, 26, 21, 35, 40}, {1, 3, 26, 41, 35, 80}}, {}, Between::Nothing, {}, {}},
          {{{1, 3, 26, 21, 35, 40}, {1, 4, 26, 41, 35, 80}}, {}, Between::Nothing, {}, {}}}},
        {"swaps, seed 31: School-Minneapolis.inp, a sill and top of the user's on every wall (facade 38), erased and "
         "drawn in one sketch",
         "School-Minneapolis.inp", variant(Variant::SillAndTop, 38),
         {{{{1, 0, 36, 21, 45, 80}, {1, 0, 16, 21, 25, 80}, {1, 2, 16, 21, 25, 80}, {1, 1, 36, 21, 45, 80}},
           {}, Between::Nothing, {}, {}},
          {{}, {2, 3}, Between::Nothing, {}, {}},
          {{},
           {0, 1},
           Between::Nothing,
           {"Zone 1-1: east wall sill 1.2 -> .9 m (taken from zone 1-2 that stood there; as the project file holds "
            "it)",
            "Zone 1-1: south wall added, taken from zone 1-2 that stood there, with its values: area 210 sq.m, glass "
            "84 sq.m, sill .9 m, top 2.4 m, shading N0. N0. T.5, ground reflectance .2"},
           {}}}},
        {"the school's classrooms swapped in one sketch, removed with the building typed turned and given back "
         "with it typed back",
         "School-Minneapolis.inp", variant(Variant::SillAndTop, 38),
         {{{{1, 0, 36, 21, 45, 80}, {1, 0, 16, 21, 25, 80}, {1, 2, 16, 21, 25, 80}, {1, 1, 36, 21, 45, 80}},
           {}, Between::Nothing, {}, {}},
          {{}, {2, 3}, Between::Nothing, {}, {}, {}, {}, 90.0f},
          {{}, {0, 1}, Between::Nothing, {}, {}, {}, {}, 0.0f}}},
        {"the school's classrooms swapped in one sketch, removed one at a time with the building typed turned "
         "between and given back with it typed back",
         "School-Minneapolis.inp", variant(Variant::SillAndTop, 38),
         {{{{1, 0, 36, 21, 45, 80}, {1, 0, 16, 21, 25, 80}, {1, 2, 16, 21, 25, 80}, {1, 1, 36, 21, 45, 80}},
           {}, Between::Nothing, {}, {}},
          {{}, {3}, Between::Nothing, {}, {}},
          {{}, {2}, Between::Nothing, {}, {}, {}, {}, 90.0f},
          {{},
           {0, 1},
           Between::Nothing,
           {"Zone 1-1: east wall sill 1.2 -> .9 m (taken from zone 1-2 that stood there; as the project file holds "
            "it)"},
           {},
           {},
           {},
           0.0f}}},
        {"swaps, seed 72: Office-Miami.inp, doors in two walls of a facade (facade 16) since the save, erased and "
         "drawn in one sketch",
         "Office-Miami.inp", asShipped,
         {{{{1, 0, 43, 11, 50, 70}, {1, 0, 19, 11, 42, 18}, {1, 3, 19, 11, 42, 18}, {1, 4, 43, 11, 50, 70}},
           {}, Between::Nothing, {}, {}},
          {{}, {2, 3}, Between::Nothing, {}, {}},
          {{},
           {0, 1},
           Between::SaveAndReopen,
           {"Zone 1-3: north door added, taken from zone 1-4 that stood there, with its values: area 21 sq.ft, glass 0 "
            "sq.ft, sill 0 ft, top 0 ft, shading N0. N0. N0., ground reflectance .2"},
           {}}},
         true, false, variant(Variant::DoorsInTwoWalls, 16)},
        {"swaps, seed 51: Office-Miami.inp in SI, two doors on a facade (facade 6) since the save", "Office-Miami.inp",
         asShipped,
         {{{{1, 0, 19, 63, 42, 70}, {1, 0, 43, 11, 50, 70}}, {}, Between::Nothing, {}, {}},
          {{{1, 2, 43, 11, 50, 70}, {1, 3, 19, 63, 42, 70}}, {}, Between::Nothing, {}, {}},
          {{},
           {3, 2, 1, 0},
           Between::SaveAndReopen,
           {"Zone 1-3: north wall given back as the project file holds it: area 132 sq.m, glass 47 sq.m, sill .8 m, "
            "top 2 m, shading N0. N0. N0., ground reflectance .2"},
           {}}},
         true, true, variant(Variant::TwoDoors, 6)},
        {"swaps, seed 2196: Office-Miami.inp in SI, a facade in three walls (facade 12) since the save",
         "Office-Miami.inp", asShipped,
         {{{{2, 0, 19, 11, 42, 18}, {2, 0, 43, 11, 50, 70}, {2, 0, 11, 11, 18, 70}}, {}, Between::Nothing, {}, {}},
          {{{2, 4, 43, 11, 50, 70}, {2, 3, 11, 11, 18, 70}, {2, 1, 19, 11, 42, 18}},
           {}, Between::Nothing, {}, {}, {}, {}, 180.0f},
          {{}, {5, 4, 3, 2, 1, 0}, Between::SaveAndReopen, {}, {}, {}, {}, 0.0f}},
         true, true, variant(Variant::ThreeWalls, 12)},
        {"a door glazed whole, its zone drawn 20 ft longer and back", "Office-Miami.inp", southDoorGlazedWhole,
         {{{{1, 1, 11, 71, 18, 80}}, {}, Between::Nothing,
           {"Zone 1-1: south door glass 60 -> 70 sq.ft, area 60 -> 70 sq.ft"}, {}},
          {{}, {0}, Between::Nothing, {}, {}}}},
        {"a door glazed whole, its zone drawn 20 ft longer and back, saved between", "Office-Miami.inp",
         southDoorGlazedWhole,
         {{{{1, 1, 11, 71, 18, 80}}, {}, Between::Save, {}, {}}, {{}, {0}, Between::Save, {}, {}}}},
        // Zones moved onto one another's places in one sketch and given back over two: the zone given
        // back on its own place takes back its own walls and roof from the zone that held them, and
        // that zone its door, where each had taken the other's and kept it.
        {"the school's north classrooms and admin drawn on each other's places in one sketch, given back over two",
         "School-Minneapolis.inp", asShipped,
         {{{{1, 2, 26, 41, 35, 80}, {1, 4, 36, 21, 45, 80}}, {}, Between::Nothing, {}, {}},
          {{}, {0}, Between::Nothing, {}, {}},
          {{},
           {1},
           Between::Nothing,
           {"Zone 1-2: north wall added, taken back from zone 1-4 that held it, with its values: area 210 sq.m, glass "
            "73.5 sq.m, sill .9 m, top 2.4 m, shading N0. N0. N0., ground reflectance .2",
            "Zone 1-2: east door removed with its wall (now zone 1-4's, which stands where it stood): area 4.2 sq.m, "
            "glass 0 sq.m",
            "Zone 1-4: east door added, taken from zone 1-2 that stood there, with its values: area 4.2 sq.m, glass 0 "
            "sq.m, sill 0 m, top 0 m, shading N0. N0. N0., ground reflectance .2"},
           {}}}},
        {"the same with the admin's east facade in two walls with a door in each", "School-Minneapolis.inp",
         variant(Variant::DoorsInTwoWalls, 0),
         {{{{1, 2, 26, 41, 35, 80}, {1, 4, 36, 21, 45, 80}}, {}, Between::Nothing, {}, {}},
          {{}, {0}, Between::Nothing, {}, {}},
          {{}, {1}, Between::Nothing, {}, {}}}},
        {"the same in I-P", "School-Minneapolis.inp", asShipped,
         {{{{1, 2, 26, 41, 35, 80}, {1, 4, 36, 21, 45, 80}}, {}, Between::Nothing, {}, {}},
          {{}, {0}, Between::Nothing, {}, {}},
          {{}, {1}, Between::Nothing, {}, {}}},
         true, true},
        {"the office's South and West Perim 2 drawn on each other's places in one sketch, given back over two",
         "Office-Miami.inp", asShipped,
         {{{{2, 1, 19, 11, 42, 18}, {2, 4, 11, 11, 18, 70}}, {}, Between::Nothing, {}, {}},
          {{}, {1}, Between::Nothing, {}, {}},
          {{},
           {0},
           Between::Nothing,
           {"Zone 2-4: west wall glass 58 -> 173 sq.ft, area 192 -> 576 sq.ft (taken from zone 2-1 that takes its own "
            "back; as the project file holds it)"},
           {}}}},
        {"the same in SI, the user's facades made since the save", "Office-Miami.inp", asShipped,
         {{{{2, 1, 19, 11, 42, 18}, {2, 4, 11, 11, 18, 70}}, {}, Between::Nothing, {}, {}},
          {{}, {1}, Between::Nothing, {}, {}},
          {{}, {0}, Between::Nothing, {}, {}}},
         true, true, variant(Variant::FinsAndOverhang, 3)},
        {"the same in SI", "Office-Miami.inp", asShipped,
         {{{{2, 1, 19, 11, 42, 18}, {2, 4, 11, 11, 18, 70}}, {}, Between::Nothing, {}, {}},
          {{}, {1}, Between::Nothing, {}, {}},
          {{}, {0}, Between::Nothing, {}, {}}},
         true, true},
        {"the school's north classrooms and admin in I-P, the facade with a door in two walls with a door in each",
         "School-Minneapolis.inp", variant(Variant::DoorsInTwoWalls, 0),
         {{{{1, 2, 26, 41, 35, 80}, {1, 4, 36, 21, 45, 80}}, {}, Between::Nothing, {}, {}},
          {{}, {0}, Between::Nothing, {}, {}},
          {{}, {1}, Between::Nothing, {}, {}}},
         true, true},
        {"the same, the two walls and doors made since the save", "School-Minneapolis.inp", asShipped,
         {{{{1, 2, 26, 41, 35, 80}, {1, 4, 36, 21, 45, 80}}, {}, Between::Nothing, {}, {}},
          {{}, {0}, Between::Nothing, {}, {}},
          {{}, {1}, Between::Nothing, {}, {}}},
         true, false, variant(Variant::DoorsInTwoWalls, 0)},
        {"the same edge drawn just as much shorter as the project holds it narrower (zone 5 against the east wall): "
         "the step does not call a number less than itself",
         "School-Minneapolis.inp", southClassroomsWithANarrowFloorEdge,
         {{{{1, 5, 16, 81, 25, 84}}, {}, Between::Nothing,
           {"Zone 1-1: floor edge removed (drawn 70 sq.m, as much as the 70 sq.m by which the project held it "
            "narrower than drawn, which leaves it none): area 10 sq.m, glass 0 sq.m"},
           {"less than"}},
          {{}, {0}, Between::Nothing, {"Zone 1-1: floor edge given back as the project file holds it: area 10 sq.m"}, {}}}},
        {"the school's library and admin swapped and swapped back, the admin's east door typed in by its wall ID with "
         "its other cells left empty: the door's lines name only the values it holds",
         "School-Minneapolis.inp", adminDoorTypedByItsWallId,
         {{{{1, 4, 26, 21, 35, 40}, {1, 3, 26, 41, 35, 80}}, {}, Between::Nothing,
           {"Zone 1-4: east door removed with its wall (now zone 1-3's, which stands where it stood): area 4.2 sq.m"},
           {"glass  ", "sill  ", "top  ", "shading ,", "reflectance \r"}},
          {{{1, 3, 26, 21, 35, 40}, {1, 4, 26, 41, 35, 80}}, {}, Between::Save,
           {"Zone 1-4: east door added, taken from zone 1-3 that stood there, with its values: area 4.2 sq.m"},
           {"glass  ", "sill  ", "top  ", "shading ,"}}}},
    };
    return all;
}

class ResketchRoads : public test::InvariantRoad {
protected:
    // The road's sessions, each checked (resketch_invariants.h), with the lines its message must and
    // must not hold.
    void take(const Road& road)
    {
        start(road.sample, road.edit, road.otherUnits, road.unsaved);
        for (std::size_t s = 0; s < road.sessions.size(); ++s) {
            const Session& session = road.sessions[s];
            ASSERT_TRUE(this->session(session)) << "session " << s + 1;
            const std::vector<std::string> lines = splitLines(lastMessage());
            for (const std::string& line : session.told)
                EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end())
                    << "session " << s + 1 << " does not tell: " << line << "\n" << told();
            for (const std::string& text : session.untold)
                EXPECT_EQ(lastMessage().find(text), std::string::npos)
                    << "session " << s + 1 << " tells " << text << "\n" << told();
        }
    }
    // Each road, and the project at its end as it started where the road says so.
    void takeEvery(const std::vector<Road>& all)
    {
        for (const Road& road : all) {
            SCOPED_TRACE(road.what);
            take(road);
            if (road.toTheByte) {
                EXPECT_EQ(bodyAsCompared(projectFileBody(*model)), bodyAsCompared(startBody())) << told();
            }
        }
    }
};

TEST_F(ResketchRoads, EveryRoadOfTheFaultsFoundHoldsTheContract)
{
    takeEvery(roads());
}

// The school with a small east window of its own (.7 sq.m, a tenth of its 7 sq.m wall) last among
// its east windows, saved and opened again: the east window ratio stays a tenth (the window is an
// area, not 70 % of its wall), so a zone drawn then takes a tenth of its east wall in glass.
TEST_F(ResketchRoads, ASmallSiWindowKeepsItsFacadesWindowRatioThroughAReopening)
{
    start("School-Minneapolis.inp", gymnasiumWithASmallEastWindow);
    EXPECT_EQ(model->zoning.windowPercentByFacade[Facade::East], 10);
    ASSERT_TRUE(session({{{2, 15, 50, 65, 52, 70}}, {}, Between::Save}));
    int east = 0;
    for (int z = 1; z <= model->zoning.zoneCount; ++z) {
        if (model->zoning.zones[static_cast<std::size_t>(z)].number != "2-15")
            continue;
        for (int s = 1; s <= model->zoning.zones[static_cast<std::size_t>(z)].surfaceCount; ++s) {
            const SurfaceRecord& wall = surface(*model, z, s);
            if (wall.orientation == 90 && wall.exposure == 2) {
                EXPECT_FLOAT_EQ(wall.glassArea, RoundTo(wall.area * 0.1, 1)) << told();
                ++east;
            }
        }
    }
    EXPECT_EQ(east, 1) << told();
}

// A sample saved in the other units holds its grid size and ceiling heights rounded to the decimals
// of those units (the office's 2 ft as .6 m, the school's 1 m as 3.3 ft) and its zones' floor areas,
// its levels' areas and the building's converted on their own. A drawing and its reverse over two
// sketches give it back byte for byte (its sketch's header lines in their layout among it); with the
// project saved between, within the rounding of the numbers written. A zone whose cells never
// changed keeps its floor area, and the building's and a level's floor area keep theirs in proportion
// to what the drawing gives.
TEST_F(ResketchRoads, AProjectSavedInTheOtherUnitsComesBackAfterADrawingAndItsReverse)
{
    const struct {
        const char* what;
        const char* sample;
        std::vector<std::vector<Rectangle>> sessions;
        std::vector<std::string> told;  // lines of the first session's message
        std::function<void(ProjectModel&)> edit = asShipped;  // made once it is opened in those units
    } roads[] = {
        {"the office in SI, a small zone drawn apart from the building and erased", "Office-Miami.inp",
         {{{1, 6, 11, 76, 13, 78}}, {{1, 0, 11, 76, 13, 78}}},
         {"Zone 1-6: added as drawn, with its building type's zone data", "Building: floor area 1784 -> 1787.2 sq.m"}},
        {"the office in SI, its building floor area typed apart from its zones', a small zone drawn apart "
         "from the building and erased: the building keeps the distance the user gave it",
         "Office-Miami.inp",
         {{{1, 6, 11, 76, 13, 78}}, {{1, 0, 11, 76, 13, 78}}},
         {"Building: floor area 2000 -> 2003.2 sq.m"},
         [](ProjectModel& m) { m.identity.projectInfo[ProjectInfoField::FloorArea] = "2000"; }},
        {"the office in SI, South Perim 1 drawn a row longer and cut back", "Office-Miami.inp",
         {{{1, 1, 10, 11, 10, 70}}, {{1, 0, 10, 11, 10, 70}}},
         {"Zone 1-1: floor area 178 -> 200.25 sq.m, people 9.6 -> 10.8"}},
        {"the school in I-P, its north classrooms and library swapped and swapped back", "School-Minneapolis.inp",
         {{{1, 3, 36, 21, 45, 80}, {1, 2, 26, 21, 35, 40}}, {{1, 2, 36, 21, 45, 80}, {1, 3, 26, 21, 35, 40}}},
         {"Zone 1-2: floor area 6458.3 -> 2152.767 sq.ft, people 226 -> 75.3334"}},
        {"the school in I-P, its library and admin swapped and swapped back, the admin's east door typed in by its "
         "wall ID with its other cells left empty",
         "School-Minneapolis.inp",
         {{{1, 4, 26, 21, 35, 40}, {1, 3, 26, 41, 35, 80}}, {{1, 3, 26, 21, 35, 40}, {1, 4, 26, 41, 35, 80}}},
         {},
         adminDoorTypedByItsWallId},
    };
    // One sketch session: the rectangles drawn (zone 0 erases) as the sketch opens, "<< Back", the zone
    // step; its message.
    const auto session = [this](const std::vector<Rectangle>& drawn) {
        OpenedSketch opened = BuildingSketch::open(*model);
        EXPECT_FALSE(opened.failed);
        BuildingSketch& sketch = opened.sketch;
        const SketchAsOpened asOpened = sketchAsOpened(*model, sketch);
        for (const Rectangle& r : drawn)
            sketch.fillCells(r.row1, r.column1, r.row2, r.column2, r.zone);
        const FinishOutcome outcome = FinishSketch(*model, sketch, &asOpened);
        EXPECT_EQ(outcome.result, FinishOutcome::Result::Converted);
        zoneStep();
        return outcome.replaced ? outcome.replaced->text : std::string();
    };
    for (const auto& road : roads)
        for (const Between between : {Between::Nothing, Between::Save, Between::SaveAndReopen}) {
            SCOPED_TRACE(std::string(road.what) + (between == Between::Nothing ? "" : ", saved between"));
            openSample(road.sample);
            SaveProjectAs(*model, app.file("units.inp"),
                          model->identity.unitSystem == UnitSystem::SI ? UnitSystem::IP : UnitSystem::SI);
            open(app.file("units.inp"), ProjectSource::File);
            road.edit(*model);
            const std::string start = projectFileBody(*model);
            const std::string first = session(road.sessions[0]);
            const std::vector<std::string> lines = splitLines(first);
            for (const std::string& line : road.told)
                EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line << "\n" << first;
            this->between(between, "between.inp");
            const std::string back = session(road.sessions[1]);
            for (const std::string& fault : test::untrueWords(first + "\n" + back))
                ADD_FAILURE() << fault;
            if (between == Between::Nothing) {
                EXPECT_EQ(projectFileBody(*model), start) << first << "\n" << back;
            } else {
                for (const std::string& fault : test::beyondRounding(projectFileBody(*model), start))
                    ADD_FAILURE() << fault << "\n" << first << "\n" << back;
            }
        }
}

TEST_F(ResketchRoads, EveryRoadOfSessionsWithNothingSavedHoldsTheContract)
{
    takeEvery(roadsOfSessionsWithNothingSaved());
}

TEST_F(ResketchRoads, EveryRoadOfASeedThatOnceFailedHoldsTheContract)
{
    for (const Road& road : roadsOfSeeds()) {
        SCOPED_TRACE(road.what);
        take(road);
    }
}

}  // namespace
}  // namespace haldrix
