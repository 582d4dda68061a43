/*
 * Tests the rules that turn workflow progress in a ProjectModel into main-menu state, refusals and
 * notice switches. Each menu test starts from designedMainMenuState, runs applyNewProjectToMenu,
 * then runs one or more apply* steps that read the model, and finally checks controls by name. The
 * sketch tests show that beginSketchStep only prepares the model, and the step counts as done once
 * applySketchStepToMenu runs. The weather-notice tests work on real files in a temporary
 * application folder.
 */
#include "shell/workflow_step_rules.h"

#include "gui/support/temp_app_folder.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"
#include "shell/main_menu_state.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace haldrix {
namespace {

TEST(WorkflowStepRules, AConfirmedCodeOpensTheCatalogsAndProjectInformation)
{
    ProjectModel m;
    m.identity.energyCode = EnergyCode::Ashrae189_2017;
    MainMenuState state = designedMainMenuState();
    applyNewProjectToMenu(state, m);
    // The caption passed in is the one the code form would show, so the menu's caption and hint
    // follow the chosen code.
    applyEnergyCodeChosenToMenu(state, m, codeFormCaption(m));
    for (const char* control : {"dtbase", "Image7_3", "Image7_4", "projectinformation", "Image1"})
        EXPECT_TRUE(state.enabled(control)) << control;
    EXPECT_TRUE(state.visible("Image8_1"));
    EXPECT_FALSE(state.visible("Image8_0"));
    EXPECT_EQ(state.codeHint, "189.1-2017 (Green Buildings) is specified.");
    EXPECT_EQ(state.caption, "HALDRIX 10 Project:... Energy Code = 189.1-2017 (Green Buildings)");
    m.identity.projectName = "Tower";
    EXPECT_EQ(codeToolbarCaption(m), "HALDRIX 10 Project:... Tower .. Energy Code = 189.1-2017 (Green Buildings)");
}

TEST(WorkflowStepRules, ProjectInformationNeedsTheCodeOrTheWeather)
{
    ProjectModel m;
    // A fresh model has neither an energy code nor a finished weather step, so the refusal is
    // returned.
    const auto refused = projectInformationRefusal(m);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->title, "Data missing");
    m.identity.energyCode = EnergyCode::Ashrae901_2010;
    EXPECT_FALSE(projectInformationRefusal(m));
    m.identity.energyCode = EnergyCode::None;
    m.session.workflowSteps[WorkflowStep::Weather] = 1;
    EXPECT_FALSE(projectInformationRefusal(m));
}

TEST(WorkflowStepRules, StepsEnabledByProjectInformationAndTheBuildingType)
{
    ProjectModel m;
    MainMenuState state = designedMainMenuState();
    applyNewProjectToMenu(state, m);
    // Closing project information before the sketch step is done leaves the zone description step
    // shut.
    applyProjectInfoClosedToMenu(state, m);
    EXPECT_FALSE(state.enabled("zonedescription"));
    m.session.workflowSteps[WorkflowStep::Sketch] = 1;
    applyProjectInfoClosedToMenu(state, m);
    EXPECT_TRUE(state.enabled("Image5"));
    EXPECT_FALSE(state.enabled("executerun"));
    // Only a project read from a file opens the run step; the menu must be re-applied to see the
    // change.
    m.session.projectFromFile = 1;
    applyProjectInfoClosedToMenu(state, m);
    EXPECT_TRUE(state.enabled("executerun"));

    // The building sketch opens only once the weather step is done.
    applyBuildingTypeToMenu(state, m);
    EXPECT_FALSE(state.enabled("buildingsketch"));
    m.session.workflowSteps[WorkflowStep::Weather] = 1;
    applyBuildingTypeToMenu(state, m);
    EXPECT_TRUE(state.enabled("buildingsketch"));
    EXPECT_TRUE(state.visible("Image1"));
}

TEST(WorkflowStepRules, TheFirstSketchOfANewProjectStartsFromTheTemplate)
{
    ProjectModel m;
    // A zone marked opened and a pending floor-area change show what the template start clears and
    // what it keeps.
    m.zoning.zones[7].opened = 1;
    m.session.floorAreaChanged = 1;
    MainMenuState state = designedMainMenuState();
    EXPECT_TRUE(beginSketchStep(m));
    EXPECT_EQ(m.sketch.newSketch, 1);
    EXPECT_EQ(m.zoning.zones[7].opened, 1);  // a zone's confirmation stays until a sketch changes it
    EXPECT_EQ(m.session.floorAreaChanged, 0);
    // The step is done only once the editor has opened on the sketch.
    EXPECT_FALSE(m.session.workflowSteps[WorkflowStep::Sketch]);
    applySketchStepToMenu(state, m);
    EXPECT_TRUE(m.session.workflowSteps[WorkflowStep::Sketch]);
    EXPECT_EQ(m.session.sketchVisits, 1);
    EXPECT_TRUE(state.enabled("zonedescription"));
    m.sketch.newSketch = 0;
    EXPECT_FALSE(beginSketchStep(m));  // the second visit copies nothing
    EXPECT_EQ(m.sketch.newSketch, 0);

    ProjectModel read;
    read.session.projectFromFile = 1;
    EXPECT_FALSE(beginSketchStep(read));
}

// The copy under temp is read before the shipped Codes copy, so a user's choice overrides the
// shipped default.
TEST(WorkflowStepRules, TheNoticeSwitchFallsBackToTheShippedOneAndThenToNothing)
{
    test::TempAppFolder app;
    ProjectModel m;
    m.appPath = app.path();
    EXPECT_FALSE(weatherNoticeWanted(m));  // neither file: no notice, no endless retry
    app.write("Codes/wthChange.txt", "0\r\n");
    EXPECT_EQ(weatherNoticeWanted(m), true);
    writeWeatherNotice(m, false);
    EXPECT_EQ(app.read("temp/wthChange.txt"), "1\r\n");
    EXPECT_EQ(weatherNoticeWanted(m), false);
    writeWeatherNotice(m, true);
    EXPECT_EQ(weatherNoticeWanted(m), true);
    EXPECT_EQ(app.read("Codes/wthChange.txt"), "0\r\n");  // the shipped switch is never written
}

TEST(WorkflowStepRules, MessagesReadAsTheProgramWritesThem)
{
    // Only the first 50 characters are compared, which pins the exact line breaks after the first
    // sentence.
    EXPECT_EQ(codeStatusText().substr(0, 50), "Select the Energy Code from the task bar above.\r\rI");
    EXPECT_NE(weatherNoticeText().find("form.\r\n\r\nClick OK to continue.\r\n\r\nClick Cancel"), std::string::npos);
}

}  // namespace
}  // namespace haldrix
