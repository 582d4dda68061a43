// New Project after a project: the new project holds nothing of the one before. The same road
// (energy code, weather, the office building type, a sketch drawn, the zones, saved) gives the
// same file, byte for byte, as it does in a fresh session of the same units.
#include "common/project_document.h"
#include "definition/code_option_form.h"
#include "definition/economics_form.h"
#include "definition/project_info_form.h"
#include "gui/sketch/sheet_mouse.h"
#include "gui/weather/weather_fixture.h"
#include "platform/qt/folder_file_chooser.h"
#include "shell/save_project_form.h"
#include "sketch/draw_form.h"
#include "zones/zone_list_form.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <string>

namespace haldrix {
namespace {

// A project file without its weather seed (columns 11 to 20 of the header line), which every
// first save of a new project draws afresh.
std::string withoutSeed(std::string file)
{
    if (file.size() >= 20)
        file.replace(10, 10, 10, ' ');
    return file;
}

class NewProjectAfterProject : public test::WeatherFixture {
protected:
    // A fresh session on the same application folder: the program started again.
    void restartProgram()
    {
        shell.reset();
        auto model = std::make_unique<ProjectModel>();
        model->appPath = app.path();
        document = std::make_unique<ProjectDocument>(std::move(model));
        shell = std::make_unique<Shell>(*document, messages, desktop, files);
        messages.shown.clear();
        messages.answers.clear();
    }

    // New Project from the main menu's File menu, confirmed.
    void newProjectFromMenu()
    {
        messages.answers = {MessageAnswer::Yes};
        qobject_cast<QAction*>(shell->mainMenu().control("newitem"))->trigger();
        messages.answers.clear();
        ASSERT_EQ(shell->model().identity.projectFilePath, "New_Project.inp") << lastText();
    }

