#include "sketch/sketch_editor.h"

#include "model/text/text_layer.h"
#include "platform/messages.h"
#include "sketch/sketch_rules.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace haldrix {

std::string addLevelQuestion(int topLevel)
{
    return "Level " + std::to_string(topLevel) + " is the top level.  Do you wish to add a level above it?";
}
const char* const addLevelTitle = "Add a Level";

SketchEditor::SketchEditor(BuildingSketch sketch, Messages& messages)
    : sketch_(std::move(sketch)), messages_(messages),
      position_(positionReadout(0, 0, sketch_.gridSize())), drag_(pressReadout)
{
}

void SketchEditor::show(const std::vector<SketchNotice>& notices)
{
    for (const SketchNotice& notice : notices)
        messages_.box(notice.text, notice.title, MessageButtons::Ok, MessageIcon::Exclamation);
}

void SketchEditor::chooseTool(SketchTool tool)
{
    tool_ = tool;
    windowErase_ = false;
}

void SketchEditor::chooseWindowErase()
{
    tool_ = SketchTool::RectangularZones;
    windowErase_ = true;
}

void SketchEditor::pickZone(int zone)
{
    if (zone < 1 || zone > levelZoneCount)
        return;
    zone_ = zone;
    windowErase_ = false;
}

void SketchEditor::paintCell(double x, double y)
{
    const int row = cellIndex(y);
    const int column = cellIndex(x);
    if (sketch_.cell(row, column) != cellFill_)
        sketch_.setCell(row, column, cellFill_);
}

void SketchEditor::press(bool leftButton, double x, double y)
{
    mouseDownX_ = static_cast<int>(wholeNumber(x));
    cellsAtPress_ = sketch_.level(sketch_.currentLevel()).cellCounts();
    drag_ = pressReadout;
    dragging_ = false;
    if (!onSheet(x, y) || !leftButton)
        return;
    dragging_ = true;
    dragStartX_ = nearestGridLine(x);
    dragStartY_ = nearestGridLine(y);
    if (tool_ == SketchTool::GridFillErase) {
        // A drag that starts on a drawn cell clears the cells it crosses; one that starts on an
        // empty cell draws the zone into them, taking them from other zones.
        cellFill_ = sketch_.cell(cellIndex(y), cellIndex(x)) != 0 ? 0 : zone_;
        paintCell(x, y);
    }
}

void SketchEditor::move(double x, double y, bool leftButtonDown)
{
    if (!onSheet(x, y))
        return;
    const int snappedX = nearestGridLine(x);
    const int snappedY = nearestGridLine(y);
    position_ = positionReadout(snappedX, snappedY, sketch_.gridSize());
    if (!leftButtonDown || !dragging_)
        return;
    drag_ = dragReadout(dragStartX_, dragStartY_, snappedX, snappedY, sketch_.gridSize());
    if (tool_ == SketchTool::GridFillErase)
        paintCell(x, y);
    else
        band_ = RubberBand{{dragStartX_, dragStartY_, snappedX, snappedY}, tool_ == SketchTool::RectangularZones};
}

