#pragma once
// How the open, sample and save dialogs turn what the user typed or picked into a file path, and
// the folders they start in.
#include <optional>
#include <string>

namespace haldrix {

struct ProjectModel;
struct ResultsIdentity;

// The shipped sample projects: the sample folder of the application folder. They are templates:
// nothing of the program writes there.
std::string sampleFolder(const ProjectModel& model);
// True when `path` lies in the sample folder (compared after resolving both folders).
bool isInSampleFolder(const ProjectModel& model, const std::string& path);
// The user's projects folder, "projects" in the application folder, where a project from a sample
// and a new project are saved and their output sets go by default. Made when it is missing
// (an error making it is left to the dialog that then cannot list it).
std::string projectsFolder(const ProjectModel& model);

// The folder beside the project: the folder of its own file, else (a new project, a sample, a file
// whose folder is gone) the projects folder.
std::string projectSideFolder(const ProjectModel& model);

// What a printout written to a PDF file is offered as: beside the project, under
// "<project> - <what>.pdf" ("<what>.pdf" for a new project), `what` naming what is printed
// ("Monthly Summaries", "Building Sketch").
struct PdfFileOffer {
    std::string folder;
    std::string name;
};
PdfFileOffer pdfFileOffer(const ProjectModel& model, const std::string& what);
// The same for a printout of the results in temp, named and placed by their owner: a run under
// its project's file name beside that file, a retrieved set under the set's file name beside the
// set ("OfficeA.ot1 - Monthly Summaries.pdf"), never under the name of another project that is
// open now. Results of no known owner are the open project's.
PdfFileOffer resultsPdfFileOffer(const ProjectModel& model, const std::string& what);
// The same for results named by `results` (a page read before other results took their place).
PdfFileOffer resultsPdfFileOffer(const ProjectModel& model, const ResultsIdentity& results, const std::string& what);

// The project file a name typed in the open, sample or save dialog names: the user's whole text
// ("Office v1.2 final", "my.office (v2) O'Brien's plan"), ".inp" added unless the text ends in
// ".inp" in any case; a typed absolute path as typed, any other name in the dialog's folder; each
// folder and file that exists named by its own bytes (pathInFolder). Every road reads one text the
// same way.
std::string projectFileName(const std::string& typed);
std::string projectDialogPath(const std::string& folder, const std::string& typed);

// The sample dialog: the name must be a plain file name (no "/", not "." or "..") so that only
// the sample folder can be reached; then as projectDialogPath in the sample folder.
std::optional<std::string> sampleDialogPath(const std::string& sampleFolder, const std::string& typed);

// The hourly files saved beside a project file ("office-inp-Energy.hry", "-Temp.hry" and
// "-Weth.hry" beside "office.inp") copied back into the temp folder below `appPath`: all three,
// or none when one is missing or cannot be copied: one there that cannot be read (a folder of its
// name, a file the user may not read) is such a failure, told as one that cannot be replaced.
struct HourlyFilesCopy {
    bool copied = false;
    std::string failure;  // why the three files beside the project could not be copied; empty when copied or not all there
};
HourlyFilesCopy copyHourlyFiles(const std::string& appPath, const std::string& projectPath);

}  // namespace haldrix
