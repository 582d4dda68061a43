#pragma once
// The project file in the project's own units: its header line and its body.
#include <string>

namespace haldrix {

struct ProjectModel;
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

// What a project writer leaves for the shell to do (finishSave), or that a save failed.
struct [[nodiscard]] SaveOutcome {
    // SaveProjectFile could not write the file: the error was shown through ShowErrorMessage, the
    // file on disk is as it was, and the project does not count as saved.
    bool failed = false;
    // The program was saving on its way out (exitAfterSave): the project counts as read from a
    // file, the zone files are discarded, and the save dialog's pointer goes back to normal.
    bool savedOnTheWayOut = false;
    // ... and the program ends now (the project-units writer; the converting writers keep it
    // running).
    bool endProgram = false;
};

// Writes the project body (everything after the header line) from the model into `out` and
// commits the file, so that the file on disk is replaced only by a complete project. Throws
// FileError (the old file then stays as it was). Fills the design temperatures first when they
// are not valid; puts "CP" in front of an outdoor-air value without a basis code; sets
// daylightingUsed for a zone with daylighting. When the program is saving on its way out
// (exitAfterSave), it then discards the zone files, and the outcome says to end the program.
SaveOutcome WriteProjectFile(ProjectModel& model, TextFileWriter& out);

// The model's part of a save on the way out: the project now counts as read from a file and the
// zone files go. The outcome says whether there was one, and passes `endProgram` on.
SaveOutcome finishSaveOnTheWayOut(ProjectModel& model, bool endProgram);

// Writes a whole project file (header and body) to `path`. A failure (a full disk, a folder that
// cannot be written, a missing sketch file) is shown through ShowErrorMessage with the file's
// name and leaves the old file untouched; the outcome says it failed.
SaveOutcome SaveProjectFile(ProjectModel& model, const std::string& path, const std::string& tag,
                            const std::string& seedText);

}  // namespace haldrix
