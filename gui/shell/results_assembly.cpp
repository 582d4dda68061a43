/*
 * Builds the results file path and appends the engine's three temp-folder reports to it, then sets
 * the session flags that mark results as present.
 */
#include "shell/results_assembly.h"

#include "model/file_path.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"

namespace haldrix {

std::string resultsFilePath(const ProjectModel& model)
{
    return appFile(model.appPath, "\\temp\\kcalc$.out");
}

void appendEngineReports(const ProjectModel& model)
{
    const std::string path = resultsFilePath(model);
    // The current contents are kept byte for byte. Each report line is then added with its own CR
    // LF, so a two-line report adds two terminated lines.
    std::string joined = readFileBytes(path);
    for (const char* report : {"\\temp\\Sim$.out", "\\temp\\Kcalc$.wth", "\\temp\\Kcalc$.flt"}) {
        for (const std::string& line : readTextLines(appFile(model.appPath, report))) {
            joined += line;
            joined += "\r\n";
        }
    }
    replaceFileAtomically(path, joined);
}

void joinRunResults(ProjectModel& model)
{
    try {
        appendEngineReports(model);
    } catch (const FileError&) {
        // Cleared before rethrowing, so a failed join never leaves results marked as loaded.
        model.session.resultsLoaded = 0;
        throw;
    }
    model.session.outputSaved = 0;
    model.session.resultsLoaded = 1;
    model.session.inputSaved = 0;
    model.session.runType = RunType::None;
    model.identity.savePromptPath = model.identity.projectFilePath;
}

}  // namespace haldrix
