#include "shell/open_project_form.h"

#include "model/files/project_file_paths.h"
#include "platform/qt/folder_file_chooser.h"
#include "shell/shell.h"
#include "shell/stored_defaults.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace haldrix {

OpenProjectForm::OpenProjectForm(AppContext& context)
    : ProjectFileDialog(Shell::of(context), "Open Existing Project File", "Project file name :",
                        new FolderFileChooser, "open another project")
{
    chooser_ = findChild<FolderFileChooser*>();
    chooser_->setPattern("*.inp");
    connect(chooser_, &FolderFileChooser::filePicked, this, &OpenProjectForm::pick);
    connect(chooser_, &FolderFileChooser::fileActivated, this, &OpenProjectForm::pickAndAccept);
    resize(560, 420);
}

void OpenProjectForm::refreshList()
{
    // Each opening starts where the user's projects are: the folder of the project last opened or
    // saved, else the projects folder.
    if (!chooser_->setFolderPath(openDialogStartFolder(shell_.model())))
        chooser_->refresh();
}

void OpenProjectForm::open()
{
    openAs(ProjectSource::File, projectDialogPath(chooser_->folderPath(), chooser_->fileNameOf(name_->text())));
}

}  // namespace haldrix
