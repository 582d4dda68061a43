#include "common/project_document.h"

#include "model/files/new_project.h"
#include "model/text/error_messages.h"
#include "model/text/text_layer.h"

namespace haldrix {

ProjectDocument::ProjectDocument(std::unique_ptr<ProjectModel> model, QObject* parent)
    : QObject(parent), model_(std::move(model))
{
}

ProjectDocument::~ProjectDocument() = default;

void ProjectDocument::newProject()
{
    try {
        edit(wholeProject, [](ProjectModel& m) { ResetForNewProject(m); });
    } catch (...) {
        markProjectReplaced();
        throw;
    }
    markProjectReplaced();
}

void ProjectDocument::markProjectReplaced()
{
    ++projectSerial_;
    emit projectReplaced();
}

std::optional<OpenedProject> ProjectDocument::openProject(ProjectSource source, const std::string& path)
{
    // The reader works on a copy and replaces the model only once the whole file was read.
    try {
        const OpenedProject opened = OpenProject(*model_, source, path);
        emit changed(wholeProject);
        markProjectReplaced();
        return opened;
    } catch (const FileError& e) {
        ShowErrorMessage(e);
    } catch (const std::exception& e) {
        ShowErrorMessage(invalidFileFormatError, path + ": " + e.what());
    }
    return std::nullopt;
}

}  // namespace haldrix
