#include "sketch/sketch_editor.h"

#include "gui/model/sketch/drawn_levels.h"
#include "gui/support/temp_app_folder.h"
#include "model/text/text_layer.h"
#include "platform/scripted_messages.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

namespace haldrix {
namespace {

// Names are 4 units a letter for these tests.
double nameWidth(const std::string& name) { return 4.0 * name.size(); }

class SketchEditorTest : public ::testing::Test {
protected:
    SketchEditor& editorOf(std::vector<SketchLevel> levels)
    {
        editor_ = std::make_unique<SketchEditor>(BuildingSketch(app_.path(), std::move(levels), 2, 0), messages_);
        return *editor_;
    }
    // A left-button drag on the sheet, the pointer moving 5 units at a time at most.
    bool drag(double x1, double y1, double x2, double y2)
    {
        editor_->press(true, x1, y1);
        const int steps = static_cast<int>(std::max(std::abs(x2 - x1), std::abs(y2 - y1)) / 5) + 1;
        for (int k = 1; k <= steps; ++k)
            editor_->move(x1 + (x2 - x1) * k / steps, y1 + (y2 - y1) * k / steps, true);
        return editor_->release(true, x2, y2, nameWidth);
    }
    // How many cells of each zone the level on screen holds.
    int cellsOf(int zone) const { return editor_->sketch().level(editor_->sketch().currentLevel()).cellCounts()[static_cast<std::size_t>(zone)]; }

    test::TempAppFolder app_;
    ScriptedMessages messages_;
    std::unique_ptr<SketchEditor> editor_;
};

TEST_F(SketchEditorTest, ARectangleDrawsItsZoneIntoTheCellsAndRecordsItself)
{
    SketchEditor& editor = editorOf({blankLevel(1, 10)});
    editor.pickZone(3);
    editor.press(true, 101, 349);
    editor.move(150, 300, true);
    ASSERT_TRUE(editor.rubberBand().has_value());
    EXPECT_TRUE(editor.rubberBand()->box);
    EXPECT_EQ(editor.dragText(), "Dim: > 10, v 10");
    editor.move(198, 252, true);
    EXPECT_TRUE(editor.release(true, 198, 252, nameWidth));
    EXPECT_FALSE(editor.rubberBand().has_value());
    // Columns 11 to 20, rows 26 to 35: 100 cells of 2 by 2 feet.
    EXPECT_EQ(cellsOf(3), 100);
    EXPECT_EQ(editor.sketch().cell(26, 11), 3);
    EXPECT_EQ(editor.sketch().cell(35, 20), 3);
    EXPECT_EQ(editor.sketch().cell(36, 20), 0);
    EXPECT_FLOAT_EQ(editor.sketch().zoneArea(3), 400);
    // " Zone 1-3" is 9 letters, 36 units wide: centred in the 100 units.
    EXPECT_EQ(editor.sketch().zoneRecord(3), (SketchZoneRecord{132, 300, 100, 350, 200, 250}));

    // Drawing over another zone takes its cells; a second rectangle of zone 3 adds to it and
    // becomes its recorded rectangle.
    editor.pickZone(5);
    drag(150, 300, 250, 250);
    EXPECT_EQ(cellsOf(3), 100 - 25);
    EXPECT_EQ(cellsOf(5), 50);
    editor.pickZone(3);
    drag(0, 0, 20, 10);
    EXPECT_EQ(cellsOf(3), 75 + 2);
    EXPECT_EQ(editor.sketch().zoneRecord(3).rectX1, 0);
}

TEST_F(SketchEditorTest, PressingAndReleasingOnOneGridPointDrawsNothing)
{
    SketchEditor& editor = editorOf({blankLevel(1, 10)});
    editor.press(true, 100, 100);
    EXPECT_FALSE(editor.release(true, 102, 98, nameWidth));
    EXPECT_EQ(cellsOf(1), 0);
    EXPECT_EQ(editor.sketch().zoneRecord(1), SketchZoneRecord{});
    // A rectangle of no height covers no cell but records its corners.
    EXPECT_TRUE(drag(100, 100, 200, 100));
    EXPECT_EQ(cellsOf(1), 0);
    // ... which are forgotten with the name at once, since the zone has no cell.
    EXPECT_EQ(editor.sketch().zoneRecord(1), SketchZoneRecord{});
}

TEST_F(SketchEditorTest, EraseWindow)
{
    SketchEditor& editor = editorOf({blankLevel(1, 10)});
    drag(100, 300, 200, 200);
    editor.sketch().setZoneName(1, "Office");
    editor.chooseWindowErase();
    // Half of the zone: cleared, with the notice, the name and rectangle kept.
    drag(100, 300, 150, 200);
    EXPECT_EQ(cellsOf(1), 50);
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].title, "Total zone area not removed.");
    EXPECT_EQ(editor.sketch().zoneName(1), "Office");
    EXPECT_NE(editor.sketch().zoneRecord(1), SketchZoneRecord{});
    // A window over the whole rectangle, up to the sheet's corner: the zone is gone, no notice.
    drag(90, 600, 900, 190);
    EXPECT_EQ(cellsOf(1), 0);
    EXPECT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(editor.sketch().zoneRecord(1), SketchZoneRecord{});
    EXPECT_EQ(editor.sketch().zoneName(1), " Zone 1-1");
    // Picking a zone ends the erasing.
    editor.pickZone(2);
    EXPECT_FALSE(editor.windowErase());
}

