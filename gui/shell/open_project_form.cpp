#include "shell/open_project_form.h"

#include "common/latin1.h"
#include "model/files/project_file_paths.h"
#include "platform/qt/folder_file_chooser.h"
#include "shell/save_project_form.h"
#include "shell/shell.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace haldrix {

OpenProjectForm::OpenProjectForm(AppContext& context)
    : ProjectFileDialog(Shell::of(context), "Open Existing Project File", "Project file name :",
                        new FolderFileChooser)
{
    chooser_ = findChild<FolderFileChooser*>();
    chooser_->setPattern("*.inp");
    connect(chooser_, &FolderFileChooser::filePicked, this, &OpenProjectForm::pick);
    connect(chooser_, &FolderFileChooser::fileActivated, this, &OpenProjectForm::pickAndAccept);
    resize(560, 420);
    // The folder the project was last saved in, when it was.
    if (shell_.model().session.inputSaved)
        chooser_->setFolder(shell_.forms().form<SaveProjectForm>().chooser().folder());
}

void OpenProjectForm::refreshList()
{
    chooser_->refresh();
}

void OpenProjectForm::open()
{
    openAs(ProjectSource::File, openDialogPath(toLatin1(chooser_->folder()), toLatin1(name_->text())));
}

}  // namespace haldrix
