#include "shell/save_project_form.h"

#include "common/form_geometry.h"
#include "common/named_widgets.h"
#include "common/owned_window.h"
#include "common/project_binding.h"
#include "model/files/project_file_paths.h"
#include "model/files/project_file_reader.h"
#include "model/files/project_save.h"
#include "model/project/project_model.h"
#include "model/text/error_messages.h"
#include "model/text/text_layer.h"
#include "paths/file_path.h"
#include "platform/messages.h"
#include "platform/qt/file_names.h"
#include "platform/qt/folder_file_chooser.h"
#include "shell/main_menu_form.h"
#include "shell/main_menu_state.h"
#include "shell/results_link.h"
#include "shell/shell.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <utility>

namespace haldrix {

SaveProjectForm::SaveProjectForm(AppContext& context) : shell_(Shell::of(context))
{
    setWindowTitle("Save Input File....");
    auto* caption = new QLabel("Save Input File As :");
    caption->setObjectName("Label1");
    name_ = new QLineEdit;
    name_->setObjectName("inputname");
    caption->setBuddy(name_);
    chooser_ = new FolderFileChooser;
    chooser_->setPattern("*.inp");
    units_[1] = new QRadioButton("I-P Units");
    units_[1]->setObjectName("savetype_1");
    units_[2] = new QRadioButton("S-I Units");
    units_[2]->setObjectName("savetype_2");
    pathShown_ = new QLineEdit;
    pathShown_->setObjectName("Text1");
    pathShown_->setReadOnly(true);
    pathShown_->setAccessibleName("Project file");
    auto* ok = namedButton("OK", "okbutton");
    auto* cancel = namedButton("Cancel", "cancelbuttton");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &SaveProjectForm::save);
    connect(cancel, &QPushButton::clicked, this, &SaveProjectForm::cancel);
    connect(name_, &QLineEdit::returnPressed, this, &SaveProjectForm::save);
    connect(chooser_, &FolderFileChooser::filePicked, this, [this](const QString& name) { name_->setText(name); });
    connect(chooser_, &FolderFileChooser::folderChanged, this, [this] { name_->clear(); });

    auto* layout = new QGridLayout(this);
    layout->addWidget(caption, 0, 0);
    layout->addWidget(name_, 0, 1);
    layout->addWidget(chooser_, 1, 0, 1, 2);
    auto* unitsRow = new QHBoxLayout;
    unitsRow->addWidget(units_[1]);
    unitsRow->addWidget(units_[2]);
    unitsRow->addStretch();
    layout->addLayout(unitsRow, 2, 0, 1, 2);
    layout->addWidget(pathShown_, 3, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons, 4, 0, 1, 2);
    resize(560, 460);
    binding_ = new ProjectBinding(context.document(), *this, [this] { drop(); });
}

bool SaveProjectForm::savesAsSi() const
{
    return units_[2]->isChecked();
}

void SaveProjectForm::activate()
{
    const ProjectModel& model = shell_.model();
    const SaveDialogStart start = saveDialogStart(model);
    chooser_->setFolderPath(start.folder);
    name_->setText(chooser_->offerName(start.name));
    units_[model.identity.unitSystem == UnitSystem::IP ? 1 : 2]->setChecked(true);
}

void SaveProjectForm::showDialog(Then then)
{
    then_ = then;
    activate();
    // The dialog holds the main menu, as the open dialog does: the project it saves stays open.
    holdOpener(*this, shell_.mainMenu());
    placeBelowMiddle(*this);
    present(*this);
}

void SaveProjectForm::drop()
{
    then_ = Then::Nothing;
    pathShown_->clear();
    hide();
    shell_.mainMenu().setEnabled(true);
}

void SaveProjectForm::cancel()
{
    if (!binding_->mayCancel())
        return;
    pathShown_->setText(fromFilePath(shell_.model().identity.projectFilePath));
    // A cancelled save on the way out keeps the program running, and no later save ends it.
    then_ = Then::Nothing;
    shell_.mainMenu().setEnabled(true);
    hide();
    shell_.showMainMenu();
}

