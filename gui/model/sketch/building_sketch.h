#pragma once
// The building sketch while it is edited: every level in memory, the level on screen, the grid
// size and the building rotation. The sketch editor draws through it and never keeps cells of its
// own. Opening splits the project's sketch file into its levels; every change of level writes
// the level left to its level file ("\sketch\bld_mtx.i" and the level's number), as the sketch
// always kept its levels between changes; a level file that cannot be written is reported and the
// level stays in memory. Finishing (sketch_conversion.h) turns the levels into the project's
// zones and rebuilds the sketch file from them; cancelling leaves the sketch file as it was.
#include "model/sketch/sketch_level.h"
#include "model/sketch/sketch_notice.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace haldrix {

struct ProjectModel;
struct OpenedSketch;

// What a move between levels did.
struct LevelMove {
    // Up from the top level: the editor asks whether to add a level above it and calls addLevel
    // on Yes (at the most levels a sketch holds, addLevel refuses and says why).
    bool offerToAdd = false;
    std::vector<SketchNotice> notices;  // a level file that could not be written, a refusal
};

class BuildingSketch {
public:
    // Opens the project's sketch file. A file that is missing or unreadable gives one blank level
    // and fails. A file out of order or unreadable from some line on (sketchShapeFault) is read up
    // to that line, one cut short as far as it goes, and both are told in the notices with the
    // file and the line, as is a file that holds fewer levels than the project's zones stand on (a
    // file cut short): nothing is read shifted. A new sketch of an SI project (newSketch with SI
    // units) gets grid size 1 and room height 3.5 on level 1. Level 1 is on screen and every
    // level's file is written, all of them or none: when one cannot be, the opening fails and the
    // level files are left as they were.
    static OpenedSketch open(const ProjectModel& model);
    // Opens a drawing file (a saved copy of a sketch) in the same way, for the project's
    // application folder; the project's sketch file is not touched. A drawing that cannot be read
    // whole, with every line in its place (sketchShapeFault), is refused with the file and the
    // line: it fails and nothing is written.
    static OpenedSketch openDrawing(const ProjectModel& model, const std::string& path);
    BuildingSketch(std::string appPath, std::vector<SketchLevel> levels, float gridSize, float rotation);

    // ---- Levels ----
    int levelCount() const { return static_cast<int>(levels_.size()); }
    int currentLevel() const { return current_; }
    bool onTopLevel() const { return current_ == levelCount(); }
    const SketchLevel& level(int number) const;
    const std::vector<SketchLevel>& levels() const { return levels_; }
    // The level above (after writing the one on screen); from the top, the offer to add one.
    LevelMove levelUp();
    // The level below (level 1 stays on level 1) after writing the one on screen.
    LevelMove levelDown();
    // A new top level, on screen: the top level's zone rectangles as a guide, no cell drawn, every
    // zone with this level's default name, one floor, the top level's ceiling height. The 51st is
    // refused with a notice.
    LevelMove addLevel();
    // Erase All: every cell and zone rectangle of the level on screen is cleared and every zone
    // takes its default name again, as a zone whose cells are all erased does. With `removeLevel`
    // on the top level the level goes instead and the new top level comes on screen; the only
    // level is never removed, so the sketch keeps one empty level.
    void eraseLevel(bool removeLevel);
    // Writes the level on screen to its file.
    std::optional<SketchNotice> saveLevelFile() const;
    std::string levelFilePath(int level) const;

    // ---- The level on screen ----
    // Row 1 is the bottom row of the drawing, column 1 the left column; 0 outside the grid.
    int cell(int row, int column) const;
    // Sets one cell to a zone 0 to 25; false (nothing changed) outside the grid or the zones.
    bool setCell(int row, int column, int zone);
    // Sets the cells of rows `row1` to `row2` and columns `column1` to `column2` (in any order,
    // cut to the grid); false when the zone is not 0 to 25.
    bool fillCells(int row1, int column1, int row2, int column2, int zone);
    const std::string& zoneName(int zone) const;
    void setZoneName(int zone, const std::string& name);
    const SketchZoneRecord& zoneRecord(int zone) const;
    void setZoneRecord(int zone, const SketchZoneRecord& record);
    // Zones without a cell lose their rectangle (after the user has drawn or erased on the
    // sheet); those that held cells in `cellsBefore` (the level's cellCounts before), all erased
    // since, take their default name again. A name typed for a zone not drawn yet stays, to be the
    // zone's name when it is drawn.
    void forgetEmptyZones(const std::array<int, levelZoneCount + 1>& cellsBefore);
    float floorCount() const;
    void setFloorCount(float floors);
    float ceilingHeight() const;
    void setCeilingHeight(float height);

