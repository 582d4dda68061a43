/*
 * Decides where a save starts, what it refuses or asks first, and carries it out.
 * hasOwnProjectFile, built from the session's projectFromFile and projectFromSample flags,
 * underlies both the dialog's start and the replace prompt. SaveProjectAs writes the file and only
 * then sets those flags and the path, so later calls treat that path as the project's own. Last,
 * it records the sketch as filed.
 */
#include "model/files/project_save.h"

#include "model/files/project_file_paths.h"
#include "model/files/project_file_writer.h"
#include "model/files/sketch_file.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"
#include "paths/file_path.h"
#include "platform/file_chooser.h"

#include <filesystem>

namespace haldrix {

bool hasOwnProjectFile(const ProjectModel& model)
{
    return model.session.projectFromFile && !model.session.projectFromSample;
}

SaveDialogStart saveDialogStart(const ProjectModel& model)
{
    const std::string& path = model.identity.projectFilePath;
    const std::filesystem::path file(path);
    // For its own file, the dialog starts in that file's folder, with the full path given as the
    // name.
    if (hasOwnProjectFile(model))
        return {file.parent_path().string(), path};
    if (model.session.projectFromSample)
        return {projectsFolder(model), file.filename().string()};
    return {projectsFolder(model), {}};
}

std::string saveRefusal(const ProjectModel& model, const std::string& path)
{
    if (!isInSampleFolder(model, path))
        return saveTargetRefusal(path, "the project");
    return "The sample projects are templates and are not changed.  Please save the project under a name of your "
           "own in another folder, for example " +
           paths::pathText(projectsFolder(model)) + ".";
}

bool replacesAnotherFile(const ProjectModel& model, const std::string& path)
{
    // Rewriting the project's own file never asks. Any other name that is taken does, including
    // the path of the sample the project came from.
    const bool ownFile = hasOwnProjectFile(model) && path == model.identity.projectFilePath;
    return !ownFile && nameIsTaken(path);
}

bool changesUnits(const ProjectModel& model, int units)
{
    // Only SI against not-SI counts, so two different non-SI codes compare as equal.
    return (units == UnitSystem::SI) != (model.identity.unitSystem == UnitSystem::SI);
}

void SaveProjectAs(ProjectModel& model, const std::string& path, int units)
{
    const std::string seedBefore = model.identity.weatherSeedText;
    // A seed is drawn only for a project that was never filed and has no unsaved results. A failed
    // write puts the old seed back, so the model is as it was.
    if (!model.session.projectFromFile && !model.session.resultsUnsaved)
        model.identity.weatherSeedText = newSeedText();
    try {
        WriteProjectFileAt(model, path, projectFileTag, model.identity.weatherSeedText, units, units);
    } catch (...) {
        model.identity.weatherSeedText = seedBefore;
        throw;
    }
    model.session.projectFromFile = true;
    model.session.projectFromSample = false;
    model.session.savedSinceEdit = true;
    model.session.inputSaved = true;
    model.identity.projectFilePath = path;
    // What the file now holds is what a re-sketch gives back; a sketch file that cannot be read
    // again leaves it nothing to give back rather than another file's.
    try {
        rememberAsFiled(model, readWholeSketchFile(model));
    } catch (const FileError&) {
        forgetAsFiled(model);
    }
}

}  // namespace haldrix
