#pragma once
// The defaults the program keeps from one session to the next, in "\temp\kcalc$.unt": the
// default units on the first line ("1" I-P, "2" SI, "0" while none was kept) and, on a second
// line, the folder of the project last opened or saved. A file of one line, as earlier versions
// wrote it, still gives its units; each writer keeps what the other wrote.
#include <optional>
#include <string>

namespace haldrix {

struct ProjectModel;

std::string unitsDefaultPath(const ProjectModel& model);
// 1 or 2 when the first line holds one of them and nothing else (blanks aside).
std::optional<int> readUnitsDefault(const ProjectModel& model);
// Writes the units afresh ("1" or "2"), keeping the folder; throws FileError.
void writeUnitsDefault(const ProjectModel& model, int unitSystem);

// The folder of the project last opened or saved; empty when none was kept.
std::string readLastProjectFolder(const ProjectModel& model);
// Keeps `folder` as the last project folder, keeping the units; a folder whose name holds a line
// end, which its line cannot hold, leaves none kept. Throws FileError.
void writeLastProjectFolder(const ProjectModel& model, const std::string& folder);

// Where the open dialog starts: the last project folder while it is a folder, else the projects
// folder of the application folder.
std::string openDialogStartFolder(const ProjectModel& model);

}  // namespace haldrix
