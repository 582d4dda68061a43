// A zone's floor area over sketches with nothing saved between: drawn on the cells the project file
// drew it on, it takes back the file's area to the byte, however many drawings lie between; an area
// the user typed since follows its own proportion.
#include "model/sketch/zone_floor_area.h"

#include "model/text/following_values.h"

#include <gtest/gtest.h>

#include <vector>

namespace haldrix {
namespace {

// The school's South Classrooms saved in I-P from SI: the file holds 6458.3 sq.ft where the rounded
// grid draws its cells 6451.2.
constexpr FloorAreaDrawn classroomsAsFiled{6458.3f, 6451.2f};

// The zone's floor area after each of `drawings`, the first being the file's.
float afterSketches(const std::vector<float>& drawings, FloorAreaDrawn start, const std::optional<FloorAreaDrawn>& filed)
{
    FloorAreaDrawn held = start;
    for (std::size_t d = 1; d < drawings.size(); ++d)
        held = {resketchedFloorArea(held, drawings[d], filed), drawings[d]};
    return held.held;
}

TEST(ZoneFloorArea, DrawnBackOnItsCellsAZoneTakesBackTheFilesAreaToTheByte)
{
    const struct {
        const char* what;
        std::vector<float> drawings;
    } roads[] = {
        {"drawn larger and back", {6451.2f, 10419.03f, 6451.2f}},
        {"drawn larger, smaller and back", {6451.2f, 10419.03f, 2150.4f, 6451.2f}},
        {"drawn four times over and back", {6451.2f, 6454.8f, 12902.4f, 3.6f, 9676.8f, 6451.2f}},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.what);
        EXPECT_EQ(afterSketches(road.drawings, classroomsAsFiled, classroomsAsFiled), classroomsAsFiled.held);
    }
}

TEST(ZoneFloorArea, AnAreaNotTheFilesFollowsItsOwnProportion)
{
    // (Typed 6500 since the save: the file's 6458.3 does not give it for the drawing it stood on.)
    EXPECT_EQ(resketchedFloorArea({6500, 6451.2f}, 10419.03f, classroomsAsFiled),
              followingLength(6500, 10419.03 / 6451.2f, 1));
    // (A file whose cells gave its area, as a project in the units it was drawn in: the drawing's.)
    EXPECT_EQ(resketchedFloorArea({6451.2f, 6451.2f}, 10419.03f, FloorAreaDrawn{6451.2f, 6451.2f}), 10419.03f);
    EXPECT_EQ(resketchedFloorArea({6458.3f, 6451.2f}, 10419.03f, std::nullopt),
              followingLength(6458.3f, 10419.03 / 6451.2f, 1));
}

}  // namespace
}  // namespace haldrix
