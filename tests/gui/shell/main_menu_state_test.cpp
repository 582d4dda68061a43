/*
 * Exercises MainMenuState, which holds enabled and visible flags for named controls along with
 * captions, hints and a hint colour, and the apply functions that move it as the project changes.
 * Each test starts from designedMainMenuState and usually from a model made by newModel. It then
 * calls the load, activation, timer or project-event appliers in turn and reads the flags back by
 * control name. Activation builds captions and enables steps from the model's workflow steps. The
 * timer blinks hints and steps a frame animation, and the new, sample, opened and saved appliers
 * set the menu for those events.
 */
#include "shell/main_menu_state.h"

#include "model/project/project_model.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace haldrix {
namespace {

// Units are fixed to IP because the captions checked below, such as "Project Units = IP", read
// them; every other field keeps the model's defaults.
std::unique_ptr<ProjectModel> newModel()
{
    auto model = std::make_unique<ProjectModel>();
    model->identity.unitSystem = UnitSystem::IP;
    return model;
}

// Clears every step and then marks the listed ones with 1; each value is used as an array index,
// so it must be within workflowSteps.
void setSteps(ProjectModel& m, const std::vector<int>& done)
{
    m.session.workflowSteps.fill(0);
    for (int step : done)
        m.session.workflowSteps[static_cast<std::size_t>(step)] = 1;
}

// The designed state is what the menu holds before any applier runs, so it is the baseline that
// every other test changes.
TEST(MainMenuState, DesignedFirstStates)
{
    const MainMenuState s = designedMainMenuState();
    for (const char* disabled : {"saveinput", "runmenu", "view_6", "view_10", "projectinformation", "Image1",
                                 "buildingsketch", "Image4", "zonedescription", "Image5", "executerun", "Image6",
                                 "Image7_1", "Image7_3", "Image7_4"})
        EXPECT_FALSE(s.enabled(disabled)) << disabled;
    for (const char* enabled : {"newitem", "retrieveitem", "exititem", "viewmenu", "CodeStatus", "weatherdata",
                                "economicsdata", "Image3", "Image12", "Image7_0", "Image7_2", "Image7_5", "Image7_9"})
        EXPECT_TRUE(s.enabled(enabled)) << enabled;
    EXPECT_FALSE(s.visible("view_7"));
    EXPECT_FALSE(s.visible("view_8"));
    EXPECT_FALSE(s.visible("Image8_0"));
    EXPECT_FALSE(s.visible("Image8_1"));
    EXPECT_EQ(s.caption, "HALDRIX 10 New Project:");
}

TEST(MainMenuState, ActivationEnablesStepsFromTheWorkflowSteps)
{
    // WorkflowStep: 1 project information, 2 weather, 3 economics, 4 sketch, 5 zones, 6 energy code.
    struct Case {
        std::vector<int> done;
        bool run;         // runmenu, Image6, executerun
        bool sketch;      // Image4, buildingsketch
        bool codeFrozen;  // Code and tool bar icons 5 and 6 disabled
    };
    const Case cases[] = {
        {{}, false, false, false},
        {{1, 2, 5}, false, false, true},  // no sketch step: no run
        {{1, 2, 4, 5}, true, false, true},
        {{1, 2, 6}, false, true, false},
        {{2, 6}, false, false, false},
        {{1, 2, 3, 4, 5, 6}, true, true, true},
    };
    for (const Case& c : cases) {
        auto model = newModel();
        setSteps(*model, c.done);
        MainMenuState s = designedMainMenuState();
        applyMainMenuActivation(s, *model);
        // Printing the step list lets a failing expectation name its case.
        const std::string label = ::testing::PrintToString(c.done);
        for (const char* name : {"runmenu", "Image6", "executerun"})
            EXPECT_EQ(s.enabled(name), c.run) << name << " " << label;
        for (const char* name : {"Image4", "buildingsketch"})
            EXPECT_EQ(s.enabled(name), c.sketch) << name << " " << label;
        for (const char* name : {"Code", "Image7_5", "Image7_6"})
            EXPECT_EQ(s.enabled(name), !c.codeFrozen) << name << " " << label;
        EXPECT_TRUE(s.enabled("weatherdata"));  // activation never disables a step
    }
}

TEST(MainMenuState, ActivationNeverDisablesWhatOthersEnabled)
{
    auto model = newModel();
    MainMenuState s = designedMainMenuState();
    // These are turned on by hand with no steps done, so only activation's leave-as-is rule can
    // keep them on.
    s.enable("executerun");
    s.enable("projectinformation");
    applyMainMenuActivation(s, *model);
    EXPECT_TRUE(s.enabled("executerun"));
    EXPECT_TRUE(s.enabled("projectinformation"));
}

TEST(MainMenuState, CurrentResultsMenusAfterAPassiveRun)
{
    struct Case {
        int lastRunType;
        bool enabled;
    };
    // A lastRunType of 4 keeps both current-results items off, while 3 and 0 turn them on.
    for (const Case c : {Case{3, true}, Case{4, false}, Case{0, true}}) {
        auto model = newModel();
        model->session.lastRunType = c.lastRunType;
        MainMenuState s = designedMainMenuState();
        applyMainMenuActivation(s, *model);
        EXPECT_EQ(s.enabled("view_6"), c.enabled) << c.lastRunType;
        EXPECT_EQ(s.enabled("view_10"), c.enabled) << c.lastRunType;
    }
}

TEST(MainMenuState, Captions)
{
    auto model = newModel();
    ProjectModel& m = *model;
    MainMenuState s = designedMainMenuState();
    // Load fills in "New Project" for the empty name and puts two spaces after it; activation
    // later rebuilds the caption with one space on each side of the name.
    applyMainMenuLoad(s, m);
    EXPECT_EQ(m.identity.projectName, "New Project");
    EXPECT_EQ(s.caption, "HALDRIX 10 Project:...New Project  .. Energy Code = Energy code not selected.");
    applyMainMenuActivation(s, m);
    EXPECT_EQ(s.caption, "HALDRIX 10 Project:... New Project .. Energy Code = Energy code not selected.");
    EXPECT_EQ(s.unitsCaption, "Project Units = IP");
    // The city count is read again on each activation, so the tip follows the change.
    m.vocabulary.cityCountTotal = 640;
    applyMainMenuActivation(s, m);
    EXPECT_EQ(s.weatherStepTip, "Select weather data file from 640 cities.");

    m.identity.projectName = "Tower";
    m.identity.energyCode = EnergyCode::Ashrae901_2016;
    applyMainMenuActivation(s, m);
    EXPECT_EQ(s.caption, "HALDRIX 10 Project:... Tower .. Energy Code = 90.1-2016 (Latest Version)");
    // Both captions are computed straight from the model with no menu state: loadedCaption keeps
    // load's spacing, and openedCaption leaves the name out.
    EXPECT_EQ(loadedCaption(m), "HALDRIX 10 Project:... Tower  .. Energy Code = 90.1-2016 (Latest Version)");
    EXPECT_EQ(openedCaption(m), "HALDRIX 10 Project:... Energy Code = 90.1-2016 (Latest Version)");
    // With the name cleared, activation falls back to a "New Project:" caption with no code part.
    m.identity.projectName.clear();
    applyMainMenuActivation(s, m);
    EXPECT_EQ(s.caption, "HALDRIX 10 New Project:... ");

    // A unit value with no name leaves the caption empty after "= ".
    m.identity.unitSystem = 0;
    applyMainMenuActivation(s, m);
    EXPECT_EQ(s.unitsCaption, "Project Units = ");
    // A code this version does not know still names itself.
    m.identity.projectName = "Old";
    m.identity.energyCode = 7;
    applyMainMenuActivation(s, m);
    EXPECT_EQ(s.caption, "HALDRIX 10 Project:... Old .. Energy Code = Energy code 7 (not known to this version)");
}

TEST(MainMenuState, ProjectFileTitle)
{
    // A long path keeps only its last component, cut at the final '/'.
    EXPECT_EQ(fileTitleOf("/home/jo/projects/office/Tower.inp"), "Tower.inp");
    // "\" is a character of a file or folder name, never a separator.
    EXPECT_EQ(fileTitleOf("/home/jo/a\\b/x\\Tower.inp"), "x\\Tower.inp");
    // "/short/Tower.inp" is 16 characters long, under the limit, so nothing is cut.
    EXPECT_EQ(fileTitleOf("/short/Tower.inp"), "/short/Tower.inp");  // 20 characters at most: whole
    EXPECT_EQ(fileTitleOf("New_Project.inp"), "New_Project.inp");
    // With no '/' in it there is nowhere to cut, so a long name comes back whole.
    EXPECT_EQ(fileTitleOf("a-very-long-name-without-folders.inp"), "a-very-long-name-without-folders.inp");
}

TEST(MainMenuState, TimerBlinksTheHintWhileNoCodeIsChosen)
{
    auto model = newModel();
    MainMenuState s = designedMainMenuState();
    applyMainMenuLoad(s, *model);
    s.show("Label8");
    s.show("Image10");
    s.show("Image11");
    std::vector<bool> shown;
    // Label8 starts shown, so with no code it flips on each tick (off, on, off, on). Image10 and
    // Image11 follow it and Image9 stays hidden.
    for (int tick = 0; tick < 4; ++tick) {
        applyMainMenuTimer(s, *model);
        shown.push_back(s.visible("Label8"));
        EXPECT_EQ(s.visible("Image10"), s.visible("Label8"));
        EXPECT_EQ(s.visible("Image11"), s.visible("Label8"));
        EXPECT_FALSE(s.visible("Image9"));
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true}));

    // Two ticks are run so that a steady state is checked rather than one phase of a blink; once a
    // code is chosen, Label8 and Image9 stay shown.
    model->identity.energyCode = EnergyCode::Ashrae189_2017;
    applyMainMenuTimer(s, *model);
    applyMainMenuTimer(s, *model);
    EXPECT_TRUE(s.visible("Label8"));
    EXPECT_TRUE(s.visible("Image9"));
    EXPECT_FALSE(s.visible("Image10"));
}

