#pragma once
// One level of the building sketch: a grid of 60 rows by 90 columns of square cells, each holding
// the number of the zone drawn on it (1 to 25, 0 for an empty cell), with the names and the last
// drawn rectangles of its 25 zones. A level stands for one or more identical floors.
//
// Its text form is the level file ("\sketch\bld_mtx.i" and the level's number below the
// application folder), 91 lines: six header lines ("Grid Size", "Rotation", "No. of Flrs",
// "Room Height", "Floor Area", "Section Area": the label, blanks to column 12, ":" in column 13,
// the value's signed text from column 14), 25 zone lines ("ZoneName[", the zone number in
// columns 10 and 11, "]:", the name in columns 14 to 32, then the name position, the ceiling
// height and the rectangle as printed numbers starting in columns 35, 42, 49, 56, 63, 70 and 77),
// then the 60 matrix rows, the top row first, each cell one character ("0" to "9", "A" to "P"
// for zones 10 to 25) and a blank after the 90th. The sketch file is the levels' files one after
// the other; the project file carries it, and the engine and the report read it at fixed columns.
#include "model/files/sketch_file.h"
#include "model/project/project_records.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace haldrix {

constexpr int sketchGridRows = 60;
constexpr int sketchGridColumns = 90;
constexpr int levelZoneCount = 25;                     // zones 1 to 25 on a level
constexpr int maxSketchLevels = mostSketchLevels;      // levels a sketch holds
constexpr int levelHeaderLineCount = 6;
constexpr int levelFileLineCount = levelHeaderLineCount + levelZoneCount + sketchGridRows;  // 91
constexpr std::size_t sketchZoneNameWidth = 19;        // a zone line's name, columns 14 to 32

// How wide the editor prints a zone's name, in drawing units.
using NameWidth = std::function<double(const std::string& name)>;

// The x of a zone's name label centred across its rectangle (SketchZoneRecord, project_records.h),
// for a name `nameWidth` units wide.
int centredNameX(const SketchZoneRecord& record, double nameWidth);

struct SketchLevel {
    float floorCount = 1;       // identical floors the level stands for
    float ceilingHeight = 10;   // feet or metres
    std::array<std::string, levelZoneCount + 1> zoneNames;       // 1 to 25
    std::array<SketchZoneRecord, levelZoneCount + 1> zoneRecords;  // 1 to 25
    // cells[row][column]: row 1 is the bottom (south) row, column 1 the left (west) column.
    std::array<std::array<std::uint8_t, sketchGridColumns + 1>, sketchGridRows + 1> cells{};

    // The zone of a cell; 0 outside the grid.
    int cell(int row, int column) const;
    // The cells of each zone 1 to 25 (element 0 counts the empty cells).
    std::array<int, levelZoneCount + 1> cellCounts() const;
    // The level's floor area for one floor: the sum over its zones of each zone's area rounded
    // to one decimal.
    float floorArea(float gridSize) const;
};

// A zone's area: its cells times the cell area, rounded to one decimal.
float zoneAreaOf(int cells, float gridSize);

// The name a zone has until it is given one: a blank, "Zone ", the level, "-" and the zone.
std::string defaultZoneName(int level, int zone);
// A name read from a level file: a name that starts " Zone" (the default of some level) or is
// blank becomes this level's default name.
std::string zoneNameOnLevel(const std::string& name, int level, int zone);

// A blank level numbered `level`: one floor, every zone with its default name and no cell drawn.
SketchLevel blankLevel(int level, float ceilingHeight);

// The file character of a zone 0 to 25.
char cellCharacter(int zone);
// The zone of a file character; none for a character outside "0" to "9" and "A" to "P".
std::optional<int> cellZone(char character);

// The level file's 91 lines: `gridSize` and `rotation` are the sketch's, the areas the level's.
// A zone without a cell is written with its name position and rectangle 0.
std::vector<std::string> levelFileLines(const SketchLevel& level, float gridSize, float rotation);

// The sketch file of `levels` in level order.
std::vector<std::string> sketchFileLines(const std::vector<SketchLevel>& levels, float gridSize,
                                         float rotation);

// The sketch file of `levels` as the sketch file `filed` (its lines; the project file's) holds what
// they draw as it drew it: a line the levels write as they write that file's own drawing stays as the
// file holds it (every line of a level of the current layout, the header lines of an older one), a
// header line they change takes the file's line's form (the blanks it ends in: a sketch saved in the
// other units writes its converted values with one after them), and a level's floor or section area
// the file holds apart from what its cells gave (converted, its grid size rounded: 891.9 sq.m where
// .6 m cells give 864) keeps its proportion to what they give (followingLength). So a drawing and its
// reverse give the file's lines back.
std::vector<std::string> sketchFileLinesAsFiled(const std::vector<SketchLevel>& levels, float gridSize, float rotation,
                                                const std::vector<std::string>& filed);

// The sketch read from the lines of a sketch file or drawing file. Reading never fails: what
// cannot be taken is reported in `problems` and read as the blank level would hold it.
struct SketchReading {
    std::vector<SketchLevel> levels;
    float gridSize = 2;      // level 1's
    float rotation = 0;      // level 1's
    std::vector<std::string> problems;  // each "line N: " and what was found there
    std::size_t lineCount = 0;          // the lines read
};

// Reads level after level, each starting at a line whose first four characters are "Grid" (or
// "grid"): six header lines (each value read whole), up to 25 zone lines (each starting "Zone"
// or "zone"; the numbers read as the words they were written as), the matrix rows from the top
// row down. Its callers first hold the lines to the rules of sketchShapeFault, so that nothing is
// read shifted; on lines that break them it reads what it can and reports the rest. An older
// level with 10 zone lines gets zones 11 to 25 with their default names, and its rows shorter than
// 90 characters are widened as they always were: their first 44 characters followed by 46 empty
// cells (a short row of a current level keeps its first 47), but a last row of the file shorter
// than the rows above it was cut inside and is read as far as it goes. A blank in a row's 90th
// column is an empty cell only in a row the editor of old widened (isWidenedRow; the shape
// rules take one only in a level widened long ago, isWidenedLevel). A level's missing zone lines and
// rows are blank. A cell character outside "0" to "9" and "A" to "P" is read as an empty cell and
// reported with its line; so are missing rows and a row cut short (a file cut short), lines
// before the first level, lines a level cannot hold and the levels beyond the 50th. `siTemplate`
// (a new sketch of an SI project from the blank template) makes level 1's grid size 1 and its
// room height 3.5.
SketchReading readSketchLevels(const std::vector<std::string>& lines, bool siTemplate);

}  // namespace haldrix
