// Leaving the program as a user does, with the program's own event loop and desktop services:
// every exit ends the loop with status 0, an exit answered Cancel leaves nothing waiting, and no
// road of the shell changes a byte of the shipped samples.
#include "gui/support/app_copy.h"
#include "gui/support/qt_application.h"
#include "model/project/project_model.h"
#include "platform/file_chooser.h"
#include "platform/qt/folder_file_chooser.h"
#include "platform/qt/qt_shell_services.h"
#include "platform/scripted_messages.h"
#include "results/breakdown_form.h"
#include "results/load_category_form.h"
#include "results/monthly_form.h"
#include "results/output_set_forms.h"
#include "results/tabular_form.h"
#include "shell/exit_form.h"
#include "shell/main_menu_form.h"
#include "shell/run_form.h"
#include "shell/run_options_form.h"
#include "shell/sample_project_form.h"
#include "shell/save_project_form.h"
#include "shell/shell.h"
#include "shell/startup_form.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace haldrix {
namespace {

namespace fs = std::filesystem;

// Every file of a folder with its bytes.
std::map<std::string, std::string> folderBytes(const std::string& folder)
{
    std::map<std::string, std::string> bytes;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            bytes[entry.path().string()] = testsupport::readFile(entry.path());
    return bytes;
}

class LeavingTheProgram : public ::testing::Test {
protected:
    LeavingTheProgram()
    {
        test::qtApplication();
        app.write("temp/kcalc$.unt", "1\r\n");  // I-P units kept as the default
        auto model = std::make_unique<ProjectModel>();
        model->appPath = app.path();
        document = std::make_unique<ProjectDocument>(std::move(model));
        shell = std::make_unique<Shell>(*document, messages, desktop, files);
        samples = folderBytes(app.file("sample"));
        shell->start(2026, 3, 7);
        shell->forms().form<StartupForm>().begin();
    }
    ~LeavingTheProgram() override
    {
        shell.reset();
        // Nothing the user did may have changed a shipped sample.
        EXPECT_EQ(folderBytes(app.file("sample")), samples);
    }

    // Runs the program's event loop with `act` done inside it; the loop's exit status (99 when
    // the program did not end within a minute).
    static int runLoop(const std::function<void()>& act)
    {
        QTimer::singleShot(0, act);
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        watchdog.start(60000);
        return QApplication::exec();
    }

    template <typename Widget>
    Widget& control(QWidget& form, const char* name)
    {
        Widget* widget = form.findChild<Widget*>(name);
        if (!widget)
            throw std::runtime_error(std::string("no control ") + name);
        return *widget;
    }
    void fileExit() { control<QAction>(shell->mainMenu(), "exititem").trigger(); }
    void toolbarExit() { control<QToolButton>(shell->mainMenu(), "Image7_8").click(); }
    void answerNoInTheExitDialog()
    {
        ExitForm& exitDialog = shell->forms().form<ExitForm>();
        ASSERT_TRUE(exitDialog.isVisible());
        control<QPushButton>(exitDialog, "Command1").click();
    }
    void openSample(const char* name = "Office-Miami.inp")
    {
        shell->sampleProject();
        SampleProjectForm& dialog = shell->forms().form<SampleProjectForm>();
        dialog.nameBox().setText(name);
        control<QPushButton>(dialog, "okbutton").click();
        ASSERT_EQ(messages.shown.back().title, "Sample Project Retrieved") << messages.shown.back().text;
    }
    // Step 7 on the project, a run with heating and cooling with the real engine, Review Results.
    void runAndReview()
    {
        shell->executeRun();  // the sample as read: nothing to save first
        control<QPushButton>(shell->forms().form<RunOptionsForm>(), "Command1").click();
        RunForm& run = shell->forms().form<RunForm>();
        if (!run.isVisible()) {
            // Unsaved results of the run before were offered for saving: Run Anyway.
            control<QPushButton>(shell->forms().form<results::SaveOutputForm>(), "nosave").click();
        }
        ASSERT_TRUE(run.isVisible()) << messages.shown.back().title;
        run.executeRun();
        QPushButton& review = control<QPushButton>(run, "Command3");
        ASSERT_TRUE(review.isEnabled()) << messages.shown.back().text;
        review.click();
        ASSERT_TRUE(shell->forms().form<results::BreakdownForm>().isVisible()) << messages.shown.back().text;
    }

