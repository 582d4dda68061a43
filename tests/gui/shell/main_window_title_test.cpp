// The main window's title names the project as an opened project is named: its name with its
// location. Walked on every road that changes the title: a building type chosen, the name typed in
// Project Information, its location changed there, and a site chosen in the weather step.
#include "definition/project_info_form.h"
#include "gui/support/shell_fixture.h"
#include "model/project/project_model.h"
#include "model/project/weather_choice.h"
#include "model/text/text_layer.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace haldrix {
namespace {

class MainWindowTitle : public test::ShellFixture {
protected:
    MainWindowTitle()
    {
        startIn(false);
        openSample("Office-Miami.inp");
        messages.shown.clear();
    }
    std::string title() { return shell->mainMenu().windowTitle().toStdString(); }
    ProjectInfoForm& openProjectInformation()
    {
        clickLabel(shell->mainMenu(), "projectinformation");
        ProjectInfoForm& info = shell->forms().form<ProjectInfoForm>();
        EXPECT_TRUE(info.isVisible());
        return info;
    }
    void type(ProjectInfoForm& info, const char* box, const char* text)
    {
        QLineEdit& line = control<QLineEdit>(info, box);
        line.selectAll();
        QTest::keyClicks(&line, text);
    }
    // What the main window names the project: the text between "Project:... " and " .. ".
    std::string named()
    {
        const std::string t = title();
        const std::size_t start = t.find("Project:... ");
        const std::size_t end = t.find(" .. ");
        if (start == std::string::npos || end == std::string::npos)
            return t;
        std::string name = t.substr(start + 12, end - start - 12);
        while (!name.empty() && name.back() == ' ')
            name.pop_back();
        return name;
    }
};

TEST_F(MainWindowTitle, EveryRoadNamesTheProjectWithItsLocation)
{
    const std::string opened = named();
    ASSERT_NE(opened.find(", Miami, Florida"), std::string::npos) << title();

    // A building type chosen (Yes to the alert), then OK.
    ProjectInfoForm& info = openProjectInformation();
    messages.answers = {MessageAnswer::Yes};
    control<QAction>(info, "building_35").trigger();
    ASSERT_EQ(lastTitle(), "Alert!  Building type change will change Code Requirements!") << lastText();
    EXPECT_EQ(named(), opened) << title();
    control<QPushButton>(info, "OK").click();
    ASSERT_FALSE(info.isVisible()) << lastText();
    EXPECT_EQ(named(), opened) << title();

    // The name typed, and the location changed, in Project Information.
    openProjectInformation();
    type(info, "projectid_1", "Renamed Office");
    EXPECT_EQ(shell->model().identity.projectName, "Renamed Office, Miami, Florida");
    type(info, "projectid_3", "Tampa, Florida");
    control<QPushButton>(info, "OK").click();
    ASSERT_FALSE(info.isVisible()) << lastText();
    EXPECT_EQ(named(), "Renamed Office, Tampa, Florida") << title();

    // A site chosen in the weather step names the project with the site's location.
    const ProjectModel& m = shell->model();
    WeatherChoice choice;
    choice.place = "Florida";
    choice.city = "Orlando";
    choice.locationText = "Orlando, Florida";
    choice.climateZone = trimmed(m.weather.climateZone);
    choice.heatingDegreeDaysText = m.weather.heatingDegreeDaysText;
    choice.coolingDegreeDaysText = m.weather.coolingDegreeDaysText;
    choice.heatingDegreeDays = m.weather.heatingDegreeDays;
    choice.coolingDegreeDays = m.weather.coolingDegreeDays;
    choice.latitude = m.weather.siteLatitude;
    choice.weatherBlock = m.weather.weatherBlock;
    choice.region = m.weather.weatherRegion;
    shell->change(ProjectGroup::Identity | ProjectGroup::Weather | ProjectGroup::Session,
                  [&](ProjectModel& model) { commitWeatherChoice(model, choice); });
    shell->showMainMenu();
    EXPECT_EQ(named(), "Renamed Office, Orlando, Florida") << title();

    // Saved and opened again, the project is named as it was.
    saveAs("renamed.inp");
    EXPECT_EQ(named(), "Renamed Office, Orlando, Florida") << title();
}

}  // namespace
}  // namespace haldrix
