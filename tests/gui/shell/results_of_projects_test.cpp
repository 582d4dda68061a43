// A run's results stay with the project and run they came from, walked as a user does with the
// real engine: opening another project deals with an unsaved run first and never offers it under
// the new project's name, the run dialog serves the project now open, a retrieved set's views all
// name the set's own project, and a run the user chose not to save is not asked about again.
#include "gui/support/shell_fixture.h"
#include "model/project/project_model.h"
#include "platform/qt/folder_file_chooser.h"
#include "results/breakdown_form.h"
#include "results/load_category_form.h"
#include "results/monthly_form.h"
#include "results/output_set_forms.h"
#include "results/tabular_form.h"
#include "shell/exit_form.h"
#include "shell/open_project_form.h"
#include "shell/save_project_form.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace haldrix {
namespace {

class ResultsOfProjects : public test::ShellFixture {
protected:
    ResultsOfProjects()
    {
        app.write("temp/kcalc$.unt", "1\r\n");  // an I-P session
        shell->start(2026, 3, 7);
        shell->forms().form<StartupForm>().begin();
    }

    FormRegistry& forms() { return shell->forms(); }
    results::BreakdownForm& breakdown() { return forms().form<results::BreakdownForm>(); }
    results::SaveOutputForm& saveOutput() { return forms().form<results::SaveOutputForm>(); }
    RunForm& runForm() { return forms().form<RunForm>(); }

    // The sample dialog, as the main menu's sample picture opens it, with a sample chosen.
    void openSample(const char* name)
    {
        shell->sampleProject();
        SampleProjectForm& dialog = forms().form<SampleProjectForm>();
        ASSERT_TRUE(dialog.isVisible()) << lastText();
        dialog.nameBox().setText(name);
        control<QPushButton>(dialog, "okbutton").click();
        ASSERT_EQ(lastTitle(), "Sample Project Retrieved") << lastText();
    }
    // Step 7 and the run with heating and air conditioning.
    void stepSeven()
    {
        clickLabel(shell->mainMenu(), "executerun");
        control<QPushButton>(forms().form<RunOptionsForm>(), "Command1").click();
    }
    // Step 7, a run of the real engine, Review Results: the breakdown is shown.
    void runAndReview()
    {
        stepSeven();
        ASSERT_TRUE(runForm().isVisible()) << lastText();
        runForm().executeRun();
        QPushButton& review = control<QPushButton>(runForm(), "Command3");
        ASSERT_TRUE(review.isEnabled()) << lastText();
        review.click();
        ASSERT_TRUE(breakdown().isVisible()) << lastText();
    }
    // The breakdown's Main Menu, answered as given when it asks.
    void mainMenuFromBreakdown(MessageAnswer answer)
    {
        messages.answers = {answer};
        control<QPushButton>(breakdown(), "Command1").click();
        messages.answers.clear();
    }
    void saveFromBreakdownAs(const char* name)
    {
        control<QPushButton>(breakdown(), "save").click();
        ASSERT_TRUE(saveOutput().isVisible());
        saveOutput().browser().setFolder(QString::fromStdString(app.file("projects")));
        control<QLineEdit>(saveOutput(), "outputname").setText(name);
        control<QPushButton>(saveOutput(), "okbutton").click();
        ASSERT_TRUE(app.exists(std::string("projects/") + name)) << lastText();
    }
    // The window titles of the seven charts and eight tables, each opened from the View menu.
    std::vector<std::string> viewTitles()
    {
        std::vector<std::string> titles;
        for (int graph = 1; graph <= 7; ++graph) {
            const auto view = static_cast<results::GraphView>(graph);
            shell->graph(view);
            QWidget& form = view == results::GraphView::EnergyBreakdown ? static_cast<QWidget&>(breakdown())
                            : view == results::GraphView::MonthlyEnergy || view == results::GraphView::UtilityCost
                                ? static_cast<QWidget&>(forms().form<results::MonthlyForm>())
                                : static_cast<QWidget&>(forms().form<results::LoadCategoryForm>());
            EXPECT_TRUE(form.isVisible()) << "graph " << graph << ": " << lastText();
            titles.push_back(form.windowTitle().toStdString());
        }
        for (int table = 1; table <= 8; ++table) {
            shell->table(static_cast<results::TableView>(table));
            QWidget& form = forms().form<results::TabularForm>();
            EXPECT_TRUE(form.isVisible()) << "table " << table << ": " << lastText();
            titles.push_back(form.windowTitle().toStdString());
        }
        return titles;
    }
    // The retrieve command of the View Output menu, and the set `name` of the projects folder
    // retrieved.
    void retrieveSet(const char* name)
    {
        control<QAction>(shell->mainMenu(), "view_12").trigger();
        results::SelectViewForm& retrieve = forms().form<results::SelectViewForm>();
        ASSERT_TRUE(retrieve.isVisible()) << lastText();
        retrieve.browser().setFolder(QString::fromStdString(app.file("projects")));
        control<QLineEdit>(retrieve, "Text1").setText(name);
        ASSERT_TRUE(retrieve.retrieve()) << lastText();
    }
    // The output set's name at the foot of each result view, each opened from the View menu: the
    // three chart forms and the tabular viewer.
    std::vector<std::string> outputSetCaptions()
    {
        viewTitles();
        std::vector<std::string> captions;
        const std::pair<QWidget*, const char*> views[] = {
            {&breakdown(), "Label11"},
            {&forms().form<results::MonthlyForm>(), "Label9"},
            {&forms().form<results::LoadCategoryForm>(), "Label5"},
            {&forms().form<results::TabularForm>(), "Label2"}};
        for (const auto& [form, label] : views)
            captions.push_back(control<QLabel>(*form, label).text().toStdString());
        return captions;
    }
    bool asked(const char* title) const
    {
        for (const auto& shown : messages.shown)
            if (shown.title == title)
                return true;
        return false;
    }
};

std::string replaced(std::string text, const std::string& what, const std::string& by)
{
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + by.size()))
        text.replace(at, what.size(), by);
    return text;
}

