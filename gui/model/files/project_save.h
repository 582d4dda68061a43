#pragma once
// Saving a project under a name and in units the user chose: the save dialog, the exit dialog
// and the run path go through SaveProjectAs; the rules around it (where the dialog starts, what
// is refused or asked first) are plain functions the dialog shows.
#include <string>

namespace haldrix {

struct ProjectModel;

// The project has a file of its own that a save may rewrite in place: it was read from or saved
// to a file that is not a shipped sample.
bool hasOwnProjectFile(const ProjectModel& model);

// Where the save dialog starts: the project's own file; for a sample, its file name in the
// projects folder; for a new project, the projects folder without a name.
struct SaveDialogStart {
    std::string folder;
    std::string name;
};
SaveDialogStart saveDialogStart(const ProjectModel& model);

// Why a save to `path` is refused, empty when it may go on: nothing is saved into the sample
// folder, whose projects are templates, nor under a name that is a folder, a link that leads round
// to itself or a read-only file (saveTargetRefusal), the project's own file too.
std::string saveRefusal(const ProjectModel& model, const std::string& path);
// A save over a name that is there (a file, a link, a dangling one too) that is not the project's
// own file asks first.
bool replacesAnotherFile(const ProjectModel& model, const std::string& path);
// A save in units other than the project's shows the unit notice first.
bool changesUnits(const ProjectModel& model, int units);

// Writes the project to `path` with its values in `units` (WriteProjectFileAt, tag "HALDRIX   ");
// a project that never came from a file and has no unsaved results gets a fresh weather seed
// first. Afterwards the project counts as saved to and read from that file (no longer a sample),
// and its path names it in the save and exit prompts. Throws FileError: the old file is then
// untouched and the project counts as it did.
void SaveProjectAs(ProjectModel& model, const std::string& path, int units);

}  // namespace haldrix
