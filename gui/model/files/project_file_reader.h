#pragma once
// Loading a project file into the model.
#include <string>

namespace haldrix {

struct ProjectModel;

// Loads the project file at `path`. The file is read into a copy of the model, so a file that is
// missing, cut short, out of order or not a project file changes nothing: the model, the zone
// surface files and the sketch file stay as they were, and the error is shown through
// ShowErrorMessage. On success the model holds the file's project (parts the file does not carry
// keep their values), the zone surface files of the read zones replace the old ones and the
// sketch file holds the file's building matrix. Returns whether the project was loaded; the
// shell shows the loaded state (openProjectFile).
[[nodiscard]] bool ReadProjectFile(ProjectModel& model, const std::string& path);

// The same without messages and views: throws FileError (number invalidFileFormatError for a
// damaged or foreign file) and leaves everything unchanged on failure. Every number is read by the
// rule the engine reads it by (project_value_rules.h): a value that is none, a line of other than
// its values, a whole-number field without a whole number, an outdoor-air value without its code,
// an empty value the writer would save as 0 and a surface value of more digits than single
// precision keeps are refused naming the file, the line and the field.
void LoadProjectFile(ProjectModel& model, const std::string& path);

// Takes the seed text (columns 11 to 20) and format number (columns 21 to 23) from the first line
// of projectFilePath. When the file cannot be read: a new random seed text ("0.5722871") and
// format number 4, without a message.
void ReadProjectHeader(ProjectModel& model);

}  // namespace haldrix