TEST_F(SketchEditorTest, GridFillPaintsFromAnEmptyCellAndClearsFromADrawnOne)
{
    SketchEditor& editor = editorOf({blankLevel(1, 10)});
    editor.chooseTool(SketchTool::GridFillErase);
    editor.pickZone(4);
    drag(5, 5, 55, 5);  // cells 1 to 6 of row 1
    EXPECT_EQ(cellsOf(4), 6);
    editor.pickZone(6);
    drag(75, 5, 25, 5);  // from an empty cell: zone 6 takes columns 3 to 8
    EXPECT_EQ(cellsOf(6), 6);
    EXPECT_EQ(cellsOf(4), 2);
    drag(45, 5, 95, 5);  // from a drawn cell: columns 5 to 10 cleared
    EXPECT_EQ(cellsOf(6), 2);
    // The right button toggles nothing.
    editor.press(false, 5, 5);
    editor.release(false, 5, 5, nameWidth);
    EXPECT_EQ(editor.sketch().cell(1, 1), 4);
}

TEST_F(SketchEditorTest, GuidelinesStayUntilTheNextRedraw)
{
    SketchEditor& editor = editorOf({blankLevel(1, 10)});
    editor.chooseTool(SketchTool::DashedGuidelines);
    drag(12, 18, 307, 402);
    ASSERT_EQ(editor.guidelines().size(), 1u);
    EXPECT_EQ(editor.guidelines()[0], (SheetLine{10, 20, 310, 400}));
    EXPECT_EQ(cellsOf(0), 60 * 90);
    editor.redraw();
    EXPECT_TRUE(editor.guidelines().empty());
}

