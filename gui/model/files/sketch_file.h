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

std::string sketchFilePath(const ProjectModel& model);
// The sketch's lines; throws FileError 53 when there is no sketch file.
std::vector<std::string> readSketchFile(const ProjectModel& model);
// Replaces the sketch file with `lines` (CR LF, atomically); throws FileError.
void writeSketchFile(const ProjectModel& model, const std::vector<std::string>& lines);

// A level header line: `label` padded to 12 characters, ":", the value's signed text (a blank or
// the minus sign in column 14) and nothing after it.
std::string sketchHeaderLine(const std::string& label, double value);
// The number of a level header line (its text from column 14); 0 for a blank field.
double sketchHeaderNumber(const std::string& line);
// True for the first line of a level block (columns 1 to 4 read "Grid").
bool isSketchLevelStart(const std::string& line);
// True for a zone line of a level block (columns 1 to 4 read "Zone").
bool isSketchZoneLine(const std::string& line);

// The matrix rows of a level block after `zoneLines` zone lines: 31 after 10 (the older
// layout), else `sketchRows` (at least 1, fewer than 200).
int sketchLevelRows(int zoneLines, int sketchRows);

// What is wrong with the shape of a sketch: the line (from 0) and what.
struct SketchFault {
    std::size_t line;
    std::string what;
};
// Checks that `lines` are level blocks as the unit-converting writers copy them level by level:
// each a "Grid" line and five more header lines (label and ":" in columns 1 to 13, the value a
// number), at most 25 zone lines, then up to the next level its matrix rows, none of them empty
// and no zone line among them: at most 31 after 10 zone lines (the older layout), else at most
// `sketchRows`. Numbers must be numbers the program holds. An empty sketch is sound.
std::optional<SketchFault> sketchShapeFault(const std::vector<std::string>& lines, int sketchRows);

}  // namespace haldrix
