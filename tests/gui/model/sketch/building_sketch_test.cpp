/*
 * Tests BuildingSketch, the levels of a building matrix with their cells, zone names and zone
 * records, against real files in a temporary application folder. BuildingSketch::open reads
 * sketch/bld_mtx.all and writes each level to its own file, sketch/bld_mtx.iN. openDrawing reads
 * another drawing the same way and leaves bld_mtx.all alone. Moving between levels writes the
 * level being left. Opening returns an OpenedSketch and level moves return a LevelMove, each
 * carrying notices with a title and text, and opening also sets a failed flag, so file trouble
 * arrives as data the tests can read. Cells run from column 1 to 60 and row 1 to 90, and zones
 * from 1 to 25.
 */
#include "model/sketch/building_sketch.h"

#include "model/project/project_model.h"
#include "model/text/text_layer.h"
#include "gui/model/sketch/drawn_levels.h"
#include "gui/support/temp_app_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace haldrix {
namespace {

// Each test gets a fresh folder and model. The model's appPath points at the folder, so every
// sketch file lands in it.
class BuildingSketchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        model_ = std::make_unique<ProjectModel>();
        model_->appPath = app_.path();
    }

    // Joins the lines with CR LF ends, the same ends the written level files carry.
    void writeSketch(const std::vector<SketchLevel>& levels, float grid = 2, float rotation = 0)
    {
        app_.write("sketch/bld_mtx.all", crLfJoined(sketchFileLines(levels, grid, rotation)));
    }

    // Gives what a level's file must hold, built from the sketch in memory with its grid size and
    // rotation, for comparison with what was written.
    std::string levelFile(const BuildingSketch& sketch, int level) const
    {
        return crLfJoined(levelFileLines(sketch.level(level), sketch.gridSize(), sketch.rotation()));
    }

    test::TempAppFolder app_;
    std::unique_ptr<ProjectModel> model_;
};

TEST_F(BuildingSketchTest, OpeningSplitsTheSketchIntoLevelFiles)
{
    // drawnLevel takes the level number, its cells, a ceiling height and a floor count. The story
    // count of 6 is 1 + 3 + 2 floors.
    writeSketch({test::drawnLevel(1, test::block(10, 5), 10, 1), test::drawnLevel(2, test::block(5, 5), 12, 3),
                 test::drawnLevel(3, {"11", "22"}, 9, 2)},
                2, 30);
    OpenedSketch opened = BuildingSketch::open(*model_);
    const BuildingSketch& sketch = opened.sketch;
    EXPECT_TRUE(opened.notices.empty());
    EXPECT_EQ(sketch.levelCount(), 3);
    EXPECT_EQ(sketch.currentLevel(), 1);
    EXPECT_FLOAT_EQ(sketch.storyCount(), 6);
    // At grid 2 each cell covers 4 square units: 50 cells x 4 = 200, 25 x 4 x 3 floors = 300, and
    // 4 x 4 x 2 floors = 32.
    EXPECT_FLOAT_EQ(sketch.buildingFloorArea(), 200 + 3 * 100 + 2 * 16);
    EXPECT_FLOAT_EQ(sketch.rotation(), 30);
    EXPECT_EQ(sketch.rotationText(), " 30");
    // 30 degrees is below 45, so the rotation falls in quadrant 0.
    EXPECT_EQ(sketch.rotationQuadrant(), 0);
    for (int level = 1; level <= 3; ++level)
        EXPECT_EQ(app_.read("sketch/bld_mtx.i" + std::to_string(level)), levelFile(sketch, level));
    // The sketch file itself is left for the conversion to rebuild.
    EXPECT_EQ(readSketchLevels(splitLines(app_.read("sketch/bld_mtx.all")), false).levels.size(), 3u);
}