TEST_F(SketchEditorTest, LevelsAddedTracedAndErased)
{
    SketchLevel first = test::drawnLevel(1, test::block(4, 2), 10, 2);
    first.zoneRecords[1] = {210, 390, 200, 400, 240, 380};
    SketchEditor& editor = editorOf({first});
    EXPECT_TRUE(editor.tracings().empty());

    // From the top level, declining to add a level stays there. Far below the most levels a
    // sketch holds, the question speaks of no maximum.
    messages_.answers = {MessageAnswer::No};
    editor.levelUp();
    EXPECT_EQ(editor.sketch().levelCount(), 1);
    EXPECT_EQ(messages_.shown.back().title, "Add a Level");
    EXPECT_EQ(messages_.shown.back().text, "Level 1 is the top level.  Do you wish to add a level above it?");
    EXPECT_EQ(messages_.shown.back().buttons, MessageButtons::YesNo);
    // Yes adds one: its zones traced from the level below, no cell drawn.
    messages_.answers = {MessageAnswer::Yes};
    editor.levelUp();
    EXPECT_EQ(editor.sketch().levelCount(), 2);
    EXPECT_EQ(editor.sketch().currentLevel(), 2);
    ASSERT_EQ(editor.tracings().size(), 1u);
    EXPECT_EQ(editor.tracings()[0], first.zoneRecords[1]);
    EXPECT_EQ(cellsOf(1), 0);
    drag(500, 500, 600, 400);
    editor.redraw();
    EXPECT_EQ(editor.tracings().size(), 1u);  // the level below's rectangle, under the level's own cells

    // Erase All on the top level asks one question: Cancel, then No (erase and keep the level),
    // then Yes (remove it).
    std::size_t asked = messages_.shown.size();
    messages_.answers = {MessageAnswer::Cancel};
    EXPECT_FALSE(editor.eraseAll());
    EXPECT_EQ(cellsOf(1), 100);
    EXPECT_EQ(messages_.shown.size(), asked + 1);
    EXPECT_EQ(messages_.shown.back().title, "Remove Top Floor?  Building Height to be Reduced!");
    EXPECT_EQ(messages_.shown.back().buttons, MessageButtons::YesNoCancel);
    messages_.answers = {MessageAnswer::No};
    EXPECT_TRUE(editor.eraseAll());
    EXPECT_EQ(messages_.shown.size(), asked + 2);
    EXPECT_EQ(cellsOf(1), 0);
    EXPECT_EQ(editor.sketch().levelCount(), 2);
    messages_.answers = {MessageAnswer::Yes};
    EXPECT_TRUE(editor.eraseAll());
    EXPECT_EQ(messages_.shown.size(), asked + 3);
    EXPECT_EQ(editor.sketch().levelCount(), 1);
    EXPECT_EQ(editor.sketch().currentLevel(), 1);
    EXPECT_EQ(cellsOf(1), 8);
    // Below the top level Erase All asks once and keeps the level.
    messages_.answers = {MessageAnswer::Yes};
    editor.levelUp();
    editor.levelDown();
    asked = messages_.shown.size();
    messages_.answers = {MessageAnswer::Ok};
    EXPECT_TRUE(editor.eraseAll());
    EXPECT_EQ(messages_.shown.size(), asked + 1);
    EXPECT_EQ(messages_.shown.back().text, "Are you sure?");
    EXPECT_EQ(messages_.shown.back().buttons, MessageButtons::OkCancel);
    EXPECT_EQ(editor.sketch().levelCount(), 2);
    EXPECT_EQ(cellsOf(1), 0);
}

TEST_F(SketchEditorTest, UpFromTheFiftiethLevelSaysThatNoMoreLevelsFitWithoutAsking)
{
    SketchEditor& editor = editorOf(std::vector<SketchLevel>(50, blankLevel(1, 10)));
    for (int level = 1; level < 50; ++level)
        editor.levelUp();
    ASSERT_EQ(editor.sketch().currentLevel(), 50);
    EXPECT_TRUE(messages_.shown.empty());
    messages_.answers = {MessageAnswer::Yes};
    editor.levelUp();
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].title, "Maximum Levels Exceeded");
    EXPECT_EQ(messages_.shown[0].buttons, MessageButtons::Ok);
    EXPECT_NE(messages_.shown[0].text.find("at most 50 levels"), std::string::npos);
    EXPECT_EQ(editor.sketch().levelCount(), 50);
}