TEST(MainMenuState, TimerRunsTheBuildingAnimation)
{
    auto model = newModel();
    MainMenuState s = designedMainMenuState();
    applyMainMenuLoad(s, *model);
    // Gives the one visible Image2 frame, 0 when none is visible and -1 when more than one is.
    auto shownFrame = [&] {
        int frame = 0;
        for (int i = 1; i <= animationFrameCount; ++i)
            if (s.visible(indexedName("Image2", i)))
                frame = frame == 0 ? i : -1;
        return frame;
    };
    applyMainMenuTimer(s, *model);
    EXPECT_EQ(shownFrame(), 0);  // the first tick after load shows no frame
    // After the blank first tick, tick n shows frame (n - 1) % animationFrameCount + 1. Running
    // two ticks past the count checks the wrap back to frame 1.
    for (int expected = 1; expected <= animationFrameCount + 2; ++expected) {
        applyMainMenuTimer(s, *model);
        EXPECT_EQ(shownFrame(), (expected - 1) % animationFrameCount + 1);
    }
    // The project information icon blinks until the step was visited.
    const bool before = s.visible("Image1");
    applyMainMenuTimer(s, *model);
    EXPECT_NE(s.visible("Image1"), before);
    // Once projectInfoVisited is set, Image1 stays shown over two ticks instead of blinking.
    model->session.projectInfoVisited = 1;
    applyMainMenuTimer(s, *model);
    applyMainMenuTimer(s, *model);
    EXPECT_TRUE(s.visible("Image1"));
}

