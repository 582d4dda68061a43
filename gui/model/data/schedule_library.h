#pragma once
// The shipped schedule library: twelve typical use profiles with hourly values for every
// profile kind and day type.
#include <string>
#include <string_view>

namespace haldrix {

struct ProjectModel;

// The library file below the application folder.
std::string scheduleLibraryPath(const ProjectModel& model);

// Reads the library into libraryProfiles and profileKindTitles. Thermostat set points (kinds 6
// and 7, held in the file in degrees F) are converted to whole degrees C for an SI project.
// With `copyIntoProject` (the start-up load) every library row also becomes the project's
// profile row of the same kind, slot and day, so that a new project starts from the library.
// Every hourly value is a whole number in its own comma-separated field (readTableInteger). A
// missing or malformed file throws FileError naming the file (and the line and field of a damaged
// number) and leaves the model unchanged.
void ReadScheduleLibrary(ProjectModel& model, bool copyIntoProject = false);

// The text row of 24 hourly values as the library holds it, in the columns of profileRowInColumns.
std::string profileTextRow(const int (&values)[24]);

// A day row of hourly values in the layout the project file, the engine input and the report's
// profile pages share: each value right-aligned in a column of 4 characters, so that it ends under
// its hour label ("1a" to "12M"). A value too long for its column keeps one blank before it, and
// the values after it return to their columns as soon as they fit. `row` is the values separated
// by blanks, as typed.
std::string profileRowInColumns(std::string_view row);

}  // namespace haldrix
