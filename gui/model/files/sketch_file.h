#pragma once
// The sketch of all levels ("\sketch\bld_mtx.all" below the application folder). The project
// file carries it verbatim after its "BUILDING MATRIX" line. Each level block starts with six
// header lines: the label and ":" in columns 1 to 13, the value from column 14 in print form.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace haldrix {

struct ProjectModel;

constexpr const char* sketchFileName = "\\sketch\\bld_mtx.all";
constexpr int sketchHeaderLines = 6;
// A level of the older layout has 10 zone lines and 31 matrix rows.
constexpr int olderLayoutZoneLines = 10;
constexpr int olderLayoutRows = 31;
constexpr int mostSketchLevels = 50;

std::string sketchFilePath(const ProjectModel& model);
// What the zone files in temp and the sketch file are together, in the message of a failed save
// of them.
constexpr const char* projectZonesAndSketch = "the open project's zones and sketch";
// The sketch's lines; throws FileError 53 when there is no sketch file.
std::vector<std::string> readSketchFile(const ProjectModel& model);
// Replaces the sketch file with `lines` (CR LF, atomically); throws FileError.
void writeSketchFile(const ProjectModel& model, const std::vector<std::string>& lines);

// The 10 characters from column 14 that the readers, and the engine for a level's floors and room
// height, read a level header's value from.
constexpr std::size_t sketchHeaderValueWidth = 10;
// A level header's value, held in single precision, as its line holds it from column 14: its signed
// text (" 2"), or where that runs past the 10 characters read there, the plain decimal of at most 10
// characters nearest to it that single precision reads back as the same number ("9999999999" for
// the 1e10 a typed 9999999999 is held as); none where no such text fits.
std::optional<std::string> sketchHeaderValueText(double value);
// The same without a blank before it, as a box or a message shows it ("3.5", "9999999999"); the
// signed text where no text fits.
std::string sketchHeaderValueShown(double value);
// A level header line: `label` padded to 12 characters, ":", the value as sketchHeaderValueText
// gives it (its signed text where none fits, which the readers refuse) and nothing after it.
std::string sketchHeaderLine(const std::string& label, double value);
// The number of a level header line as the engine reads it (the 10 characters from column 14, a
// comma ending them early); 0 for a blank field or one that holds no number (sketchHeaderFault).
double sketchHeaderNumber(const std::string& line);
// True for the first line of a level block (columns 1 to 4 read "Grid").
bool isSketchLevelStart(const std::string& line);
// True for a zone line of a level block (columns 1 to 4 read "Zone").
bool isSketchZoneLine(const std::string& line);

// The cells of a matrix row: its characters up to the 90th (the blank after them holds none).
constexpr std::size_t sketchRowCells = 90;
std::size_t matrixRowCells(const std::string& row);
// Whether `row`, the last line of a file, was cut inside: it holds fewer cells than `cellsAbove`,
// the most a row above it in its level holds (rows of every layout are of one length).
bool isRowCutShort(const std::string& row, std::size_t cellsAbove);

// What is wrong with a sketch: the line (from 1; 0 for an empty sketch) and what.
struct SketchFault {
    std::size_t line;
    std::string what;
    // The lines end early (inside a level, or before the levels the zones stand on): every line
    // before the end is whole.
    bool cutShort = false;
    // The lines from the first that can be read as they stand: those before `line`, but none of
    // the rows of a level with too few or too many rows, where a row lost or added cannot be
    // told and every row after it would be read shifted.
    std::optional<std::size_t> soundLines;
    std::size_t linesReadable() const { return soundLines.value_or(line - 1); }
};
// The spellings of the words "Grid" and "Zone" that begin a level and a zone line. The project
// file and the engine take them as written; drawings and the sketch file the editor opens may
// also hold the older "grid" and "zone".
enum class SketchWords { AsWritten, OlderSpellingsToo };
// Checks that `lines` are whole level blocks, every line in its place and readable, so that
// nothing is read shifted or changed (the line rules are in sketch_line_rules.h): each block a
// "Grid" line and the five further header lines in their order, then the zone lines of zones 1 to
// 25 in order, each with its seven numbers, then up to the next level exactly its matrix rows,
// none empty, each with its 90 cells and nothing after them but blanks (a blank is a cell only
// in a level whose rows were widened long ago, isWidenedLevel, each of its rows then a widened
// row). A level of the older layout has the lines of zones 1 to 10 and 31 rows, which may be
// short: its rows are all of one length, all short or all of 90 cells (the length most of them
// have). `sketchRows` is the rows of a current level. A sketch holds at
// most 50 levels, and at least `levelsNeeded`, the levels the project's zones stand on. A level
// short of rows at the end, a last row shorter than the rows above it and too few levels are a
// file cut short. An empty sketch without zones is sound. `whole` names the lines in a fault ("level
// 2 of the building matrix").
std::optional<SketchFault> sketchShapeFault(const std::vector<std::string>& lines, int sketchRows,
                                            int levelsNeeded, SketchWords words = SketchWords::AsWritten,
                                            const std::string& whole = "the building matrix");

// Why a sketch the program is about to write as `lines` (sketchFileLines, of `sketchRows` rows a
// level) could not be opened again as written, empty when it can: the first value the readers refuse
// (sketchShapeFault), named with its level ("in level 1 of the drawing, the floor area
// "4304534000" does not fit the 10 characters read from column 14"). A value too long for its
// columns (a floor area of a grid size of 1308) is one: no drawing, sketch file or project is
// written that the program then refuses to open.
std::string sketchRereadFault(const std::vector<std::string>& lines, const std::string& whole, int sketchRows = 60);

// The highest level the project's zones stand on (zone 2-3 stands on level 2); 0 without zones.
int highestZoneLevel(const ProjectModel& model);

// The sketch file's lines for saving the project: throws FileError 53 ("your input is not
// complete", with the file and line) when the sketch breaks the rules of sketchShapeFault (a line
// missing, out of place or unreadable, or fewer levels than the zones stand on), so that no
// project is written from part of a sketch or a sketch read shifted, and when there is none.
std::vector<std::string> readWholeSketchFile(const ProjectModel& model);

}  // namespace haldrix
