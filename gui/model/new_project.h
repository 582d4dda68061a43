#pragma once
// Returning the model to a new, empty project, and removing the zone working files.

namespace haldrix {

struct ProjectModel;

// Clears the project's texts and flags for a new project. Zone records, surfaces, type tables,
// use profiles, demand steps, energy code, units and the sketch keep their values. Deletes the
// sketch's scratch files (temp\*.tmp) when the sketch has been visited.
void ResetForNewProject(ProjectModel& model);

// Deletes every zone surface file (temp\*.zon) once project data is present (a profile kind or
// envelope table defined, a project read or saved, the sketch visited). Never fails.
void DiscardZoneFiles(ProjectModel& model);

}  // namespace haldrix
