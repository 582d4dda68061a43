// The reading of the message after Finished Sketch that the re-sketch's tests hold against what
// changed (resketch_road.h): a surface added or removed must hold the values the message tells of it
// (a piece drawn apart with its fins, a wall given back with its shading and ground reflectance, a
// door with its glass), and a wall, door or roof that goes is told with its area and glass.
#include "gui/model/sketch/resketch_road.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace haldrix {
namespace {

using test::NamedSurface;
using test::ProjectState;

NamedSurface surface(const std::string& name, const std::string& area, const std::string& glass,
                     const std::string& shading)
{
    //                    type  area  orient. exp.  shading window glass  slope season blind trans. sill  top   ground
    NamedSurface s{name, {"6", area, "180", "2", shading, "1", glass, "90", "0", "0", "0", "2.5", "6.7", ".2"}};
    if (name.ends_with(" door"))
        s.values[0] = "11";
    return s;
}

ProjectState zoneWith(const std::vector<NamedSurface>& surfaces)
{
    ProjectState state;
    state.floorArea = "19200";
    state.zones["1-1"] = {"South Perim 1", "1920", "9.6", surfaces};
    return state;
}

TEST(ResketchMessageReading, AnAddedOrRemovedSurfaceHoldsWhatTheMessageTellsOfIt)
{
    const NamedSurface wall = surface("south wall", "662.4", "222", "N0. N0. T.5");
    const NamedSurface door = surface("south door", "60", "42", "N0. N0. N0.");
    const NamedSurface apart = surface("south wall", "144", "39.933", "R1. N0. T.5");
    const std::string heading = "The new sketch replaced these values of the zones:\n";
    struct Case {
        const char* what;
        ProjectState before, after;
        std::string message;
        std::vector<std::string> faults;  // a text each fault found holds, in order
    };
    const std::vector<Case> cases = {
        {"a piece drawn apart told with its values", zoneWith({wall}), zoneWith({wall, apart}),
         "Zone 1-1: south wall added, drawn apart from the south wall, with its values: area 144 sq.ft, glass "
         "39.933 sq.ft, sill 2.5 ft, top 6.7 ft, shading R1. N0. T.5, ground reflectance .2",
         {}},
        {"a piece drawn apart told with fins it does not hold", zoneWith({wall}), zoneWith({wall, apart}),
         "Zone 1-1: south wall added, drawn apart from the south wall, with its values: area 144 sq.ft, glass "
         "39.933 sq.ft, sill 2.5 ft, top 6.7 ft, shading N0. L1. T.5, ground reflectance .2",
         {"no new surface holds that", "surface new untold"}},
        {"a wall given back told with a ground reflectance it does not hold", zoneWith({wall}), zoneWith({wall, apart}),
         "Zone 1-1: south wall added as drawn (now outside, where zone 1-6 stood against it): area 144 sq.ft, glass "
         "39.933 sq.ft, sill 2.5 ft, top 6.7 ft, shading R1. N0. T.5, ground reflectance 0",
         {"no new surface holds that", "surface new untold"}},
        {"a door that goes told with its glass", zoneWith({wall, door}), zoneWith({wall}),
         "Zone 1-1: south door removed (no wall larger than it faces that way): area 60 sq.ft, glass 42 sq.ft", {}},
        {"a door that goes told without its glass", zoneWith({wall, door}), zoneWith({wall}),
         "Zone 1-1: south door removed (no wall larger than it faces that way): area 60 sq.ft", {"without its glass"}},
        {"a door that goes with its wall told with glass it did not hold", zoneWith({wall, door}), zoneWith({wall}),
         "Zone 1-1: south door removed with its wall (now inside, against zone 1-6): area 60 sq.ft, glass 40 sq.ft",
         {"no such surface stood", "changed or went untold"}},
        {"a wall that goes told with a door the zone did not hold", zoneWith({wall, door, apart}), zoneWith({wall, door}),
         "Zone 1-1: south wall removed (now inside, against zone 1-6): area 144 sq.ft, glass 39.933 sq.ft, fins R1. "
         "N0., door 30 sq.ft with glass 15 sq.ft",
         {"held no such south door"}},
        {"a wall that goes told with fins it did not hold", zoneWith({wall, apart}), zoneWith({wall}),
         "Zone 1-1: south wall removed (now inside, against zone 1-6): area 144 sq.ft, glass 39.933 sq.ft, fins N0. "
         "L1.",
         {"no such surface stood", "changed or went untold"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::string> faults = test::unexplained(c.before, c.after, heading + c.message);
        EXPECT_EQ(faults.size(), c.faults.size()) << (faults.empty() ? "" : faults[0]);
        for (std::size_t f = 0; f < std::min(faults.size(), c.faults.size()); ++f)
            EXPECT_NE(faults[f].find(c.faults[f]), std::string::npos) << faults[f];
    }
}

// Two saved projects compared within the rounding of the numbers written: a number after its key or
// after a sketch header's label may differ by that rounding, nothing else.
TEST(ResketchMessageReading, SavedProjectsDifferBeyondRoundingOnlyWhereANumberMovedFurther)
{
    const std::string start = "Flr. Area  6458.3\r\nWin. Area  791.1 \r\nFloor Area  : 19375 \r\n"
                              "ZoneName[1 ]:Gymnasium             90\r\n";
    const auto with = [&](const std::string& from, const std::string& to) {
        std::string text = start;
        return text.replace(text.find(from), from.size(), to);
    };
    const struct {
        const char* what;
        std::string after;
        bool beyond;
    } cases[] = {
        {"a level's floor area in the sketch header a hundredth off", with(": 19375 ", ": 19374.99 "), false},
        {"a floor area held to more decimals a few thousandths off", with("6458.3", "6458.303"), false},
        {"a level's floor area in the sketch header fifteen off", with(": 19375 ", ": 19390 "), true},
        {"a glass area held to more decimals a hundredth off", with("791.1 ", "791.111 "), true},
        {"a floor area off by two units of its last decimal", with("6458.3", "6458.5"), true},
        {"a zone line of the sketch renamed", with("Gymnasium  ", "Gym        "), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(test::beyondRounding(c.after, start).empty(), !c.beyond) << c.what;
}

}  // namespace
}  // namespace haldrix
