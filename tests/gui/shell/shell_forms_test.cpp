// The shell's forms and commands beyond the main road: start-up, exit paths, the project file
// dialogs, the output commands, the help and the run dialog's own handling.
#include "shell/shell.h"

#include "definition/project_info_form.h"
#include "gui/support/accessibility_check.h"
#include "gui/support/shell_fixture.h"
#include "gui/support/stand_in_engine.h"
#include "gui/support/unreplaceable_file.h"
#include "model/files/project_file_reader.h"
#include "model/files/project_file_writer.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"
#include "platform/qt/folder_file_chooser.h"
#include "shell/help_contents_form.h"
#include "shell/help_viewer_form.h"
#include "shell/help_texts.h"
#include "shell/main_menu_form.h"
#include "shell/open_project_form.h"
#include "shell/sample_project_form.h"
#include "shell/save_project_form.h"
#include "shell/run_form.h"
#include "shell/simulation.h"
#include "shell/exit_form.h"
#include "shell/quick_panel_form.h"
#include "shell/run_options_form.h"
#include "shell/view_output_form.h"
#include "shell/startup_form.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace haldrix {
namespace {

// Fixture for the shell's forms: it writes "1" as the stored units before start, which
// StoredUnitsAreTakenAtBegin shows is taken as IP, then presses Begin. It clears the messages so
// each test's checks on lastText() and messages.shown.back() see only what the test itself caused.
class ShellForms : public test::ShellFixture {
protected:
    // A pointer to the fixture's recording results. Tests read what the shell asked of them
    // through it: saveRequests, retrieves, graphs, tables and the view kind.
    ShellForms() : results(&recordResults())
    {
        results->runAnyway = false;
        // The units file has to exist before start(), so that Begin finds a stored default and can
        // proceed without any button being clicked.
        app.write("temp/kcalc$.unt", "1\r\n");
        shell->start(2026, 3, 7);
        shell->forms().form<StartupForm>().begin();
        // Drops whatever start-up displayed, so that the first message a test checks is one it
        // triggered itself.
        messages.shown.clear();
    }

    // Loads the Office-Miami sample through the sample dialog, as a user would, and then clears
    // the messages that loading displayed.
    void loadSample()
    {
        SampleProjectForm& samples = shell->forms().form<SampleProjectForm>();
        // The form reference is taken before the dialog is shown. The form is only filled and
        // loaded after sampleProject() has shown it.
        shell->sampleProject();
        samples.nameBox().setText("Office-Miami.inp");
        samples.load();
        messages.shown.clear();
    }
    // File > Open Existing Project, `typed` in the application folder, OK: the dialog.
    OpenProjectForm& openInAppFolder(const char* typed)
    {
        shell->openExistingProject();  // a data-loss question is answered Yes
        OpenProjectForm& open = shell->forms().form<OpenProjectForm>();
        // Points the chooser at the application folder, so the typed name resolves there rather
        // than in the projects folder, where
        // AfterARestartTheOpenDialogStartsWhereTheLastProjectWasSaved shows the dialog starts.
        open.chooser().setFolder(QString::fromStdString(app.path()));
        open.nameBox().setText(typed);
        open.open();
        // Returns the dialog so callers can check whether it stayed open. A failed open leaves it
        // visible.
        return open;
    }
    template <typename Change>
    void edit(Change&& change)
    {
        // Applies the change to the whole project through the shell. Tests use this to set session
        // flags and identity fields directly instead of driving the forms that would set them.
        shell->change(wholeProject, std::forward<Change>(change));
    }
    const SessionFlags& session() { return shell->model().session; }