// Project A's run, declined at the result view's Main Menu; then project B (an SI project in this
// I-P session), whose own set lies where B's results are saved. B's run is offered nothing of A's,
// and its run dialog shows B's own comfort limits in B's units, with which the run completes.
TEST_F(ResultsOfProjects, ARunDeclinedInOneProjectIsNeitherSavedOverNorUsedByTheNext)
{
    openSample("Office-Miami.inp");
    runAndReview();
    mainMenuFromBreakdown(MessageAnswer::No);
    ASSERT_TRUE(shell->mainMenu().isVisible());

    const std::string ownSet = "projects/School-Minneapolis.ot1";
    app.write(ownSet, "the school's own results\r\n");
    messages.shown.clear();
    openSample("School-Minneapolis.inp");
    stepSeven();
    // A user takes what is offered: Save, and Yes to replacing the set.
    if (saveOutput().isVisible())
        control<QPushButton>(saveOutput(), "okbutton").click();
    EXPECT_TRUE(app.read(ownSet) == "the school's own results\r\n") << "the school's set was saved over";
    EXPECT_FALSE(asked("Save Output")) << "the school's set was offered for replacing";

    ASSERT_TRUE(runForm().isVisible()) << lastText();
    EXPECT_EQ(control<QLineEdit>(runForm(), "Tlower").text(), "20");
    EXPECT_EQ(control<QLineEdit>(runForm(), "Tupper").text(), "27");
    EXPECT_EQ(control<QLabel>(runForm(), "lowerUnit").text(), QString::fromUtf8("\u00b0C"));
    runForm().executeRun();
    EXPECT_TRUE(control<QPushButton>(runForm(), "Command3").isEnabled()) << lastText();
}

