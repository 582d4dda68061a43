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
    EXPECT_EQ(display.pictureLeft, 500);
    EXPECT_EQ(display.labelLeft, 535);
    EXPECT_EQ(display.labelCaption, "189.1-2017 (Green Buildings) is specified.");
    m.identity.unitSystem = UnitSystem::SI;
    EXPECT_EQ(unitsCaption(m), "Project Units = SI");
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
    ScriptedShellServices shell;
    OpenUpdatePage(shell);
    IgnoreReportCommand();
    EXPECT_EQ(shell.openedUrls, std::vector<std::string>{updatePageAddress});
}

}  // namespace
}  // namespace haldrix
