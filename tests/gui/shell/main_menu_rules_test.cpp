/*
 * Checks the main menu's rule functions against a fresh ProjectModel: where the energy-code
 * picture and label go, the units caption, the exit prompt's wording, the weather step's caption
 * and tip built from the city count, and that the update page is opened through the shell
 * services. Each test makes its own model and sets only the fields the rule under test reads.
 */
#include "shell/main_menu_rules.h"

#include "model/project/project_model.h"
#include "platform/scripted_shell_services.h"

#include <gtest/gtest.h>

#include <memory>

namespace haldrix {
namespace {

TEST(MainMenuRules, EnergyCodeDisplayAndUnitsCaption)
{
    auto model = std::make_unique<ProjectModel>();
    ProjectModel& m = *model;
    m.identity.energyCode = EnergyCode::Ashrae189_2017;
    const EnergyCodeDisplay display = energyCodeDisplay(m);
    EXPECT_EQ(display.shownPicture, 1);
    // For 189.1-2017 the label starts 35 to the right of the picture (500 + 35 = 535).
    EXPECT_EQ(display.pictureLeft, 500);
    EXPECT_EQ(display.labelLeft, 535);
    EXPECT_EQ(display.labelCaption, "189.1-2017 (Green Buildings) is specified.");
    m.identity.unitSystem = UnitSystem::SI;
    EXPECT_EQ(unitsCaption(m), "Project Units = SI");
}

// Only a project from its own file, not a sample, that the caller reports as changed gets the file
// named; every other case gets the general question with an empty file.
TEST(MainMenuRules, TheExitDialogNamesOnlyAFileOfTheProjectsOwnAndClaimsOnlyRealChanges)
{
    auto model = std::make_unique<ProjectModel>();
    ProjectModel& m = *model;
    m.identity.projectFilePath = "/home/user/office.inp";
    const struct {
        const char* name;
        bool fromFile;
        bool fromSample;
        bool changed;
        ExitPrompt prompt;
    } cases[] = {
        {"own file, changed", true, false, true, {"Save input changes to:", "/home/user/office.inp ?"}},
        {"own file, unchanged", true, false, false, {"Do you want to save your input ?", ""}},
        {"sample", true, true, true, {"Do you want to save your input ?", ""}},
        {"new project", false, false, true, {"Do you want to save your input ?", ""}},
    };
    // The model is shared across cases, so both session flags are set on each pass so that nothing
    // is left over from the case before.
    for (const auto& c : cases) {
        m.session.projectFromFile = c.fromFile;
        m.session.projectFromSample = c.fromSample;
        const ExitPrompt prompt = exitPrompt(m, c.changed);
        EXPECT_EQ(prompt.question, c.prompt.question) << c.name;
        EXPECT_EQ(prompt.file, c.prompt.file) << c.name;
    }
}

TEST(MainMenuRules, WeatherStepNamesTheCitiesCounted)
{
    auto model = std::make_unique<ProjectModel>();
    model->vocabulary.cityCountTotal = 812;
    EXPECT_EQ(weatherStepCaption(*model), "2. Weather Data Selection               (812-City Int'l Database)");
    EXPECT_EQ(weatherStepTip(*model), "Select weather data file from 812 cities.");
}

TEST(MainMenuRules, UpdatePageGoesThroughTheShell)
{
    // ScriptedShellServices keeps a list of opened URLs, so the check proves that OpenUpdatePage
    // asked for updatePageAddress exactly once.
    ScriptedShellServices shell;
    OpenUpdatePage(shell);
    EXPECT_EQ(shell.openedUrls, std::vector<std::string>{updatePageAddress});
}

}  // namespace
}  // namespace haldrix