// A's run left unsaved without an answer (Yes at Main Menu, then the save dialog's Cancel): File >
// Open Existing Project offers it for saving first, under A's own name, and opens the open dialog
// once it is saved.
TEST_F(ResultsOfProjects, OpeningAnotherProjectOffersTheUnsavedRunUnderItsOwnNameFirst)
{
    openSample("Office-Miami.inp");
    runAndReview();
    mainMenuFromBreakdown(MessageAnswer::Yes);
    ASSERT_TRUE(saveOutput().isVisible());
    control<QPushButton>(saveOutput(), "cancelbuttton").click();
    ASSERT_TRUE(shell->mainMenu().isVisible());

    messages.shown.clear();
    control<QAction>(shell->mainMenu(), "retrieveitem").trigger();
    ASSERT_FALSE(messages.shown.empty()) << "nothing asked about the unsaved run";
    EXPECT_EQ(messages.shown.front().title, "Save output");
    EXPECT_FALSE(forms().form<OpenProjectForm>().isVisible());
    ASSERT_TRUE(saveOutput().isVisible());
    EXPECT_EQ(control<QLineEdit>(saveOutput(), "outputname").text(), "Office-Miami.ot1");
    control<QPushButton>(saveOutput(), "okbutton").click();
    ASSERT_TRUE(app.exists("projects/Office-Miami.ot1")) << lastText();
    EXPECT_NE(app.read("projects/Office-Miami.ot1").find("PROJECT:     Two-storey office sample"), std::string::npos);
    EXPECT_TRUE(forms().form<OpenProjectForm>().isVisible());
}

// A's set retrieved while B is open: each of the fifteen views is titled as in A's own run, with
// the set's file where the run named A's project file.
TEST_F(ResultsOfProjects, EveryViewOfARetrievedSetNamesItsOwnProjectAsItsRunDid)
{
    openSample("Office-Miami.inp");
    runAndReview();
    saveFromBreakdownAs("A.ot1");
    const std::vector<std::string> ofTheRun = viewTitles();
    control<QPushButton>(forms().form<results::TabularForm>(), "Summary_8").click();
    ASSERT_TRUE(shell->mainMenu().isVisible());

    openSample("School-Minneapolis.inp");
    retrieveSet("A.ot1");
    const std::vector<std::string> retrieved = viewTitles();

    ASSERT_EQ(retrieved.size(), ofTheRun.size());
    for (std::size_t i = 0; i < retrieved.size(); ++i) {
        EXPECT_EQ(retrieved[i], replaced(ofTheRun[i], "Office-Miami.inp", "A.ot1")) << "view " << i;
        EXPECT_EQ(retrieved[i].find("School"), std::string::npos) << retrieved[i];
    }
}

// A run declined once is asked about nowhere again: not by Save Project File, the retrieve
// command, the next run or the exit. A new run's results are asked about again.
TEST_F(ResultsOfProjects, ARunDeclinedOnceIsNotAskedAboutAgain)
{
    openSample("Office-Miami.inp");
    runAndReview();
    mainMenuFromBreakdown(MessageAnswer::No);
    messages.shown.clear();

    shell->saveProject();
    SaveProjectForm& saveProject = forms().form<SaveProjectForm>();
    ASSERT_TRUE(saveProject.isVisible());
    saveProject.chooser().setFolder(QString::fromStdString(app.file("projects")));
    saveProject.nameBox().setText("Office.inp");
    saveProject.save();
    ASSERT_TRUE(app.exists("projects/Office.inp")) << lastText();
    EXPECT_FALSE(asked("Save output")) << lastText();
    EXPECT_FALSE(saveOutput().isVisible());

    control<QAction>(shell->mainMenu(), "view_12").trigger();
    EXPECT_FALSE(asked("Save output")) << lastText();
    results::SelectViewForm& retrieve = forms().form<results::SelectViewForm>();
    ASSERT_TRUE(retrieve.isVisible());
    retrieve.cancel();

    stepSeven();
    EXPECT_FALSE(saveOutput().isVisible());
    ASSERT_TRUE(runForm().isVisible());
    // The new run's results are its own: asked about again.
    runForm().executeRun();
    control<QPushButton>(runForm(), "Command3").click();
    ASSERT_TRUE(breakdown().isVisible()) << lastText();
    messages.shown.clear();
    mainMenuFromBreakdown(MessageAnswer::No);
    EXPECT_TRUE(asked("Save Output"));

    messages.shown.clear();
    shell->exitProgram();
    control<QPushButton>(forms().form<ExitForm>(), "Command1").click();
    EXPECT_FALSE(asked("Save output")) << lastText();
    EXPECT_EQ(desktop.programEnds, 1);
}

