// A zone the sketch adds starts from its building type's defaults and its HVAC table row: when the
// zone editor's OK would refuse what that leaves in the new zone (a table row beyond the range the
// simulation takes, a thermostat slot pair heated above its cooling), finishing the sketch names
// the zone, the value and the range and writes nothing; the project and its files stay as they were.
#include "model/data/hvac_table.h"
#include "model/files/engine_input_limits.h"
#include "model/files/project_file_writer.h"
#include "model/files/zone_checks.h"
#include "model/project/project_model.h"
#include "model/sketch/sketch_conversion.h"
#include "gui/model/sketch/drawn_levels.h"
#include "gui/support/shipped_building_type.h"
#include "gui/support/temp_app_folder.h"
#include "gui/support/unreplaceable_file.h"
#include "gui/zones/zone_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace haldrix {
namespace {

class SketchNewZones : public ::testing::Test {
protected:
    void SetUp() override
    {
        model->appPath = app.path();
        model->weather.siteLatitude = 40;
        test::useShippedBuildingType(app, *model, 26);
        model->zoning.windowRatioByFacade = {0.3f, 0.3f, 0.3f, 0.3f, 0, 0};
        ASSERT_EQ(FinishSketch(*model, twoZones).result, FinishOutcome::Result::Converted);
        model->session.resketched = 0;
        for (int z = 1; z <= model->zoning.zoneCount; ++z)
            model->zoning.zones[static_cast<std::size_t>(z)].fields[ZoneField::People] = "10";
    }
    BuildingSketch sketchOf(const std::vector<std::string>& picture) const
    {
        return BuildingSketch(app.path(), {test::drawnLevel(1, picture)}, 2, 0);
    }
    // The office's slot of every use profile, which a new zone takes.
    int typeSlot() const { return static_cast<int>(model->catalog.typeDefaults[2]); }

