#pragma once
// The sketch editor's drawing session, without a window: the building sketch being edited, the
// drawing tool and the zone being drawn, what the mouse does with them on the sheet, the moves
// between levels and Erase All, and what the picture shows besides the cells (the tracing of the
// level below, the dashed guidelines, the band that follows a drag). Cells are read and written
// only through the sketch, so the picture always shows the sketch exactly. Questions and notices
// go through the message service.
//
// Coordinates are drawing units: x from 0 at the sheet's left edge to 900, y from 0 at its bottom
// edge to 600; a cell is 10 units square.
#include "model/sketch/building_sketch.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace haldrix {

class Messages;

enum class SketchTool { RectangularZones, GridFillErase, DashedGuidelines };

struct SheetLine {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const SheetLine&) const = default;
};

// The band that follows a left-button drag of the rectangle or guideline tool.
struct RubberBand {
    SheetLine line;
    bool box = false;   // a rectangle's outline, else a line
};

class SketchEditor {
public:
    SketchEditor(BuildingSketch sketch, Messages& messages);

    BuildingSketch& sketch() { return sketch_; }
    const BuildingSketch& sketch() const { return sketch_; }

    // ---- Tools -----------------------------------------------------------------------------
    SketchTool tool() const { return tool_; }
    void chooseTool(SketchTool tool);
    // Erase Window: the rectangle tool clears the cells of the windows drawn.
    void chooseWindowErase();
    bool windowErase() const { return windowErase_; }
    // The zone to draw, 1 to 25 (from the legend or a zone's name box).
    int zone() const { return zone_; }
    void pickZone(int zone);

    // ---- The mouse on the sheet ----------------------------------------------------------------
    void press(bool leftButton, double x, double y);
    void move(double x, double y, bool leftButtonDown);
    // A release that drew or erased: the project input is then no longer saved.
    bool release(bool leftButton, double x, double y, const NameWidth& nameWidth);

    // ---- What the picture shows besides the cells ---------------------------------------------
    const std::vector<SketchZoneRecord>& tracings() const { return tracings_; }
    const std::vector<SheetLine>& guidelines() const { return guidelines_; }
    const std::optional<RubberBand>& rubberBand() const { return band_; }
    // The picture drawn afresh ("Cleanup", and after every change of level): the rectangles of
    // the level below traced in grey (those of the level itself on a level just added, whose
    // cells are left to be drawn), the guidelines gone, and the rectangle of a zone without a
    // name position forgotten.
    void redraw();

    // ---- Readouts --------------------------------------------------------------------------------
    const std::string& positionText() const { return position_; }
    const std::string& dragText() const { return drag_; }

    // ---- Levels ------------------------------------------------------------------------------------
    // "Up^": the level above; from the top the offer to add one. "Dn v": the level below.
    void levelUp();
    void levelDown();
    // Erase All, after its one question (on the top level of several: remove the level, or erase
    // it to be drawn anew); true when the sketch changed.
    bool eraseAll();

private:
    void show(const std::vector<SketchNotice>& notices);
    void paintCell(double x, double y);

    BuildingSketch sketch_;
    Messages& messages_;
    SketchTool tool_ = SketchTool::RectangularZones;
    bool windowErase_ = false;
    int zone_ = 1;
    int mouseDownX_ = 0;
    std::array<int, levelZoneCount + 1> cellsAtPress_{};  // the cells of each zone at the last press
    int dragStartX_ = 0;
    int dragStartY_ = 0;
    bool dragging_ = false;
    int cellFill_ = 0;          // what a grid-tool drag puts into the cells it crosses
    bool levelJustAdded_ = false;
    std::vector<SketchZoneRecord> tracings_;
    std::vector<SheetLine> guidelines_;
    std::optional<RubberBand> band_;
    std::string position_;
    std::string drag_;
};

// The editor's question on "Up^" from the top level `topLevel` (below the most levels a sketch
// holds), and its title.
std::string addLevelQuestion(int topLevel);
extern const char* const addLevelTitle;

}  // namespace haldrix