TEST_F(BuildingSketchTest, AMissingOrBrokenSketchOpensWithOneEmptyLevel)
{
    // With the file removed, open has nothing to read.
    std::filesystem::remove(app_.file("sketch/bld_mtx.all"));
    OpenedSketch missing = BuildingSketch::open(*model_);
    EXPECT_EQ(missing.sketch.levelCount(), 1);
    EXPECT_FLOAT_EQ(missing.sketch.buildingFloorArea(), 0);
    ASSERT_EQ(missing.notices.size(), 1u);
    EXPECT_TRUE(missing.failed);  // the editor does not start on it
    EXPECT_NE(missing.notices[0].text.find("starts with one empty level"), std::string::npos);
    EXPECT_EQ(missing.notices[0].title, "Haldrix Error #  53");

    // The grid line reads, but the next line is not the rotation header, so reading stops there.
    app_.write("sketch/bld_mtx.all", "Grid Size   : 2\r\n" + std::string(5, '\n') + "x\xFFq1\r\n");
    OpenedSketch broken = BuildingSketch::open(*model_);
    EXPECT_EQ(broken.sketch.levelCount(), 1);
    // Cells after the line that stopped the reading stay empty.
    EXPECT_EQ(broken.sketch.cell(60, 4), 0);  // nothing after the first line it cannot take is read
    ASSERT_EQ(broken.notices.size(), 1u);
    EXPECT_FALSE(broken.failed);  // read as far as it goes
    EXPECT_EQ(broken.notices[0].title, "Sketch");
    EXPECT_NE(broken.notices[0].text.find("\nline 2: Level 1 of the building matrix: header line 2 must hold "
                                          "\"Rotation\" and \":\" in columns 1 to 13; nothing from this line on is "
                                          "read."),
              std::string::npos)
        << broken.notices[0].text;
}

TEST_F(BuildingSketchTest, LevelFilesThatCannotBeWrittenAtOpeningAreReportedOnce)
{
    writeSketch({test::drawnLevel(1, test::block(2, 2)), test::drawnLevel(2, test::block(2, 2)),
                 test::drawnLevel(3, test::block(2, 2))});
    // A folder at each level file's path makes every one of the level writes fail.
    for (int level = 1; level <= 3; ++level)
        std::filesystem::create_directory(app_.file("sketch/bld_mtx.i" + std::to_string(level)));
    const OpenedSketch opened = BuildingSketch::open(*model_);
    EXPECT_EQ(opened.sketch.levelCount(), 3);
    EXPECT_TRUE(opened.failed);
    // One notice covers all three levels. It names the first path that failed and says the files
    // were left as they were.
    ASSERT_EQ(opened.notices.size(), 1u);
    EXPECT_NE(opened.notices[0].text.find("The levels of the sketch could not be written to their files.\ncannot save to " +
                                          app_.file("sketch/bld_mtx.i1") +
                                          ": it is a folder, not a file. Every file of the sketch's levels was left "
                                          "as it was."),
              std::string::npos)
        << opened.notices[0].text;
}

TEST_F(BuildingSketchTest, ADrawingOpensWithoutTouchingTheSketchFile)
{
    writeSketch({test::drawnLevel(1, test::block(2, 2))});
    const std::string sketchFile = app_.read("sketch/bld_mtx.all");
    // The drawing has two levels at grid 2.5, so each cell covers 6.25 square units: 20 cells x
    // 6.25 x 2 floors + 9 x 6.25 = 306.25.
    app_.write("office.wri", crLfJoined(sketchFileLines({test::drawnLevel(1, test::block(5, 4), 12, 2),
                                                         test::drawnLevel(2, test::block(3, 3))},
                                                        2.5f, 45)));
    const OpenedSketch opened = BuildingSketch::openDrawing(*model_, app_.file("office.wri"));
    EXPECT_FALSE(opened.failed);
    EXPECT_TRUE(opened.notices.empty());
    EXPECT_EQ(opened.sketch.levelCount(), 2);
    EXPECT_FLOAT_EQ(opened.sketch.rotation(), 45);
    EXPECT_NEAR(opened.sketch.buildingFloorArea(), 2 * 20 * 6.25 + 9 * 6.25, 0.1);
    // The sketch file is byte for byte as it was before.
    EXPECT_EQ(app_.read("sketch/bld_mtx.all"), sketchFile);
    // The drawing's levels still go to the level files.
    EXPECT_EQ(app_.read("sketch/bld_mtx.i2"), levelFile(opened.sketch, 2));

    // A file that is missing, or holds no level, does not open.
    EXPECT_TRUE(BuildingSketch::openDrawing(*model_, app_.file("missing.wri")).failed);
    // A file with text but no level: the last notice says so.
    app_.write("notes.wri", "Not a drawing\r\n");
    const OpenedSketch notADrawing = BuildingSketch::openDrawing(*model_, app_.file("notes.wri"));
    EXPECT_TRUE(notADrawing.failed);
    ASSERT_FALSE(notADrawing.notices.empty());
    EXPECT_NE(notADrawing.notices.back().text.find("holds no level"), std::string::npos);
}

