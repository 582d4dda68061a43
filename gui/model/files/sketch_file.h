#pragma once
// The sketch of all levels ("\sketch\bld_mtx.all" below the application folder). The project
// file carries it verbatim after its "BUILDING MATRIX" line. Each level block starts with six
// header lines: the label and ":" in columns 1 to 13, the value from column 14 in print form.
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

// A level header line: `label` padded to 12 characters, ":", the value in print form.
std::string sketchHeaderLine(const std::string& label, double value);
// The number of a level header line (its text from column 14); 0 for a blank field.
double sketchHeaderNumber(const std::string& line);
// True for the first line of a level block (columns 1 to 4 read "Grid").
bool isSketchLevelStart(const std::string& line);

}  // namespace haldrix
