#include "results/output_set_forms.h"

#include "common/app_context.h"
#include "common/form_geometry.h"
#include "common/form_registry.h"
#include "common/latin1.h"
#include "common/project_binding.h"
#include "common/project_document.h"
#include "model/files/project_save.h"
#include "model/project/project_model.h"
#include "model/text/error_messages.h"
#include "model/text/text_layer.h"
#include "paths/file_path.h"
#include "platform/file_chooser.h"
#include "platform/messages.h"
#include "platform/qt/file_names.h"
#include "platform/qt/folder_file_chooser.h"
#include "platform/shell_services.h"
#include "results/output_sets.h"
#include "results/results_area.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>
#include <utility>

namespace haldrix::results {

namespace {

// Shows a folder in the lists; one that cannot be read is told and the lists stay as they were.
void showFolder(FolderFileChooser& lists, const std::string& folder)
{
    if (!lists.setFolderPath(folder))
        ShowErrorMessage(76, paths::pathText(folder));
}

}  // namespace

// ---- Save ----------------------------------------------------------------------------------------

SaveOutputForm::SaveOutputForm(AppContext& context) : context_(context), area_(ResultsArea::of(context))
{
    setWindowTitle("Save Output....");
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QString::fromStdString(saveNameCaption(false)), this);
    label->setObjectName("Label1");
    nameCaption_ = label;
    name_ = new QLineEdit(this);
    name_->setObjectName("outputname");
    label->setBuddy(name_);
    layout->addWidget(label);
    layout->addWidget(name_);
    browser_ = new FolderFileChooser(this);
    layout->addWidget(browser_, 1);
    message_ = new QPlainTextEdit(this);
    message_->setObjectName("Text1");
    message_->setAccessibleName("Message");
    message_->setReadOnly(true);
    message_->setMaximumHeight(70);
    QPalette p = message_->palette();
    p.setColor(QPalette::Base, QColor(192, 192, 192));
    message_->setPalette(p);
    layout->addWidget(message_);
    auto* buttons = new QHBoxLayout;
    auto* saveButton = new QPushButton("Save", this);
    saveButton->setObjectName("okbutton");
    saveButton->setDefault(true);
    runAnyway_ = new QPushButton("Run Anyway", this);
    runAnyway_->setObjectName("nosave");
    auto* cancelButton = new QPushButton("Cancel", this);
    cancelButton->setObjectName("cancelbuttton");
    buttons->addWidget(saveButton);
    buttons->addWidget(runAnyway_);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
    resize(560, 460);

