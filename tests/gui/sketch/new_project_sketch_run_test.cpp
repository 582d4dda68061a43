// A new project from nothing to a year's run: defined through the main menu's steps (energy code,
// weather chosen from the city database, project information with its building type, economics),
// its two levels drawn with the mouse in the sketch editor, the building turned, the sketch
// finished into zones that the zone list shows, the project saved and simulated by the real
// engine through the run forms.
#include "definition/code_option_form.h"
#include "definition/economics_form.h"
#include "definition/project_info_form.h"
#include "gui/sketch/sheet_mouse.h"
#include "gui/weather/weather_fixture.h"
#include "model/files/sketch_file.h"
#include "platform/qt/folder_file_chooser.h"
#include "shell/run_form.h"
#include "shell/save_project_form.h"
#include "sketch/draw_form.h"
#include "sketch/sketch_editor.h"
#include "zones/zone_list_form.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <set>

namespace haldrix {
namespace {

class NewProjectSketchRun : public test::WeatherFixture {
protected:
    // Types a zone's name into its name box.
    void nameZone(DrawForm& form, int box, const char* name)
    {
        QLineEdit& edit = control<QLineEdit>(form, QString("znname_%1").arg(box).toLatin1().constData());
        edit.selectAll();
        QTest::keyClicks(&edit, name);
    }
    void pickZone(DrawForm& form, int box)
    {
        QTest::mouseClick(&control<QToolButton>(form, QString("swatch_%1").arg(box).toLatin1().constData()),
                          Qt::LeftButton);
    }
};

TEST_F(NewProjectSketchRun, TwoLevelsDrawnTurnedFinishedAndSimulated)
{
    // Units I-P, Begin: a new project.
    shell->start(2026, 3, 7);
    messages.answers.push_back(MessageAnswer::No);  // not kept as the default units
    control<QRadioButton>(shell->forms().form<StartupForm>(), "unitnum_1").click();
    control<QPushButton>(shell->forms().form<StartupForm>(), "continue").click();
    MainMenuForm& menu = shell->mainMenu();
    ASSERT_TRUE(menu.isVisible());

    // 1. Energy code: 90.1, version 2016, confirmed.
    FormRegistry& forms = shell->forms();
    messages.answers = {MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::Ok};
    qobject_cast<QAction*>(menu.control("Code"))->trigger();
    CodeOptionForm& codes = forms.form<CodeOptionForm>();
    control<QToolButton>(codes, "Image1_0").click();
    control<QPushButton>(codes, "okey").click();
    ASSERT_EQ(shell->model().identity.energyCode, EnergyCode::Ashrae901_2016);

    // 2. Weather: Chicago O'Hare (climate zone 5A) chosen in the weather form by region, state and
    // city, then OK.
    EXPECT_TRUE(shell->model().envelope.wallTypes[1].codeDescription.empty());
    clickLabel(menu, "weatherdata");
    WeatherForm& weather = forms.form<WeatherForm>();
    ASSERT_TRUE(weather.isVisible()) << lastText();
    control<QRadioButton>(weather, "Option1_0").click();  // USA
    pick(weather, "Combo1", "Illinois");
    pick(weather, "Combo3", "Chicago-OHare Intl AP");
    EXPECT_EQ(text(weather, "WMO"), "25300");
    control<QPushButton>(weather, "OK").click();
    ASSERT_FALSE(weather.isVisible()) << lastText();
    ASSERT_TRUE(menu.isVisible());
    ASSERT_EQ(shell->model().weather.climateZone, "5A");
    ASSERT_EQ(shell->model().identity.locationCity, "Chicago-OHare Intl AP");
    ASSERT_EQ(shell->model().session.workflowSteps[WorkflowStep::Weather], 1);
    // The code-default assemblies of climate zone 5 are loaded after the commit.
    ASSERT_FALSE(shell->model().envelope.wallTypes[1].codeDescription.empty()) << lastText();

    // 3. Project information: the building type "Office Building" and a name, then OK.
    clickLabel(menu, "projectinformation");
    ProjectInfoForm& info = forms.form<ProjectInfoForm>();
    ASSERT_TRUE(info.isVisible()) << lastText();
    info.findChild<QAction*>("building_26")->trigger();
    QLineEdit& name = control<QLineEdit>(info, "projectid_1");
    name.selectAll();
    QTest::keyClicks(&name, "Sketched Offices");
    control<QPushButton>(info, "OK").click();
    ASSERT_EQ(shell->model().identity.buildingType, 26);
    ASSERT_EQ(shell->model().session.workflowSteps[WorkflowStep::ProjectInformation], 1) << lastText();

    // 4. Economics: the building type's defaults, accepted.
    clickLabel(menu, "economicsdata");
    control<QPushButton>(forms.form<EconomicsForm>(), "okey").click();
    ASSERT_TRUE(menu.isVisible());

    // 5. The sketch step opens the editor on the blank template.
    clickLabel(menu, "buildingsketch");
    DrawForm& form = forms.form<DrawForm>();
    ASSERT_TRUE(form.isVisible()) << lastText();
    EXPECT_EQ(lastTitle(), "Window Sizer");  // a 90.1-2016 project: no green-building alert
    SketchCanvas& sheet = form.canvas();

    // Level 1: a west office of 60 by 40 feet and an east office of 40 by 40 feet (2-foot cells).
    pickZone(form, 0);
    test::drawCells(sheet, 11, 11, 40, 30);
    nameZone(form, 0, "West Office");
    pickZone(form, 1);
    test::drawCells(sheet, 41, 11, 60, 30);
    nameZone(form, 1, "East Office");
    EXPECT_EQ(control<QLineEdit>(form, "BldgArea").text(), "BldArea= 4000");

    // Level 2, added over the first ("Up^", Yes): the same two zones, one floor.
    messages.answers.push_back(MessageAnswer::Yes);
    control<QPushButton>(form, "LevUp").click();
    ASSERT_EQ(form.editor().sketch().currentLevel(), 2);
    EXPECT_EQ(form.editor().tracings().size(), 2u);
    pickZone(form, 0);
    test::drawCells(sheet, 11, 11, 40, 30);
    nameZone(form, 0, "Upper West");
    pickZone(form, 1);
    test::drawCells(sheet, 41, 11, 60, 30);
    nameZone(form, 1, "Upper East");
    EXPECT_EQ(control<QLineEdit>(form, "Stories").text(), "Stories= 2");
    EXPECT_EQ(control<QLineEdit>(form, "BldgArea").text(), "BldArea= 8000");

    // The building turned 30 degrees, then finished.
    QLineEdit& rotation = control<QLineEdit>(form, "Rotation");
    rotation.selectAll();
    QTest::keyClicks(&rotation, "30");
    form.findChild<QAction*>("DoneSketch")->trigger();
    EXPECT_FALSE(form.isVisible()) << lastText();
    EXPECT_TRUE(menu.isVisible());

    // The project holds the four zones, their walls turned with the building; the run waits for
    // the zones to be described.
    const ProjectModel& m = shell->model();
    ASSERT_EQ(m.zoning.zoneCount, 4);
    const std::vector<std::pair<std::string, std::string>> zones = {
        {"1-1", "West Office"}, {"1-2", "East Office"}, {"2-1", "Upper West"}, {"2-2", "Upper East"}};
    std::set<int> orientations;
    for (std::size_t z = 1; z <= 4; ++z) {
        const ZoneRecord& zone = m.zoning.zones[z];
        EXPECT_EQ(zone.number, zones[z - 1].first);
        EXPECT_EQ(zone.name.substr(0, zones[z - 1].second.size()), zones[z - 1].second);
        EXPECT_FLOAT_EQ(zone.floorArea, z % 2 == 1 ? 2400 : 1600);
        EXPECT_TRUE(app.exists("temp/temp" + zone.number + ".zon")) << zone.number;
        for (int s = 1; s <= zone.surfaceCount; ++s)
            if (m.zoning.surfaces[z][static_cast<std::size_t>(s)].exposure == 2)
                orientations.insert(m.zoning.surfaces[z][static_cast<std::size_t>(s)].orientation);
    }
    EXPECT_EQ(orientations, (std::set<int>{30, 120, 210, 300}));
    EXPECT_EQ(m.sketch.buildingRotationText, " 30");
    EXPECT_EQ(m.sketch.levelCount, 2);
    EXPECT_FLOAT_EQ(m.identity.sketchFloorArea, 8000);
    EXPECT_EQ(m.session.resketched, 1);
    EXPECT_FALSE(control<QLabel>(menu, "executerun").isEnabled());
    EXPECT_EQ(readSketchLevels(readSketchFile(m), false).levels.size(), 2u);

    // 6. The zone step: the zone list shows the new zones; back to the main menu.
    clickLabel(menu, "zonedescription");
    zones::ZoneListForm& list = forms.form<zones::ZoneListForm>();
    ASSERT_TRUE(list.isVisible()) << lastText();
    const QAbstractItemModel& rows = *control<QTableView>(list, "MSFlexGrid1").model();
    for (int z = 0; z < 4; ++z) {
        EXPECT_EQ(rows.index(z, 0).data().toString().toStdString(), zones[static_cast<std::size_t>(z)].first);
        EXPECT_EQ(rows.index(z, 1).data().toString().toStdString().substr(0, zones[static_cast<std::size_t>(z)].second.size()),
                  zones[static_cast<std::size_t>(z)].second);
    }
    EXPECT_EQ(rows.index(4, 0).data().toString().toStdString(), "");
    messages.answers.push_back(MessageAnswer::Yes);  // to the main menu without opening the zones
    control<QPushButton>(list, "back").click();
    ASSERT_TRUE(menu.isVisible()) << lastText();
    EXPECT_EQ(m.session.resketched, 0);

    // 7. Saved, then run for a year with heating and air conditioning.
    shell->saveProject();
    SaveProjectForm& save = shell->forms().form<SaveProjectForm>();
    ASSERT_TRUE(save.isVisible()) << lastText();
    save.chooser().setFolder(QString::fromStdString(app.path()));
    save.nameBox().setText("Sketched-Office.inp");
    save.save();
    ASSERT_TRUE(app.exists("Sketched-Office.inp")) << lastText();
    EXPECT_NE(app.read("Sketched-Office.inp").find("BUILDING MATRIX"), std::string::npos);
    shell->runWithoutChecks();
    control<QPushButton>(shell->forms().form<RunOptionsForm>(), "Command1").click();
    RunForm& run = shell->forms().form<RunForm>();
    ASSERT_TRUE(run.isVisible()) << lastTitle() << ": " << lastText();
    QTest::mouseClick(&control<QPushButton>(run, "Command1"), Qt::LeftButton);
    ASSERT_TRUE(control<QPushButton>(run, "Command3").isEnabled()) << lastTitle() << ": " << lastText();

    const std::string monitor = app.read("temp/Monitor.txt");
    EXPECT_NE(monitor.find("Completed zone input for   4 zones."), std::string::npos) << monitor;
    EXPECT_NE(monitor.find("\r\n           0 ERRORS EXIST IN INPUT DATA.\r\n"), std::string::npos) << monitor;
    EXPECT_NE(monitor.find("$$ Program ended successfully $$"), std::string::npos) << monitor;
    const std::string report = app.read("temp/Sim$.out");
    const std::size_t all = report.find("TOTAL OF ALL ZONES:");
    ASSERT_NE(all, std::string::npos);
    EXPECT_DOUBLE_EQ(numberOf(report.substr(all + 19, 20)), 8000);
    EXPECT_NE(report.find("2-2  Upper East"), std::string::npos);
    EXPECT_NE(report.find("Chicago-OHare Intl AP"), std::string::npos);  // the site the weather form chose
}

}  // namespace
}  // namespace haldrix
