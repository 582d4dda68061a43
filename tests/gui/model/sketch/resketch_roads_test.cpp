// The roads on which the re-sketch once broke its contract (resketch_merge.h), each a row: a sample,
// the user's own facades where the road had them, sketch sessions drawing rectangles and giving them
// back with saves and reopenings between, and the zone step after each. Every session is checked as
// the generated roads are (resketch_invariants.h): its message names exactly what changed, no wall is
// larger than its side, the glass and doors follow the facade's length, the user's walls and doors
// stay while their facade stands, and every reverse gives the project back. A row also names lines
// its sessions' messages must hold, and whether the project comes back to the byte.
#include "gui/model/sketch/resketch_invariants.h"

#include "model/files/project_file_writer.h"
#include "model/text/rounding.h"
#include "model/text/text_layer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace haldrix {
namespace {

using test::Between;
using test::Rectangle;

struct Session {
    std::vector<Rectangle> drawn;
    std::vector<int> givenBack;
    Between after = Between::Save;
    std::vector<std::string> told;    // lines its message holds
    std::vector<std::string> untold;  // texts its message does not hold
};

struct Road {
    const char* what;
    const char* sample;
    std::function<void(ProjectModel&)> edit;
    std::vector<Session> sessions;
    // The project comes back to the byte: the road's numbers follow the lengths exactly, and no wall
    // was covered whole with the project saved.
    bool toTheByte = true;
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

// Zones 6 and 7 of the office, 16 ft by 8 ft, against South Perim 1's south wall 40 ft from its
// west end and beside it.
constexpr Rectangle officeZone6{1, 6, 7, 31, 10, 38};
constexpr Rectangle officeZone7{1, 7, 7, 39, 10, 46};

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
         {{{{1, 4, 16, 84, 44, 86}}, {}, Between::Nothing, {"Zone 1-4: east door area 4.2 -> 16.38 sq.m"}, {"given back"}},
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
        {"South Perim 1 drawn longer twice, saved each time, and given back in one sketch", "Office-Miami.inp", asShipped,
         {{{{1, 1, 11, 71, 14, 80}}, {}, Between::Save, {}, {}},
          {{{1, 1, 11, 81, 14, 85}}, {}, Between::Save, {}, {}},
          {{}, {0, 1}, Between::Save, {}, {}}}},
    };
    return all;
}

class ResketchRoads : public test::InvariantRoad {};

TEST_F(ResketchRoads, EveryRoadHoldsTheContract)
{
    for (const Road& road : roads()) {
        SCOPED_TRACE(road.what);
        start(road.sample, road.edit);
        const std::string started = projectFileBody(*model);
        for (std::size_t s = 0; s < road.sessions.size(); ++s) {
            const Session& session = road.sessions[s];
            ASSERT_TRUE(this->session(session.drawn, session.givenBack, session.after)) << "session " << s + 1;
            const std::vector<std::string> lines = splitLines(lastMessage());
            for (const std::string& line : session.told)
                EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end())
                    << "session " << s + 1 << " does not tell: " << line << "\n" << told();
            for (const std::string& text : session.untold)
                EXPECT_EQ(lastMessage().find(text), std::string::npos)
                    << "session " << s + 1 << " tells " << text << "\n" << told();
        }
        if (road.toTheByte) {
            EXPECT_EQ(projectFileBody(*model), started) << told();
        }
    }
}

}  // namespace
}  // namespace haldrix