    connect(browser_, &FolderFileChooser::folderChanged, this, [this] { name_->clear(); });
    // A file picked stands for its set: a set's comfort report names the set.
    connect(browser_, &FolderFileChooser::filePicked, this, [this](const QString& file) {
        const std::optional<std::string> set = listedOutputSet(browser_->fileNameOf(file), byComfortReport_);
        name_->setText(set ? browser_->offerName(*set) : file);
    });
    connect(name_, &QLineEdit::returnPressed, this, [this] { save(); });
    connect(saveButton, &QPushButton::clicked, this, [this] { save(); });
    connect(runAnyway_, &QPushButton::clicked, this, [this] { runAnyway(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { cancel(); });
    // The dialog saves the results it was opened for: when others take their place (another run, a
    // retrieved set, another project), it goes, and saves nothing.
    binding_ = new ResultsBinding(context.document(), *this, [this] { closeForOtherResults(); });
}

void SaveOutputForm::open(const SaveDialogSetup& setup)
{
    const ProjectModel& m = context_.document().model();
    // The results of a project before the one open (a result view may still show them) are offered
    // to no one: never under the open project's name.
    if (m.tempResults.owner == ResultsInTemp::Owner::None && m.tempResults.ofEarlierProject) {
        context_.messages().box("The results in the temp folder are those of " + m.tempResults.identity.projectName +
                                    ", which is no longer the open project: they are not saved under the open "
                                    "project's name.  Nothing was saved.",
                                "Save Output", MessageButtons::Ok, MessageIcon::Exclamation);
        area_.enableResultButtons();
        return;
    }
    then_ = setup.then;
    command_ = setup.command;
    holdMainMenu(then_ == AfterSave::EndProgram);
    showFolder(*browser_, outputFolder(m));
    // The list shows the sets a pick saves over, by their results report or, after a passive run,
    // by their comfort report.
    byComfortReport_ = listsByComfortReport(setup.pattern);
    browser_->setPattern(QString::fromStdString(setup.pattern));
    browser_->setFileFilter(
        [this](const std::string& name) { return listedOutputSet(name, byComfortReport_).has_value(); });
    // Only what applies to this opening shows: the message area when the opener has something to
    // say, "Run Anyway" when a run waits.
    message_->setPlainText(fromLatin1(setup.message));
    message_->setVisible(!setup.message.empty());
    setRunAnywayEnabled(setup.runAnywayEnabled);
    const bool retrievedSet = m.tempResults.owner == ResultsInTemp::Owner::OutputSet;
    nameCaption_->setText(QString::fromStdString(saveNameCaption(retrievedSet)));
    name_->setText(browser_->offerName(defaultSaveName(m, area_.state().savedOutputName, retrievedSet)));
    placeBelowMiddle(*this);
    present(*this);
}

void SaveOutputForm::setRunAnywayEnabled(bool enabled)
{
    runWaits_ = enabled && then_ != AfterSave::EndProgram && then_ != AfterSave::Command;
    runAnyway_->setEnabled(runWaits_);
    runAnyway_->setVisible(runWaits_);
}

bool SaveOutputForm::save()
{
    if (!binding_->forShownResults()) {
        context_.messages().box("The results this dialog was opened for are no longer those in the temp folder: "
                                "another run, a retrieved output set or another project took their place.  Nothing "
                                "was saved.",
                                "Save Output", MessageButtons::Ok, MessageIcon::Exclamation);
        closeForOtherResults();
        return false;
    }
    // What the user typed stays in the box until the set is saved: a refusal, a No or a failure
    // leaves it to be corrected.
    if (name_->text().trimmed().isEmpty()) {
        context_.shell().beep();
        context_.messages().box("Please enter the name of the output set.", "Error", MessageButtons::Ok,
                                MessageIcon::Exclamation);
        return false;
    }
    const std::string path =
        pathInFolder(browser_->folderPath(), outputSetFileName(browser_->fileNameOf(name_->text())));
    const OutputSetMembers members = outputSetMembers(path);
    // A member's name that is a folder, a read-only file or a link that leads round to itself is
    // refused before anything is asked: the save would write the set but for it, or remove it as
    // the hourly file of a set saved without them.
    std::string refusal;
    for (const std::string& member : members.all())
        if (refusal.empty())
            refusal = saveTargetRefusal(member, "the output set");
    if (refusal.empty())
        refusal = saveRefusal(context_.document().model(), path);
    if (!refusal.empty()) {
        context_.messages().box(refusal, "Save Output", MessageButtons::Ok, MessageIcon::Exclamation);
        return false;
    }
    if (const std::string question = replaceQuestion(members);
        !question.empty() && context_.messages().box(question, "Save Output", MessageButtons::YesNo,
                                                     MessageIcon::Exclamation) != MessageAnswer::Yes)
        return false;
    const ProjectModel& m = context_.document().model();
    try {
        saveOutputSet(m.appPath, members, area_.state().hourlyOutput);
    } catch (const FileError& error) {
        ShowErrorMessage(error);
        return false;
    }
    context_.document().edit(ProjectGroup::Session, [&path](ProjectModel& model) {
        model.session.outputSaved = true;
        markResultsSaved(model, path);
    });
    area_.state().savedOutputName = path;
    area_.refreshOutputNames();
    area_.enableResultButtons();
    const AfterSave then = std::exchange(then_, AfterSave::Nothing);
    const std::function<void()> command = std::exchange(command_, nullptr);
    if (then == AfterSave::EndProgram) {
        hide();
        area_.endProgramAfterSave();
        return true;
    }
    // The run goes on only when this opening was on the way to it: a run given up earlier (its
    // save dialog or run dialog cancelled) is not started by a later save.
    if (std::exchange(runWaits_, false) && m.session.runType != RunType::None)
        area_.continueRun();
    context_.document().edit(ProjectGroup::Session, [](ProjectModel& model) { model.session.resultsUnsaved = false; });
    area_.state().zonePagesReady = false;
    hide();
    clear();
    if (then == AfterSave::MainMenu)
        area_.leaveResultViewsForMainMenu();
    if (then == AfterSave::Command && command)
        command();
    return true;
}

void SaveOutputForm::runAnyway()
{
    area_.continueRun();
    clear();
    hide();
}

void SaveOutputForm::closeForOtherResults()
{
    clear();
    then_ = AfterSave::Nothing;
    command_ = nullptr;
    runWaits_ = false;
    hide();
    holdMainMenu(false);
    area_.enableResultButtons();
}

void SaveOutputForm::holdMainMenu(bool held)
{
    if (held != holdsMainMenu_)
        area_.holdMainMenu(held);
    holdsMainMenu_ = held;
}

void SaveOutputForm::cancel()
{
    clear();
    // A cancelled save on the way out keeps the program running, and no later save ends it or
    // leaves a view.
    then_ = AfterSave::Nothing;
    command_ = nullptr;
    holdMainMenu(false);
    context_.document().edit(ProjectGroup::Session, [](ProjectModel& model) { model.session.outputSaved = false; });
    area_.enableResultButtons();
    hide();
    // Cancel goes back to the main menu, and the main menu stands alone: a result view it was
    // opened from goes as its "Main Menu" leaves it (the results stay unsaved, to be offered again).
    area_.leaveResultViewsForMainMenu();
}

void SaveOutputForm::closeEvent(QCloseEvent* event)
{
    event->ignore();
    cancel();
}

void SaveOutputForm::clear()
{
    message_->clear();
    name_->clear();
}

// ---- Retrieve ------------------------------------------------------------------------------------

SelectViewForm::SelectViewForm(AppContext& context) : context_(context), area_(ResultsArea::of(context))
{
    setWindowTitle("View Output");
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(" Output file name:", this);
    label->setObjectName("Label1");
    name_ = new QLineEdit(this);
    name_->setObjectName("Text1");
    label->setBuddy(name_);
    layout->addWidget(label);
    layout->addWidget(name_);
    browser_ = new FolderFileChooser(this);
    layout->addWidget(browser_, 1);
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("OK");
    ok->setDefault(true);
    auto* cancelButton = new QPushButton("Cancel", this);
    cancelButton->setObjectName("Cancel");
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
    resize(560, 420);

    connect(browser_, &FolderFileChooser::filePicked, this, [this](const QString& file) { name_->setText(file); });
    connect(browser_, &FolderFileChooser::fileActivated, this, [this](const QString& file) {
        name_->setText(file);
        retrieve();
    });
    connect(name_, &QLineEdit::returnPressed, this, [this] { retrieve(); });
    connect(ok, &QPushButton::clicked, this, [this] { retrieve(); });
    connect(cancelButton, &QPushButton::clicked, this, &SelectViewForm::cancel);
    // The dialog replaces the results it was opened beside: when others take their place first (a
    // run starting, another project), it goes, and retrieves nothing.
    binding_ = new ResultsBinding(context.document(), *this, [this] { cancel(); });
}

void SelectViewForm::cancel()
{
    name_->clear();
    hide();
}

void SelectViewForm::closeEvent(QCloseEvent* event)
{
    event->ignore();
    cancel();
}

void SelectViewForm::open()
{
    const std::string& saved = area_.state().savedOutputName;
    const std::string savedFolder = saved != outputNotSavedText ? folderOf(saved) : std::string();
    showFolder(*browser_, savedFolder.empty() ? outputFolder(context_.document().model()) : savedFolder);
    // The list shows only sets, which a pick opens.
    browser_->setPattern("*.ot*");
    browser_->setFileFilter([](const std::string& name) { return isOutputSetName(name); });
    placeBelowMiddle(*this);
    present(*this);
}

void SelectViewForm::showMissingFileMessage()
{
    context_.shell().beep();
    context_.messages().box("File does not exist.  Check your directory again.", "Error", MessageButtons::Ok,
                            MessageIcon::Exclamation);
    name_->clear();
}

bool SelectViewForm::retrieve()
{
    if (!binding_->forShownResults())
        return false;
    if (name_->text().trimmed().isEmpty()) {
        showMissingFileMessage();
        return false;
    }
    const std::string path =
        pathInFolder(browser_->folderPath(), outputSetFileName(browser_->fileNameOf(name_->text())));
    name_->setText(fromFilePath(path));
    RetrievedSet retrieved;
    try {
        retrieved = retrieveOutputSet(context_.document().model().appPath, path, context_.document().model());
    } catch (const FileError& error) {
        ShowErrorMessage(error);
        hide();
        return false;
    }
    ResultsState& s = area_.state();
    s.savedOutputName = path;
    s.hourlyOutput = retrieved.hourlyFiles;
    // The results in temp are now a saved set's, named as its report names its project and by the
    // set's file, and printed under the set's file name beside it: complete, and nothing of a run is
    // left to save (the run they replaced is gone from temp, so no question may offer to save them
    // under its name).
    const ReportIdentity& report = retrieved.identity;
    const ResultsIdentity set{report.projectName, fileTitleOf(path), report.energyCodeCaption,
                              report.buildingType, fileNameOf(path), folderOf(path)};
    context_.document().edit(ProjectGroup::Session, [&](ProjectModel& m) {
        m.session.resultsLoaded = true;
        m.session.outputSaved = true;
        m.session.resultsUnsaved = false;
        ownResultsBySet(m, set);
        markResultsSaved(m, path);
    });
    s.zonePagesReady = false;
    if (s.outputViewKind == OutputViewKind::Retrieve) {
        s.tableChoice = TableView::None;
        s.graphChoice = GraphView::None;
    }
    name_->clear();
    hide();
    if (s.tableChoice != TableView::None)
        area_.showTable(s.tableChoice);
    if (s.graphChoice != GraphView::None)
        area_.showGraph(s.graphChoice);
    if (s.tableChoice == TableView::None && s.graphChoice == GraphView::None)
        area_.ShowEnergyBreakdownGraph();
    area_.enableViewOutputItems();
    area_.refreshOutputNames();
    return true;
}

}  // namespace haldrix::results