    test::TempAppFolder app;
    std::unique_ptr<ProjectModel> model = std::make_unique<ProjectModel>();
    const BuildingSketch twoZones = sketchOf({"11112222", "11112222", "11112222", "11112222"});
    const BuildingSketch threeZones = sketchOf({"111122223333", "111122223333", "111122223333", "111122223333"});
};

enum class Planted { StaticPressure, FirstCost, ThermostatSlots };

class SketchNewZoneDefaults : public SketchNewZones, public ::testing::WithParamInterface<Planted> {};

TEST_P(SketchNewZoneDefaults, ADefaultTheNewZonesOkRefusesIsNamedAndNothingIsWritten)
{
    std::vector<std::string> told;
    if (GetParam() == Planted::ThermostatSlots) {
        // Edited while no zone paired them: the zones drawn so far use another slot.
        const std::string other = typeSlot() == 1 ? "2" : "1";
        for (int z = 1; z <= model->zoning.zoneCount; ++z)
            for (int field : {ZoneField::CoolingStatProfile, ZoneField::HeatingStatProfile})
                model->zoning.zones[static_cast<std::size_t>(z)].fields[static_cast<std::size_t>(field)] = other;
        test::storeThermostat(*model, ProfileKind::HeatingThermostat, typeSlot(), "75");
        test::storeThermostat(*model, ProfileKind::CoolingThermostat, typeSlot(), "70");
        // The use-profile editor opens from a zone, after a zone step has defined every kind.
        for (int kind : {ProfileKind::HeatingThermostat, ProfileKind::CoolingThermostat})
            model->session.profileKindDefined[static_cast<std::size_t>(kind)] = 1;
        told = {"The heating set point 75 F of slot ", " lies above the cooling set point 70 F",
                "row of zone 1-3: a zone is heated to no more than it is cooled to."};
    } else {
        // A table edited by hand, or by a version that took such values.
        HvacTable table = readHvacTable(hvacTablePath(*model));
        HvacSystemRecord& office = table.systems[3];
        if (GetParam() == Planted::StaticPressure) {
            office.value(HvacValue::StaticPressureIn) = "25";
            told = {"The static pressure \"25\" of zone 1-3 is outside " +
                    engineRangeText(EngineValue::StaticPressure, UnitSystem::IP) + "."};
        } else {
            office.value(HvacValue::FirstCost) = "2000000";
            told = {"The first cost \"2000000\" of zone 1-3 is outside " +
                    engineRangeText(EngineValue::FirstCost, UnitSystem::IP) + "."};
        }
        writeHvacTable(editedHvacTablePath(*model), table);
    }
    const SketchAsOpened opened = sketchAsOpened(*model, twoZones);
    const std::string projectBefore = projectFileBody(*model);
    // The project's files: its zone files in temp and the sketch (the level files hold the drawing
    // being edited, which the user goes on with).
    const auto filesBefore = test::filesWithBytes(app.path() + "/temp");
    const std::string sketchBefore = app.read("sketch/bld_mtx.all");

    const FinishOutcome outcome = FinishSketch(*model, threeZones, &opened);
    EXPECT_EQ(outcome.result, FinishOutcome::Result::Refused);
    ASSERT_EQ(outcome.notices.size(), 1u);
    for (const std::string& words : told)
        EXPECT_NE(outcome.notices[0].text.find(words), std::string::npos)
            << "\"" << words << "\" not in: " << outcome.notices[0].text;
    EXPECT_EQ(model->zoning.zoneCount, 2);
    EXPECT_EQ(projectFileBody(*model), projectBefore);
    EXPECT_EQ(test::filesChanged(filesBefore, test::filesWithBytes(app.path() + "/temp")), std::vector<std::string>{});
    EXPECT_EQ(app.read("sketch/bld_mtx.all"), sketchBefore);
}

INSTANTIATE_TEST_SUITE_P(Planted, SketchNewZoneDefaults,
                         ::testing::Values(Planted::StaticPressure, Planted::FirstCost, Planted::ThermostatSlots));

// A zone left out of the run by a floor area of 0 keeps values its OK then does not judge; drawn
// anew, it comes into the run with the floor area of its drawing. What its OK would refuse of it
// then is named and nothing is written; once corrected, the sketch turns it into a zone of the run.
TEST_F(SketchNewZones, AZoneLeftOutThatTheSketchBringsIntoTheRunIsJudgedFirst)
{
    ZoneRecord& leftOut = model->zoning.zones[2];
    leftOut.fields[ZoneField::FloorArea] = "0";
    leftOut.floorArea = 0;
    leftOut.fields[ZoneField::StaticPressure] = "25";
    const SketchAsOpened opened = sketchAsOpened(*model, twoZones);
    const std::string projectBefore = projectFileBody(*model);
    const auto filesBefore = test::filesWithBytes(app.path() + "/temp");
    const BuildingSketch wider = sketchOf({"1111222222", "1111222222", "1111222222", "1111222222"});

    const FinishOutcome outcome = FinishSketch(*model, wider, &opened);
    EXPECT_EQ(outcome.result, FinishOutcome::Result::Refused);
    ASSERT_EQ(outcome.notices.size(), 1u);
    EXPECT_EQ(outcome.notices[0].text.rfind("The static pressure \"25\" of zone 1-2 is outside " +
                                                engineRangeText(EngineValue::StaticPressure, UnitSystem::IP) + ".",
                                            0),
              0u)
        << outcome.notices[0].text;
    EXPECT_NE(outcome.notices[0].text.find("left out of the run by its floor area of 0"), std::string::npos);
    EXPECT_EQ(projectFileBody(*model), projectBefore);
    EXPECT_EQ(test::filesChanged(filesBefore, test::filesWithBytes(app.path() + "/temp")), std::vector<std::string>{});

    model->zoning.zones[2].fields[ZoneField::StaticPressure] = "1.5";
    const FinishOutcome corrected = FinishSketch(*model, wider, &opened);
    ASSERT_EQ(corrected.result, FinishOutcome::Result::Converted)
        << (corrected.notices.empty() ? "" : corrected.notices.back().text);
    EXPECT_EQ(model->zoning.zones[2].fields[ZoneField::StaticPressure], "1.5");
    EXPECT_EQ(zoneInRunOf(model->zoning.zones[2]), ZoneInRun::Kept);
}

// The people the zone step works out of a floor area drawn are judged as typed ones: where the
// drawing would give a zone more people than its OK takes, finishing names the zone, the value and
// the range and changes nothing. A new zone of 9,000,000 sq.ft at 7 sq.ft a person (an auditorium's)
// would hold 1285714 people; a zone of 10 people on 64 sq.ft drawn at that size, 1406250.
TEST_F(SketchNewZones, PeopleTheZoneStepWorksOutOfAFloorAreaDrawnAreJudged)
{
    model->catalog.defaultAreaPerPerson = 7;
    const SketchAsOpened opened = sketchAsOpened(*model, twoZones);
    const std::string projectBefore = projectFileBody(*model);
    const auto filesBefore = test::filesWithBytes(app.path() + "/temp");
    const struct {
        BuildingSketch sketch;
        const char* told;
    } cases[] = {
        {BuildingSketch(app.path(), {test::drawnLevel(1, {"3"})}, 3000, 0),
         "The number of people \"1285714\" of zone 1-3 is outside "},
        {BuildingSketch(app.path(), {test::drawnLevel(1, {"12"})}, 3000, 0),
         "The number of people \"1406250\" of zone 1-1 is outside "},
    };
    for (const auto& c : cases) {
        const FinishOutcome outcome = FinishSketch(*model, c.sketch, &opened);
        EXPECT_EQ(outcome.result, FinishOutcome::Result::Refused) << c.told;
        ASSERT_EQ(outcome.notices.size(), 1u) << c.told;
        EXPECT_EQ(outcome.notices[0].text.rfind(c.told, 0), 0u) << outcome.notices[0].text;
        EXPECT_NE(outcome.notices[0].text.find(engineRangeText(EngineValue::People, UnitSystem::IP)), std::string::npos)
            << outcome.notices[0].text;
        EXPECT_EQ(projectFileBody(*model), projectBefore);
        EXPECT_EQ(test::filesChanged(filesBefore, test::filesWithBytes(app.path() + "/temp")), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace haldrix
