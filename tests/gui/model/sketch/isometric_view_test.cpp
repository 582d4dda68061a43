#include "model/sketch/isometric_view.h"

#include "model/project/project_codes.h"
#include "gui/model/sketch/drawn_levels.h"

#include <gtest/gtest.h>

#include <cmath>

namespace haldrix {
namespace {

SketchLevel levelWithRectangles(int number, float floors, float height)
{
    SketchLevel level = test::drawnLevel(number, test::block(2, 2), height, floors);
    level.zoneRecords[1] = {0, 0, 100, 300, 200, 250};   // key 250² + 100²
    level.zoneRecords[2] = {0, 0, 300, 500, 400, 450};   // farther back: drawn first
    level.zoneRecords[3] = {0, 0, 1, 1, 0, 0};           // no rectangle (key below 2)
    return level;
}

TEST(IsometricView, HeightOffsetAndAlert)
{
    const BuildingSketch twoLevels(".", {levelWithRectangles(1, 3, 10), levelWithRectangles(2, 3, 10)}, 2, 0);
    const IsometricView view = isometricView(twoLevels, UnitSystem::IP);
    EXPECT_DOUBLE_EQ(view.buildingHeight, 60);
    EXPECT_DOUBLE_EQ(view.firstOffset, 300 - 258);
    EXPECT_FALSE(view.heightAlert);
    for (const auto& [height, alert] : std::vector<std::pair<float, bool>>{{257, true}, {256, false}}) {
        const BuildingSketch tall(".", {levelWithRectangles(1, 1, height)}, 2, 0);
        EXPECT_EQ(isometricView(tall, UnitSystem::IP).heightAlert, alert) << height;
    }
    const BuildingSketch metric(".", {levelWithRectangles(1, 1, 20)}, 1, 0);
    EXPECT_DOUBLE_EQ(isometricView(metric, UnitSystem::SI).firstOffset, 300 - 308);
}

TEST(IsometricView, BoxesStandFloorOnFloorInPaintersOrder)
{
    const BuildingSketch sketch(".", {levelWithRectangles(1, 2, 10), levelWithRectangles(2, 1, 12)}, 2, 100);
    const IsometricView view = isometricView(sketch, UnitSystem::IP);
    // Rotation 100: face A shows the north facade, face B the west.
    EXPECT_EQ(view.faceFacades, (std::array<int, 2>{Facade::North, Facade::West}));
    ASSERT_EQ(view.boxes.size(), 2u * 2u + 2u);  // zones 2 and 1, two floors, then one floor
    EXPECT_EQ(view.boxes[0].zone, 2);
    EXPECT_EQ(view.boxes[2].zone, 1);
    EXPECT_DOUBLE_EQ(view.floorHeights[0], 10 * 16 / 2.0);
    const double cos24 = std::cos(24 * 3.1415926 / 180);
    const double sin24 = std::sin(24 * 3.1415926 / 180);
    const double cos47 = std::cos(47 * 3.1415926 / 180);
    const double sin47 = std::sin(47 * 3.1415926 / 180);
    // Zone 1's first corner (100 + 150, 300) on the first floor of level 1.
    const ViewPoint& corner = view.boxes[2].base[0];
    EXPECT_NEAR(corner.x, 250 * cos24 - 300 * cos47, 1e-9);
    EXPECT_NEAR(corner.y, view.firstOffset + 250 * sin24 + 300 * sin47, 1e-9);
    EXPECT_NEAR(view.boxes[2].top[0].y - corner.y, 80, 1e-9);
    EXPECT_NEAR(view.boxes[3].base[0].y, view.boxes[2].top[0].y, 1e-9);  // the second floor on the first
    // Level 2 stands on level 1's two floors.
    EXPECT_EQ(view.boxes[4].level, 2);
    EXPECT_NEAR(view.boxes[4].base[0].y - view.boxes[0].base[0].y, 2 * 80, 1e-9);
}

// A box whose face A runs 40 view units across and rises 20, 30 units high.
IsometricBox testBox()
{
    IsometricBox box;
    box.base = {ViewPoint{0, 0}, ViewPoint{100, 50}, ViewPoint{60, 60}, ViewPoint{40, 20}};
    for (std::size_t c = 0; c < 4; ++c)
        box.top[c] = {box.base[c].x, box.base[c].y + 30};
    return box;
}

TEST(IsometricView, WindowsOfAFace)
{
    // Four bays of 10 units; a mullion at every step, a pane in every other bay. Without a glass
    // ratio face A's panes are 0.35 of the floor high and of the bay wide.
    const FaceWindows a = faceWindows(testBox(), BoxFace::A, 0);
    ASSERT_EQ(a.mullions.size(), 3u);
    EXPECT_DOUBLE_EQ(a.mullions[0][0].x, 10);
    EXPECT_DOUBLE_EQ(a.mullions[0][0].y, 5);   // the bottom edge rises 5 a bay
    EXPECT_DOUBLE_EQ(a.mullions[0][1].y, 35);
    ASSERT_EQ(a.panes.size(), 2u);
    const auto& pane = a.panes[0];
    EXPECT_DOUBLE_EQ(pane[0].x, 10);
    EXPECT_DOUBLE_EQ(pane[0].y, 20);            // top 5 + 0.85 x 30, less 0.35 x 30
    EXPECT_DOUBLE_EQ(pane[1].y, 30.5);
    EXPECT_DOUBLE_EQ(pane[2].x, 13.5);
    EXPECT_DOUBLE_EQ(pane[2].y, 35.5);          // the right side one bay's rise higher
    EXPECT_DOUBLE_EQ(a.panes[1][0].x, 30);
    // Face B (corners 4 to 3): 20 units, two bays; a ratio of .25 gives panes half the bay wide.
    const FaceWindows b = faceWindows(testBox(), BoxFace::B, 0.25);
    ASSERT_EQ(b.mullions.size(), 1u);
    ASSERT_EQ(b.panes.size(), 1u);
    EXPECT_DOUBLE_EQ(b.panes[0][2].x - b.panes[0][1].x, 5);
    EXPECT_DOUBLE_EQ(b.panes[0][1].y - b.panes[0][0].y, 15);
    // A face narrower than 5 units has no windows.
    IsometricBox narrow = testBox();
    narrow.base[3].x = narrow.top[3].x = 4;
    EXPECT_TRUE(faceWindows(narrow, BoxFace::A, 0.4).mullions.empty());
}

}  // namespace
}  // namespace haldrix
