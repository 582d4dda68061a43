#include "common/project_document.h"

#include "model/files/new_project.h"
#include "model/text/error_messages.h"
#include "model/text/text_layer.h"
#include "paths/file_path.h"

namespace haldrix {

ProjectDocument::ProjectDocument(std::unique_ptr<ProjectModel> model, QObject* parent)
    : QObject(parent), model_(std::move(model))
{
}

ProjectDocument::~ProjectDocument() = default;

void ProjectDocument::newProject()
{
    newProject([](ProjectModel& m) { ResetForNewProject(m); });
}

void ProjectDocument::newProject(const std::function<void(ProjectModel&)>& start)
{
    // The number moves on before anyone hears of the change, so that a window of the project
    // before that refreshes on changed() already knows that it is not the open project's.
    ++projectSerial_;
    try {
        edit(wholeProject, start);
    } catch (...) {
        emit projectReplaced();
        throw;
    }
    emit projectReplaced();
}

std::optional<OpenedProject> ProjectDocument::openProject(ProjectSource source, const std::string& path)
{
    // The reader works on a copy and replaces the model only once the whole file was read.
    try {
        const OpenedProject opened = OpenProject(*model_, source, path);
        ++projectSerial_;
        emit changed(wholeProject);
        emit projectReplaced();
        return opened;
    } catch (const FileError& e) {
        ShowErrorMessage(e, nothingLoaded);
    } catch (const std::exception& e) {
        ShowErrorMessage(FileError(invalidFileFormatError, paths::pathText(path) + ": " + e.what()), nothingLoaded);
    }
    return std::nullopt;
}

void ProjectDocument::beginSimulation()
{
    simulating_ = true;
    emit simulationBegun();
}

void ProjectDocument::endSimulation()
{
    simulating_ = false;
    emit simulationEnded();
}

}  // namespace haldrix
