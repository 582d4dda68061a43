#include "common/project_document.h"

#include "model/files/new_project.h"
#include "model/files/project_file_reader.h"

namespace haldrix {

ProjectDocument::ProjectDocument(std::unique_ptr<ProjectModel> model, QObject* parent)
    : QObject(parent), model_(std::move(model))
{
}

ProjectDocument::~ProjectDocument() = default;

void ProjectDocument::newProject()
{
    edit(wholeProject, [](ProjectModel& m) { ResetForNewProject(m); });
}

bool ProjectDocument::readProjectFile(const std::string& path)
{
    // The reader works on a copy and replaces the model only once the whole file was read.
    const bool read = ReadProjectFile(*model_, path);
    if (read)
        emit changed(wholeProject);
    return read;
}

}  // namespace haldrix
