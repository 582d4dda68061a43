#include "shell/project_dialogs.h"

#include "common/latin1.h"
#include "model/file_path.h"
#include "model/files/project_file_reader.h"
#include "model/files/project_file_writer.h"
#include "model/files/unit_converting_writers.h"
#include "model/project/project_model.h"
#include "model/text/error_messages.h"
#include "model/text/text_layer.h"
#include "platform/messages.h"
#include "platform/shell_services.h"
#include "platform/qt/folder_file_chooser.h"
#include "definition/project_info_form.h"
#include "shell/main_menu_form.h"
#include "shell/project_commands.h"
#include "shell/main_menu_state.h"
#include "shell/project_dialog_rules.h"
#include "shell/results_link.h"
#include "shell/run_dialog.h"
#include "shell/shell.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include <filesystem>

namespace haldrix {

namespace {

// Centred across the screen, a little below its middle.
void placeDialog(QWidget& form)
{
    if (QScreen* screen = form.screen()) {
        const QRect area = screen->availableGeometry();
        const QSize size = form.frameSize();
        form.move(area.left() + (area.width() - size.width()) / 2,
                  area.top() + std::max(0, static_cast<int>(area.height() * 1.05 / 2 - size.height() / 2.0)));
    }
}

QPushButton* button(const char* text, const char* name)
{
    auto* b = new QPushButton(text);
    b->setObjectName(name);
    return b;
}

// The hourly files saved beside a project file ("office-inp-Energy.hry" beside "office.inp") go
// back into temp; all three or none.
int copyHourlyFiles(const ProjectModel& model, const std::string& projectPath)
{
    namespace fs = std::filesystem;
    if (projectPath.size() < 4)
        return 0;
    const std::string base =
        projectPath.substr(0, projectPath.size() - 4) + "-" + projectPath.substr(projectPath.size() - 3);
    const std::pair<const char*, const char*> copies[3] = {
        {"-Energy.hry", "\\temp\\kcalc$.hry"}, {"-Temp.hry", "\\temp\\ktemp$.hry"}, {"-Weth.hry", "\\temp\\kweth$.hry"}};
    for (const auto& [suffix, target] : copies) {
        std::error_code ec;
        fs::copy_file(base + suffix, appFile(model.appPath, target), fs::copy_options::overwrite_existing, ec);
        if (ec)
            return 0;
    }
    return 1;
}

// Loads a project file; the project stays whole when the file cannot be read.
bool loadProject(Shell& shell, const std::string& path)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool loaded = openProjectFile(shell.document(), path, shell.mainMenu(), shell.forms().form<ProjectInfoForm>());
    QApplication::restoreOverrideCursor();
    return loaded;
}

}  // namespace

// ---- Open ------------------------------------------------------------------------------------

OpenProjectDialog::OpenProjectDialog(AppContext& context) : shell_(Shell::of(context))
{
    Shell& shell = shell_;
    setWindowTitle("Open Existing Project File");
    auto* caption = new QLabel("Project file name :");
    caption->setObjectName("Label1");
    name_ = new QLineEdit;
    name_->setObjectName("retrievefile");
    chooser_ = new FolderFileChooser;
    chooser_->setPattern("*.inp");
    auto* ok = button("OK", "okbutton");
    auto* cancel = button("Cancel", "CancelButton");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &OpenProjectDialog::open);
    connect(cancel, &QPushButton::clicked, this, &OpenProjectDialog::cancel);
    connect(name_, &QLineEdit::returnPressed, this, &OpenProjectDialog::open);
    connect(chooser_, &FolderFileChooser::fileClicked, this, [this](const QString& name) { name_->setText(name); });
    connect(chooser_, &FolderFileChooser::fileActivated, this, [this](const QString& name) {
        name_->setText(name);
        open();
    });
    auto* layout = new QGridLayout(this);
    layout->addWidget(caption, 0, 0);
    layout->addWidget(name_, 0, 1);
    layout->addWidget(chooser_, 1, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons, 2, 0, 1, 2);
    resize(560, 420);
    // The folder the project was last saved in, when it was.
    if (shell.model().session.inputSaved == 1)
        chooser_->setFolder(shell.forms().form<SaveProjectDialog>().chooser().folder());
}

void OpenProjectDialog::showDialog()
{
    shell_.mainMenu().setEnabled(false);
    name_->clear();
    chooser_->refresh();
    placeDialog(*this);
    show();
    raise();
    activateWindow();
}

void OpenProjectDialog::cancel()
{
    shell_.mainMenu().setEnabled(true);
    hide();
}

void OpenProjectDialog::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    shell_.mainMenu().setEnabled(true);
}

void OpenProjectDialog::open()
{
    Shell& shell = shell_;
    const std::string typed = toLatin1(name_->text());
    const std::string path = openDialogPath(toLatin1(chooser_->folder()), typed);
    if (!loadProject(shell, path))
        return;  // the dialog stays open with the main menu disabled; the project is as it was
    shell.change(ProjectGroup::Identity | ProjectGroup::Session | ProjectGroup::Run, [&](ProjectModel& m) {
        m.identity.savedProjectName = typed;
        m.identity.projectFilePath = path;
        m.identity.projectFileTitle = path;
        m.session.weatherDataSet = 1;
        m.run.hourlyOutput = copyHourlyFiles(m, path);
        m.identity.savePromptPath = path;
        m.identity.openedProjectPath = path;
    });
    shell.mainMenu().setEnabled(true);
    hide();
    applyProjectOpenedToMenu(shell.menuState(), shell.model());
    shell.showMainMenu();
    shell.messages().box("Your Project is ready for review and/or Execution\r\n\r\n" + shell.model().identity.projectName,
                         "Project Retrieved", MessageButtons::Ok, MessageIcon::Information);
}

