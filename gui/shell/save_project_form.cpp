#include "shell/save_project_form.h"

#include "common/form_geometry.h"
#include "common/latin1.h"
#include "common/named_widgets.h"
#include "model/files/project_file_reader.h"
#include "model/files/project_file_writer.h"
#include "model/files/unit_converting_writers.h"
#include "model/project/project_model.h"
#include "model/text/error_messages.h"
#include "model/text/text_layer.h"
#include "platform/messages.h"
#include "platform/qt/folder_file_chooser.h"
#include "platform/shell_services.h"
#include "shell/main_menu_form.h"
#include "shell/main_menu_state.h"
#include "shell/open_project_form.h"
#include "shell/project_file_rules.h"
#include "shell/results_link.h"
#include "shell/shell.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <filesystem>

namespace haldrix {

SaveProjectForm::SaveProjectForm(AppContext& context) : shell_(Shell::of(context))
{
    Shell& shell = shell_;
    setWindowTitle("Save Input File....");
    auto* caption = new QLabel("Save Input File As :");
    caption->setObjectName("Label1");
    name_ = new QLineEdit;
    name_->setObjectName("inputname");
    chooser_ = new FolderFileChooser;
    chooser_->setPattern("*.inp");
    units_[1] = new QRadioButton("I-P Units");
    units_[1]->setObjectName("savetype_1");
    units_[2] = new QRadioButton("S-I Units");
    units_[2]->setObjectName("savetype_2");
    pathShown_ = new QLineEdit;
    pathShown_->setObjectName("Text1");
    pathShown_->setReadOnly(true);
    auto* ok = namedButton("OK", "okbutton");
    auto* cancel = namedButton("Cancel", "cancelbuttton");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &SaveProjectForm::save);
    connect(cancel, &QPushButton::clicked, this, &SaveProjectForm::cancel);
    connect(name_, &QLineEdit::returnPressed, this, &SaveProjectForm::save);
    connect(chooser_, &FolderFileChooser::fileClicked, this, [this](const QString& name) { name_->setText(name); });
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

    if (shell.model().session.projectFromFile == 1) {
        chooser_->setFolder(shell.forms().form<OpenProjectForm>().chooser().folder());
        name_->setText(fromLatin1(shell.model().identity.projectFilePath));
    }
}

bool SaveProjectForm::savesAsSi() const
{
    return units_[2]->isChecked();
}

void SaveProjectForm::activate()
{
    const ProjectModel& model = shell_.model();
    if (model.session.projectFromFile == 1) {
        chooser_->setFolder(shell_.forms().form<OpenProjectForm>().chooser().folder());
        name_->setText(fromLatin1(model.identity.projectFilePath));
    }
    units_[model.identity.unitSystem == UnitSystem::IP ? 1 : 2]->setChecked(true);
}

void SaveProjectForm::showDialog()
{
    placeBelowMiddle(*this);
    present(*this);
    activate();
}

void SaveProjectForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    activate();
}

void SaveProjectForm::cancel()
{
    pathShown_->setText(fromLatin1(shell_.model().identity.projectFilePath));
    // A cancelled save on the way out keeps the program running: no later save may end it.
    shell_.change(ProjectGroup::Session, [](ProjectModel& m) { m.session.exitAfterSave = 0; });
    shell_.mainMenu().setEnabled(true);
    hide();
}

void SaveProjectForm::closeEvent(QCloseEvent* event)
{
    event->ignore();
    cancel();
}

void SaveProjectForm::save()
{
    Shell& shell = shell_;
    const std::string typed = toLatin1(name_->text());
    if (trimmed(typed).empty()) {
        ShowErrorMessage(error_number::badFileName, "Please enter the name of the project file.");
        return;
    }
    const std::string path = saveDialogPath(toLatin1(chooser_->folder()), typed);
    const ProjectModel& current = shell.model();
    std::error_code ec;
    const bool ownFile = current.session.projectFromFile == 1 && path == current.identity.projectFilePath;
    if (!ownFile && std::filesystem::exists(path, ec) &&
        shell.messages().box(path + " already exists.\r\nDo you want to replace it?", "Save Input File....",
                             MessageButtons::YesNo, MessageIcon::Exclamation) != MessageAnswer::Yes)
        return;
    name_->setText(fromLatin1(path));

    const bool asSi = savesAsSi();
    const bool sameUnits = asSi == (current.identity.unitSystem == UnitSystem::SI);
    if (!sameUnits)
        shell.messages().box("If you save your project with new units, be sure to close Haldrix before you open this "
                             "project and do further work with it.",
                             "Unit save notice!", MessageButtons::OkCancel, MessageIcon::None);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SaveOutcome outcome;
    try {
        outcome = shell.change(ProjectGroup::Identity | ProjectGroup::Session, [&](ProjectModel& m) {
            if (m.session.projectFromFile == 0 && m.session.resultsUnsaved == 0)
                m.identity.weatherSeedText = newSeedText();
            TextFileWriter out(path);
            out.writeLine(projectHeaderLine(projectFileTag, m.identity.weatherSeedText, m.identity.inputFormatNumber,
                                            asSi ? UnitSystem::SI : UnitSystem::IP));
            if (sameUnits)
                return WriteProjectFile(m, out);
            return asSi ? WriteProjectFileAsSi(m, out) : WriteProjectFileAsIp(m, out);
        });
    } catch (const FileError& e) {
        QApplication::restoreOverrideCursor();
        ShowErrorMessage(e);
        name_->setText(fromLatin1(shell.model().identity.projectFilePath));
        return;
    }
    QApplication::restoreOverrideCursor();
    if (outcome.savedOnTheWayOut)
        shell.shell().restoreSaveDialogPointer();
    if (outcome.endProgram) {
        shell.endProgram();
        return;
    }
    chooser_->refresh();
    hide();
    shell.change(ProjectGroup::Identity | ProjectGroup::Session, [&](ProjectModel& m) {
        m.session.projectFromFile = 1;
        m.session.savedSinceEdit = 1;
        m.session.inputSaved = 1;
        m.identity.projectFilePath = path;
        m.identity.savePromptPath = path;
        m.identity.savedProjectName = path;
        // Saved in the other units on the way out: the program goes on, and no later save may end it.
        m.session.exitAfterSave = 0;
    });
    applyInputSavedToMenu(shell.menuState(), shell.model());
    shell.showMainMenu();
    const SessionFlags& session = shell.model().session;
    if (session.runType != RunType::None) {
        if (session.resultsUnsaved == 1) {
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
    }
    pathShown_->clear();
    if (shell.model().session.resultsUnsaved == 1) {
        const MessageAnswer answer =
            shell.messages().box("The last simulation results has not been saved.  Do you want to save them?",
                                 "Save output", MessageButtons::YesNo, MessageIcon::Information);
        shell.change(ProjectGroup::Session, [&](ProjectModel& m) { m.session.msgBoxAnswer = answerCode(answer); });
        if (answer == MessageAnswer::Yes) {
            // The results count as saved only once the output save dialog has saved them.
            SaveOutputRequest request;
            request.runAnywayEnabled = false;
            request.listPattern = "*.ot*";
            shell.results().showSaveOutputDialog(request);
        }
    }
}

}  // namespace haldrix
