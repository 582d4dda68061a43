#pragma once
// Returning the model to a new, empty project, and removing the zone working files.

#include <set>
#include <string>

namespace haldrix {

struct ProjectModel;

// Deletes the files of the temp folder whose extension is `extension` (lower case, with its
// point; matched in any case), except those named in `keep`. Errors are ignored, and what was
// deleted before one stays deleted.
void deleteTempFiles(const ProjectModel& model, const std::string& extension,
                     const std::set<std::string>& keep = {});

// Starts a new project (ProjectModel::startNewProject), first deleting the sketch's scratch files
// (temp\*.tmp) when the sketch has been visited, then reads the schedule library again in the
// session's units into the library and the project's profiles, as the start-up does.
void ResetForNewProject(ProjectModel& model);

// Deletes every zone surface file (temp\*.zon) once project data is present (a profile kind or
// envelope table defined, a project read or saved, the sketch visited). Never fails.
void DiscardZoneFiles(ProjectModel& model);

}  // namespace haldrix
