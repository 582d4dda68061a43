// A new project defined from nothing through the main menu's steps and the definition forms, saved
// by the save dialog and read back.
#include "common/project_document.h"
#include "definition/code_option_form.h"
#include "definition/economics_form.h"
#include "definition/project_info_form.h"
#include "definition/window_sizer_form.h"
#include "gui/support/project_fixture.h"
#include "gui/support/shell_fixture.h"
#include "model/data/code_assemblies.h"
#include "model/text/rounding.h"
#include "model/text/text_layer.h"
#include "platform/qt/folder_file_chooser.h"
#include "shell/save_project_form.h"
#include "sketch/draw_form.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace haldrix {
namespace {

class NewProjectRoad : public test::ShellFixture {
protected:
    // Units, Begin: the main menu of a new project.
    void begin()
    {
        shell->start(2026, 3, 7);
        StartupForm& startup = shell->forms().form<StartupForm>();
        messages.answers.push_back(MessageAnswer::No);  // not kept as the default units
        control<QRadioButton>(startup, "unitnum_1").click();
        control<QPushButton>(startup, "continue").click();
    }

    void typeInto(QLineEdit& box, const QString& text)
    {
        box.setFocus();
        box.selectAll();
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClicks(&box, text);
    }

    // The energy code 90.1, version 2016, chosen and confirmed.
    void chooseCode()
    {
        messages.answers = {MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::Ok};
        qobject_cast<QAction*>(shell->mainMenu().control("Code"))->trigger();
        CodeOptionForm& codes = shell->forms().form<CodeOptionForm>();
        control<QToolButton>(codes, "Image1_0").click();
        control<QPushButton>(codes, "okey").click();
    }

    // Saved by the save dialog into temp as `name`: the file's path.
    std::string saveAs(const char* name)
    {
        shell->saveProject();
        SaveProjectForm& save = shell->forms().form<SaveProjectForm>();
        EXPECT_TRUE(save.isVisible()) << lastText();
        save.chooser().setFolder(QString::fromStdString(app.file("temp")));
        save.nameBox().setText(name);
        save.save();
        EXPECT_TRUE(app.exists(std::string("temp/") + name)) << lastText();
        return app.file(std::string("temp/") + name);
    }

    // What the weather form's OK commits for a site in climate zone 4A (the weather form is built
    // apart; its commit writes these values through the document).
    void commitWeather()
    {
        const ProjectWeather site = test::ProjectApp().smallProject().weather;
        document->edit(wholeProject, [&](ProjectModel& m) {
            m.weather = site;
            m.weather.climateZone = "4A";
            m.weather.siteLatitude = 39.9f;
            m.identity.projectInfo[ProjectInfoField::Location] = "Philadelphia, Pennsylvania";
            m.session.workflowSteps[WorkflowStep::Weather] = 1;
            m.session.weatherDataSet = 1;
            m.session.weatherLoaded = 1;
            LoadCodeAssemblies(m);
        });
    }

