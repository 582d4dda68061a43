// The main menu's zone step on the model: when it refuses, the zone texts it writes, the re-sketch
// update with its profiles, people and zone surface files, and leaving the zone list.
#include "zones/zone_step.h"

#include "gui/support/temp_app_folder.h"
#include "gui/zones/zone_fixture.h"
#include "gui/model/sketch/drawn_levels.h"
#include "model/files/zone_surface_file.h"
#include "model/project/zone_people.h"
#include "model/sketch/sketch_conversion.h"
#include "zones/zone_editor_state.h"
#include "support/scoped_services.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace haldrix::zones {
namespace {

class ZoneStep : public ::testing::Test {
protected:
    ZoneStep()
    {
        model->appPath = app.path();
        model->session.projectFromFile = 1;
        model->session.codeEnvelopeLoaded = 1;
    }
    std::string lastText() const { return services.lastShown(); }
    ZoneRecord& zone(int z) { return model->zoning.zones[static_cast<std::size_t>(z)]; }
    SurfaceRecord& surfaceOf(int z, int s)
    {
        return model->zoning.surfaces[static_cast<std::size_t>(z)][static_cast<std::size_t>(s)];
    }
    // A zone surface file as the sketch writes it.
    void writeZoneFile(const std::string& number, const std::vector<SurfaceRecord>& surfaces)
    {
        std::vector<SurfaceValues> values;
        for (const SurfaceRecord& s : surfaces)
            values.push_back(surfaceValuesOf(s));
        writeZoneSurfaceFile(*model, number, values);
    }
    void resketch()
    {
        model->session.resketched = 1;
        model->identity.totalFloorArea = 3840;
        model->sketch.buildingRotationText = " 15";
    }

