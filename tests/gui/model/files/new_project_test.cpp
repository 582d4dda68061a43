#include "model/files/new_project.h"
#include "model/files/project_file_reader.h"
#include "support/scoped_services.h"
#include "model/project/project_model.h"
#include "gui/support/project_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace haldrix {
namespace {

TEST(NewProject, ResetLeavesNothingOfTheProjectBefore)
{
    test::ProjectApp app;
    auto model = std::make_unique<ProjectModel>(app.smallProject());
    ProjectModel& m = *model;
    m.identity.projectFilePath = "/home/user/office.inp";
    m.identity.projectInfo[14] = "kept";
    m.session.projectFromFile = 1;
    m.identity.inputFormatNumber = 7;
    m.zoning.zones[1].opened = 1;
    m.session.profileKindDefined[3] = 1;
    app.write("temp/Kcalc$.tmp", "x");
    m.session.sketchVisits = 0;
    ResetForNewProject(m);
    EXPECT_EQ(m.identity.projectFilePath, "New_Project.inp");
    EXPECT_EQ(m.identity.inputFormatNumber, 4);
    EXPECT_EQ(m.identity.projectInfo[14], "kept");
    EXPECT_TRUE(m.identity.projectInfo[ProjectInfoField::ProjectName].empty());
    EXPECT_TRUE(m.weather.weatherBlock[2].empty());
    EXPECT_TRUE(m.economy.economics[EconomicsField::GasCost].empty());
    EXPECT_TRUE(m.weather.designTemps[1].empty());
    EXPECT_EQ(m.session.projectFromFile, 0);
    EXPECT_EQ(m.zoning.zones[1].opened, 0);
    EXPECT_EQ(m.session.profileKindDefined[3], 0);
    // Nothing of the project before passes to the new one: zones, types, profiles, demand
    // steps. The energy code stays for the main menu to reset, and the units, while no session
    // units were chosen, stay too.
    EXPECT_EQ(m.zoning.zoneCount, 0);
    EXPECT_TRUE(m.zoning.zones[1].number.empty());
    EXPECT_EQ(m.zoning.surfaces[1][1].area, 0);
    EXPECT_EQ(m.envelope.wallTypes[3].inUse, 0);
    EXPECT_EQ(m.economy.demandStepCount, 0);
    EXPECT_TRUE(m.profiles.projectProfiles[1][1].slotNumber.empty());
    EXPECT_EQ(m.sketch.levelCount, 0);
    EXPECT_EQ(m.identity.energyCode, EnergyCode::Ashrae901_2016);
    EXPECT_EQ(m.identity.unitSystem, UnitSystem::IP);
    EXPECT_TRUE(app.exists("temp/Kcalc$.tmp"));  // the sketch was not visited

    m.session.sketchVisits = 2;
    ResetForNewProject(m);
    EXPECT_FALSE(app.exists("temp/Kcalc$.tmp"));
    EXPECT_EQ(m.session.sketchVisits, 0);

    // A session begun in SI starts every new project in SI, whatever the units before.
    m.sessionUnitSystem = UnitSystem::SI;
    ResetForNewProject(m);
    EXPECT_EQ(m.identity.unitSystem, UnitSystem::SI);
    EXPECT_EQ(m.identity.unitDecimals, 1);
}

// A new project saved at once, before its weather, economics or zones are given, reads back as it
// was saved: its empty weather lines are no weather yet, its empty economics are saved empty.
TEST(NewProject, SavedAtOnceItReadsBackAsSaved)
{
    test::ScopedServices services;
    test::ProjectApp app;
    for (const int units : {UnitSystem::IP, UnitSystem::SI}) {
        SCOPED_TRACE(units);
        auto model = std::make_unique<ProjectModel>();
        model->appPath = app.path();
        model->sessionUnitSystem = units;
        ResetForNewProject(*model);
        const std::string saved = test::savedBytes(*model, app.file("new.inp"));
        auto read = std::make_unique<ProjectModel>();
        read->appPath = app.path();
        ASSERT_TRUE(ReadProjectFile(*read, app.file("new.inp"))) << services.lastShown();
        EXPECT_EQ(test::savedBytes(*read, app.file("again.inp")), saved);
    }
}

TEST(NewProject, DiscardZoneFilesOnlyOnceProjectDataIsPresent)
{
    test::ProjectApp app;
    ProjectModel m;
    m.appPath = app.path();
    app.write("temp/temp1-1.zon", "end\r\n");
    app.write("temp/TEMP1-2.ZON", "end\r\n");
    app.write("temp/keep.txt", "x");
    DiscardZoneFiles(m);
    EXPECT_EQ(app.tempFiles().size(), 3u);
    m.session.envelopeTableOpened[2] = 1;
    DiscardZoneFiles(m);
    EXPECT_EQ(app.tempFiles(), std::vector<std::string>{"keep.txt"});
    DiscardZoneFiles(m);  // nothing left to delete: no complaint
    EXPECT_EQ(app.tempFiles(), std::vector<std::string>{"keep.txt"});
}

}  // namespace
}  // namespace haldrix