bool SketchEditor::release(bool leftButton, double x, double y, const NameWidth& nameWidth)
{
    band_.reset();
    const auto cellsAtPress = std::exchange(cellsAtPress_, {});
    const bool dragged = dragging_;
    dragging_ = false;
    if (leftButton && dragged && onSheet(x, y)) {
        const int x2 = nearestGridLine(x);
        const int y2 = nearestGridLine(y);
        if (tool_ == SketchTool::DashedGuidelines) {
            guidelines_.push_back({dragStartX_, dragStartY_, x2, y2});
        } else if (tool_ == SketchTool::RectangularZones) {
            const int left = std::min(dragStartX_, x2);
            const int right = std::max(dragStartX_, x2);
            const int top = std::max(dragStartY_, y2);
            const int bottom = std::min(dragStartY_, y2);
            if (!windowErase_ && right - left < 5 && top - bottom < 5)
                return false;  // pressed and released on one grid point: nothing drawn
            const int fill = windowErase_ ? 0 : zone_;
            if (right > left && top > bottom)
                sketch_.fillCells(bottom / cellUnits + 1, left / cellUnits + 1, top / cellUnits, right / cellUnits, fill);
            if (windowErase_) {
                int removed = 0;
                for (int z = 1; z <= levelZoneCount && removed == 0; ++z) {
                    const SketchZoneRecord& record = sketch_.zoneRecord(z);
                    if (record != SketchZoneRecord{} && windowHoldsRectangle(left, top, right, bottom, record))
                        removed = z;
                }
                if (removed > 0)
                    sketch_.setZoneRecord(removed, {});
                else
                    messages_.box("It appears that you have not removed a zone in its entirety.  Be sure to re-sketch "
                                  "over the remaining area again.",
                                  "Total zone area not removed.", MessageButtons::Ok, MessageIcon::None);
            } else {
                sketch_.setZoneRecord(zone_, drawnRectangle(left, top, right, bottom, nameWidth(sketch_.zoneName(zone_))));
            }
        }
    }
    // The level's zones as now drawn: a zone without cells loses its rectangle, and one whose
    // cells this press and release erased its name too, unless the press was off the sheet's
    // left edge. A name typed for a zone not drawn yet stays.
    if (mouseDownX_ > 0)
        sketch_.forgetEmptyZones(cellsAtPress);
    return true;
}

void SketchEditor::redraw()
{
    tracings_.clear();
    guidelines_.clear();
    band_.reset();
    const int level = sketch_.currentLevel();
    if (levelJustAdded_) {
        for (int z = 1; z <= levelZoneCount; ++z)
            if (sketch_.zoneRecord(z).rectX1 > 0)
                tracings_.push_back(sketch_.zoneRecord(z));
        levelJustAdded_ = false;
        return;
    }
    if (level > 1)
        for (const SketchZoneRecord& record : sketch_.level(level - 1).zoneRecords)
            if (record.rectX1 > 0)
                tracings_.push_back(record);
    for (int z = 1; z <= levelZoneCount; ++z) {
        SketchZoneRecord record = sketch_.zoneRecord(z);
        if (record.nameBoxX <= 0 && record != SketchZoneRecord{}) {
            record.rectX1 = record.rectY1 = record.rectX2 = record.rectY2 = 0;
            sketch_.setZoneRecord(z, record);
        }
    }
}

void SketchEditor::levelUp()
{
    LevelMove move = sketch_.levelUp();
    show(move.notices);
    // At the most levels a sketch holds, adding is refused at once (the refusal says why).
    if (move.offerToAdd && sketch_.levelCount() >= maxSketchLevels) {
        show(sketch_.addLevel().notices);
    } else if (move.offerToAdd && messages_.box(addLevelQuestion(sketch_.levelCount()), addLevelTitle,
                                                MessageButtons::YesNo, MessageIcon::None) == MessageAnswer::Yes) {
        const int before = sketch_.levelCount();
        show(sketch_.addLevel().notices);
        levelJustAdded_ = sketch_.levelCount() > before;
    }
    redraw();
}

void SketchEditor::levelDown()
{
    show(sketch_.levelDown().notices);
    redraw();
}

bool SketchEditor::eraseAll()
{
    // One question: on the top level of several, whether the level goes or is drawn anew; on any
    // other level (the only one too, which is never removed), whether it is erased.
    bool removeLevel = false;
    if (sketch_.onTopLevel() && sketch_.levelCount() > 1) {
        const MessageAnswer answer = messages_.box(
            "Click YES to remove this floor; Click NO to erase and revise this floor; Click CANCEL to keep drawing as "
            "is.",
            "Remove Top Floor?  Building Height to be Reduced!", MessageButtons::YesNoCancel, MessageIcon::Exclamation);
        if (answer != MessageAnswer::Yes && answer != MessageAnswer::No)
            return false;
        removeLevel = answer == MessageAnswer::Yes;
    } else if (messages_.box("Are you sure?", "Warning - Drawing at this floor level will be permanently removed.",
                             MessageButtons::OkCancel, MessageIcon::Exclamation) != MessageAnswer::Ok) {
        return false;
    }
    sketch_.eraseLevel(removeLevel);
    redraw();
    return true;
}

}  // namespace haldrix
