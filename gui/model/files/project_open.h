#pragma once
// Opening a project: a project file the user chose, or one of the shipped samples. The open and
// sample dialogs and the headless sample run go through OpenProject; the dialogs only show what
// it did.
#include <string>

namespace haldrix {

struct ProjectModel;

enum class ProjectSource { File, Sample };

struct OpenedProject {
    // The hourly files saved beside the project file were copied into temp (a file only).
    bool hourlyFiles = false;
    // Why the hourly files beside it could not be copied; empty when they were, or are not all there.
    std::string hourlyFilesFailure;
};

// Reads the project at `path` (LoadProjectFile) and records where it came from: its path for
// the save and exit prompts, weather data present.
// A project file also names the main menu's title and brings back the hourly files saved beside
// it; a sample counts as visited in project information and is marked as a sample, so that saving
// it asks for a name of the user's own (as does a file opened from the sample folder). Throws
// FileError and changes nothing when the file cannot be read.
OpenedProject OpenProject(ProjectModel& model, ProjectSource source, const std::string& path);

}  // namespace haldrix