TEST(MainMenuState, NewProjectOpenedSampleAndSaved)
{
    auto model = newModel();
    MainMenuState s = designedMainMenuState();
    // Even Image7 icons start on and odd ones off, so each change is visible.
    // applyNewProjectToMenu turns Image7_4 off and Image7_5, Image7_7 and Image7_9 on, leaving
    // only 1, 3 and 4 off.
    for (int i = 0; i <= 9; ++i)
        s.enable(indexedName("Image7", i), i % 2 == 0);
    s.enable("buildingsketch");
    s.enable("saveinput");  // the project before was opened from a file
    s.codeHint = "90.1-2016 (Latest Version) is specified.";
    // The colour is preset to something other than the no-code colour, so the reset can be seen.
    s.codeHintColour = 0xFF00FF;
    applyNewProjectToMenu(s, *model);
    // No code is chosen: the blinking hint says so, in the colour of no code.
    EXPECT_EQ(s.codeHint, "Energy code not selected.");
    EXPECT_EQ(s.codeHintColour, model->vocabulary.energyCodeColours[EnergyCode::None]);
    for (int i = 0; i <= 9; ++i)
        EXPECT_EQ(s.enabled(indexedName("Image7", i)), i != 1 && i != 3 && i != 4) << i;
    EXPECT_TRUE(s.enabled("buildingsketch"));  // New Project leaves the sketch step as it was
    for (const char* name : {"zonedescription", "Image5", "runmenu", "Image6", "executerun", "projectinformation",
                             "Image1", "dtbase", "saveinput"})
        EXPECT_FALSE(s.enabled(name)) << name;
    EXPECT_TRUE(s.visible("Label8"));
    EXPECT_FALSE(s.visible("Image9"));

    model->identity.energyCode = EnergyCode::Ashrae189_2017;
    // Loading a sample with 189.1-2017 opens the project steps and saving but freezes Code and
    // Image7_5. It also swaps Image8_0 for Image8_1 and writes the chosen code into the hint.
    applySampleLoadedToMenu(s, *model);
    for (const char* name : {"projectinformation", "Image1", "Image4", "executerun", "saveinput", "viewmenu",
                             "Image7_1", "Image7_3", "Image7_4"})
        EXPECT_TRUE(s.enabled(name)) << name;
    EXPECT_FALSE(s.enabled("Code"));
    EXPECT_FALSE(s.enabled("Image7_5"));
    EXPECT_TRUE(s.visible("Image8_1"));
    EXPECT_FALSE(s.visible("Image8_0"));
    EXPECT_EQ(s.codeHint, "189.1-2017 (Green Buildings) is specified.");
    EXPECT_TRUE(s.visible("Image9"));  // the hint no longer blinks
    EXPECT_FALSE(s.visible("Image10"));

    MainMenuState opened = designedMainMenuState();
    // A fresh designed state keeps what the opened applier sets apart from the sample's changes.
    applyProjectOpenedToMenu(opened, *model);
    EXPECT_FALSE(opened.enabled("Image4"));  // the open dialog leaves the sketch icon to activation
    EXPECT_TRUE(opened.enabled("buildingsketch"));

    MainMenuState saved = designedMainMenuState();
    // With no run pending and a file of its own, saving input enables running, Image7_1 and
    // saveinput.
    model->session.runType = RunType::None;
    model->session.projectFromFile = true;  // saved under a name of its own
    applyInputSavedToMenu(saved, *model);
    EXPECT_TRUE(saved.enabled("executerun"));
    EXPECT_TRUE(saved.enabled("Image7_1"));
    EXPECT_TRUE(saved.enabled("saveinput"));
}

}  // namespace
}  // namespace haldrix