TEST_F(BuildingSketchTest, NewSiSketchGetsTheMetricTemplateValues)
{
    // The file's grid of 2 is not what the new SI sketch keeps.
    writeSketch({blankLevel(1, 10)});
    model_->identity.unitSystem = UnitSystem::SI;
    // Marks the sketch as new, so the SI template's grid size and ceiling height take the place of
    // the file's.
    model_->sketch.newSketch = 1;
    const BuildingSketch sketch = BuildingSketch::open(*model_).sketch;
    EXPECT_FLOAT_EQ(sketch.gridSize(), 1);
    EXPECT_FLOAT_EQ(sketch.ceilingHeight(), 3.5f);
    // The level file's header shows the grid size it was written with.
    EXPECT_EQ(app_.read("sketch/bld_mtx.i1").substr(0, 17), "Grid Size   : 1\r\n");
}

TEST_F(BuildingSketchTest, MovingBetweenLevelsWritesTheLevelLeft)
{
    writeSketch({test::drawnLevel(1, test::block(3, 3)), test::drawnLevel(2, test::block(2, 2))});
    BuildingSketch sketch = BuildingSketch::open(*model_).sketch;
    // setCell returns true only when the column, row and zone are all in range.
    ASSERT_TRUE(sketch.setCell(1, 1, 7));
    // At the bottom level, levelDown stays put but still writes level 1.
    EXPECT_TRUE(sketch.levelDown().notices.empty());  // level 1 stays level 1, and is written
    EXPECT_EQ(sketch.currentLevel(), 1);
    EXPECT_EQ(app_.read("sketch/bld_mtx.i1"), levelFile(sketch, 1));
    // The cell value 7 reads back from the written file.
    EXPECT_EQ(readSketchLevels(splitLines(app_.read("sketch/bld_mtx.i1")), false).levels[0].cell(1, 1), 7);

    LevelMove up = sketch.levelUp();
    EXPECT_FALSE(up.offerToAdd);
    EXPECT_EQ(sketch.currentLevel(), 2);
    up = sketch.levelUp();  // from the top: the editor asks whether to add a level
    EXPECT_TRUE(up.offerToAdd);
    EXPECT_EQ(sketch.currentLevel(), 2);
    EXPECT_EQ(sketch.levelCount(), 2);
}

TEST_F(BuildingSketchTest, AnAddedLevelTakesTheTopLevelsRectanglesAsAGuideAndNamesItsZonesItself)
{
    // A top level with ceiling height 11 and 4 floors, whose zone 2 is given a name and a record.
    SketchLevel top = test::drawnLevel(1, {"123"}, 11, 4);
    top.zoneNames[2] = "Shop";
    top.zoneRecords[2] = {210, 390, 200, 400, 220, 390};
    writeSketch({top});
    BuildingSketch sketch = BuildingSketch::open(*model_).sketch;
    EXPECT_TRUE(sketch.addLevel().notices.empty());
    EXPECT_EQ(sketch.levelCount(), 2);
    EXPECT_EQ(sketch.currentLevel(), 2);
    // An added level's names come from its own level and zone numbers, not from the top level's
    // names.
    EXPECT_EQ(sketch.zoneName(1), " Zone 2-1");
    EXPECT_EQ(sketch.zoneName(2), " Zone 2-2");  // "Shop" is the name of level 1's zone
    // The top level's record is copied across as a guide.
    EXPECT_EQ(sketch.zoneRecord(2), top.zoneRecords[2]);
    EXPECT_EQ(sketch.level(1).zoneNames[2], "Shop");
    EXPECT_FLOAT_EQ(sketch.levelFloorArea(), 0);  // nothing drawn yet
    EXPECT_FLOAT_EQ(sketch.floorCount(), 1);
    // The ceiling height follows the top level and the floor count starts at 1, so the story count
    // is 4 + 1.
    EXPECT_FLOAT_EQ(sketch.ceilingHeight(), 11);
    EXPECT_FLOAT_EQ(sketch.storyCount(), 5);
    EXPECT_TRUE(std::filesystem::exists(app_.file("sketch/bld_mtx.i2")));
}

