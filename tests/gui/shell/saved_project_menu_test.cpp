// Save Project File on the main menu once a new project was saved under a name of its own, by each
// road that saves it: the toolbar's quick panel, the save a run asks for, and the exit dialog's OK
// when leaving is then called off. A new project, at start-up or after New Project, is named and
// saved by one rule: greyed out in the File menu until it is saved once, "New_Project.inp" in the
// captions.
#include "gui/support/shell_fixture.h"
#include "gui/support/stand_in_engine.h"
#include "model/files/project_save.h"
#include "platform/qt/folder_file_chooser.h"
#include "shell/exit_form.h"
#include "shell/help_contents_form.h"
#include "shell/help_viewer_form.h"
#include "shell/quick_panel_form.h"
#include "shell/save_project_form.h"

#include <QAction>
#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>

namespace haldrix {
namespace {

enum class SaveRoad { QuickPanel, RunAsksForASave, ExitDialogOk };

std::string roadName(const ::testing::TestParamInfo<SaveRoad>& road)
{
    switch (road.param) {
    case SaveRoad::QuickPanel: return "QuickPanel";
    case SaveRoad::RunAsksForASave: return "RunAsksForASave";
    case SaveRoad::ExitDialogOk: return "ExitDialogOk";
    }
    return "";
}

class SavedProjectMenu : public test::ShellFixture, public ::testing::WithParamInterface<SaveRoad> {
protected:
    SavedProjectMenu() : results(recordResults())
    {
        app.write("temp/kcalc$.unt", "1\r\n");
        test::installStandInEngine(app.path(), test::completingEngine());
        shell->start(2026, 3, 7);
        shell->forms().form<StartupForm>().begin();
    }

    // A new project far enough along to be saved: a sample's content, never written to a file of
    // its own, and the main menu as New Project left it.
    void defineNewProject()
    {
        ASSERT_TRUE(document->openProject(ProjectSource::Sample, app.file("sample/Office-Miami.inp")));
        shell->change(ProjectGroup::Session, [](ProjectModel& m) {
            m.session.projectFromFile = false;
            m.session.projectFromSample = false;
        });
        ASSERT_FALSE(hasOwnProjectFile(shell->model()));
        messages.shown.clear();
    }

    bool saveEnabled() { return qobject_cast<QAction*>(shell->mainMenu().control("saveinput"))->isEnabled(); }

    void saveAs(const char* name)
    {
        SaveProjectForm& save = shell->forms().form<SaveProjectForm>();
        ASSERT_TRUE(save.isVisible()) << lastText();
        save.chooser().setFolder(QString::fromStdString(app.file("projects")));
        save.nameBox().setText(name);
        save.save();
        ASSERT_FALSE(save.isVisible()) << lastText();
    }

    test::RecordingResults& results;
};

TEST_P(SavedProjectMenu, ANewProjectSavedUnderItsOwnNameCanBeSavedAgainFromTheFileMenu)
{
    defineNewProject();
    EXPECT_FALSE(saveEnabled());
    switch (GetParam()) {
    case SaveRoad::QuickPanel:
        control<QToolButton>(shell->mainMenu(), "Image7_0").click();
        clickLabel(shell->forms().form<QuickPanelForm>(), "Image3");
        saveAs("fresh");
        break;
    case SaveRoad::RunAsksForASave:
        shell->executeRun();  // step 7
        ASSERT_EQ(lastTitle(), "Warning: File not saved.");
        saveAs("fresh");
        break;
    case SaveRoad::ExitDialogOk:
        // Results of a run are unsaved: leaving asks about them, and Cancel stays in the program.
        shell->change(ProjectGroup::Session, [](ProjectModel& m) {
            m.session.resultsUnsaved = true;
            m.session.outputSaved = false;
        });
        shell->exitProgram();
        control<QPushButton>(shell->forms().form<ExitForm>(), "okey").click();
        messages.answers.push_back(MessageAnswer::Cancel);
        saveAs("fresh");
        ASSERT_EQ(lastTitle(), "Save output");
        ASSERT_FALSE(shell->ended());
        break;
    }
    ASSERT_TRUE(app.exists("projects/fresh.inp")) << lastText();
    EXPECT_TRUE(hasOwnProjectFile(shell->model()));
    EXPECT_TRUE(saveEnabled());

    // Save Project File now offers the project's own file.
    qobject_cast<QAction*>(shell->mainMenu().control("saveinput"))->trigger();
    SaveProjectForm& save = shell->forms().form<SaveProjectForm>();
    ASSERT_TRUE(save.isVisible()) << lastText();
    EXPECT_EQ(save.nameBox().text().toStdString(), app.file("projects/fresh.inp"));
}

INSTANTIATE_TEST_SUITE_P(Roads, SavedProjectMenu,
                         ::testing::Values(SaveRoad::QuickPanel, SaveRoad::RunAsksForASave, SaveRoad::ExitDialogOk),
                         roadName);

enum class NewProjectRoad { FreshStart, NewProjectAfterASample };

class NewProjectMenu : public test::ShellFixture, public ::testing::WithParamInterface<NewProjectRoad> {
protected:
    bool saveEnabled() { return qobject_cast<QAction*>(shell->mainMenu().control("saveinput"))->isEnabled(); }
    void menuCommand(const char* name) { qobject_cast<QAction*>(shell->mainMenu().control(name))->trigger(); }
};

TEST_P(NewProjectMenu, ANewProjectIsNamedAndSavedAlikeOnBothRoads)
{
    startIn(false);
    if (GetParam() == NewProjectRoad::NewProjectAfterASample) {
        openSample("Office-Miami.inp");
        ASSERT_TRUE(saveEnabled());
        menuCommand("newitem");  // Yes: the sample's data may be lost
        ASSERT_EQ(shell->model().session.projectFromFile, false) << lastText();
    }
    messages.shown.clear();

    // Save Project File waits for the first save; the file actions' save says what is missing.
    EXPECT_FALSE(saveEnabled());
    EXPECT_FALSE(control<QWidget>(shell->mainMenu(), "Image7_1").isEnabled());
    control<QToolButton>(shell->mainMenu(), "Image7_0").click();
    clickLabel(shell->forms().form<QuickPanelForm>(), "Image3");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(lastText(), "Please enter the weather data before saving the input file.");
    EXPECT_EQ(lastTitle(), "Weather Data");

    // One name in every caption: the help's and the learning guide's.
    EXPECT_EQ(shell->model().identity.projectFilePath, "New_Project.inp");
    menuCommand("contentitem");
    HelpContentsForm& contents = shell->forms().form<HelpContentsForm>();
    ASSERT_TRUE(contents.isVisible());
    EXPECT_EQ(contents.windowTitle().toStdString(), "HALDRIX-10 Help -- New_Project.inp");
    clickLabel(contents, "Label3");
    HelpViewerForm& viewer = shell->forms().form<HelpViewerForm>();
    ASSERT_TRUE(viewer.isVisible()) << lastText();
    EXPECT_EQ(viewer.windowTitle().toStdString(), "Learning HALDRIX -- New_Project.inp");
}

INSTANTIATE_TEST_SUITE_P(Roads, NewProjectMenu,
                         ::testing::Values(NewProjectRoad::FreshStart, NewProjectRoad::NewProjectAfterASample),
                         [](const ::testing::TestParamInfo<NewProjectRoad>& road) {
                             return std::string(road.param == NewProjectRoad::FreshStart ? "FreshStart"
                                                                                        : "NewProjectAfterASample");
                         });

}  // namespace
}  // namespace haldrix
