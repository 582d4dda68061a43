// The re-sketch's contract (resketch_merge.h) on shapes the generated roads never draw and on
// facades the user made otherwise than their variants: cells erased (a notch in a facade, a zone
// cut in two, a row of a zone, a zone moved), a zone cut by another zone's strip, slivers one cell
// wide, zones touching the building at a corner only or at the sheet's edge, a zone drawn in an L
// or a U of rectangles in one session, a zone renumbered, zones on an upper level over nothing or
// cut back over the level below, a level's ceiling set higher or lower with the shape; on walls
// of the user's of other types and ground, three doors, a door all glass, a wall half as high as
// drawn, fins of the user's, a roof of the user's with a skylight. Each shape is drawn and given
// back with a save, a reopening or nothing between, and pairs of them in chains; every session is
// checked as the generated roads are (resketch_invariants.h).
//
// HALDRIX_RESKETCH_SHAPE_CHAINS sets how many chains of each sample to run (a long run: a few
// thousand), from the chain HALDRIX_RESKETCH_SHAPE_FIRST on (0 unless set).
#include "gui/model/sketch/resketch_invariants.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace haldrix {
namespace {

using test::Between;
using test::Rectangle;
using test::Step;

SurfaceRecord& surface(ProjectModel& m, int zone, int s)
{
    return m.zoning.surfaces[static_cast<std::size_t>(zone)][static_cast<std::size_t>(s)];
}
void append(ProjectModel& m, int zone, const SurfaceRecord& s)
{
    surface(m, zone, ++m.zoning.zones[static_cast<std::size_t>(zone)].surfaceCount) = s;
}

// What the user made of the sample before the sketch is opened.
struct Edit {
    const char* name;
    std::function<void(ProjectModel&)> apply;
};
struct Shape {
    const char* name;
    std::vector<Rectangle> rectangles;
    // It covers a zone whole: saved so, the zone comes back with its building type's data (the
    // exception the contract states), which these roads do not read; it is given back unsaved.
    bool coversAZone = false;
};

// South Perim 1's south facade made otherwise (its wall 1380 sq.ft with 462 of glass beside the
// door of 60 sq.ft with 42), its walls' ground.
std::vector<Edit> officeEdits()
{
    return {
        {"as shipped", [](ProjectModel&) {}},
        {"three doors", [](ProjectModel& m) {
             SurfaceRecord door = surface(m, 1, 2);
             door.area = 20;
             door.glassArea = 10;
             append(m, 1, door);
             append(m, 1, door);
             surface(m, 1, 1).area = 1340;
         }},
        {"a door all glass", [](ProjectModel& m) { surface(m, 1, 2).glassArea = 60; }},
        {"two walls of other types", [](ProjectModel& m) {
             SurfaceRecord& first = surface(m, 1, 1);
             first.area = 700;
             first.glassArea = 231;
             SurfaceRecord second = first;
             second.area = 680;
             second.wallId = 5;
             second.groundReflectance = 0.3f;
             append(m, 1, second);
         }},
        {"a wall half as high", [](ProjectModel& m) {
             SurfaceRecord& wall = surface(m, 1, 1);
             wall.area = 690;
             wall.glassArea = 231;
             surface(m, 1, 2).area = 30;
             surface(m, 1, 2).glassArea = 21;
         }},
        {"a fin of the user's", [](ProjectModel& m) { surface(m, 1, 1).shading = "R.5 L.5 T.5"; }},
        {"every wall's reflectance", [](ProjectModel& m) {
             for (int k = 1; k <= 4; ++k)
                 surface(m, 1, k).groundReflectance = 0.35f;
         }},
    };
}

// The south classrooms' south facade in two walls and their roof, Admin's door, the gymnasium's
// west facade with three doors.
std::vector<Edit> schoolEdits()
{
    return {
        {"as shipped", [](ProjectModel&) {}},
        {"a door all glass", [](ProjectModel& m) { surface(m, 4, 2).glassArea = 4.2f; }},
        {"two walls of other types", [](ProjectModel& m) {
             SurfaceRecord& first = surface(m, 1, 1);
             first.area = 110;
             first.glassArea = 44;
             SurfaceRecord second = first;
             second.area = 100;
             second.glassArea = 40;
             second.wallId = 5;
             second.groundReflectance = 0.3f;
             append(m, 1, second);
         }},
        {"a skylight on a roof of half its area", [](ProjectModel& m) {
             surface(m, 1, 3).area = 300;
             surface(m, 1, 3).glassArea = 20;
         }},
        {"three doors", [](ProjectModel& m) {
             SurfaceRecord door = surface(m, 5, 2);
             door.area = 2;
             append(m, 5, door);
             append(m, 5, door);
             surface(m, 5, 1).area = 202.2f;
         }},
    };
}

std::vector<Shape> officeShapes()
{
    return {
        {"a notch erased in South Perim 1", {{1, 0, 11, 31, 12, 38}}},
        {"South Perim 1 cut in two by an erased strip", {{1, 0, 11, 35, 18, 36}}},
        {"South Perim 1 cut in two by zone 6", {{1, 6, 11, 35, 18, 36}}},
        {"a one-cell zone against the south wall", {{1, 6, 10, 40, 10, 40}}},
        {"a zone touching the south-west corner only", {{1, 6, 5, 1, 10, 10}}},
        {"a zone on the edge of the sheet touching the corner", {{1, 6, 1, 71, 10, 90}}},
        {"South Perim 1's south row erased", {{1, 0, 11, 11, 11, 70}}},
        {"East Perim 1 moved east", {{1, 0, 19, 63, 42, 70}, {1, 2, 19, 75, 42, 82}}},
        {"East Perim 1 renumbered", {{1, 9, 19, 63, 42, 70}}, true},
        {"South Perim 1 drawn in an L of two rectangles", {{1, 1, 5, 11, 10, 20}, {1, 1, 5, 21, 7, 30}}},
        {"zone 6 drawn in a U of three rectangles", {{1, 6, 5, 20, 10, 22}, {1, 6, 5, 23, 6, 40}, {1, 6, 5, 41, 10, 43}}},
        {"a zone on level 2 over nothing", {{2, 6, 3, 20, 8, 30}}},
        {"level 2 cut back over South Perim 1", {{2, 0, 11, 11, 14, 30}}},
        {"level 2 South Perim cut back whole depth", {{2, 0, 11, 40, 18, 70}}},
        {"a sliver of zone 6 the whole length of the south wall", {{1, 6, 10, 11, 10, 70}}},
        {"zone 6 covering the south wall and past both corners", {{1, 6, 8, 5, 10, 76}}},
        {"South Perim 1 and the core swapped numbers in part", {{1, 5, 11, 40, 18, 45}, {1, 1, 19, 40, 25, 45}}},
    };
}

std::vector<Shape> schoolShapes()
{
    return {
        {"a notch erased in the south classrooms", {{1, 0, 16, 40, 17, 45}}},
        {"Admin cut in two by an erased strip", {{1, 0, 26, 60, 35, 61}}},
        {"Admin cut in two by zone 5", {{1, 5, 26, 60, 35, 61}}},
        {"the gymnasium notched", {{2, 0, 17, 10, 18, 12}}},
        {"zone 2 on level 2 over the classrooms' roof", {{2, 2, 20, 30, 25, 40}}},
        {"the gymnasium extended over the classrooms' roof by a sliver", {{2, 1, 30, 21, 30, 40}}},
        {"the library renumbered", {{1, 6, 26, 21, 35, 41}}, true},
        {"Admin's east wall covered by a one-cell-deep zone", {{1, 5, 26, 81, 35, 81}}},
        {"a zone touching the classrooms' corner only", {{1, 6, 10, 81, 15, 85}}},
        {"the gymnasium moved", {{2, 0, 17, 3, 46, 20}, {2, 1, 17, 60, 46, 77}}},
        {"the south classrooms' west end erased", {{1, 0, 16, 21, 25, 22}}},
        {"the north classrooms in an L", {{1, 2, 46, 21, 50, 30}, {1, 2, 46, 31, 47, 50}}},
        {"the classrooms' south-east corner erased", {{1, 0, 16, 79, 17, 80}}},
    };
}

unsigned fromEnvironment(const char* name, unsigned otherwise)
{
    const char* value = std::getenv(name);
    return value && *value ? static_cast<unsigned>(std::strtoul(value, nullptr, 10)) : otherwise;
}

class ResketchShapes : public test::InvariantRoad {
protected:
    // Every shape on every facade of the user's, drawn and given back, with nothing, a save or a
    // reopening between in turn.
    void everyShape(const char* sample, const std::vector<Edit>& edits, const std::vector<Shape>& shapes)
    {
        const Between ways[] = {Between::Nothing, Between::Save, Between::SaveAndReopen};
        std::size_t turn = 0;
        for (const Edit& edit : edits)
            for (const Shape& shape : shapes) {
                const Between between = shape.coversAZone ? Between::Nothing : ways[turn++ % 3];
                std::vector<int> all(shape.rectangles.size());
                std::iota(all.begin(), all.end(), 0);
                road(sample, edit, shape.name, {Step(shape.rectangles, {}, between), Step({}, all, Between::Save)});
            }
    }

