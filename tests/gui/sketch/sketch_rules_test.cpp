#include "sketch/sketch_rules.h"

#include "sketch/drawing_files.h"

#include <gtest/gtest.h>

#include <cmath>

namespace haldrix {
namespace {

TEST(SketchRules, SnappingAndReadouts)
{
    EXPECT_EQ(nearestGridLine(124.9), 120);
    EXPECT_EQ(nearestGridLine(125), 130);
    EXPECT_EQ(cellIndex(0), 1);
    EXPECT_EQ(cellIndex(9.99), 1);
    EXPECT_EQ(cellIndex(899.5), 90);
    EXPECT_TRUE(onSheet(900, 600));
    EXPECT_FALSE(onSheet(-0.1, 10));
    // Grid size 2: the pointer at (120, 50) is 24 by 10 feet from the lower left corner; a drag
    // from there to (220, 0) spans 20 to the right and 10 down.
    EXPECT_EQ(positionReadout(120, 50, 2), "X,Y= 24, 10");
    EXPECT_EQ(dragReadout(120, 50, 220, 0, 2), "Dim: > 20, v 10");
    EXPECT_EQ(dragReadout(120, 50, 120, 60, 2.5f), "Dim: < 0, ^ 2.5");
    EXPECT_EQ(positionReadout(10, 10, 0.35f), "X,Y= .4, .4");
    EXPECT_EQ(zoneAreaReadout(120.4f), "Zn area= 120");
    EXPECT_EQ(buildingAreaReadout(2100.5f), "BldArea= 2101");
    EXPECT_EQ(storiesReadout(3), "Stories= 3");
    EXPECT_EQ(levelReadout(2), "Level= 2");
}

TEST(SketchRules, BoxesTakeNumbersAndTheRotationAtMost359Degrees)
{
    const std::vector<std::pair<std::string, bool>> numberBoxes = {
        {"", true}, {"12.5", true}, {" 3", true}, {"3.", true}, {"12a.5", false}, {"1.2.3", false}, {"-5", false},
        {"2,5", false}};
    for (const auto& [text, accepted] : numberBoxes)
        EXPECT_EQ(numberBoxTextAccepted(text), accepted) << text;
    EXPECT_TRUE(floorsTextAccepted("12"));
    EXPECT_FALSE(floorsTextAccepted("1.5"));
    const std::vector<std::pair<std::string, bool>> rotations = {
        {"0", true}, {"359", true}, {"358.5", true}, {"359.1", false}, {"360", false}, {"405", false},
        {"3600", false}, {" 30", true}, {"x", false}};
    for (const auto& [text, accepted] : rotations)
        EXPECT_EQ(rotationTextAccepted(text), accepted) << text;
    EXPECT_EQ(boxText(3.5), "3.5");
    EXPECT_EQ(boxText(10), "10");
}

TEST(SketchRules, ARotationBeyondAFullTurnIsTheSameRotationWithinOne)
{
    const std::vector<std::pair<double, double>> rotations = {
        {0, 0}, {30, 30}, {359.5, 359.5}, {360, 0}, {450, 90}, {-90, 270}, {-720, 0}, {1000, 280}};
    for (const auto& [kept, within] : rotations)
        EXPECT_DOUBLE_EQ(rotationWithinOneTurn(kept), within) << kept;
}

TEST(SketchRules, SheetWidthGivesTheGridSize)
{
    const std::vector<std::pair<double, float>> widths = {{180, 2}, {200, 2.5f}, {181, 2.5f}, {90, 1}, {45, 0.5f},
                                                          {1, 0.5f}};
    for (const auto& [width, grid] : widths) {
        ASSERT_TRUE(gridSizeForSheetWidth(width).has_value()) << width;
        EXPECT_FLOAT_EQ(*gridSizeForSheetWidth(width), grid) << width;
    }
    // A sheet of no width would make every area 0: refused.
    EXPECT_FALSE(gridSizeForSheetWidth(0).has_value());
    EXPECT_FALSE(gridSizeForSheetWidth(-20).has_value());
    EXPECT_EQ(gridSizeMessage(2.5f).substr(0, 44), "Your drawing grid scale will be 2.5 units pe");
    // A grid size the sketch file cannot hold in its 10 characters is refused, the sheet quoted as typed.
    EXPECT_EQ(sheetWidthRefusal("899999999910", *gridSizeForSheetWidth(899999999910), 2), "");
    EXPECT_EQ(sheetWidthRefusal(" 9000000000000", *gridSizeForSheetWidth(9000000000000), 2),
              "A drawing sheet \"9000000000000\" wide gives a grid size that does not fit the 10 characters the sketch "
              "file holds for it.  The grid size stays 2.");
}

TEST(SketchRules, ARectanglesRecordOrdersItsCornersAndCentresTheName)
{
    // Drawn from the lower right to the upper left: y1 is the top edge.
    const SketchZoneRecord record = drawnRectangle(200, 250, 100, 350, 30);
    EXPECT_EQ(record, (SketchZoneRecord{135, 300, 100, 350, 200, 250}));
    // The name's row is a grid line near the middle (half of 30 units rounds up to 20 down).
    EXPECT_EQ(drawnRectangle(0, 30, 40, 0, 10).nameBoxY, 10);
    EXPECT_TRUE(windowHoldsRectangle(100, 350, 200, 250, record));
    EXPECT_FALSE(windowHoldsRectangle(110, 350, 200, 250, record));
}

TEST(SketchRules, TheCompassTurnsWithTheBuilding)
{
    // At 0 degrees the arrow points up and the box behind its foot runs from (-28, 12) to (-12, 20).
    const std::vector<CompassLine> north = compassLines(0);
    ASSERT_EQ(north.size(), 11u);
    EXPECT_NEAR(north[0].x2, -20, 1e-5);
    EXPECT_NEAR(north[0].y2, 40, 1e-5);
    EXPECT_NEAR(north[4].x2, -12, 1e-5);  // P2
    EXPECT_NEAR(north[4].y2, 12, 1e-5);
    EXPECT_NEAR(north[6].x2, -28, 1e-5);  // P4
    EXPECT_NEAR(north[6].y2, 20, 1e-5);
    // At 90 degrees it points to the right; the fixed north arrow does not turn.
    const std::vector<CompassLine> east = compassLines(90);
    EXPECT_NEAR(east[0].x2, 0, 1e-5);
    EXPECT_NEAR(east[0].y2, 20, 1e-5);
    EXPECT_TRUE(east[8].fixedNorth);
    EXPECT_DOUBLE_EQ(east[8].y2, 42);
}

TEST(DrawingFiles, TheProposedNameIsTheProjectFilesName)
{
    const std::vector<std::pair<std::string, std::string>> names = {
        {"/home/user/projects/Office.INP", "Office"}, {"Office.inp", "Office"}, {"/data/Office.txt", "Office.txt"},
        {"/data/mixed.Inp", "mixed"}, {"/data/Office v1.2 final.inp", "Office v1.2 final"},
        {"/data/Meeting 10:30.inp", "Meeting 10:30"}, {"/data/C:School.inp", "C:School"},
        {"/data/a\\b.inp", "a\\b"}, {"/data/caf\xE9.inp", "caf\xE9"}, {"", "sketch"}, {"/data/", "sketch"}};
    for (const auto& [path, base] : names)
        EXPECT_EQ(saveBaseName(path), base) << path;
}

}  // namespace
}  // namespace haldrix