// The sketch tutorial says what "Up^" from the top level and Erase All do (above and below), in
// lines the help viewer shows whole.
TEST(SketchTutorial, SaysWhatAddingALevelAndEraseAllDo)
{
    const std::string text = testsupport::readFile(std::filesystem::path(APP_DIR) / "Helpinfo" / "Help10-10.txt");
    std::string words;  // the text as one line
    for (const std::string& line : splitLines(text)) {
        EXPECT_LE(line.size(), 85u) << line;
        words += " " + trimmed(line);
    }
    for (const char* said : {"The new level starts empty: the zones of the level below are traced in grey as a guide",
                             "Its zones are named after it (Zone 2-1, Zone 2-2, ...) until you name them.",
                             "Erase All clears the whole level and gives its zones their default names again"})
        EXPECT_NE(words.find(said), std::string::npos) << said;
    EXPECT_EQ(words.find("copy"), std::string::npos);
}

// A level added above names its zones by its own number: the zone drawn first on it does not take
// the name the user gave the same zone on the level below, and a name typed for a zone before it
// is drawn stays with the level it was typed on.
TEST_F(SketchEditorTest, ZonesDrawnOnAnAddedLevelHaveThatLevelsNames)
{
    SketchLevel first = test::drawnLevel(1, {"1122"});
    first.zoneNames[1] = "Lobby";
    first.zoneNames[2] = "Shop";
    first.zoneRecords[1] = {210, 390, 200, 400, 220, 390};
    SketchEditor& editor = editorOf({first});
    messages_.answers = {MessageAnswer::Yes};
    editor.levelUp();
    ASSERT_EQ(editor.sketch().currentLevel(), 2);
    EXPECT_EQ(editor.sketch().zoneName(1), " Zone 2-1");
    EXPECT_EQ(editor.sketch().zoneName(2), " Zone 2-2");
    EXPECT_EQ(editor.tracings().size(), 1u);  // the rectangle below still guides the drawing

    editor.pickZone(1);
    drag(200, 400, 300, 300);
    EXPECT_EQ(editor.sketch().zoneName(1), " Zone 2-1");
    editor.sketch().setZoneName(2, "Upper Hall");
    editor.pickZone(2);
    drag(300, 400, 400, 300);
    EXPECT_EQ(editor.sketch().zoneName(2), "Upper Hall");

    editor.levelDown();
    EXPECT_EQ(editor.sketch().zoneName(1), "Lobby");
    EXPECT_EQ(editor.sketch().zoneName(2), "Shop");
    editor.levelUp();
    EXPECT_EQ(editor.sketch().zoneName(1), " Zone 2-1");
    EXPECT_EQ(editor.sketch().zoneName(2), "Upper Hall");
}

// A zone takes its default name again only when a press and release on the sheet erased its cells;
// a name typed for a zone not drawn yet stays whatever is drawn or erased.
TEST_F(SketchEditorTest, AZonesNameIsForgottenOnlyWhenItsCellsAreErasedOnTheSheet)
{
    SketchLevel level = blankLevel(1, 10);
    level.zoneNames[7] = "Lobby";
    level.cells[31][1] = level.cells[31][2] = 7;
    level.zoneNames[9] = "Store";
    SketchEditor& editor = editorOf({level});
    editor.press(true, -5, 300);  // beside the sheet
    editor.release(true, -5, 300, nameWidth);
    EXPECT_EQ(editor.sketch().zoneName(7), "Lobby");
    // A left click on one grid point draws nothing and looks at no zone; a right click erases
    // nothing; another zone drawn erases nothing of these two.
    editor.press(true, 5, 300);
    editor.release(true, 5, 300, nameWidth);
    editor.press(false, 5, 300);
    editor.release(false, 5, 300, nameWidth);
    editor.pickZone(2);
    drag(100, 100, 200, 50);
    EXPECT_EQ(editor.sketch().zoneName(7), "Lobby");
    EXPECT_EQ(editor.sketch().zoneName(9), "Store");
    // Lobby's cells erased with the grid tool: its default name.
    editor.chooseTool(SketchTool::GridFillErase);
    drag(5, 305, 15, 305);
    EXPECT_EQ(cellsOf(7), 0);
    EXPECT_EQ(editor.sketch().zoneName(7), " Zone 1-7");
    EXPECT_EQ(editor.sketch().zoneName(9), "Store");
}

}  // namespace
}  // namespace haldrix