    test::ScopedServices services;
    test::TempAppFolder app;
    std::unique_ptr<ProjectModel> model = test::zoneProject();
};

TEST_F(ZoneStep, RefusesWithoutProjectInformationOrWithTooManySurfaces)
{
    model->session.projectFromFile = 0;
    EXPECT_TRUE(prepareZoneData(*model).refused);
    EXPECT_EQ(lastText(), "Zone data cannot be edited because you have not entered the Project Information data.  "
                          "Please click the Project Information button.");
    model->session.workflowSteps[WorkflowStep::ProjectInformation] = 1;
    zone(1).surfaceCount = 33;
    zone(2).surfaceCount = 34;
    zone(2).fields[ZoneField::Number] = "";
    EXPECT_TRUE(prepareZoneData(*model).refused);
    EXPECT_EQ(lastText(), "The number of exterior surfaces in zone East Perim 1 has exceeded the maximum of 33.  "
                          "Return to the sketch and reduce the exposures in the zone.");
    EXPECT_EQ(zone(2).fields[ZoneField::Number], "");
}

TEST_F(ZoneStep, ZoneTextsFollowTheZonesAndKeepTextsThatAlreadySayTheSame)
{
    zone(1).fields[ZoneField::Name] = "Old name";
    zone(2).floorArea = 2400;
    const ZonePreparation prepared = prepareZoneData(*model);
    EXPECT_FALSE(prepared.refused);
    EXPECT_FALSE(prepared.resketchApplied);
    EXPECT_EQ(zone(1).fields[ZoneField::Name], "South Perim 1");
    EXPECT_EQ(zone(1).fields[ZoneField::FloorArea], "1920");
    EXPECT_EQ(zone(2).fields[ZoneField::FloorArea], " 2400");
    EXPECT_EQ(zone(1).fields[ZoneField::People], "9.6");
    EXPECT_TRUE(services.messages.shown.empty());
}

// A zone number as its file wrote it (" 1-1", "1 2"), which names the zone's number as the engine
// reads it, stays as written; one that names another number takes the zone's.
TEST_F(ZoneStep, AZoneNumberWrittenOtherwiseStaysWhileItNamesTheZone)
{
    zone(1).fields[ZoneField::Number] = " 1-1\t";
    zone(2).fields[ZoneField::Number] = "1 3";
    EXPECT_FALSE(prepareZoneData(*model).refused);
    EXPECT_EQ(zone(1).fields[ZoneField::Number], " 1-1\t");
    EXPECT_EQ(zone(2).fields[ZoneField::Number], zone(2).number);
    zone(2).fields[ZoneField::Number] = "1 2";
    EXPECT_FALSE(prepareZoneData(*model).refused);
    EXPECT_EQ(zone(2).fields[ZoneField::Number], "1 2");
}

TEST_F(ZoneStep, AResketchBringsTheProjectInLineWithTheSketch)
{
    model->catalog.buildingTypes[1].defaultProfileSlot = 3;
    model->profiles.libraryProfiles[3].textRow[ProfileKind::Lights][DayType::Weekday] = "5 5 90";
    model->session.profileKindDefined[ProfileKind::Occupancy] = 1;
    model->profiles.projectProfiles[ProfileKind::Occupancy][3].dayRows[1] = "kept";
    zone(1).areaPerPerson = 250;
    zone(1).floorArea = 1000;
    zone(2).areaPerPerson = 0;
    zone(2).floorArea = 1000;
    // Both zones' floor areas come from the sketch.
    zone(1).floorAreaResketched = true;
    zone(2).floorAreaResketched = true;
    zone(1).surfaceCount = 7;
    writeZoneFile("1-1", {test::surface(6, 500, 0, 2, 50), test::surface(6, 300, 90, 2, 30),
                          test::surface(6, 500, 180, 2, 50), test::surface(6, 300, 270, 2, 0),
                          test::surface(1, 1000, 0, 6, 0)});
    writeZoneFile("1-2", {});
    zone(2).surfaceCount = 1;
    resketch();

    const ZonePreparation prepared = prepareZoneData(*model);
    EXPECT_TRUE(prepared.resketchApplied);
    EXPECT_TRUE(prepared.unreadableZones.empty());
    EXPECT_EQ(model->session.resketched, 0);
    EXPECT_EQ(model->session.inputSaved, 0);
    EXPECT_EQ(model->identity.projectInfo[ProjectInfoField::FloorArea], " 3840");
    EXPECT_EQ(model->identity.projectInfo[ProjectInfoField::Rotation], " 15");
    // Profiles: the kinds not defined take the library's rows in the default slot.
    EXPECT_EQ(model->profiles.projectProfiles[ProfileKind::Lights][3].dayRows[1], "5 5 90");
    EXPECT_EQ(model->profiles.projectProfiles[ProfileKind::Lights][3].slotNumber, " 3");
    EXPECT_EQ(model->session.profileKindInUse[ProfileKind::Lights], 1);
    EXPECT_EQ(model->profiles.projectProfiles[ProfileKind::Occupancy][3].dayRows[1], "kept");
    // People from the floor area (plain text); a zone without an area per person takes the type's.
    EXPECT_EQ(zone(1).fields[ZoneField::People], "4");
    EXPECT_EQ(zone(2).fields[ZoneField::People], "5");
    // Surfaces: the file's five of seven expected; a file whose first line is "end" leaves none.
    EXPECT_EQ(zone(1).surfaceCount, 5);
    EXPECT_FLOAT_EQ(surfaceOf(1, 2).area, 300);
    EXPECT_EQ(surfaceOf(1, 5).exposure, 6);
    EXPECT_EQ(zone(2).surfaceCount, 0);

    EXPECT_FALSE(zone(1).floorAreaResketched);

    // The update runs once per sketch conversion.
    zone(1).fields[ZoneField::People] = "7";
    EXPECT_FALSE(prepareZoneData(*model).resketchApplied);
    EXPECT_EQ(zone(1).fields[ZoneField::People], "7");
}

// A new sketch says nothing of profiles nor of people where it kept a zone's floor area: the
// project's own profiles stay, even while the type's defaults apply, and so does the number of
// people of a zone whose floor area stayed; a profile slot the project does not use takes the
// library's rows.
TEST_F(ZoneStep, AResketchKeepsTheProjectsProfilesAndThePeopleOfAZoneWhoseAreaStayed)
{
    model->catalog.buildingTypes[1].defaultProfileSlot = 1;
    model->session.typeDefaultsApplied = 1;
    for (int kind = 1; kind <= profileKindCount; ++kind)
        model->session.profileKindDefined[static_cast<std::size_t>(kind)] = 1;
    UseProfile& hotWater = model->profiles.projectProfiles[ProfileKind::HotWater][1];
    hotWater.slotNumber = " 1";
    hotWater.dayRows[DayType::Weekday] = "5 5 5 5 5 8";
    model->profiles.libraryProfiles[1].textRow[ProfileKind::HotWater][DayType::Weekday] = "0 0 0 0 0 8";
    model->profiles.projectProfiles[ProfileKind::Lights][1].slotNumber.clear();
    model->profiles.libraryProfiles[1].textRow[ProfileKind::Lights][DayType::Weekday] = "5 5 90";
    zone(1).areaPerPerson = 192;
    zone(1).floorAreaResketched = false;
    zone(2).areaPerPerson = 192;
    zone(2).floorArea = 960;
    zone(2).floorAreaResketched = true;
    writeZoneFile("1-1", {});
    writeZoneFile("1-2", {});
    resketch();

    ASSERT_TRUE(prepareZoneData(*model).resketchApplied);
    EXPECT_EQ(hotWater.dayRows[DayType::Weekday], "5 5 5 5 5 8");
    EXPECT_EQ(model->profiles.projectProfiles[ProfileKind::Lights][1].dayRows[DayType::Weekday], "5 5 90");
    EXPECT_EQ(model->profiles.projectProfiles[ProfileKind::Lights][1].slotNumber, " 1");
    EXPECT_EQ(zone(1).fields[ZoneField::People], "9.6");
    EXPECT_EQ(zone(2).fields[ZoneField::People], "5");
}

// The people of a zone whose floor area the sketch gave follow it in proportion, to a tenth, so
// that a floor area drawn back gives back the people it had; a new zone (no people yet) takes whole
// people, as the zones of a new project do.
// People follow the floor area in proportion, to a tenth or as much finer as gives back the people
// the zone had once its floor area is drawn back; each case's next line draws it back, from the
// people and floor area it gave.
TEST(ResketchedPeople, PeopleFollowTheFloorAreaAndComeBackWithIt)
{
    const struct {
        const char* what;
        const char* people;
        float floorArea, floorAreaBefore, areaPerPerson;
        const char* resketched;
    } cases[] = {
        {"the office's south zone grown", "9.6", 2160, 1920, 200, "10.8"},
        {"and drawn back", "10.8", 1920, 2160, 200, "9.6"},
        {"the school's classrooms cut to two thirds", "226", 400, 600, 600 / 226.0f, "150.6667"},
        {"and drawn back", "150.6667", 600, 400, 400 / 150.6667f, "226"},
        {"the classrooms cut to a third", "226", 200, 600, 600 / 226.0f, "75.3333"},
        {"and drawn back", "75.3333", 600, 200, 200 / 75.3333f, "226"},
        {"a zone of 3.8 people grown by a quarter and more", "3.8", 1728, 768, 768 / 3.8f, "8.55"},
        {"and drawn back", "8.55", 768, 1728, 1728 / 8.55f, "3.8"},
        // Without the floor area it had, the people follow its area per person.
        {"a zone of 3.8 people drawn back", "4", 768, 0, 768 / 3.8f, "3.8"},
        {"a new zone", "", 1920, 0, 200, "10"},
        {"a new zone of the type's area per person", " ", 1000, 0, 0, "5"},
    };
    for (const auto& c : cases) {
        ZoneRecord zone;
        zone.fields[ZoneField::People] = c.people;
        zone.floorArea = c.floorArea;
        zone.floorAreaBefore = c.floorAreaBefore;
        zone.areaPerPerson = c.areaPerPerson;
        EXPECT_EQ(resketchedPeople(zone, 200), c.resketched) << c.what;
    }
}

// A chain of sketches without a save follows the people the project file holds, so that no rounding
// gathers: 20.4606 people saved on 4096 sq.ft, drawn at 3744 (18.7) and back at 4096, are 20.4606
// again, where following the 18.7 gave 20.4581; people the user typed since are followed as typed.
TEST(ZonePeople, AChainWithoutASaveFollowsThePeopleTheFileHolds)
{
    ZoneRecord filed;
    filed.number = "1-5";
    filed.fields[ZoneField::People] = "20.4606";
    filed.floorArea = 4096;
    ZoneRecord zone = filed;
    zone.fields[ZoneField::People] = "18.7";
    zone.floorArea = 3744;
    const PeopleOnArea followed = peopleFollowed(zone, &filed);
    EXPECT_EQ(followed.people, "20.4606");
    EXPECT_EQ(followed.floorArea, 4096);
    zone.peopleBefore = followed.people;
    zone.floorAreaBefore = followed.floorArea;
    zone.floorArea = 4096;
    EXPECT_EQ(resketchedPeople(zone, 200), "20.4606");

    zone.fields[ZoneField::People] = "19";
    zone.floorArea = 3744;
    EXPECT_EQ(peopleFollowed(zone, &filed).people, "19");
    EXPECT_EQ(peopleFollowed(zone, &filed).floorArea, 3744);
    EXPECT_EQ(peopleFollowed(zone, nullptr).people, "19");
}

TEST_F(ZoneStep, ZonesOfAFinishedSketchAreReadFromItsFilesAndStoreUnedited)
{
    model->zoning.windowRatioByFacade = {0.3f, 0.3f, 0.3f, 0.3f, 0, 0};
    model->weather.siteLatitude = 40;
    BuildingSketch sketch(app.path(), {test::drawnLevel(1, {"1122", "1122"})}, 2, 0);
    const FinishOutcome finished = FinishSketch(*model, sketch);
    ASSERT_EQ(finished.result, FinishOutcome::Result::Converted);
    const auto surfacesBefore = model->zoning.surfaces;
    const ZonePreparation prepared = prepareZoneData(*model);
    EXPECT_TRUE(prepared.resketchApplied);
    EXPECT_TRUE(prepared.unreadableZones.empty()) << services.lastShown();
    ASSERT_EQ(model->zoning.zoneCount, 2);
    for (int z = 1; z <= 2; ++z) {
        ASSERT_GT(zone(z).surfaceCount, 0);
        for (int s = 1; s <= zone(z).surfaceCount; ++s) {
            const SurfaceRecord& before = surfacesBefore[static_cast<std::size_t>(z)][static_cast<std::size_t>(s)];
            EXPECT_EQ(surfaceOf(z, s).area, before.area) << z << "/" << s;
            EXPECT_EQ(surfaceOf(z, s).orientation, before.orientation) << z << "/" << s;
        }
        // A sketched zone passes the editor's OK as it comes.
        ZoneEditorState editor;
        editor.open(*model, z);
        ASSERT_TRUE(editor.checkForCommit(*model)) << services.lastShown();
        const int count = zone(z).surfaceCount;
        editor.commit(*model);
        EXPECT_EQ(zone(z).surfaceCount, count);
    }
}

TEST_F(ZoneStep, AZoneWhoseSurfaceFileCannotBeReadIsReportedAndTheOthersLoad)
{
    writeZoneFile("1-2", {test::surface(6, 250, 90, 2, 25)});
    app.write("temp/temp1-1.zon", "6\r\n500\r\n");
    model->catalog.defaultAreaPerPerson = 0;
    zone(2).areaPerPerson = 0;
    resketch();
    const ZonePreparation prepared = prepareZoneData(*model);
    ASSERT_EQ(prepared.unreadableZones.size(), 1u);
    EXPECT_EQ(prepared.unreadableZones[0].compare(0, 5, "1-1: "), 0) << prepared.unreadableZones[0];
    EXPECT_EQ(services.messages.shown.back().title, "Zone data access Error");
    EXPECT_NE(lastText().find("1-1: "), std::string::npos);
    EXPECT_EQ(zone(1).surfaceCount, 5);
    EXPECT_FLOAT_EQ(surfaceOf(1, 1).area, 1380);
    EXPECT_EQ(zone(2).surfaceCount, 1);
    EXPECT_FLOAT_EQ(surfaceOf(2, 1).area, 250);
    // No area per person at all: the people count stays.
    EXPECT_EQ(zone(2).fields[ZoneField::People], "9.6");
    EXPECT_FALSE(resketchedPeople(zone(2), 0));
}

// A damaged zone file is told as such; only a missing one means the sketch was never drawn.
TEST_F(ZoneStep, TheBoxSaysWhetherAZoneFileIsDamagedOrMissing)
{
    const std::string notDrawn = "You have not drawn your building, or you have not named the building zone(s).";
    app.write("temp/temp1-1.zon", "6\r\n500\r\n");
    writeZoneFile("1-2", {test::surface(6, 250, 90, 2, 25)});
    resketch();
    prepareZoneData(*model);
    EXPECT_EQ(lastText().rfind("The file temp1-1.zon could not be read.\r\n\r\nThese zones keep their surfaces:\r\n1-1: ", 0),
              0u)
        << lastText();
    EXPECT_NE(lastText().find("temp1-1.zon: a surface is cut short"), std::string::npos) << lastText();
    EXPECT_EQ(lastText().find(notDrawn), std::string::npos) << lastText();

    std::filesystem::remove(app.path() + "/temp/temp1-2.zon");
    resketch();
    prepareZoneData(*model);
    EXPECT_EQ(lastText().rfind("The file temp1-1.zon could not be read.  " + notDrawn, 0), 0u) << lastText();
    EXPECT_NE(lastText().find("These zones keep their surfaces:\r\n1-1: "), std::string::npos) << lastText();
    EXPECT_NE(lastText().find("\r\n1-2: "), std::string::npos) << lastText();
}

TEST_F(ZoneStep, LeavingTheZoneListNamesTheZonesNotOpened)
{
    zone(1).opened = 0;
    zone(2).opened = 0;
    zone(2).initialised = 0;
    model->identity.sketchFloorArea = 3840;
    model->identity.projectInfo[ProjectInfoField::FloorArea] = "3840";
    model->session.savedSinceEdit = 1;
    EXPECT_EQ(leaveZoneList(*model), (std::vector<std::string>{"1-1", "1-2"}));
    EXPECT_EQ(zone(2).initialised, 1);
    EXPECT_EQ(model->session.savedSinceEdit, 0);
    EXPECT_EQ(model->identity.projectInfo[ProjectInfoField::FloorArea], "3840");
    // A new floor area takes the text's place in its form: the sample's "3840" gives "4000", a
    // signed text a signed text, and a blank one the signed text.
    model->identity.sketchFloorArea = 4000;
    zone(1).opened = 1;
    zone(2).opened = 1;
    EXPECT_TRUE(leaveZoneList(*model).empty());
    EXPECT_EQ(model->identity.projectInfo[ProjectInfoField::FloorArea], "4000");
    for (const auto& [held, taken] : {std::pair<const char*, const char*>{" 3840", " 4000"}, {"", " 4000"}}) {
        model->identity.projectInfo[ProjectInfoField::FloorArea] = held;
        leaveZoneList(*model);
        EXPECT_EQ(model->identity.projectInfo[ProjectInfoField::FloorArea], taken) << '"' << held << '"';
    }
    EXPECT_FALSE(finishZoneStep(*model));
    EXPECT_EQ(model->session.workflowSteps[WorkflowStep::ZoneDescription], 1);
}

TEST_F(ZoneStep, TheQuestionOnLeavingSaysWhichZonesWereNotConfirmedWithOk)
{
    zone(1).opened = 1;
    zone(2).opened = 0;
    EXPECT_EQ(unconfirmedZones(*model), std::vector<std::string>{"1-2"});
    EXPECT_EQ(unconfirmedZonesQuestion({"1-2", "2-1"}),
              "Since the building was sketched, the data of zone(s) :  1-2, 2-1  have not been confirmed with OK in "
              "the zone form (the sketch made or changed them; Cancel keeps them as the sketch left them).   Do you "
              "really want to go to Main Menu ?");
}

}  // namespace
}  // namespace haldrix::zones