    test::AppCopy app;
    ScriptedMessages messages;
    QtShellServices desktop;
    ScriptedFileChooser files;
    std::unique_ptr<ProjectDocument> document;
    std::unique_ptr<Shell> shell;
    std::map<std::string, std::string> samples;
};

// The three states of the program from which a user leaves it, and the two roads out.
enum class State { FreshStart, AfterNewProject, SampleWithUnsavedResults };
enum class Road { FileExit, ToolbarExit };

class LeavingFrom : public LeavingTheProgram, public ::testing::WithParamInterface<std::tuple<State, Road>> {};

TEST_P(LeavingFrom, EachStateThroughEachRoadEndsTheLoopWithStatusZero)
{
    const auto [state, road] = GetParam();
    if (state == State::AfterNewProject)
        shell->newProject();
    if (state == State::SampleWithUnsavedResults) {
        openSample();
        runAndReview();
        ASSERT_TRUE(shell->model().session.resultsUnsaved);
        messages.answers = {MessageAnswer::No};  // "Save output": No
    }
    EXPECT_EQ(runLoop([&] {
                  road == Road::FileExit ? fileExit() : toolbarExit();
                  answerNoInTheExitDialog();
              }),
              0);
    EXPECT_TRUE(shell->ended());
    if (state == State::SampleWithUnsavedResults) {
        EXPECT_EQ(messages.shown.back().title, "Save output");
    }
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<State, Road>>& instance)
{
    const char* const states[] = {"FreshStart", "AfterNewProject", "SampleWithUnsavedResults"};
    return std::string(states[static_cast<int>(std::get<0>(instance.param))]) +
           (std::get<1>(instance.param) == Road::FileExit ? "FileExit" : "ToolbarExit");
}

INSTANTIATE_TEST_SUITE_P(Exits, LeavingFrom,
                         ::testing::Combine(::testing::Values(State::FreshStart, State::AfterNewProject,
                                                              State::SampleWithUnsavedResults),
                                            ::testing::Values(Road::FileExit, Road::ToolbarExit)),
                         caseName);

TEST_F(LeavingTheProgram, TheStartUpWindowsCloseEndsTheProgramOnlyBeforeAnyStep)
{
    StartupForm& startup = shell->forms().form<StartupForm>();
    openSample();  // steps done: its close is refused and the main menu comes back
    startup.close();
    EXPECT_EQ(messages.shown.back().title, "Exit Warning");
    EXPECT_FALSE(shell->ended());
    EXPECT_TRUE(shell->mainMenu().isVisible());
    shell->newProject();  // no step done: the close ends the program
    EXPECT_EQ(runLoop([&] { startup.close(); }), 0);
    EXPECT_TRUE(shell->ended());
}

TEST_F(LeavingTheProgram, AnExitAnsweredCancelLeavesNothingWaiting)
{
    openSample();
    runAndReview();
    // Exit, No, and Cancel to "Save output": the program goes on.
    messages.answers = {MessageAnswer::Cancel};
    fileExit();
    answerNoInTheExitDialog();
    EXPECT_FALSE(shell->ended());
    EXPECT_TRUE(shell->mainMenu().isVisible());

    // Another run, its output saved from the breakdown form into the projects folder, then an
    // ordinary exit.
    runAndReview();
    results::BreakdownForm& breakdown = shell->forms().form<results::BreakdownForm>();
    control<QPushButton>(breakdown, "save").click();
    results::SaveOutputForm& save = shell->forms().form<results::SaveOutputForm>();
    ASSERT_TRUE(save.isVisible());
    EXPECT_EQ(control<QLineEdit>(save, "outputname").text(), "Office-Miami.ot1");
    EXPECT_TRUE(control<QPushButton>(save, "nosave").isEnabled() == false);
    control<QPushButton>(save, "okbutton").click();
    EXPECT_FALSE(shell->ended()) << "a save that no exit waits for ends nothing";
    EXPECT_TRUE(app.exists("projects/Office-Miami.ot1"));
    EXPECT_FALSE(app.exists("sample/Office-Miami.ot1"));
    EXPECT_EQ(runLoop([this] {
                  fileExit();
                  answerNoInTheExitDialog();
              }),
              0);
}

// One project's saved set retrieved while another project's run is unsaved: the retrieved set
// counts as saved, so neither its view's Main Menu nor the exit offers to save it (under the open
// project's name, which would replace that project's own set), and its views name its project.
TEST_F(LeavingTheProgram, ARetrievedSetNeverReplacesTheOpenProjectsOwnSet)
{
    // Project A: run, reviewed and saved as A.ot1 beside the projects.
    openSample("Office-Miami.inp");
    runAndReview();
    results::BreakdownForm& breakdown = shell->forms().form<results::BreakdownForm>();
    const QString projectA = control<QLabel>(breakdown, "proname").text();
    const QString locationA = control<QLabel>(breakdown, "proloc").text();
    control<QPushButton>(breakdown, "save").click();
    results::SaveOutputForm& save = shell->forms().form<results::SaveOutputForm>();
    control<QLineEdit>(save, "outputname").setText("A.ot1");
    control<QPushButton>(save, "okbutton").click();
    ASSERT_TRUE(app.exists("projects/A.ot1")) << messages.shown.back().text;
    control<QPushButton>(breakdown, "Command1").click();

    // Project B, whose own set was saved before: run again, and not saved on the way to the
    // main menu.
    const std::string ownSet = "projects/School-Minneapolis.ot1";
    app.write(ownSet, "the school's own results\r\n");
    messages.answers = {MessageAnswer::Yes};  // "Your current data will be lost ...": go on
    openSample("School-Minneapolis.inp");
    runAndReview();
    ASSERT_FALSE(control<QLabel>(breakdown, "proname").text().startsWith(projectA));
    messages.answers = {MessageAnswer::No};  // "The simulation results have not been saved ...": No
    control<QPushButton>(breakdown, "Command1").click();
    ASSERT_FALSE(breakdown.isVisible());

    // View Output > Retrieve Previous Output File, No to saving the run, A.ot1 double-clicked.
    messages.answers = {MessageAnswer::No};  // "The last run has not been saved ...": No
    control<QAction>(shell->mainMenu(), "view_12").trigger();
    results::SelectViewForm& retrieve = shell->forms().form<results::SelectViewForm>();
    ASSERT_TRUE(retrieve.isVisible());
    retrieve.browser().setFolder(QString::fromStdString(app.file("projects")));
    QListWidget& sets = control<QListWidget>(retrieve, "File1");
    const auto found = sets.findItems("A.ot1", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    // A double click as the window system delivers it: press and release, then the double click.
    const QPoint item = sets.visualItemRect(found[0]).center();
    QTest::mouseClick(sets.viewport(), Qt::LeftButton, {}, item);
    QTest::mouseDClick(sets.viewport(), Qt::LeftButton, {}, item);
    QTest::mouseRelease(sets.viewport(), Qt::LeftButton, {}, item);
    ASSERT_TRUE(breakdown.isVisible()) << messages.shown.back().text;
    EXPECT_EQ(control<QLabel>(breakdown, "proname").text(), projectA);
    EXPECT_TRUE(breakdown.windowTitle().startsWith("Breakdown of Annual Energy:... " + projectA + "  "))
        << breakdown.windowTitle().toStdString();
    EXPECT_EQ(control<QLabel>(breakdown, "proloc").text(), locationA);

    // Main Menu: nothing is asked. Were the dialog to open, a user would take what it offers.
    messages.shown.clear();
    messages.answers.clear();  // every question answered Yes
    control<QPushButton>(breakdown, "Command1").click();
    if (save.isVisible())
        control<QPushButton>(save, "okbutton").click();
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().text;
    EXPECT_EQ(app.read(ownSet), "the school's own results\r\n");
    EXPECT_TRUE(shell->mainMenu().isVisible());

    // Nor does the exit ask about results.
    EXPECT_EQ(runLoop([this] {
                  fileExit();
                  answerNoInTheExitDialog();
              }),
              0);
    for (const auto& shown : messages.shown)
        EXPECT_NE(shown.title, "Save output") << shown.text;
    EXPECT_EQ(app.read(ownSet), "the school's own results\r\n");
}

TEST_F(LeavingTheProgram, TheWholeRoadLeavesTheSamplesAsShipped)
{
    openSample();
    runAndReview();
    // Every view of the run.
    for (int graph = 1; graph <= 7; ++graph)
        shell->graph(static_cast<results::GraphView>(graph));
    for (int table = 1; table <= 8; ++table)
        shell->table(static_cast<results::TableView>(table));
    results::TabularForm& tabular = shell->forms().form<results::TabularForm>();
    ASSERT_TRUE(tabular.isVisible());
    // Printed to a PDF file where no printer is installed.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        files.answers.push_back(app.file("page.pdf"));
        control<QPushButton>(tabular, "Summary_7").click();
        EXPECT_TRUE(app.exists("page.pdf")) << messages.shown.back().text;
    }
    // The output saved, where the dialog offers, and retrieved.
    control<QPushButton>(tabular, "save_9").click();
    results::SaveOutputForm& saveOutput = shell->forms().form<results::SaveOutputForm>();
    control<QPushButton>(saveOutput, "okbutton").click();
    ASSERT_TRUE(app.exists("projects/Office-Miami.ot1")) << messages.shown.back().text;
    messages.answers = {MessageAnswer::No};  // leaving the table: results are saved, no question
    control<QPushButton>(tabular, "Summary_8").click();
    shell->view(results::OutputViewKind::Retrieve);
    results::SelectViewForm& retrieve = shell->forms().form<results::SelectViewForm>();
    ASSERT_TRUE(retrieve.isVisible());
    control<QLineEdit>(retrieve, "Text1").setText("Office-Miami.ot1");
    ASSERT_TRUE(retrieve.retrieve()) << messages.shown.back().text;

    // Saving the sample asks for a name in the projects folder, never over the sample.
    shell->saveProject();
    SaveProjectForm& saveProject = shell->forms().form<SaveProjectForm>();
    ASSERT_TRUE(saveProject.isVisible());
    EXPECT_EQ(saveProject.nameBox().text(), "Office-Miami.inp");
    saveProject.nameBox().setText(QString::fromStdString(app.file("sample/Office-Miami.inp")));
    messages.shown.clear();
    saveProject.save();
    ASSERT_FALSE(messages.shown.empty());
    EXPECT_NE(messages.shown.back().text.find("templates"), std::string::npos) << messages.shown.back().text;
    saveProject.nameBox().setText("Office-Miami.inp");
    saveProject.chooser().setFolder(QString::fromStdString(app.file("projects")));
    saveProject.save();
    ASSERT_TRUE(app.exists("projects/Office-Miami.inp")) << messages.shown.back().text;
    EXPECT_EQ(shell->model().identity.projectFilePath, app.file("projects/Office-Miami.inp"));

    // Exit, OK: the project's own file now, rewritten in place; the program ends.
    EXPECT_EQ(runLoop([this] {
                  fileExit();
                  control<QPushButton>(shell->forms().form<ExitForm>(), "okey").click();
              }),
              0);
}

TEST_F(LeavingTheProgram, ExitOkOnASampleAsksForANameInsteadOfRewritingIt)
{
    openSample();
    fileExit();
    ExitForm& exitDialog = shell->forms().form<ExitForm>();
    EXPECT_EQ(control<QLabel>(exitDialog, "Label1").text(), "Do you want to save your input ?");
    control<QPushButton>(exitDialog, "okey").click();
    SaveProjectForm& save = shell->forms().form<SaveProjectForm>();
    ASSERT_TRUE(save.isVisible());
    EXPECT_EQ(save.chooser().folder().toStdString(), app.file("projects"));
    // The save dialog's title-bar close stays in the program, and the next save ends nothing.
    save.close();
    EXPECT_FALSE(save.isVisible());
    EXPECT_TRUE(shell->mainMenu().isVisible());
    shell->saveProject();
    save.nameBox().setText("mine");
    save.save();
    EXPECT_TRUE(app.exists("projects/mine.inp"));
    EXPECT_FALSE(shell->ended());
}

TEST_F(LeavingTheProgram, EveryResultWindowClosedByItsTitleBarLeadsToTheMainMenu)
{
    openSample();
    runAndReview();
    messages.answers.clear();
    const std::function<QWidget&()> views[] = {
        [&]() -> QWidget& {
            shell->graph(results::GraphView::EnergyBreakdown);
            return shell->forms().form<results::BreakdownForm>();
        },
        [&]() -> QWidget& {
            shell->graph(results::GraphView::PeakHeating);
            return shell->forms().form<results::LoadCategoryForm>();
        },
        [&]() -> QWidget& {
            shell->graph(results::GraphView::UtilityCost);
            return shell->forms().form<results::MonthlyForm>();
        },
        [&]() -> QWidget& {
            shell->table(results::TableView::CostAnalysis);
            return shell->forms().form<results::TabularForm>();
        },
    };
    for (const auto& view : views) {
        QWidget& form = view();
        ASSERT_TRUE(form.isVisible()) << form.objectName().toStdString();
        messages.answers = {MessageAnswer::No};  // the results are not saved: leave without saving
        form.close();
        EXPECT_FALSE(form.isVisible()) << form.objectName().toStdString();
        EXPECT_TRUE(shell->mainMenu().isVisible()) << form.objectName().toStdString();
        EXPECT_TRUE(shell->mainMenu().isEnabled()) << form.objectName().toStdString();
    }
}

}  // namespace
}  // namespace haldrix