TEST_F(BuildingSketchTest, TheFiftyFirstLevelIsRefused)
{
    // Fifty blank levels at grid 2 and rotation 0, built in memory with no sketch file read.
    BuildingSketch sketch(app_.path(), std::vector<SketchLevel>(50, blankLevel(1, 10)), 2, 0);
    const LevelMove refused = sketch.addLevel();
    ASSERT_EQ(refused.notices.size(), 1u);
    EXPECT_EQ(refused.notices[0].title, "Maximum Levels Exceeded");
    EXPECT_NE(refused.notices[0].text.find("at most 50 levels"), std::string::npos);
    // The level count and current level are unchanged, and no 51st level file is made.
    EXPECT_EQ(sketch.levelCount(), 50);
    EXPECT_EQ(sketch.currentLevel(), 1);
    EXPECT_FALSE(std::filesystem::exists(app_.file("sketch/bld_mtx.i51")));
}

TEST_F(BuildingSketchTest, ALevelFileThatCannotBeWrittenIsReportedAndKept)
{
    writeSketch({test::drawnLevel(1, test::block(4, 2)), test::drawnLevel(2, test::block(2, 2))});
    BuildingSketch sketch = BuildingSketch::open(*model_).sketch;
    // Level 1's file becomes a folder: it cannot be written.
    std::filesystem::remove(app_.file("sketch/bld_mtx.i1"));
    std::filesystem::create_directory(app_.file("sketch/bld_mtx.i1"));
    // Cell (5,5) lies outside the 4 x 2 block, giving level 1 nine cells.
    ASSERT_TRUE(sketch.setCell(5, 5, 3));
    const LevelMove up = sketch.levelUp();
    ASSERT_EQ(up.notices.size(), 1u);
    EXPECT_NE(up.notices[0].text.find("Level 1 could not be written to its file; the sketch keeps it"),
              std::string::npos);
    // The move still happens although the write failed.
    EXPECT_EQ(sketch.currentLevel(), 2);
    EXPECT_EQ(sketch.level(1).cell(5, 5), 3);
    // floorArea takes the grid size: 9 cells x 2 x 2 = 36.
    EXPECT_FLOAT_EQ(sketch.level(1).floorArea(2), 9 * 4);
    sketch.levelDown();
    // Back on level 1, the cell that was never written is still there.
    EXPECT_EQ(sketch.cell(5, 5), 3);
}

TEST_F(BuildingSketchTest, EraseAll)
{
    writeSketch({test::drawnLevel(1, test::block(4, 2), 10, 2), test::drawnLevel(2, test::block(2, 2))});
    BuildingSketch sketch = BuildingSketch::open(*model_).sketch;
    // Moves to level 2, the top level.
    sketch.levelUp();
    sketch.eraseLevel(false);  // erase and revise the top level
    EXPECT_EQ(sketch.levelCount(), 2);
    // The top level's cells are gone but the level itself remains.
    EXPECT_FLOAT_EQ(sketch.levelFloorArea(), 0);
    sketch.eraseLevel(true);   // remove the top level
    EXPECT_EQ(sketch.levelCount(), 1);
    EXPECT_EQ(sketch.currentLevel(), 1);
    // Level 1's 4 x 2 block at grid 2 gives 8 x 4 = 32, and its 2 floors give a story count of 2.
    EXPECT_FLOAT_EQ(sketch.levelFloorArea(), 32);
    EXPECT_FLOAT_EQ(sketch.storyCount(), 2);
    sketch.eraseLevel(true);   // the only level is erased, not removed
    EXPECT_EQ(sketch.levelCount(), 1);
    EXPECT_FLOAT_EQ(sketch.buildingFloorArea(), 0);
    EXPECT_EQ(sketch.sketchFileLines().size(), 91u);
}