    // What the sketch's conversion leaves of a one-zone building of 20 by 10 ft drawn as an upper
    // level: four walls and a roof with the window sizer's glass and overhangs (the sketch is
    // built apart; it reads the sizer through the project model).
    void convertSketch()
    {
        document->edit(wholeProject, [](ProjectModel& m) {
            m.zoning.zoneCount = 1;
            ZoneRecord& zone = m.zoning.zones[1];
            zone.number = "1-1";
            zone.name = "Open office";
            zone.fields[ZoneField::Number] = zone.number;
            zone.fields[ZoneField::Name] = zone.name;
            zone.fields[ZoneField::FloorArea] = " 200";
            zone.floorArea = 200;
            zone.floorMultiplier = 1;
            struct Side {
                int wallId, orientation, exposure;
                float area;
                int facade;
            };
            const Side sides[] = {{6, 0, 2, 200, Facade::North}, {6, 90, 2, 100, Facade::East},
                                  {6, 180, 2, 200, Facade::South}, {6, 270, 2, 100, Facade::West},
                                  {1, 0, 6, 200, Facade::Roof}};
            zone.surfaceCount = 5;
            for (int s = 1; s <= 5; ++s) {
                const Side& side = sides[s - 1];
                SurfaceRecord& surface = m.zoning.surfaces[1][static_cast<std::size_t>(s)];
                surface = SurfaceRecord{};
                surface.wallId = side.wallId;
                surface.area = side.area;
                surface.orientation = side.orientation;
                surface.exposure = side.exposure;
                surface.windowId = 1;
                surface.glassArea = RoundTo(windowRatio(m, side.facade) * side.area, 0);
                surface.slope = side.exposure == 2 ? 90.0f : 0.0f;
                surface.swb = "B";
                surface.sillHeight = 2.5f;
                surface.windowHeight = 7.5f;
                const bool overhang = side.facade == Facade::East || side.facade == Facade::West ||
                                      side.facade == Facade::South;
                surface.shading = std::string(" N0. N0.") +
                                  (overhang ? " T" + projectionFactorText(m, side.facade) : std::string(" N0."));
            }
            for (int slot : {1, 6})
                m.envelope.wallTypes[static_cast<std::size_t>(slot)].inUse = 1;
            m.envelope.windowTypes[1].inUse = 1;
        });
    }
};

TEST_F(NewProjectRoad, DefinedFromNothingSavedAndReadBack)
{
    begin();
    FormRegistry& forms = shell->forms();
    MainMenuForm& menu = shell->mainMenu();

    // 1. Energy code: 90.1, version 2016, confirmed.
    chooseCode();
    EXPECT_EQ(document->model().identity.energyCode, EnergyCode::Ashrae901_2016);
    EXPECT_EQ(document->model().session.workflowSteps[WorkflowStep::EnergyCodeStep], 1);

    // 2. Weather, climate zone 4A.
    commitWeather();

    // 3. Project information: the building type "Office Building", then OK.
    clickLabel(menu, "projectinformation");
    ProjectInfoForm& info = forms.form<ProjectInfoForm>();
    ASSERT_TRUE(info.isVisible());
    EXPECT_EQ(info.boxText(ProjectInfoField::Location), "Philadelphia, Pennsylvania");
    info.findChild<QAction*>("building_26")->trigger();
    EXPECT_EQ(info.boxText(ProjectInfoField::BuildingType), "Office Building.. 26");
    typeInto(control<QLineEdit>(info, "projectid_1"), "Riverside Offices");
    control<QPushButton>(info, "OK").click();
    EXPECT_FALSE(info.isVisible());
    EXPECT_EQ(document->model().session.workflowSteps[WorkflowStep::ProjectInformation], 1);

    // 4. Economics: electricity and gas, and a demand schedule of two steps.
    clickLabel(menu, "economicsdata");
    EconomicsForm& economics = forms.form<EconomicsForm>();
    typeInto(control<QLineEdit>(economics, "economics_5"), "0.12");
    typeInto(control<QLineEdit>(economics, "economics_7"), "1.00");
    control<QToolButton>(economics, "demand").click();
    DemandChargeForm& demand = forms.form<DemandChargeForm>();
    ASSERT_TRUE(demand.isVisible());
    typeInto(demand.kwBox(0), "100");
    typeInto(demand.chargeBox(0), "5.5");
    typeInto(demand.kwBox(1), "200");
    typeInto(demand.chargeBox(1), "6.25");
    control<QPushButton>(demand, "back").click();
    EXPECT_EQ(economics.boxText(EconomicsField::ElectricityCost), "0.12");  // typed values stay
    control<QPushButton>(economics, "okey").click();
    EXPECT_EQ(document->model().session.workflowSteps[WorkflowStep::Economics], 1);

    // 5. The sketch step, its window sizer (N 30 %, S 40 %, E/W 35 %, an east overhang) and the
    // zone it makes.
    clickLabel(menu, "buildingsketch");
    forms.form<DrawForm>().close();
    WindowSizerForm& sizer = forms.form<WindowSizerForm>();
    sizer.showForm();
    typeInto(sizer.percentBox(Facade::North), "30");
    typeInto(sizer.percentBox(Facade::South), "40");
    typeInto(sizer.percentBox(Facade::East), "35");
    typeInto(sizer.percentBox(Facade::West), "35");
    typeInto(sizer.projectionFactorBox(Facade::East), ".3");
    control<QPushButton>(sizer, "SaveExit").click();
    convertSketch();

    // 6. Saved by the save dialog (as the quick panel's "Save Active Project" opens it).
    const std::string path = saveAs("riverside.inp");
    ASSERT_TRUE(app.exists("temp/riverside.inp")) << lastText();

    // 7. Read back into a program of its own.
    auto readModel = std::make_unique<ProjectModel>();
    readModel->appPath = app.path();
    ProjectDocument reread(std::move(readModel));
    ASSERT_TRUE(reread.openProject(ProjectSource::File, path)) << lastText();
    const ProjectModel& m = reread.model();
    EXPECT_EQ(m.identity.energyCode, EnergyCode::Ashrae901_2016);
    EXPECT_EQ(m.identity.buildingType, 26);
    EXPECT_EQ(m.identity.projectInfo[ProjectInfoField::BuildingType], "Office Building.. 26");
    EXPECT_EQ(m.identity.projectInfo[ProjectInfoField::ProjectName], "Riverside Offices");
    EXPECT_EQ(m.weather.climateZone, "4A");  // the project file keeps the zone with its letter
    EXPECT_EQ(m.economy.economics[EconomicsField::ElectricityCost], "0.12");
    EXPECT_EQ(m.economy.economics[EconomicsField::GasCost], "1.00");
    EXPECT_EQ(m.economy.economics[EconomicsField::DiscountRate], document->model().economy.economics[3]);
    EXPECT_EQ(m.economy.demandChargeFlag, "Y");
    ASSERT_EQ(m.economy.demandStepCount, 2);
    EXPECT_EQ(m.economy.demandSteps[1].kwIncrement, "100");
    EXPECT_EQ(m.economy.demandSteps[1].charge, "5.5");
    EXPECT_EQ(m.economy.demandSteps[2].kwIncrement, "200");
    EXPECT_EQ(m.economy.demandSteps[2].charge, "6.25");
    EXPECT_EQ(m.zoning.windowPercentByFacade, (std::array<int, facadeCount>{30, 35, 40, 35, 3}));
    EXPECT_FLOAT_EQ(m.zoning.windowRatioByFacade[Facade::East], 0.35f);  // what a new sketch takes
    EXPECT_EQ(m.zoning.surfaces[1][2].shading, " N0. N0. T.3");
    EXPECT_EQ(m.zoning.surfaces[1][3].shading, " N0. N0. T.25");
    const ZoneRecord& zone = m.zoning.zones[1];
    EXPECT_EQ(zone.fields[ZoneField::LightingPower], ".79");
    EXPECT_EQ(zone.fields[ZoneField::OutdoorAir], "CS .085");
    EXPECT_FLOAT_EQ(zone.areaPerPerson, 200);
}

// A new project's Project Information closes with OK before a building type fills its numbers
// (a box left empty is not yet given). Once the type has filled them, the boxes the run needs are
// refused emptied, in the run's words, and the others may stay empty: a save writes them empty
// (not as "0.0", a number nobody typed), and read back they are empty again, which Project
// Information's OK takes again.
TEST_F(NewProjectRoad, EmptyBoxesAreTakenBeforeTheTypeAndSavedEmptyAfterIt)
{
    begin();
    chooseCode();
    commitWeather();
    MainMenuForm& menu = shell->mainMenu();
    clickLabel(menu, "projectinformation");
    ProjectInfoForm& info = shell->forms().form<ProjectInfoForm>();
    ASSERT_TRUE(info.isVisible());
    control<QPushButton>(info, "OK").click();
    EXPECT_FALSE(info.isVisible()) << lastText();

    clickLabel(menu, "projectinformation");
    ASSERT_TRUE(info.isVisible());
    info.findChild<QAction*>("building_26")->trigger();
    EXPECT_EQ(info.boxText(ProjectInfoField::EvaluationYear), "2026");
    QLineEdit& year = control<QLineEdit>(info, "projectid_6");
    typeInto(year, "");
    messages.shown.clear();
    control<QPushButton>(info, "OK").click();
    EXPECT_EQ(lastText(), "Evaluation Year is not given: it must lie within 1900 to 2100.");
    EXPECT_TRUE(info.isVisible());
    typeInto(year, "2026");
    for (const char* box : {"projectid_7", "projectid_9", "projectid_11"})
        typeInto(control<QLineEdit>(info, box), "");
    messages.shown.clear();
    control<QPushButton>(info, "OK").click();
    EXPECT_FALSE(info.isVisible()) << lastText();

    clickLabel(menu, "buildingsketch");
    shell->forms().form<DrawForm>().close();
    convertSketch();
    const std::string path = saveAs("fresh.inp");
    const std::string saved = readFileBytes(path);
    for (const char* line : {"\r\nOrient.   \r\n", "\r\nCon. Cost \r\n", "\r\nAn Hldays \r\n", "\r\nCon. Year 2026\r\n"})
        EXPECT_NE(saved.find(line), std::string::npos) << line;

    auto readModel = std::make_unique<ProjectModel>();
    readModel->appPath = app.path();
    ProjectDocument reread(std::move(readModel));
    ASSERT_TRUE(reread.openProject(ProjectSource::File, path)) << lastText();
    ProjectModel m = reread.model();
    for (int box : {ProjectInfoField::Rotation, ProjectInfoField::ConstructionCost, ProjectInfoField::Holidays})
        EXPECT_EQ(m.identity.projectInfo[static_cast<std::size_t>(box)], "") << box;
    ProjectInfoFormState again;
    again.activate(m);
    const std::optional<InfoNotice> refusal = again.confirm(m);
    EXPECT_FALSE(refusal) << refusal->text;
}

}  // namespace
}  // namespace haldrix
