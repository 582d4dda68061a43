// The questions asked on leaving a project (another project opened, a new one started, the
// program left): each claims unsaved changes only when there are some, and says what the
// command does.
#include "gui/support/shell_fixture.h"
#include "gui/support/stand_in_engine.h"
#include "model/project/project_model.h"
#include "shell/exit_form.h"
#include "shell/open_project_form.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace haldrix {
namespace {

class LeavingAProject : public test::ShellFixture {
protected:
    LeavingAProject()
    {
        recordResults();
        // The unit file is written into the application copy before the shell starts.
        app.write("temp/kcalc$.unt", "1\r\n");
        test::installStandInEngine(app.path(), test::completingEngine());
        shell->start(2026, 3, 7);
        shell->forms().form<StartupForm>().begin();
    }

    // The exit dialog's question and the file it names.
    std::pair<std::string, std::string> exitQuestion()
    {
        shell->exitProgram();
        ExitForm& dialog = shell->forms().form<ExitForm>();
        EXPECT_TRUE(dialog.isVisible());
        // Label2 counts only while visible within the dialog. When it is hidden, the file part
        // reads as an empty string even if the label still holds text.
        const QLabel& file = control<QLabel>(dialog, "Label2");
        std::pair<std::string, std::string> shown{control<QLabel>(dialog, "Label1").text().toStdString(),
                                                  file.isVisibleTo(&dialog) ? file.text().toStdString() : ""};
        // Cancel keeps the program running, so one test can ask the exit question several times.
        control<QPushButton>(dialog, "Cancel").click();
        return shown;
    }
};

TEST_F(LeavingAProject, TheExitClaimsInputChangesOnlyWhenThereAreSome)
{
    openOwnProject();
    EXPECT_EQ(exitQuestion(), std::make_pair(std::string("Do you want to save your input ?"), std::string()));

    // A run draws the project a new weather seed: no change of the user's.
    clickLabel(shell->mainMenu(), "executerun");
    // Command1 of the run options form leads on to the run form.
    control<QPushButton>(shell->forms().form<RunOptionsForm>(), "Command1").click();
    RunForm& run = shell->forms().form<RunForm>();
    ASSERT_TRUE(run.isVisible()) << lastText();
    run.executeRun();
    // Command3 becomes enabled only once the run has completed; clicking it leaves the run form.
    ASSERT_TRUE(control<QPushButton>(run, "Command3").isEnabled()) << lastText();
    control<QPushButton>(run, "Command3").click();
    // Even after the run has given the project a new weather seed, the question stays the plain
    // one, with no file named.
    EXPECT_EQ(exitQuestion(), std::make_pair(std::string("Do you want to save your input ?"), std::string()));

    changeProjectName();
    // Only after a change of the user's own does the question name the project file.
    EXPECT_EQ(exitQuestion(), std::make_pair(std::string("Save input changes to:"), app.file("mine.inp") + " ?"));
}

TEST_F(LeavingAProject, OnlyUnsavedChangesAreWarnedOfInTheWordsOfTheCommand)
{
    openOwnProject();
    MainMenuForm& menu = shell->mainMenu();
    // With no unsaved change, Retrieve goes straight to the open dialog without any message.
    // Cancelling it returns to the main menu for the next step.
    control<QAction>(menu, "retrieveitem").trigger();
    EXPECT_TRUE(messages.shown.empty()) << lastText();
    ASSERT_TRUE(shell->forms().form<OpenProjectForm>().isVisible());
    shell->forms().form<OpenProjectForm>().cancel();

    changeProjectName();
    const struct {
        const char* command;
        const char* asks;
    } commands[] = {
        {"retrieveitem", "Do you still want to open another project?"},
        {"newitem", "Do you still want to start a new project?"},
    };
    for (const auto& c : commands) {
        messages.shown.clear();
        // No abandons the command, so the renamed project must still be open afterwards, as
        // checked below.
        messages.answers = {MessageAnswer::No};
        control<QAction>(menu, c.command).trigger();
        ASSERT_EQ(messages.shown.size(), 1u) << c.command;
        EXPECT_EQ(messages.shown[0].title, "Warning...");
        const std::string& text = messages.shown[0].text;
        // Only the end of the warning is compared, so the wording before the question may say
        // anything.
        EXPECT_EQ(text.substr(text.size() - std::string(c.asks).size()), c.asks) << text;
        EXPECT_EQ(shell->model().identity.projectInfo[ProjectInfoField::ProjectName], "Changed Office");
    }
    messages.shown.clear();
    messages.answers = {MessageAnswer::No};
    shell->sampleProject();
    ASSERT_EQ(messages.shown.size(), 1u);
    // The sample command is checked apart from the table: its question is looked for anywhere in
    // the text, and after No its dialog must not open.
    EXPECT_NE(messages.shown[0].text.find("Do you still want to open a sample project?"), std::string::npos);
    EXPECT_FALSE(shell->forms().form<OpenProjectForm>().isVisible());
}

}  // namespace
}  // namespace haldrix