    // Chains of two shapes: drawn one after the other and given back in either order, drawn in one
    // sketch and given back one by one, or drawn with a level's ceiling set lower or higher and
    // given back with it; saves and reopenings at random between.
    void chains(const char* sample, const std::vector<Edit>& edits, const std::vector<Shape>& allShapes)
    {
        const unsigned first = fromEnvironment("HALDRIX_RESKETCH_SHAPE_FIRST", 0);
        const unsigned count = fromEnvironment("HALDRIX_RESKETCH_SHAPE_CHAINS", 24);
        std::vector<unsigned> numbers(count);
        std::iota(numbers.begin(), numbers.end(), first);
        chains(sample, edits, allShapes, numbers);
    }
    // The chains of `numbers`.
    void chains(const char* sample, const std::vector<Edit>& edits, const std::vector<Shape>& allShapes,
                const std::vector<unsigned>& numbers)
    {
        std::vector<Shape> shapes;
        for (const Shape& s : allShapes)
            if (!s.coversAZone)
                shapes.push_back(s);
        const std::vector<SketchLevel> levels = startLevelsOf(sample);
        for (unsigned chain : numbers) {
            std::mt19937 random(chain);
            const auto pick = [&](std::size_t size) {
                return static_cast<std::size_t>(std::uniform_int_distribution<int>(0, static_cast<int>(size) - 1)(random));
            };
            const Edit& edit = edits[pick(edits.size())];
            const Shape& a = shapes[pick(shapes.size())];
            const Shape& b = shapes[pick(shapes.size())];
            const auto between = [&] { return static_cast<Between>(pick(3)); };
            std::vector<int> firstShape(a.rectangles.size()), secondShape(b.rectangles.size());
            std::iota(firstShape.begin(), firstShape.end(), 0);
            std::iota(secondShape.begin(), secondShape.end(), static_cast<int>(a.rectangles.size()));
            std::vector<Rectangle> both = a.rectangles;
            both.insert(both.end(), b.rectangles.begin(), b.rectangles.end());
            std::vector<Step> steps;
            std::string name = std::string(a.name) + ", then " + b.name;
            switch (pick(5)) {
            case 0:
                steps = {Step(a.rectangles, {}, between()), Step(b.rectangles, {}, between()),
                         Step({}, firstShape, between()), Step({}, secondShape, between())};
                break;
            case 1:
                steps = {Step(a.rectangles, {}, between()), Step(b.rectangles, {}, between()),
                         Step({}, secondShape, between()), Step({}, firstShape, between())};
                break;
            case 2:
                name = std::string(a.name) + " and " + b.name + " in one sketch";
                steps = {Step(both, {}, between()), Step({}, firstShape, between()), Step({}, secondShape, between())};
                break;
            default: {
                // A ceiling drawn lower than the windows replaces them; saved so, they are the
                // drawing's (the exception the contract states), which these roads do not read:
                // the lower ceiling is given back unsaved.
                const bool lower = pick(2) == 0;
                const int level = a.rectangles[0].level;
                const float height = levels[static_cast<std::size_t>(level - 1)].ceilingHeight;
                const float other = height + (lower ? -2.0f : 1.0f);
                name = std::string(a.name) + " with level " + std::to_string(level) + "'s ceiling " +
                       (lower ? "lower" : "higher");
                steps = {Step(a.rectangles, {}, lower ? Between::Nothing : between(), std::nullopt,
                              std::pair<int, float>(level, other)),
                         Step({}, firstShape, between(), std::nullopt, std::pair<int, float>(level, height))};
                break;
            }
            }
            road(sample, edit, "chain " + std::to_string(chain) + ": " + name, steps);
        }
    }

private:
    void road(const char* sample, const Edit& edit, const std::string& name, const std::vector<Step>& steps)
    {
        SCOPED_TRACE(std::string(sample) + ", " + edit.name + ": " + name);
        const int before = failures();
        start(sample, [&](ProjectModel& m) {
            edit.apply(m);
            test::confirmEveryZone(m);
        });
        for (const Step& step : steps)
            if (!session(step) || failures() > before)
                break;
    }
    std::vector<SketchLevel> startLevelsOf(const char* sample)
    {
        start(sample, [](ProjectModel&) {});
        return startLevels();
    }
    static int failures()
    {
        return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    }
};

TEST_F(ResketchShapes, EveryShapeOnTheOfficeDrawnAndGivenBackHoldsTheContract)
{
    everyShape("Office-Miami.inp", officeEdits(), officeShapes());
}

TEST_F(ResketchShapes, EveryShapeOnTheSchoolDrawnAndGivenBackHoldsTheContract)
{
    everyShape("School-Minneapolis.inp", schoolEdits(), schoolShapes());
}

TEST_F(ResketchShapes, ChainsOfShapesOnTheOfficeHoldTheContract)
{
    chains("Office-Miami.inp", officeEdits(), officeShapes());
}

// Chains a long run found: a facade given back in pieces from the project file, saved, and drawn
// as one again, which stood after its door where it had stood before it.
TEST_F(ResketchShapes, ChainsThatOnceFailedHoldTheContract)
{
    chains("Office-Miami.inp", officeEdits(), officeShapes(), {6829, 7944});
}

TEST_F(ResketchShapes, ChainsOfShapesOnTheSchoolHoldTheContract)
{
    chains("School-Minneapolis.inp", schoolEdits(), schoolShapes());
}

}  // namespace
}  // namespace haldrix