// A run given up at its Save Output dialog (Cancel) leaves no run waiting: a later save of the
// same results, asked for by the retrieve command, saves them and starts no run.
TEST_F(ResultsOfProjects, ARunGivenUpAtItsSaveDialogIsNotStartedByALaterSave)
{
    openSample("Office-Miami.inp");
    runAndReview();
    mainMenuFromBreakdown(MessageAnswer::Yes);
    control<QPushButton>(saveOutput(), "cancelbuttton").click();
    stepSeven();
    ASSERT_TRUE(saveOutput().isVisible());
    control<QPushButton>(saveOutput(), "cancelbuttton").click();
    ASSERT_FALSE(runForm().isVisible());

    messages.answers = {MessageAnswer::Yes};  // "The last run has not been saved ...": Yes
    control<QAction>(shell->mainMenu(), "view_12").trigger();
    ASSERT_TRUE(saveOutput().isVisible());
    control<QPushButton>(saveOutput(), "okbutton").click();
    EXPECT_TRUE(app.exists("projects/Office-Miami.ot1")) << lastText();
    EXPECT_FALSE(runForm().isVisible());
}

// A Save Output dialog left open belongs to the run it was opened for: the school's, left on the
// screen when its run was given up at the view's Main Menu, goes when the office is loaded, and
// the office's run is never saved under the school's name.
TEST_F(ResultsOfProjects, ASaveDialogLeftOpenNeverSavesTheNextProjectsRun)
{
    openSample("School-Minneapolis.inp");
    runAndReview();
    control<QPushButton>(breakdown(), "save").click();
    ASSERT_TRUE(saveOutput().isVisible());
    EXPECT_EQ(control<QLineEdit>(saveOutput(), "outputname").text(), "School-Minneapolis.ot1");
    mainMenuFromBreakdown(MessageAnswer::No);
    ASSERT_TRUE(shell->mainMenu().isVisible());

    openSample("Office-Miami.inp");
    EXPECT_FALSE(saveOutput().isVisible());
    stepSeven();
    ASSERT_TRUE(runForm().isVisible()) << lastText();
    runForm().executeRun();
    ASSERT_TRUE(control<QPushButton>(runForm(), "Command3").isEnabled()) << lastText();
    // A user presses Save in the dialog while it is there.
    if (saveOutput().isVisible())
        control<QPushButton>(saveOutput(), "okbutton").click();
    EXPECT_FALSE(app.exists("projects/School-Minneapolis.ot1")) << "the office's run was saved as the school's";
}

