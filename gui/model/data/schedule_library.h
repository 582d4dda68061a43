#pragma once
// The shipped schedule library: twelve typical use profiles with hourly values for every
// profile kind and day type.
#include <string>

namespace haldrix {

struct ProjectModel;

// The library file below the application folder.
std::string scheduleLibraryPath(const ProjectModel& model);

// Reads the library into libraryProfiles and profileKindTitles. Thermostat set points (kinds 6
// and 7, held in the file in degrees F) are converted to whole degrees C for an SI project.
// With `copyIntoProject` (the start-up load) every library row also becomes the project's
// profile row of the same kind, slot and day, so that a new project starts from the library.
// A missing or malformed file throws FileError naming the file and leaves the model unchanged.
void ReadScheduleLibrary(ProjectModel& model, bool copyIntoProject = false);

// The text row of 24 hourly values as the library and the profile editor hold it: percentages
// (kinds 1 to 5) each after one or two blanks, set points (kinds 6 and 7) right-aligned in 4.
std::string profileTextRow(int kind, const int (&values)[24]);

}  // namespace haldrix
