#pragma once
// The project file in the project's own units: its header line and its body.
#include <string>

namespace haldrix {

struct ProjectModel;
class StagedFileSet;
class TextFileWriter;

// Tag of the engine input written for a run, and of every other project file.
constexpr const char* runInputTag = "HALDRIX10 ";
constexpr const char* projectFileTag = "HALDRIX   ";

// The header line: the 10-character tag, the seed text in columns 11 to 20 (blank-filled; a
// longer seed is cut there, since no reader looks further), the format number in print form from
// column 21, a blank and "IP" or "SI". ("HALDRIX10 .83766422  4  IP")
std::string projectHeaderLine(const std::string& tag, const std::string& seedText,
                              int formatNumber, int unitSystem);
// A new seed text: the signed text of a random number from 0 up to 1 (" .5722871").
std::string newSeedText();

// The profile slot number as an entry line starts with it: " 3" for 1 to 9, "10" to "12".
std::string profileSlotText(int slot);

// Writes the project body (everything after the header line) from the model into `out` and
// commits the file, so that the file on disk is replaced only by a complete project. Throws
// FileError (the old file then stays as it was). Fills the design temperatures first when they
// are not valid; puts "CP" in front of an outdoor-air value without a basis code; sets
// daylightingUsed for a zone with daylighting.
void WriteProjectFile(ProjectModel& model, TextFileWriter& out);
// The body WriteProjectFile would write now, as text, with nothing written and the model left as
// it is: two bodies that differ tell a project changed since it was read or saved. Throws
// FileError when the sketch cannot be read.
std::string projectFileBody(const ProjectModel& model);

// The one way a whole project file is written: the header line with `tag`, `seedText`, the
// format number and the unit word of `headerUnits`, then the body with its values in
// `bodyUnits` (the project's own through WriteProjectFile, the other units through the
// converting writers). A saved project names its values' units; the engine input names the
// project's units and holds inch-pound values. Throws FileError; the old file is then untouched.
// Given a set, the file joins it and is put in place with the set's other files.
void WriteProjectFileAt(ProjectModel& model, const std::string& path, const std::string& tag,
                        const std::string& seedText, int headerUnits, int bodyUnits, StagedFileSet* set = nullptr);

}  // namespace haldrix
