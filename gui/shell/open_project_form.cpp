#include "shell/open_project_form.h"

#include "common/form_geometry.h"
#include "common/latin1.h"
#include "common/named_widgets.h"
#include "model/project/project_model.h"
#include "platform/messages.h"
#include "platform/qt/folder_file_chooser.h"
#include "shell/main_menu_form.h"
#include "shell/main_menu_state.h"
#include "shell/project_file_rules.h"
#include "shell/results_link.h"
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
    connect(chooser_, &FolderFileChooser::fileClicked, this, &OpenProjectForm::pick);
    connect(chooser_, &FolderFileChooser::fileActivated, this, &OpenProjectForm::pickAndAccept);
    resize(560, 420);
    // The folder the project was last saved in, when it was.
    if (shell_.model().session.inputSaved == 1)
        chooser_->setFolder(shell_.forms().form<SaveProjectForm>().chooser().folder());
}

void OpenProjectForm::refreshList()
{
    chooser_->refresh();
}

void OpenProjectForm::open()
{
    Shell& shell = shell_;
    const std::string typed = toLatin1(name_->text());
    const std::string path = openDialogPath(toLatin1(chooser_->folder()), typed);
    if (!shell.readProject(path))
        return;  // the dialog stays open with the main menu disabled; the project is as it was
    shell.change(ProjectGroup::Identity | ProjectGroup::Session, [&](ProjectModel& m) {
        m.identity.savedProjectName = typed;
        m.identity.projectFilePath = path;
        m.identity.projectFileTitle = path;
        m.session.weatherDataSet = 1;
        m.identity.savePromptPath = path;
        m.identity.openedProjectPath = path;
    });
    shell.results().setHourlyOutput(copyHourlyFiles(shell.model().appPath, path) ? 1 : 0);
    shell.mainMenu().setEnabled(true);
    hide();
    applyProjectOpenedToMenu(shell.menuState(), shell.model());
    shell.showMainMenu();
    shell.messages().box("Your Project is ready for review and/or Execution\r\n\r\n" + shell.model().identity.projectName,
                         "Project Retrieved", MessageButtons::Ok, MessageIcon::Information);
}

}  // namespace haldrix
