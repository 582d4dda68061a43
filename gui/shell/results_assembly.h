#pragma once
// Review Results joins the engine's printed report, its daily weather report and its comfort
// report to the results file begun with the report front matter.
#include <string>

namespace haldrix {

struct ProjectModel;

// The results file "\temp\kcalc$.out" below the application folder.
std::string resultsFilePath(const ProjectModel& model);

// Appends "Sim$.out", "Kcalc$.wth" and "Kcalc$.flt" of the temp folder to the results file, line
// by line with CR LF, nothing between them. The file is replaced whole, so a missing report
// (FileError 53) leaves the results file as it was.
void appendEngineReports(const ProjectModel& model);

// Review Results' files and flags: the reports appended, then the results marked present
// (resultsLoaded 1; outputSaved, inputSaved and runType 0; savePromptPath the project's file).
// When the reports cannot be joined, resultsLoaded becomes 0 and the FileError is passed on.
void joinRunResults(ProjectModel& model);

}  // namespace haldrix