    // ---- Areas, in square feet or square metres ----
    // A zone's area on the level on screen (rounded to one decimal).
    float zoneArea(int zone) const;
    // The level on screen for one floor, and times its floors.
    float levelFloorArea() const;
    float sectionArea() const;
    // The building: every level's section area; its stories, the levels' floors.
    float buildingFloorArea() const;
    float storyCount() const;

    // ---- The sketch ----
    float gridSize() const { return gridSize_; }
    // The side of a cell in feet or metres; a size that is not above 0 (every area would be 0)
    // is refused with a notice and changes nothing.
    std::optional<SketchNotice> setGridSize(float size);
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    // The rotation as its box shows it (a blank before the number: " 30").
    std::string rotationText() const;
    // The quarter the rotation points into, 0 to 3: which facades the 3-D view's faces show.
    int rotationQuadrant() const;

    // The sketch file's lines: every level's file one after the other.
    std::vector<std::string> sketchFileLines() const;

    // At Finished Sketch, each zone drawn takes back what it had where it stood before (`opened`,
    // the levels of the sketch as it was opened; `filed`, those of the project file's sketch;
    // `setAside`, the zones a re-sketch removed since, by number "level-zone"):
    // - drawn on the very cells it stood on there (the sketch as opened first, else where it stood
    //   when it was removed, else the file), it takes back where its label stood and its last
    //   rectangle, so that a zone erased and drawn back, or whose last rectangle Erase Window took
    //   while cells of it stay, is written as it was;
    // - drawn with its default name, which the editor gives a zone whose cells were all erased (a zone
    //   drawn over under another number, moved, swapped, and drawn again), it takes back the name it
    //   had as the sketch was opened, where it was drawn then, else the name it was drawn with when a
    //   re-sketch removed it, else the file's, however large it is drawn now: a zone is what the user
    //   made of it wherever its number goes. Without `opened` names stay as drawn.
    // A label placed in this sketch for the default name stands centred on the name the zone takes
    // (`nameWidth`, how wide the editor prints a name; without it labels stay where drawn).
    struct ZoneAsRemoved {
        std::string name;
        SketchZoneRecord record;
        std::vector<int> cells;  // in grid order (gridCell, sketch_tracing.h)
    };
    void giveBackZones(const std::vector<SketchLevel>* opened, const std::vector<SketchLevel>& filed,
                       const std::map<std::string, ZoneAsRemoved>& setAside, const NameWidth& nameWidth);

private:
    // The opened sketch of what was read (one blank level for none); unless `failed`, every
    // level's file is written.
    static OpenedSketch opened(const ProjectModel& model, SketchReading reading, std::vector<SketchNotice> notices,
                               bool failed);
    SketchLevel& onScreen() { return levels_[static_cast<std::size_t>(current_ - 1)]; }
    const SketchLevel& onScreen() const { return levels_[static_cast<std::size_t>(current_ - 1)]; }
    std::optional<SketchNotice> writeLevelFile(int level) const;
    void leaveLevel(LevelMove& move) const;

    std::string appPath_;
    std::vector<SketchLevel> levels_;
    int current_ = 1;
    float gridSize_ = 2;
    float rotation_ = 0;
};

struct OpenedSketch {
    BuildingSketch sketch;
    std::vector<SketchNotice> notices;
    // The sketch could not be read, or its levels could not be written to their files: the
    // editor does not start on it (editing could never be finished).
    bool failed = false;
};

}  // namespace haldrix