TEST_F(BuildingSketchTest, CellsNamesAndValuesOfTheLevelOnScreen)
{
    // One blank level at grid 2 and rotation 0.
    BuildingSketch sketch(app_.path(), {blankLevel(1, 10)}, 2, 0);
    // Column 0, column 61, row 91 and zone 26 are out of range, and fillCells refuses zone -1;
    // none of these changes the area.
    EXPECT_FALSE(sketch.setCell(0, 1, 1));
    EXPECT_FALSE(sketch.setCell(61, 1, 1));
    EXPECT_FALSE(sketch.setCell(1, 91, 1));
    EXPECT_FALSE(sketch.setCell(1, 1, 26));
    EXPECT_FALSE(sketch.fillCells(1, 1, 2, 2, -1));
    EXPECT_FLOAT_EQ(sketch.buildingFloorArea(), 0);
    // The corners may come in either order. Rows past 90 are dropped, leaving 3 x 3 cells x 4 =
    // 36.
    EXPECT_TRUE(sketch.fillCells(60, 88, 58, 95, 12));  // cut at the right edge
    EXPECT_FLOAT_EQ(sketch.zoneArea(12), 9 * 4);
    EXPECT_EQ(sketch.cell(58, 90), 12);
    // The section area of 108 is the level's 36 times 3 floors.
    sketch.setFloorCount(3);
    EXPECT_FLOAT_EQ(sketch.sectionArea(), 108);

    sketch.setZoneName(12, "Stair");
    sketch.setZoneRecord(12, {870, 590, 870, 600, 900, 570});
    // Zone 4 drawn and erased again; zone 9 named before it is drawn.
    sketch.fillCells(1, 1, 2, 2, 4);
    // Cell counts taken before zone 4 is erased, for forgetEmptyZones to compare against.
    const auto cellsBefore = sketch.level(1).cellCounts();
    sketch.fillCells(1, 1, 2, 2, 0);
    sketch.setZoneName(4, "Erased");
    sketch.setZoneRecord(4, {1, 2, 3, 4, 5, 6});
    sketch.setZoneName(9, "Store");
    sketch.setZoneRecord(9, {10, 20, 30, 40, 50, 60});
    // Zone 4 had cells before and has none now, so its name returns to the default " Zone 1-4" and
    // its record is cleared. Zone 9 had no cells before, so its name stays but its record is still
    // cleared.
    sketch.forgetEmptyZones(cellsBefore);
    EXPECT_EQ(sketch.zoneName(12), "Stair");
    EXPECT_EQ(sketch.zoneName(4), " Zone 1-4");
    EXPECT_EQ(sketch.zoneRecord(4), SketchZoneRecord{});
    EXPECT_EQ(sketch.zoneName(9), "Store");
    EXPECT_EQ(sketch.zoneRecord(9), SketchZoneRecord{});
    // Zone numbers go only up to 25.
    EXPECT_THROW(sketch.zoneName(26), std::out_of_range);

    // A grid size of 0 would make every area 0.
    const auto refused = sketch.setGridSize(0);
    // A grid size of 0 is refused with a notice, and the grid size stays 2.
    ASSERT_TRUE(refused.has_value());
    EXPECT_NE(refused->text.find("above 0"), std::string::npos);
    EXPECT_FLOAT_EQ(sketch.gridSize(), 2);
    EXPECT_TRUE(sketch.setGridSize(-1).has_value());
    // The grid size kept is quoted as the sketch file holds it, not as single precision prints it.
    EXPECT_FALSE(sketch.setGridSize(9999999999.0f).has_value());
    EXPECT_NE(sketch.setGridSize(0)->text.find("The grid size stays 9999999999."), std::string::npos);
    // At grid 2.5, zone 12's nine cells cover 9 x 6.25 = 56.25.
    EXPECT_FALSE(sketch.setGridSize(2.5f).has_value());
    EXPECT_FLOAT_EQ(sketch.zoneArea(12), 56.3f);  // 56.25 to one decimal

    // The quadrant changes at 45 and 315 degrees, and 400 and 450 give the quadrants of 40 and 90.
    for (const auto& [degrees, quadrant] : std::vector<std::pair<float, int>>{
             {0, 0}, {44, 0}, {45, 1}, {100, 1}, {180, 2}, {269, 3}, {314, 3}, {315, 0}, {400, 0}, {450, 1}}) {
        sketch.setRotation(degrees);
        EXPECT_EQ(sketch.rotationQuadrant(), quadrant) << degrees;
    }
}

}  // namespace
}  // namespace haldrix