void SaveProjectForm::closeEvent(QCloseEvent* event)
{
    event->ignore();
    cancel();
}

void SaveProjectForm::save()
{
    if (!binding_->mayAct())
        return;
    Shell& shell = shell_;
    if (name_->text().trimmed().isEmpty()) {
        ShowErrorMessage(error_number::badFileName, "Please enter the name of the project file.");
        return;
    }
    // What the user typed stays in the box until the project is saved: a refusal, a No or a
    // failure leaves it to be corrected.
    const QString typed = name_->text();
    const std::string path = projectDialogPath(chooser_->folderPath(), chooser_->fileNameOf(typed));
    if (const std::string refusal = saveRefusal(shell.model(), path); !refusal.empty()) {
        shell.messages().box(refusal, "Save Input File....", MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    if (replacesAnotherFile(shell.model(), path) &&
        shell.messages().box(paths::pathText(path) + " already exists.\r\nDo you want to replace it?",
                             "Save Input File....", MessageButtons::YesNo, MessageIcon::Exclamation) != MessageAnswer::Yes)
        return;

    const int units = savesAsSi() ? UnitSystem::SI : UnitSystem::IP;
    if (changesUnits(shell.model(), units) &&
        shell.messages().box("If you save your project with new units, be sure to close Haldrix before you open this "
                             "project and do further work with it.",
                             "Unit save notice!", MessageButtons::OkCancel, MessageIcon::None) != MessageAnswer::Ok)
        return;  // Cancel saves nothing
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        shell.change(ProjectGroup::Identity | ProjectGroup::Session | ProjectGroup::Weather | ProjectGroup::Zoning,
                     [&](ProjectModel& m) { SaveProjectAs(m, path, units); });
    } catch (const FileError& e) {
        QApplication::restoreOverrideCursor();
        ShowErrorMessage(e, "The project was not saved.");
        return;
    }
    QApplication::restoreOverrideCursor();
    name_->setText(chooser_->offerName(path));
    shell.projectStored();
    chooser_->refresh();
    hide();
    applyInputSavedToMenu(shell.menuState(), shell.model());
    shell.showMainMenu();
    pathShown_->clear();
    const Then then = std::exchange(then_, Then::Nothing);
    if (then == Then::LeaveProgram) {
        shell.leaveProgram();
        return;
    }
    if (then == Then::ChooseRun) {
        // The run step asked for the save: the run goes on, and offers unsaved results itself.
        shell.runWithoutChecks();
        return;
    }
    const SessionFlags& session = shell.model().session;
    if (session.runType != RunType::None) {
        // On the way to a run: the run goes on, through the offer of unsaved results.
        if (resultsAwaitSaving(shell.model())) {
            SaveOutputRequest request;
            request.runAnywayEnabled = true;
            request.message = "Before running, you may wish to save the previous results -- otherwise, click the Run "
                              "Button.";
            request.listPattern = "*.ot*";
            shell.results().showSaveOutputDialog(request);
        } else {
            shell.change(ProjectGroup::Identity, [](ProjectModel& m) { ReadProjectHeader(m); });
            shell.showRunForm();
        }
        return;
    }
    if (!resultsAwaitSaving(shell.model()))
        return;
    if (shell.messages().box("The last simulation results have not been saved.  Do you want to save them?",
                             "Save output", MessageButtons::YesNo, MessageIcon::Information) != MessageAnswer::Yes) {
        shell.change(ProjectGroup::Session, [](ProjectModel& m) { declineSavingResults(m); });
        return;
    }
    // The results count as saved only once the output save dialog has saved them.
    SaveOutputRequest request;
    request.runAnywayEnabled = false;
    request.listPattern = "*.ot*";
    shell.results().showSaveOutputDialog(request);
}

}  // namespace haldrix