// ---- Sample ----------------------------------------------------------------------------------

SampleProjectDialog::SampleProjectDialog(AppContext& context) : shell_(Shell::of(context))
{
    Shell& shell = shell_;
    setWindowTitle("Retrieve a Sample Project");
    auto* caption = new QLabel("Retrieved file name :");
    caption->setObjectName("Label1");
    name_ = new QLineEdit;
    name_->setObjectName("retrievefile");
    list_ = new QListWidget;
    list_->setObjectName("File1");
    const QDir folder(QString::fromStdString(appFile(shell.model().appPath, "\\sample")));
    list_->addItems(folder.entryList({"*.inp"}, QDir::Files, QDir::Name | QDir::IgnoreCase));
    auto* ok = button("OK", "okbutton");
    auto* cancel = button("Cancel", "CancelButton");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &SampleProjectDialog::load);
    connect(cancel, &QPushButton::clicked, this, &SampleProjectDialog::cancel);
    connect(name_, &QLineEdit::returnPressed, this, &SampleProjectDialog::load);
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { name_->setText(item->text()); });
    connect(list_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        name_->setText(item->text());
        load();
    });
    auto* layout = new QGridLayout(this);
    layout->addWidget(caption, 0, 0);
    layout->addWidget(name_, 0, 1);
    layout->addWidget(list_, 1, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons, 2, 0, 1, 2);
    resize(420, 320);
}

void SampleProjectDialog::showDialog()
{
    shell_.mainMenu().setEnabled(false);
    name_->clear();
    placeDialog(*this);
    show();
    raise();
    activateWindow();
}

void SampleProjectDialog::cancel()
{
    shell_.mainMenu().setEnabled(true);
    hide();
}

void SampleProjectDialog::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    shell_.mainMenu().setEnabled(true);
}

void SampleProjectDialog::load()
{
    Shell& shell = shell_;
    const std::string typed = toLatin1(name_->text());
    const std::optional<std::string> path = sampleDialogPath(appFile(shell.model().appPath, "\\sample"), typed);
    if (!path) {
        ShowErrorMessage(error_number::badFileName, "\"" + typed + "\" is not the name of a file in the sample folder");
        return;
    }
    if (!loadProject(shell, *path))
        return;
    shell.change(ProjectGroup::Identity | ProjectGroup::Session, [&](ProjectModel& m) {
        m.identity.savedProjectName = typed;
        m.identity.projectFilePath = *path;
        m.session.weatherDataSet = 1;
        m.session.projectInfoVisited = 1;
        m.identity.savePromptPath = *path;
        m.identity.openedProjectPath = *path;
    });
    shell.mainMenu().setEnabled(true);
    hide();
    applySampleLoadedToMenu(shell.menuState(), shell.model());
    shell.showMainMenu();
    shell.messages().box("Your Project is ready for review and/or Execution\r\n\r\n[" + shell.model().identity.projectName + "]",
                         "Sample Project Retrieved", MessageButtons::Ok, MessageIcon::Information);
}

// ---- Save ------------------------------------------------------------------------------------

SaveProjectDialog::SaveProjectDialog(AppContext& context) : shell_(Shell::of(context))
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
    auto* ok = button("OK", "okbutton");
    auto* cancel = button("Cancel", "cancelbuttton");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &SaveProjectDialog::save);
    connect(cancel, &QPushButton::clicked, this, &SaveProjectDialog::cancel);
    connect(name_, &QLineEdit::returnPressed, this, &SaveProjectDialog::save);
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
        chooser_->setFolder(shell.forms().form<OpenProjectDialog>().chooser().folder());
        name_->setText(fromLatin1(shell.model().identity.projectFilePath));
    }
}

bool SaveProjectDialog::savesAsSi() const
{
    return units_[2]->isChecked();
}

void SaveProjectDialog::activate()
{
    const ProjectModel& model = shell_.model();
    if (model.session.projectFromFile == 1) {
        chooser_->setFolder(shell_.forms().form<OpenProjectDialog>().chooser().folder());
        name_->setText(fromLatin1(model.identity.projectFilePath));
    }
    units_[model.identity.unitSystem == UnitSystem::IP ? 1 : 2]->setChecked(true);
}

void SaveProjectDialog::showDialog()
{
    placeDialog(*this);
    show();
    raise();
    activateWindow();
    activate();
}

void SaveProjectDialog::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    activate();
}

void SaveProjectDialog::cancel()
{
    pathShown_->setText(fromLatin1(shell_.model().identity.projectFilePath));
    // A cancelled save on the way out keeps the program running: no later save may end it.
    shell_.change(ProjectGroup::Session, [](ProjectModel& m) { m.session.exitAfterSave = 0; });
    shell_.mainMenu().setEnabled(true);
    hide();
}

void SaveProjectDialog::closeEvent(QCloseEvent* event)
{
    event->ignore();
    cancel();
}

void SaveProjectDialog::save()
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
            shell.showRunDialog();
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
