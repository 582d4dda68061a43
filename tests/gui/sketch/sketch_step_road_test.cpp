// The main menu's sketch step through the shell: the editor opens, and every way out of it leads
// back to the main menu; a sketch that cannot start says so and stays on the main menu.
#include "definition/window_sizer_form.h"
#include "gui/support/shell_fixture.h"
#include "model/sketch/sketch_level.h"
#include "model/text/text_layer.h"
#include "shell/help_viewer_form.h"
#include "sketch/draw_form.h"

#include <QPushButton>

#include <filesystem>

namespace haldrix {
namespace {

class SketchStepRoad : public test::ShellFixture {
protected:
    // Units I-P, Begin: a new project on the main menu.
    void startNewProject()
    {
        shell->start(2026, 3, 7);
        app.write("temp/kcalc$.unt", "1\r\n");
        shell->forms().form<StartupForm>().begin();
        ASSERT_TRUE(shell->mainMenu().isVisible());
    }
    DrawForm& sketch() { return shell->forms().form<DrawForm>(); }
};

TEST_F(SketchStepRoad, TheEditorOpensOnTheBlankTemplateAndEveryWayOutLeadsToTheMainMenu)
{
    startNewProject();
    app.write("sketch/bld_mtx.all", "left from another project\r\n");
    shell->buildingSketch();
    ASSERT_TRUE(sketch().isVisible()) << lastText();
    EXPECT_FALSE(shell->mainMenu().isVisible());
    EXPECT_EQ(app.read("sketch/bld_mtx.all"), app.read("sketch/bld_mtx9.000"));
    EXPECT_EQ(shell->model().session.sketchVisits, 1);
    EXPECT_EQ(shell->model().session.workflowSteps[WorkflowStep::Sketch], 1);
    EXPECT_EQ(messages.shown.back().title, "Window Sizer");  // a new drawing

    // The tutorial opens in the help viewer, "Window Sizer" the window sizer.
    sketch().findChild<QAction*>("tutorial")->trigger();
    EXPECT_TRUE(shell->forms().form<HelpViewerForm>().isVisible());
    EXPECT_NE(shell->forms().form<HelpViewerForm>().windowTitle().indexOf("BUILDING SKETCH"), -1);
    sketch().findChild<QAction*>("WinSizer")->trigger();
    EXPECT_TRUE(shell->forms().form<WindowSizerForm>().isVisible());
    shell->forms().form<WindowSizerForm>().hide();

    // Cancel Changes: the main menu.
    messages.answers = {MessageAnswer::Ok};
    sketch().cancelChanges();
    EXPECT_FALSE(sketch().isVisible());
    EXPECT_TRUE(shell->mainMenu().isVisible());

    // The second visit keeps the sketch; Finished Sketch with nothing drawn, OK: the main menu,
    // its run step disabled.
    app.write("sketch/bld_mtx.all", app.read("sketch/bld_mtx9.000"));
    shell->buildingSketch();
    ASSERT_TRUE(sketch().isVisible());
    EXPECT_EQ(shell->model().session.sketchVisits, 2);
    messages.answers = {MessageAnswer::Ok};
    control<QPushButton>(sketch(), "Exit").click();
    EXPECT_EQ(lastTitle(), "Building plan not drawn.");
    EXPECT_FALSE(sketch().isVisible());
    EXPECT_TRUE(shell->mainMenu().isVisible());
    EXPECT_FALSE(control<QLabel>(shell->mainMenu(), "executerun").isEnabled());
}

TEST_F(SketchStepRoad, ASketchThatCannotStartStaysOnTheMainMenu)
{
    startNewProject();
    // No blank template.
    std::filesystem::remove(app.file("sketch/bld_mtx9.000"));
    shell->buildingSketch();
    EXPECT_FALSE(sketch().isVisible());
    EXPECT_TRUE(shell->mainMenu().isVisible());
    EXPECT_EQ(lastTitle(), "Haldrix Error #  53") << lastText();
    EXPECT_EQ(shell->model().session.sketchVisits, 0);
    EXPECT_FALSE(shell->model().session.workflowSteps[WorkflowStep::Sketch]);

    // A level file that cannot be written.
    app.write("sketch/bld_mtx9.000", crLfJoined(sketchFileLines({blankLevel(1, 10)}, 2, 0)));
    std::filesystem::create_directory(app.file("sketch/bld_mtx.i1"));
    shell->buildingSketch();
    EXPECT_FALSE(sketch().isVisible());
    EXPECT_TRUE(shell->mainMenu().isVisible());
    EXPECT_EQ(lastTitle(), "Building Sketch");
    EXPECT_EQ(shell->model().session.sketchVisits, 0);
    EXPECT_FALSE(shell->model().session.workflowSteps[WorkflowStep::Sketch]);
}

}  // namespace
}  // namespace haldrix