// A completed run's reports are joined to its results as the run ends: File > Exit while the run
// form still offers Review Results offers the results for saving, and Save keeps the whole set,
// monthly summaries and comfort report with it; then the program ends.
TEST_F(ResultsOfProjects, ACompletedRunNotYetReviewedIsSavedWhole)
{
    openSample("Office-Miami.inp");
    stepSeven();
    ASSERT_TRUE(runForm().isVisible()) << lastText();
    runForm().executeRun();
    ASSERT_TRUE(control<QPushButton>(runForm(), "Command3").isEnabled()) << lastText();
    shell->exitProgram();
    messages.answers = {MessageAnswer::Yes};  // "The last simulation results have not been saved ...": Yes
    control<QPushButton>(forms().form<ExitForm>(), "Command1").click();
    ASSERT_TRUE(saveOutput().isVisible()) << lastText();
    control<QPushButton>(saveOutput(), "okbutton").click();
    ASSERT_TRUE(app.exists("projects/Office-Miami.ot1")) << lastTitle() << ": " << lastText();
    const std::string set = app.read("projects/Office-Miami.ot1");
    EXPECT_NE(set.find("III."), std::string::npos) << "the set lacks the engine's printed report";
    EXPECT_EQ(set, app.read("temp/kcalc$.out"));
    EXPECT_EQ(desktop.programEnds, 1);
}

// The output save on the way out holds the main menu, as the open dialog does; and it never ends
// the program with another project open: the school, loaded all the same (the office's run given
// up when asked), takes the office's place, the dialog goes and the program stays.
TEST_F(ResultsOfProjects, TheSaveOnTheWayOutHoldsTheMainMenuAndEndsNothingForAnotherProject)
{
    openSample("Office-Miami.inp");
    runAndReview();
    mainMenuFromBreakdown(MessageAnswer::Yes);
    control<QPushButton>(saveOutput(), "cancelbuttton").click();
    ASSERT_TRUE(shell->mainMenu().isVisible());
    const auto leaveWithSave = [this] {
        shell->exitProgram();
        messages.answers = {MessageAnswer::Yes};  // the results: save them
        control<QPushButton>(forms().form<ExitForm>(), "Command1").click();
    };
    leaveWithSave();
    ASSERT_TRUE(saveOutput().isVisible()) << lastText();
    EXPECT_FALSE(shell->mainMenu().isEnabled());
    control<QPushButton>(saveOutput(), "cancelbuttton").click();
    EXPECT_TRUE(shell->mainMenu().isEnabled());
    EXPECT_EQ(desktop.programEnds, 0);

    leaveWithSave();
    ASSERT_TRUE(saveOutput().isVisible()) << lastText();
    messages.answers = {MessageAnswer::No};  // the office's run: not saved
    openSample("School-Minneapolis.inp");
    EXPECT_FALSE(saveOutput().isVisible());
    if (saveOutput().isVisible())
        control<QPushButton>(saveOutput(), "okbutton").click();
    EXPECT_EQ(desktop.programEnds, 0) << "the program ended with the school open, unasked";
    EXPECT_FALSE(app.exists("projects/Office-Miami.ot1"));
    EXPECT_TRUE(shell->mainMenu().isEnabled());
}

// A run's results are "Output results not yet saved" until they are saved: the run after one
// saved as WH_base.ot1, and the run after that set was retrieved, are captioned so in every view.
TEST_F(ResultsOfProjects, ARunIsCaptionedNotYetSavedUntilItIsSaved)
{
    const std::string saved = app.file("projects") + "/WH_base.ot1";
    const std::vector<std::string> notSaved(4, "Output results not yet saved");
    openSample("Office-Miami.inp");
    runAndReview();
    saveFromBreakdownAs("WH_base.ot1");
    EXPECT_EQ(outputSetCaptions(), std::vector<std::string>(4, saved));
    control<QPushButton>(forms().form<results::TabularForm>(), "Summary_8").click();

    runAndReview();
    EXPECT_EQ(outputSetCaptions(), notSaved);
    messages.answers = {MessageAnswer::No};  // the last run: not saved
    control<QPushButton>(forms().form<results::TabularForm>(), "Summary_8").click();

    retrieveSet("WH_base.ot1");
    EXPECT_EQ(outputSetCaptions(), std::vector<std::string>(4, saved));
    control<QPushButton>(forms().form<results::TabularForm>(), "Summary_8").click();

    runAndReview();
    EXPECT_EQ(outputSetCaptions(), notSaved);
}

}  // namespace
}  // namespace haldrix