    // The road of a new project from the main menu, saved as `name`: the 90.1-2016 code, Chicago
    // O'Hare, an office building, one level of two zones drawn, the zone list left, saved.
    void newProjectRoad(const char* name)
    {
        FormRegistry& forms = shell->forms();
        MainMenuForm& menu = shell->mainMenu();
        qobject_cast<QAction*>(menu.control("Code"))->trigger();
        CodeOptionForm& codes = forms.form<CodeOptionForm>();
        control<QToolButton>(codes, "Image1_0").click();
        control<QPushButton>(codes, "okey").click();
        ASSERT_EQ(shell->model().identity.energyCode, EnergyCode::Ashrae901_2016) << lastText();

        clickLabel(menu, "weatherdata");
        WeatherForm& weather = forms.form<WeatherForm>();
        ASSERT_TRUE(weather.isVisible()) << lastText();
        control<QRadioButton>(weather, "Option1_0").click();  // USA
        pick(weather, "Combo1", "Illinois");
        pick(weather, "Combo3", "Chicago-OHare Intl AP");
        control<QPushButton>(weather, "OK").click();
        ASSERT_FALSE(weather.isVisible()) << lastText();

        clickLabel(menu, "projectinformation");
        ProjectInfoForm& info = forms.form<ProjectInfoForm>();
        ASSERT_TRUE(info.isVisible()) << lastText();
        info.findChild<QAction*>("building_26")->trigger();
        QLineEdit& projectName = control<QLineEdit>(info, "projectid_1");
        projectName.selectAll();
        QTest::keyClicks(&projectName, "Road Offices");
        control<QPushButton>(info, "OK").click();
        ASSERT_EQ(shell->model().identity.buildingType, 26) << lastText();

        clickLabel(menu, "buildingsketch");
        DrawForm& sketch = forms.form<DrawForm>();
        ASSERT_TRUE(sketch.isVisible()) << lastText();
        for (int zone = 0; zone < 2; ++zone) {
            QTest::mouseClick(&control<QToolButton>(sketch, ("swatch_" + std::to_string(zone)).c_str()),
                              Qt::LeftButton);
            test::drawCells(sketch.canvas(), 11 + 20 * zone, 11, 30 + 20 * zone, 30);
        }
        sketch.findChild<QAction*>("DoneSketch")->trigger();
        ASSERT_FALSE(sketch.isVisible()) << lastText();
        ASSERT_EQ(shell->model().zoning.zoneCount, 2);

        clickLabel(menu, "zonedescription");
        zones::ZoneListForm& list = forms.form<zones::ZoneListForm>();
        ASSERT_TRUE(list.isVisible()) << lastText();
        messages.answers = {MessageAnswer::Yes};  // to the main menu without opening the zones
        control<QPushButton>(list, "back").click();
        ASSERT_TRUE(menu.isVisible()) << lastText();

        shell->saveProject();
        SaveProjectForm& save = forms.form<SaveProjectForm>();
        ASSERT_TRUE(save.isVisible()) << lastText();
        save.chooser().setFolder(QString::fromStdString(app.path()));
        save.nameBox().setText(name);
        save.save();
        ASSERT_TRUE(app.exists(name)) << lastText();
    }
};

// After the I-P office or the SI school, in a session of either units: the road of the new
// project saves what the fresh session's road saves (but for the weather seed each save draws),
// and nothing of the sample (its demand
// steps, type tables, profiles, people or units) comes with it.
TEST_F(NewProjectAfterProject, TheRoadSavesWhatAFreshSessionsRoadSaves)
{
    struct Case {
        const char* sample;
        bool si;  // the session's units
    };
    int saves = 0;
    for (const Case& c : {Case{"Office-Miami.inp", false}, Case{"Office-Miami.inp", true},
                          Case{"School-Minneapolis.inp", false}, Case{"School-Minneapolis.inp", true}}) {
        SCOPED_TRACE(std::string("after ") + c.sample + (c.si ? " in an SI session" : " in an I-P session"));
        const std::string fresh = "fresh" + std::to_string(++saves) + ".inp";
        restartProgram();
        startIn(c.si);
        newProjectRoad(fresh.c_str());

        const std::string after = "after" + std::to_string(saves) + ".inp";
        restartProgram();
        startIn(c.si);
        openSample(c.sample);
        newProjectFromMenu();
        // The new project is in the session's units, and the main menu says so.
        EXPECT_EQ(control<QLabel>(shell->mainMenu(), "Label13").text().toStdString(),
                  c.si ? "Project Units = SI" : "Project Units = IP");
        // No code is chosen yet: the forms' titles name none (they named the sample's).
        clickLabel(shell->mainMenu(), "economicsdata");
        EconomicsForm& economics = shell->forms().form<EconomicsForm>();
        EXPECT_EQ(economics.windowTitle().toStdString(), "Economics Data:...   ");
        control<QPushButton>(economics, "Cancel").click();
        newProjectRoad(after.c_str());

        const std::string saved = app.read(after);
        EXPECT_EQ(saved.find("DemChgRate"), std::string::npos);
        EXPECT_EQ(saved.find("No.People 9.6"), std::string::npos);
        EXPECT_TRUE(withoutSeed(saved) == withoutSeed(app.read(fresh))) << differenceFromSample(after.c_str(), "../" + fresh);
    }
}

// New Project straight after the start-up changes nothing the road saves (but the seed).
TEST_F(NewProjectAfterProject, NewProjectRightAfterStartUpSavesWhatTheStartUpSaves)
{
    for (bool si : {false, true}) {
        SCOPED_TRACE(si ? "SI session" : "I-P session");
        const std::string fresh = si ? "fresh-si.inp" : "fresh-ip.inp";
        restartProgram();
        startIn(si);
        newProjectRoad(fresh.c_str());

        const std::string after = si ? "after-si.inp" : "after-ip.inp";
        restartProgram();
        startIn(si);
        newProjectFromMenu();
        newProjectRoad(after.c_str());
        EXPECT_TRUE(withoutSeed(app.read(after)) == withoutSeed(app.read(fresh))) << differenceFromSample(after.c_str(), "../" + fresh);
    }
}

}  // namespace
}  // namespace haldrix