    test::RecordingResults* results = nullptr;
};

// With "1" stored, Begin takes IP, shows the main menu and leaves unitnum_1 checked.
TEST_F(ShellForms, StoredUnitsAreTakenAtBegin)
{
    EXPECT_EQ(shell->model().identity.unitSystem, UnitSystem::IP);
    EXPECT_TRUE(shell->mainMenu().isVisible());
    EXPECT_TRUE(control<QRadioButton>(shell->forms().form<StartupForm>(), "unitnum_1").isChecked());
}

TEST_F(ShellForms, BeginWithoutUnitsIsRefused)
{
    // Clearing the unit system and removing the stored file leaves Begin with neither a clicked
    // nor a stored unit, so it must refuse.
    edit([](ProjectModel& m) { m.identity.unitSystem = 0; });
    std::filesystem::remove(app.file("temp/kcalc$.unt"));
    shell->forms().form<StartupForm>().begin();
    EXPECT_EQ(lastText(), "Please select Units before proceeding.");
    EXPECT_EQ(messages.shown.back().title, "Units have not been specified.");
}

TEST_F(ShellForms, SiChoiceStoredAsDefaultAndSiRounding)
{
    // Yes answers the question whether to keep the choice as the default, which is why the file
    // afterwards holds "2".
    messages.answers.push_back(MessageAnswer::Yes);
    shell->forms().form<StartupForm>().unitsChosen(2);  // the button's handler (the form is disabled after Begin)
    EXPECT_EQ(app.read("temp/kcalc$.unt"), "2\r\n");
    // SI projects round to one decimal. The IP cases below expect zero decimals.
    EXPECT_EQ(shell->model().identity.unitDecimals, 1);
    EXPECT_EQ(control<QLabel>(shell->mainMenu(), "Label13").text(), "Project Units = SI");
}

// The units clicked at start-up are this session's, whatever default is stored; the stored default
// changes only when the user answers Yes, and it is taken only when no button was clicked.
class StartupUnits : public test::ShellFixture {
protected:
    // Starts the program with `stored` as the default units file (none when empty), clicks
    // `clicked` ("" for no click) answering `keep` to the default question, then Begin.
    void startAndBegin(const std::string& stored, const char* clicked, MessageAnswer keep)
    {
        // An empty `stored` writes no file, so Begin has only the click to go on.
        if (!stored.empty())
            app.write("temp/kcalc$.unt", stored);
        shell->start(2026, 3, 7);
        StartupForm& startup = shell->forms().form<StartupForm>();
        // Tests the first character: an empty `clicked` skips the click entirely, and with it the
        // default question.
        if (*clicked) {
            // The answer is queued before the click because the click is what asks whether to
            // store the choice as the default.
            messages.answers.push_back(keep);
            control<QRadioButton>(startup, clicked).click();
        }
        // Pressing continue ends start-up. Each case then checks that the main menu is visible.
        control<QPushButton>(startup, "continue").click();
    }
    std::string unitsCaption() { return control<QLabel>(shell->mainMenu(), "Label13").text().toStdString(); }
};

TEST_F(StartupUnits, TheButtonClickedWinsOverTheStoredDefaultWhichChangesOnlyOnYes)
{
    // Each row gives the stored file, the button clicked, the answer to the default question and
    // the expected results. For example, "1" stored, unitnum_2 clicked and No answered gives an SI
    // session while the file still holds "1". In the last row nothing is clicked, so the stored
    // "2" gives SI.
    const struct {
        const char* stored;
        const char* clicked;
        MessageAnswer keep;
        int units;
        const char* caption;
        const char* storedAfter;
    } cases[] = {
        {"1\r\n", "unitnum_2", MessageAnswer::No, UnitSystem::SI, "Project Units = SI", "1\r\n"},
        {"2\r\n", "unitnum_1", MessageAnswer::No, UnitSystem::IP, "Project Units = IP", "2\r\n"},
        {"1\r\n", "unitnum_2", MessageAnswer::Yes, UnitSystem::SI, "Project Units = SI", "2\r\n"},
        {"2\r\n", "", MessageAnswer::No, UnitSystem::SI, "Project Units = SI", "2\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " stored, clicked " + c.clicked);
        // The shell is dropped before the document is replaced, because it was built on the old
        // document. Each case then starts from a fresh model with no state left from the previous
        // case.
        shell.reset();
        auto model = std::make_unique<ProjectModel>();
        model->appPath = app.path();
        document = std::make_unique<ProjectDocument>(std::move(model));
        shell = std::make_unique<Shell>(*document, messages, desktop, files);
        startAndBegin(c.stored, c.clicked, c.keep);
        ASSERT_TRUE(shell->mainMenu().isVisible());
        EXPECT_EQ(shell->model().identity.unitSystem, c.units);
        EXPECT_EQ(unitsCaption(), c.caption);
        // Decimals follow the session's units: 1 for SI, 0 for IP.
        EXPECT_EQ(shell->model().identity.unitDecimals, c.units == UnitSystem::SI ? 1 : 0);
        EXPECT_EQ(app.read("temp/kcalc$.unt"), c.storedAfter);
        // The schedule library's thermostat rows are in the session's units (75 F is 24 C).
        const std::string& cooling = shell->model().profiles.libraryProfiles[1].textRow[6][1];
        // The search includes the leading spaces, so a digit pair that happens to appear inside
        // another number in the row cannot match.
        EXPECT_EQ(cooling.find(c.units == UnitSystem::SI ? "  24" : "  75") != std::string::npos, true) << cooling;
    }
}

// Unsaved, unsaved-output results and no project file: the exit dialog asks only about the input,
// and Label2, which names a file, stays hidden.
TEST_F(ShellForms, ExitNoWithUnsavedResultsThenCancelStaysAndLeavesNoExitBehind)
{
    edit([](ProjectModel& m) {
        m.session.resultsUnsaved = true;
        m.session.outputSaved = false;
    });
    shell->exitProgram();
    ExitForm& exitDialog = shell->forms().form<ExitForm>();
    EXPECT_EQ(control<QLabel>(exitDialog, "Label1").text(), "Do you want to save your input ?");
    EXPECT_FALSE(control<QLabel>(exitDialog, "Label2").isVisible());
    messages.answers.push_back(MessageAnswer::Cancel);
    // Command1 is the dialog's No. It moves on to the question about the output, and the queued
    // Cancel answers that question.
    control<QPushButton>(exitDialog, "Command1").click();
    EXPECT_EQ(messages.shown.back().title, "Save output");
    EXPECT_EQ(lastText(), "The last simulation results have not been saved.  Do you wish to save them?");
    EXPECT_EQ(messages.shown.back().buttons, MessageButtons::YesNoCancel);
    // Cancel must leave no exit pending: the program has not ended and the main menu is back.
    EXPECT_EQ(desktop.programEnds, 0);
    EXPECT_FALSE(shell->ended());
    EXPECT_TRUE(shell->mainMenu().isVisible());
    // The next run's save dialog offers "Run Anyway" and its save ends nothing.
    loadSample();
    edit([](ProjectModel& m) { m.session.resultsUnsaved = true; });
    shell->runEnergy(RunType::HeatingAndCooling);
    ASSERT_FALSE(results->saveRequests.empty());
    EXPECT_TRUE(results->saveRequests.back().runAnywayEnabled);
    EXPECT_FALSE(results->saveRequests.back().endsProgram);
}

// No to the input and then Yes to the output hands the program's end to the output save request,
// so programEnds is still 0 when that request is recorded.
TEST_F(ShellForms, ExitNoThenYesOffersTheOutputSaveThatEndsTheProgram)
{
    edit([](ProjectModel& m) { m.session.resultsUnsaved = true; });
    shell->exitProgram();
    messages.answers.push_back(MessageAnswer::Yes);
    shell->forms().form<ExitForm>().no();
    ASSERT_EQ(results->saveRequests.size(), 1u);
    EXPECT_FALSE(results->saveRequests[0].runAnywayEnabled);
    EXPECT_TRUE(results->saveRequests[0].endsProgram);
    EXPECT_EQ(desktop.programEnds, 0);
}

// The sample is loaded first so that zone files exist in temp. No and then No ends the program and
// leaves no .zon file behind.
TEST_F(ShellForms, ExitNoNoDiscardsZoneFilesAndEnds)
{
    loadSample();
    edit([](ProjectModel& m) { m.session.resultsUnsaved = 1; });
    shell->exitProgram();
    messages.answers.push_back(MessageAnswer::No);
    shell->forms().form<ExitForm>().no();
    EXPECT_EQ(desktop.programEnds, 1);
    for (const auto& entry : std::filesystem::directory_iterator(app.file("temp")))
        EXPECT_NE(entry.path().extension(), ".zon") << entry.path();
}

// The copy is opened from the application folder and then deleted, so the file found afterwards
// can only have been written by the exit dialog's OK.
TEST_F(ShellForms, ExitOkRewritesAProjectFromAFile)
{
    const std::string path = app.file("mine.inp");
    std::filesystem::copy_file(app.file("sample/Office-Miami.inp"), path);
    openInAppFolder("mine");
    ASSERT_EQ(messages.shown.back().title, "Project Retrieved") << lastText();
    std::filesystem::remove(path);
    edit([](ProjectModel& m) { m.identity.projectInfo[ProjectInfoField::Description] = "Changed"; });
    shell->exitProgram();
    // For a project read from a file, Label2 names that file followed by " ?".
    EXPECT_EQ(control<QLabel>(shell->forms().form<ExitForm>(), "Label2").text().toStdString(), path + " ?");
    shell->forms().form<ExitForm>().ok();
    EXPECT_EQ(desktop.programEnds, 1);
    const std::vector<std::string> lines = splitLines(app.read("mine.inp"));
    ASSERT_FALSE(lines.empty());
    // The rewritten file's first line starts with the program's ten-character tag and ends with
    // the units, IP for this sample.
    EXPECT_EQ(lines[0].substr(0, 10), "HALDRIX   ");
    EXPECT_EQ(lines[0].substr(lines[0].size() - 2), "IP");
}

// The weather and sketch steps are marked done because the save is refused without weather data
// (see the New Project test in the other file). The exit dialog's OK then opens the save dialog in
// the projects folder.
TEST_F(ShellForms, ExitOkForANewProjectSavesItAndItReopens)
{
    // A new project's sketch starts from the blank template, so that it can be saved.
    EXPECT_EQ(app.read("sketch/bld_mtx.all"), app.read("sketch/bld_mtx9.000"));
    // Its weather and sketch steps done: the exit dialog's OK asks what Save Project File asks.
    edit([](ProjectModel& m) {
        m.identity.projectInfo[ProjectInfoField::ProjectName] = "Fresh";
        m.session.workflowSteps[WorkflowStep::Weather] = true;
        m.session.workflowSteps[WorkflowStep::Sketch] = true;
    });
    shell->exitProgram();
    shell->forms().form<ExitForm>().ok();
    SaveProjectForm& save = shell->forms().form<SaveProjectForm>();
    ASSERT_TRUE(save.isVisible());
    EXPECT_EQ(save.chooser().folder().toStdString(), app.file("projects"));
    save.chooser().setFolder(QString::fromStdString(app.path()));
    save.nameBox().setText("fresh");
    save.save();
    // Saving from the exit dialog ends the program, and the file re-read afterwards keeps the name
    // Fresh and has no zones.
    EXPECT_EQ(desktop.programEnds, 1) << lastText();
    ASSERT_TRUE(app.exists("fresh.inp"));
    auto reread = std::make_unique<ProjectModel>();
    reread->appPath = app.path();
    LoadProjectFile(*reread, app.file("fresh.inp"));
    EXPECT_EQ(reread->zoning.zoneCount, 0);
    EXPECT_EQ(reread->identity.projectInfo[ProjectInfoField::ProjectName], "Fresh");
}

// Before any save, the open dialog's folder and its Drive1 box both name the projects folder.
TEST_F(ShellForms, AfterARestartTheOpenDialogStartsWhereTheLastProjectWasSaved)
{
    // Nothing kept yet: the projects folder, which the folder box names.
    shell->openExistingProject();
    OpenProjectForm* open = &shell->forms().form<OpenProjectForm>();
    EXPECT_EQ(open->chooser().folder().toStdString(), app.file("projects"));
    EXPECT_EQ(control<QComboBox>(*open, "Drive1").currentText().toStdString(), app.file("projects"));
    open->cancel();

    // A project saved in a folder of the user's own; the program left and started again.
    loadSample();
    const std::string jobs = app.file("jobs");
    std::filesystem::create_directories(jobs);
    shell->saveProject();
    SaveProjectForm& save = shell->forms().form<SaveProjectForm>();
    ASSERT_TRUE(save.isVisible()) << lastText();
    save.chooser().setFolder(QString::fromStdString(jobs));
    save.nameBox().setText("office");
    save.save();
    ASSERT_TRUE(app.exists("jobs/office.inp")) << lastText();
    // Rebuilds the document and shell with a later start date to stand for a restart. The open
    // dialog must then start in jobs and list office.inp.
    shell.reset();
    auto model = std::make_unique<ProjectModel>();
    model->appPath = app.path();
    document = std::make_unique<ProjectDocument>(std::move(model));
    shell = std::make_unique<Shell>(*document, messages, desktop, files);
    shell->start(2026, 3, 8);
    shell->forms().form<StartupForm>().begin();
    EXPECT_EQ(shell->model().identity.unitSystem, UnitSystem::IP);  // the units kept beside the folder

    shell->openExistingProject();
    open = &shell->forms().form<OpenProjectForm>();
    EXPECT_EQ(open->chooser().folder().toStdString(), jobs);
    EXPECT_EQ(control<QComboBox>(*open, "Drive1").currentText().toStdString(), jobs);
    EXPECT_EQ(control<QListWidget>(*open, "File1").findItems("office.inp", Qt::MatchExactly).size(), 1);
}

// Cancelling the save that the exit dialog's OK opened returns to the main menu. A save made later
// from the same form writes its file but ends nothing, because no exit is still pending.
TEST_F(ShellForms, ACancelledSaveOnTheWayOutEndsNoLaterSave)
{
    shell->exitProgram();
    shell->forms().form<ExitForm>().ok();
    SaveProjectForm& save = shell->forms().form<SaveProjectForm>();
    control<QPushButton>(save, "cancelbuttton").click();
    EXPECT_FALSE(save.isVisible());
    EXPECT_TRUE(shell->mainMenu().isVisible());
    save.showDialog();
    save.chooser().setFolder(QString::fromStdString(app.path()));
    save.nameBox().setText("later");
    save.save();
    EXPECT_TRUE(app.exists("later.inp"));
    EXPECT_EQ(desktop.programEnds, 0);
}

// The name is typed with its extension and still maps to taken.inp. No keeps the existing file
// untouched and leaves the dialog open.
TEST_F(ShellForms, SavingOverAnotherFileAsksFirst)
{
    app.write("taken.inp", "someone else's project");
    SaveProjectForm& save = shell->forms().form<SaveProjectForm>();
    save.showDialog();
    save.chooser().setFolder(QString::fromStdString(app.path()));
    save.nameBox().setText("taken.inp");
    messages.answers.push_back(MessageAnswer::No);
    save.save();
    EXPECT_EQ(messages.shown.back().title, "Save Input File....");
    EXPECT_EQ(app.read("taken.inp"), "someone else's project");
    EXPECT_TRUE(save.isVisible());
    // Yes overwrites the file. The project then counts as read from a file, and its path becomes
    // taken.inp.
    messages.answers.push_back(MessageAnswer::Yes);
    save.save();
    EXPECT_EQ(app.read("taken.inp").substr(0, 10), "HALDRIX   ");
    EXPECT_EQ(session().projectFromFile, 1);
    EXPECT_EQ(shell->model().identity.projectFilePath, app.file("taken.inp"));
}

TEST_F(ShellForms, AFailedOpenKeepsTheOpenProjectWhole)
{
    loadSample();
    const std::string name = shell->model().identity.projectName;
    const int steps = shell->model().economy.demandStepCount;
    const auto tempFiles = std::distance(std::filesystem::directory_iterator(app.file("temp")), {});
    // A valid-looking header followed by a line that is not a project, so the read fails partway
    // through the file.
    app.write("broken.inp", "HALDRIX   .1        4  IP\r\nnot a project\r\n");
    OpenProjectForm& open = openInAppFolder("broken.inp");
    EXPECT_NE(messages.shown.back().title.find("Haldrix Error"), std::string::npos) << messages.shown.back().title;
    EXPECT_TRUE(open.isVisible());
    // While the open dialog is up after the error, the main menu stays disabled. Cancel enables it
    // again.
    EXPECT_FALSE(shell->mainMenu().isEnabled());
    EXPECT_EQ(shell->model().identity.projectName, name);
    EXPECT_EQ(shell->model().economy.demandStepCount, steps);
    // The same count of files in temp shows the failed open left nothing there.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(app.file("temp")), {}), tempFiles);
    control<QPushButton>(open, "CancelButton").click();
    EXPECT_TRUE(shell->mainMenu().isEnabled());
}

// A project file whose hourly files beside it cannot be copied into temp (one there is immutable):
// the project opens, its message says why its hourly results are not offered, and temp keeps the
// hourly files it had.
TEST_F(ShellForms, HourlyFilesBesideAProjectThatCannotBeCopiedAreTold)
{
    loadSample();
    std::filesystem::copy_file(app.file("sample/Office-Miami.inp"), app.file("office.inp"));
    // The project's hourly files are named after office.inp, with its dot written as "-inp". The
    // temp files get different contents so the check can tell which set survived.
    for (const char* hourly : {"office-inp-Energy.hry", "office-inp-Temp.hry", "office-inp-Weth.hry"})
        app.write(hourly, std::string("the project's ") + hourly);
    for (const char* hourly : {"temp/kcalc$.hry", "temp/ktemp$.hry", "temp/kweth$.hry"})
        app.write(hourly, std::string("the last run's ") + hourly);
    test::UnreplaceableFile immutable(app.file("temp/ktemp$.hry"), test::UnreplaceableFile::Way::Immutable);
    // Making a file immutable can fail for lack of rights, and without it the copy cannot be made
    // to fail, so the test is skipped.
    if (!immutable.made())
        GTEST_SKIP() << "this process cannot make a file immutable";
    openInAppFolder("office.inp");
    EXPECT_EQ(messages.shown.back().title, "Project Retrieved");
    EXPECT_EQ(messages.shown.back().text,
              "Your Project is ready for review and/or Execution\r\n\r\n" + shell->model().identity.projectName +
                  "\r\n\r\nThe hourly files saved beside it could not be copied into the temp folder, so its hourly "
                  "results are not offered: cannot replace " + app.file("temp/ktemp$.hry") +
                  ": Operation not permitted. Every file of the hourly results in the temp folder was left as it was.");
    EXPECT_EQ(shell->model().identity.projectFilePath, app.file("office.inp"));
    // Every hourly file in temp still holds the last run's text, not only the immutable one.
    for (const char* hourly : {"temp/kcalc$.hry", "temp/ktemp$.hry", "temp/kweth$.hry"})
        EXPECT_EQ(app.read(hourly), std::string("the last run's ") + hourly);
}

// The office with a glass area its field cannot hold as read: Open Project says which line and
// field, and the open project stays.
TEST_F(ShellForms, OpenProjectTellsAValueItsFieldCannotHoldWithItsLineAndField)
{
    loadSample();
    const std::string name = shell->model().identity.projectName;
    std::vector<std::string> lines = readTextLines(app.file("sample/Office-Miami.inp"));
    // Finds zone 2-4 and then the first "Win. Area " line after it, which the message reports as
    // surface 1 of that zone.
    const auto zone = std::find(lines.begin(), lines.end(), "Zone No.  2-4");
    ASSERT_NE(zone, lines.end());
    // The search starts at the zone line, so a window area of an earlier zone is never changed.
    const auto glass = std::find_if(zone, lines.end(), [](const std::string& l) { return l.rfind("Win. Area ", 0) == 0; });
    ASSERT_NE(glass, lines.end());
    *glass = "Win. Area 4294967296";
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    app.write("glass.inp", text);
    OpenProjectForm& open = openInAppFolder("glass.inp");
    EXPECT_EQ(messages.shown.back().title, "Haldrix Error #  321");
    // The line number is one-based: its index plus one. The ten-digit value is rounded to the
    // field's seven significant digits, which gives 4294967000.
    EXPECT_EQ(messages.shown.back().text,
              "The file is damaged or is not a HALDRIX project file. Nothing was loaded.\n\n" + app.file("glass.inp") +
                  ", line " + std::to_string(glass - lines.begin() + 1) +
                  ": the \"Win. Area\" value \"4294967296\" of surface 1 of zone 2-4 has more significant digits than "
                  "the field keeps (7): it would be saved as 4294967000.");
    EXPECT_TRUE(open.isVisible());
    EXPECT_EQ(shell->model().identity.projectName, name);
    control<QPushButton>(open, "CancelButton").click();
}

// A name that climbs out of the sample folder through ".." is refused. No project is loaded and
// the dialog stays open.
TEST_F(ShellForms, SampleNamesOutsideTheSampleFolderAreRefused)
{
    shell->sampleProject();
    SampleProjectForm& samples = shell->forms().form<SampleProjectForm>();
    samples.nameBox().setText("../sample/Office-Miami.inp");
    samples.load();
    EXPECT_NE(messages.shown.back().title.find("Haldrix Error"), std::string::npos);
    EXPECT_EQ(session().projectFromFile, 0);
    EXPECT_TRUE(samples.isVisible());
}

TEST_F(ShellForms, ASampleChosenByKeyOrAssistiveToolFillsTheNameBox)
{
    shell->sampleProject();
    SampleProjectForm& samples = shell->forms().form<SampleProjectForm>();
    QListWidget& list = control<QListWidget>(samples, "File1");
    ASSERT_GE(list.count(), 2);
    list.setFocus();
    // A Down key moves the list's current item, and the name box follows it.
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(samples.nameBox().text(), list.currentItem()->text());
    // Chooses whichever item is not current, so the accessibility action changes the name box to
    // something it did not already hold.
    const QString other = list.item(list.currentRow() == 0 ? 1 : 0)->text();
    ASSERT_TRUE(test::actOnListItemThroughAccessibility(list, other));
    EXPECT_EQ(samples.nameBox().text(), other);
}

TEST_F(ShellForms, OutputCommands)
{
    using namespace results;
    // With no results loaded, each graph or table command opens the retrieve dialog instead. The
    // pairs it records are checked as given.
    shell->graph(GraphView::AnnualHeating);
    EXPECT_EQ(results->viewKind(), OutputViewKind::Graphical);
    shell->table(TableView::PeakProfiles);
    EXPECT_EQ(results->viewKind(), OutputViewKind::Tabular);
    // No results loaded: the retrieve dialog, to open the view asked for.
    EXPECT_EQ(results->retrieves, (std::vector<std::pair<int, int>>{{0, 3}, {5, 0}}));
    // Once results count as loaded, the commands reach the graph and table views directly, and
    // View Graphical adds no further retrieve.
    edit([](ProjectModel& m) { m.session.resultsLoaded = true; });
    shell->graph(GraphView::EnergyBreakdown);
    shell->table(TableView::SpaceComfort);
    EXPECT_EQ(results->graphs, std::vector<int>{7});
    EXPECT_EQ(results->tables, std::vector<int>{8});
    shell->view(OutputViewKind::Graphical);
    EXPECT_EQ(results->viewKind(), OutputViewKind::Graphical);
    EXPECT_EQ(results->retrieves.size(), 2u);
}

// Results that are unsaved and not loaded: Yes to the save question records a save request and no
// retrieve.
TEST_F(ShellForms, RetrievingDoesNotMarkUnsavedResultsAsSaved)
{
    edit([](ProjectModel& m) {
        m.session.resultsUnsaved = 1;
        m.session.outputSaved = 0;
        m.session.resultsLoaded = 0;
    });
    messages.answers.push_back(MessageAnswer::Yes);
    shell->view(results::OutputViewKind::Retrieve);
    ASSERT_EQ(results->saveRequests.size(), 1u);
    EXPECT_FALSE(results->saveRequests[0].runAnywayEnabled);
    EXPECT_TRUE(results->retrieves.empty());

    // No goes on to retrieve, but both flags stay 0, so the results are still neither saved nor
    // loaded.
    messages.answers.push_back(MessageAnswer::No);
    shell->view(results::OutputViewKind::Retrieve);
    EXPECT_EQ(messages.shown.back().text, "The last run has not been saved.  Do you wish to save it?");
    EXPECT_EQ(results->retrieves.size(), 1u);
    EXPECT_EQ(session().outputSaved, 0);
    EXPECT_EQ(session().resultsLoaded, 0);

    // The run the user chose not to save is not asked about again.
    const std::size_t asked = messages.shown.size();
    // The third retrieve asks nothing, because the user has already declined to save that run.
    shell->view(results::OutputViewKind::Retrieve);
    EXPECT_EQ(messages.shown.size(), asked) << lastText();
    EXPECT_EQ(results->retrieves.size(), 2u);
}

TEST_F(ShellForms, HelpViewerAndTheOrientationBox)
{
    shell->showHelp(help::runSimulation);
    HelpViewerForm& viewer = shell->forms().form<HelpViewerForm>();
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(viewer.windowTitle().toStdString(), "RUN ENERGY SIMULATION -- " + shell->model().identity.projectFileTitle);
    EXPECT_TRUE(viewer.text().startsWith("RUN ENERGY SIMULATION"));
    control<QPushButton>(viewer, "okey").click();
    EXPECT_FALSE(viewer.isVisible());
    // Closing the viewer with okey stores "1" in kcalc$.1st.
    EXPECT_EQ(app.read("temp/kcalc$.1st"), "1\r\n");

    QWidget& box = control<QWidget>(shell->mainMenu(), "Text3");
    // Clicking the orientation box shows the orientation text in the same viewer and hides both
    // the box and Label11.
    QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_EQ(viewer.windowTitle(), "HALDRIX 10 Orientation Instructions");
    EXPECT_FALSE(box.isVisible());
    EXPECT_FALSE(control<QLabel>(shell->mainMenu(), "Label11").isVisible());

    // With the license file gone, showing that topic displays a message titled Help instead of the
    // viewer.
    std::filesystem::remove(app.file("Helpinfo/license.txt"));
    shell->showHelp(help::license);
    EXPECT_EQ(messages.shown.back().title, "Help");
}

// The help windows name the project open now: after New Project or another project's opening, the
// help contents and a help text opened under the project before no longer name it.
TEST_F(ShellForms, TheHelpWindowsNameTheProjectOpenNow)
{
    loadSample();
    shell->showHelpContents();
    HelpContentsForm& contents = shell->forms().form<HelpContentsForm>();
    HelpViewerForm& viewer = shell->forms().form<HelpViewerForm>();
    shell->showHelp(help::learningFromContents);
    EXPECT_EQ(contents.windowTitle().toStdString(), "HALDRIX-10 Help -- Office-Miami.inp");
    EXPECT_EQ(viewer.windowTitle().toStdString(), "Learning HALDRIX -- Office-Miami.inp");

    // Two Yes answers are queued for the questions New Project asks once a sample is open.
    messages.answers = {MessageAnswer::Yes, MessageAnswer::Yes};
    shell->newProject();
    const std::string title = shell->model().identity.projectFileTitle;
    EXPECT_EQ(title.find("Office"), std::string::npos);
    EXPECT_EQ(contents.windowTitle().toStdString(), "HALDRIX-10 Help -- " + title);
    EXPECT_EQ(viewer.windowTitle().toStdString(), "Learning HALDRIX -- " + title);

    loadSample();
    EXPECT_EQ(contents.windowTitle().toStdString(), "HALDRIX-10 Help -- Office-Miami.inp");
    EXPECT_EQ(viewer.windowTitle().toStdString(), "Learning HALDRIX -- Office-Miami.inp");
    // A caption without the project stays as it is.
    shell->showHelp(help::learningFromMenu);
    messages.answers = {MessageAnswer::Yes, MessageAnswer::Yes};
    shell->newProject();
    EXPECT_EQ(viewer.windowTitle().toStdString(), "Learning HALDRIX");
}

// The catalogs hold an energy code's assemblies and systems: the "Mat'l / Systems Database" menu
// and the tool bar's materials and HVAC icons are enabled together, exactly while the project has
// an energy code, on every road.
TEST_F(ShellForms, TheCatalogsMenuAndIconsFollowOneRule)
{
    // Gathers, in order, the enabled state of the catalogs menu item and of the two tool bar
    // icons, so one comparison checks all three together.
    const auto shown = [this] {
        MainMenuForm& menu = shell->mainMenu();
        return std::vector<bool>{qobject_cast<QAction*>(menu.control("dtbase"))->isEnabled(),
                                 qobject_cast<QWidget*>(menu.control("Image7_3"))->isEnabled(),
                                 qobject_cast<QWidget*>(menu.control("Image7_4"))->isEnabled()};
    };
    const std::vector<bool> none{false, false, false}, all{true, true, true};
    EXPECT_EQ(shown(), none) << "a fresh start";
    loadSample();
    EXPECT_EQ(shown(), all) << "a sample";
    messages.answers = {MessageAnswer::Yes, MessageAnswer::Yes};
    shell->newProject();
    EXPECT_EQ(shown(), none) << "New Project";
    openOwnProject();
    EXPECT_EQ(shown(), all) << "a project opened after New Project";
}

TEST_F(ShellForms, EveryHelpTopicIsShipped)
{
    for (const HelpTopic& topic :
         {help::aboutFromMenu, help::introductionFromMenu, help::learningFromMenu, help::projectInformation,
          help::economics, help::zoneDescription, help::weatherData, help::runSimulation, help::wallProperties,
          help::windowProperties, help::hvacSystems, help::buildingSketch, help::orientation, help::controlFiles,
          help::energyCodes, help::license}) {
        // Each topic must read as more than 500 bytes with CRLF line breaks, so an empty or
        // wrongly converted file fails.
        const std::string text = readHelpText(shell->model(), topic.file);
        EXPECT_GT(text.size(), 500u) << topic.file;
        EXPECT_NE(text.find("\r\n"), std::string::npos) << topic.file;
    }
}

TEST_F(ShellForms, ExecuteRunFromTheKeyboardStartsTheRun)
{
    loadSample();
    test::installStandInEngine(app.path(), test::completingEngine());
    shell->runEnergy(RunType::HeatingAndCooling);
    RunForm& run = shell->forms().form<RunForm>();
    ASSERT_TRUE(run.isVisible());
    QPushButton& execute = control<QPushButton>(run, "Command1");
    execute.setFocus();
    // Space on the focused Execute button starts the run. The enabled Command3 shows that it
    // completed.
    QTest::keyClick(&execute, Qt::Key_Space);
    EXPECT_TRUE(control<QPushButton>(run, "Command3").isEnabled()) << lastText();
    EXPECT_EQ(session().workflowSteps[WorkflowStep::ZoneDescription], 1);
}

TEST_F(ShellForms, ClosingTheRunDialogReturnsToTheMainMenu)
{
    loadSample();
    test::installStandInEngine(app.path(), test::completingEngine());
    shell->runEnergy(RunType::HeatingAndCooling);
    RunForm& run = shell->forms().form<RunForm>();
    EXPECT_FALSE(shell->mainMenu().isVisible());
    // Title-bar close before a run behaves as Cancel and brings back the main menu.
    run.close();  // before a run: as Cancel
    EXPECT_FALSE(run.isVisible());
    EXPECT_TRUE(shell->mainMenu().isVisible());

    shell->runEnergy(RunType::HeatingAndCooling);
    run.executeRun();
    ASSERT_TRUE(control<QPushButton>(run, "Command3").isEnabled());
    run.close();  // after a complete run: the results are joined, then the main menu
    EXPECT_TRUE(shell->mainMenu().isVisible());
    EXPECT_EQ(session().resultsLoaded, 1);
    EXPECT_NE(app.read("temp/kcalc$.out").find("III. STAND-IN REPORT"), std::string::npos);
}

TEST_F(ShellForms, MonthTogglesAndDialogDefaults)
{
    loadSample();
    shell->runEnergy(RunType::PassiveComfort);
    RunForm& run = shell->forms().form<RunForm>();
    QLabel& june = control<QLabel>(run, "mon_5");
    // A click on the month label toggles that month's skip. The form's state and its entries agree
    // after the first click, and a second click clears it.
    QTest::mouseClick(&june, Qt::LeftButton);
    EXPECT_TRUE(run.monthSkipped(5));
    EXPECT_TRUE(run.entries().skipMonth[5]);
    QTest::mouseClick(&june, Qt::LeftButton);
    EXPECT_FALSE(run.monthSkipped(5));
    EXPECT_EQ(run.windowTitle().toStdString(), "Run Energy Simulation -- " + shell->model().identity.projectFileTitle);
    // The Year box starts with the project's evaluation year.
    EXPECT_EQ(control<QLineEdit>(run, "Text1_2").text().toStdString(),
              shell->model().identity.projectInfo[ProjectInfoField::EvaluationYear]);
}

// The line under the period follows the boxes as they are typed, and after a run of part of
// the year says the period the report names.
TEST_F(ShellForms, TheRunDialogSaysThePeriodThatWillRun)
{
    loadSample();
    test::installStandInEngine(app.path(), test::completingEngine());
    shell->runEnergy(RunType::HeatingAndCooling);
    RunForm& run = shell->forms().form<RunForm>();
    ASSERT_TRUE(run.isVisible()) << lastText();
    QLabel& length = control<QLabel>(run, "Label4");
    EXPECT_EQ(length.text(), "Simulation Length will be all days of the year. ");
    // Each box is selected and then typed over with keystrokes, so the label updates as text
    // changes rather than only when the dialog loads.
    for (const auto& [box, text] : {std::pair{"Text1_0", "1-Dec"}, std::pair{"Text1_1", "2-Dec"}}) {
        QLineEdit& edit = control<QLineEdit>(run, box);
        edit.selectAll();
        QTest::keyClicks(&edit, text);
    }
    EXPECT_EQ(length.text(), "Simulation Length will be 2 days of the year: 1-Dec to 2-Dec. ");
    QLineEdit& last = control<QLineEdit>(run, "Text1_1");
    // Two backspaces leave "2-D", which is not a day, so the label changes to the format hint.
    // Typing "ec" afterwards restores the full date.
    QTest::keyClick(&last, Qt::Key_Backspace);
    QTest::keyClick(&last, Qt::Key_Backspace);
    EXPECT_EQ(length.text(), "Simulation Length: enter the first and last day of the period as dd-mmm (example: 15-Oct). ");
    QTest::keyClicks(&last, "ec");
    run.executeRun();
    ASSERT_TRUE(control<QPushButton>(run, "Command3").isEnabled()) << lastTitle() << ": " << lastText();
    EXPECT_EQ(length.text(), "Simulation Length will be 2 days of the year: 1-Dec to 2-Dec. ");
    EXPECT_EQ(shell->model().run.firstDay, "1-Dec");
    EXPECT_EQ(shell->model().run.lastDay, "2-Dec");

    // Loaded again while the run's results are unsaved, the dialog holds the run's period.
    run.close();
    // The box is changed after closing. Because that run's results are unsaved, load() puts back
    // the run's last day, "2-Dec".
    control<QLineEdit>(run, "Text1_1").setText("31-Dec");
    run.load();
    EXPECT_EQ(control<QLineEdit>(run, "Text1_1").text(), "2-Dec");
    EXPECT_EQ(length.text(), "Simulation Length will be 2 days of the year: 1-Dec to 2-Dec. ");
}

// The run dialog's Year box: a year the run refuses, typed as a user types it and refused by
// Execute Run, leaves the project as it was however the dialog is left, and Project Information
// still shows the project's year (its OK takes it unedited); a year the project takes is its
// evaluation year once the dialog is left, as the box said. An emptied box is no year: the run
// refuses it, where it ran as the year 2000, which the project then held unsaid.
TEST_F(ShellForms, AYearTheRunRefusesReachesNoProjectInformation)
{
    loadSample();
    test::installStandInEngine(app.path(), "touch started; exit 0");
    const std::string year = shell->model().identity.projectInfo[ProjectInfoField::EvaluationYear];
    // The project's file body is taken before the cases, so any change to the model, even one the
    // year field does not show, is caught.
    const std::string body = projectFileBody(shell->model());
    const auto outside = [](const std::string& typed) {
        return "The Year box holds \"" + typed +
               "\", outside the years 1900 to 2100 the simulation takes.  Please enter the year of the simulation, "
               "for example 2019.";
    };
    const struct {
        const char* typed;
        bool titleBarClose;
        std::string refusal;
    } refused[] = {{"2150", false, outside("2150")},
                   {"1850", false, outside("1850")},
                   {"1899", true, outside("1899")},
                   {"", false, "The Year box is empty.  Please enter the year of the simulation, for example 2019."},
                   {"", true, "The Year box is empty.  Please enter the year of the simulation, for example 2019."}};
    // Each case reopens the run dialog, empties the Year box with a backspace and types the
    // refused year key by key. 2150 and 1850 lie outside 1900 to 2100. An empty box gets its own
    // message.
    for (const auto& c : refused) {
        shell->runEnergy(RunType::HeatingAndCooling);
        RunForm& run = shell->forms().form<RunForm>();
        ASSERT_TRUE(run.isVisible()) << lastText();
        QLineEdit& box = control<QLineEdit>(run, "Text1_2");
        box.setFocus();
        box.selectAll();
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClicks(&box, c.typed);
        run.executeRun();
        EXPECT_EQ(lastText(), c.refusal);
        EXPECT_EQ(box.text().toStdString(), c.typed) << "the box keeps what was typed";
        EXPECT_FALSE(app.exists("temp/started")) << c.typed;
        // Both ways out are covered: the title bar's close and the Command2 button. Neither may
        // carry the refused year into the project.
        if (c.titleBarClose)
            run.close();
        else
            control<QPushButton>(run, "Command2").click();
        ASSERT_TRUE(shell->mainMenu().isVisible()) << c.typed;
        EXPECT_EQ(shell->model().identity.projectInfo[ProjectInfoField::EvaluationYear], year) << c.typed;
        EXPECT_TRUE(projectFileBody(shell->model()) == body) << c.typed << ": a save would write another file";

        // Project Information must still show the project's year, and its OK must take that year
        // without complaint or any message.
        clickLabel(shell->mainMenu(), "projectinformation");
        ProjectInfoForm& info = shell->forms().form<ProjectInfoForm>();
        ASSERT_TRUE(info.isVisible());
        EXPECT_EQ(control<QLineEdit>(info, "projectid_6").text().toStdString(), year) << c.typed;
        messages.shown.clear();
        control<QPushButton>(info, "OK").click();
        EXPECT_TRUE(messages.shown.empty()) << lastText();
        EXPECT_FALSE(info.isVisible()) << c.typed;
    }

    // A year the project takes, typed and the dialog left: the project's evaluation year.
    shell->runEnergy(RunType::HeatingAndCooling);
    RunForm& run = shell->forms().form<RunForm>();
    QLineEdit& box = control<QLineEdit>(run, "Text1_2");
    box.setFocus();
    box.selectAll();
    QTest::keyClicks(&box, "2030");
    // A year within range, followed by Command2, becomes the project's evaluation year even though
    // nothing was run.
    control<QPushButton>(run, "Command2").click();
    EXPECT_EQ(shell->model().identity.projectInfo[ProjectInfoField::EvaluationYear], "2030");
}

TEST_F(ShellForms, TheRunDialogsTemperaturesCarryTheProjectsDegrees)
{
    // Each sample's units give the degree sign on all three temperature labels: °F for the Office
    // sample and °C for the School sample.
    for (const auto& [sample, degrees] : {std::pair{"Office-Miami.inp", "\u00b0F"}, std::pair{"School-Minneapolis.inp", "\u00b0C"}}) {
        shell->sampleProject();
        SampleProjectForm& samples = shell->forms().form<SampleProjectForm>();
        samples.nameBox().setText(sample);
        samples.load();
        shell->runEnergy(RunType::HeatingAndCooling);
        RunForm& run = shell->forms().form<RunForm>();
        ASSERT_TRUE(run.isVisible()) << lastText();
        for (const char* unit : {"tempUnit", "lowerUnit", "upperUnit"})
            EXPECT_EQ(control<QLabel>(run, unit).text(), QString::fromUtf8(degrees)) << sample << " " << unit;
        run.cancel();
    }
}

TEST_F(ShellForms, TheUnitNoticesCancelSavesNothing)
{
    loadSample();
    SaveProjectForm& save = shell->forms().form<SaveProjectForm>();
    save.showDialog();
    // Saving an IP project in SI units first shows a notice. Cancel writes nothing and keeps the
    // dialog open.
    control<QRadioButton>(save, "savetype_2").click();  // S-I units for an I-P project
    save.nameBox().setText("converted");
    messages.answers.push_back(MessageAnswer::Cancel);
    save.save();
    EXPECT_EQ(lastTitle(), "Unit save notice!");
    EXPECT_FALSE(app.exists("projects/converted.inp"));
    EXPECT_TRUE(save.isVisible());
    messages.answers.push_back(MessageAnswer::Ok);
    save.save();
    ASSERT_TRUE(app.exists("projects/converted.inp")) << lastText();
    // Characters 24 and 25 of the header line hold the units written, SI here. The open project
    // remains IP.
    EXPECT_EQ(splitLines(app.read("projects/converted.inp"))[0].substr(24, 2), "SI");
    EXPECT_EQ(shell->model().identity.unitSystem, UnitSystem::IP);  // the project keeps its units
}

TEST_F(ShellForms, NewProjectAsksOnceAStepIsDone)
{
    // Nothing has been done yet, so New Project asks nothing.
    shell->newProject();
    EXPECT_TRUE(messages.shown.empty());  // nothing done yet: no question
    loadSample();
    edit([](ProjectModel& m) { m.identity.projectInfo[ProjectInfoField::Description] = "Changed"; });
    messages.answers.push_back(MessageAnswer::No);
    shell->newProject();
    EXPECT_EQ(messages.shown.back().title, "Warning...");
    // No to the warning keeps the changed sample open.
    EXPECT_EQ(session().projectFromFile, 1);  // No leaves everything
    shell->newProject();                      // Yes
    EXPECT_EQ(session().projectFromFile, 0);
    EXPECT_EQ(shell->model().identity.energyCode, EnergyCode::None);
    EXPECT_EQ(shell->mainMenu().windowTitle(), "HALDRIX 10 New Project:... ");
    EXPECT_FALSE(control<QLabel>(shell->mainMenu(), "executerun").isEnabled());
    // After New Project, the sketch starts again from the blank template, the energy code is
    // cleared and Execute Run is disabled.
    EXPECT_EQ(app.read("sketch/bld_mtx.all"), app.read("sketch/bld_mtx9.000"));
}

}  // namespace
}  // namespace haldrix
