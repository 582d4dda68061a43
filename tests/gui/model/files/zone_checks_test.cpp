// The one check of a zone, as a table in both units: each box, the outdoor air by its basis, the
// daylighting rule and the thermostat pairing name the zone, the value and the range; a zone the
// run leaves out is judged on its floor area alone. And nothing real is refused: both samples,
// every shipped building type's defaults under every energy code and every HVAC table row.
#include "model/files/zone_checks.h"

#include "definition/building_type_rules.h"
#include "gui/support/app_copy.h"
#include "gui/zones/zone_fixture.h"
#include "model/data/heating_fuel_table.h"
#include "model/data/hvac_table.h"
#include "model/files/engine_input_limits.h"
#include "model/files/project_file_writer.h"
#include "model/files/project_open.h"
#include "model/files/project_save.h"
#include "model/text/text_layer.h"
#include "support/scoped_services.h"
#include "zones/zone_choices.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace haldrix {
namespace {

// Turns an int index (a zone number or a ZoneField constant) into the size_t that the model's
// containers take. A negative value would wrap to a huge index, so callers pass only zone numbers
// from 1 and field constants.
std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

// One planted fault: a trace label, the unit system the project is built in, a change that breaks
// the zone or the model, and the field and wording the resulting fault must carry.
struct Case {
    // Shown in the trace, and also matched word for word at the floor-area step below. Renaming "a
    // box that is no number" there changes which cases must still be refused when the zone is left
    // out of the run.
    const char* what;
    // UnitSystem::IP or UnitSystem::SI, which test::zoneProject uses to build the project. The
    // expected ranges follow it: for example, 0 to 20 inches of water in I-P and 0 to 4988 Pa in
    // SI.
    int units;
    // Takes the zone copy and the live model. Thermostat cases write profiles into the model,
    // which is rebuilt for each case, so nothing carries over between cases.
    std::function<void(ZoneRecord&, ProjectModel&)> plant;
    int field;            // the box the fault marks
    // Expected fault->statement, the wording that does not name the zone in its opening.
    std::string statement;
    // Left empty, the road statement is expected to equal the statement, so no case can expect an
    // empty road statement.
    std::string roadStatement = {};  // when other than the statement
};

// Each case builds a fresh project, copies zone 1-2, checks that the copy passes, plants one fault
// and checks the result. It then zeroes the floor area to see which faults survive once the zone
// leaves the run.
TEST(ZoneChecks, EachCheckNamesTheZoneTheValueAndTheRangeInBothUnits)
{
    // Builds a plant that writes one literal into one box. Field and pointer are captured by
    // value, and string literals live for the whole program, so the closures stay valid inside the
    // table.
    const auto set = [](int field, const char* text) {
        return [field, text](ZoneRecord& zone, ProjectModel&) { zone.fields[at(field)] = text; };
    };
    // Kept as plain ints because Case::units is an int.
    const int ip = UnitSystem::IP;
    const int si = UnitSystem::SI;
    // The quoted value in each expected text is trimmed: " 50.5" comes back as "50.5". "CS 50" and
    // "CS150" both read as the CS basis, with or without the space. A bare "1001" is held to the
    // per-person range, as CP is. Table and slot faults name the allowed list rather than a
    // numeric range.
    const Case cases[] = {
        {"infiltration", ip, set(ZoneField::Infiltration, "60"), ZoneField::Infiltration,
         "The infiltration rate \"60\" of zone 1-2 is outside 0 to 50 air changes an hour."},
        {"infiltration", si, set(ZoneField::Infiltration, " 50.5"), ZoneField::Infiltration,
         "The infiltration rate \"50.5\" of zone 1-2 is outside 0 to 50 air changes an hour."},
        {"static pressure", ip, set(ZoneField::StaticPressure, "25"), ZoneField::StaticPressure,
         "The static pressure \"25\" of zone 1-2 is outside 0 to 20 inches of water."},
        {"static pressure", si, set(ZoneField::StaticPressure, "6220"), ZoneField::StaticPressure,
         "The static pressure \"6220\" of zone 1-2 is outside 0 to 4988 Pa."},
        {"first cost", ip, set(ZoneField::FirstCost, "999999999"), ZoneField::FirstCost,
         "The first cost \"999999999\" of zone 1-2 is outside 0 to 1000000."},
        {"maintenance cost", si, set(ZoneField::MaintenanceCost, "1000001"), ZoneField::MaintenanceCost,
         "The maintenance cost \"1000001\" of zone 1-2 is outside 0 to 1000000."},
        {"cooling SEER", ip, set(ZoneField::CoolingEfficiency, "2"), ZoneField::CoolingEfficiency,
         "The cooling SEER \"2\" of zone 1-2 is outside 0 (the default) or 3.4 to 100."},
        {"cooling COP", si, set(ZoneField::CoolingEfficiency, ".5"), ZoneField::CoolingEfficiency,
         "The cooling COP \".5\" of zone 1-2 is outside 0 (the default) or 1 to 29.3."},
        {"heating COP", ip, set(ZoneField::HeatingEfficiency, "11"), ZoneField::HeatingEfficiency,
         "The heating COP \"11\" of zone 1-2 is outside 0 (the default) or 0.4 to 10."},
        {"a box that is no number", si, set(ZoneField::LightingPower, "1.2.3"), ZoneField::LightingPower,
         "The lighting power \"1.2.3\" of zone 1-2 is not a number."},
        {"outdoor air per floor area", ip, set(ZoneField::OutdoorAir, "CS 50"), ZoneField::OutdoorAir,
         "The outdoor air rate \"CS 50\" of zone 1-2 is outside 0 to 20 cfm/sq.ft."},
        {"outdoor air per floor area", si, set(ZoneField::OutdoorAir, "CS150"), ZoneField::OutdoorAir,
         "The outdoor air rate \"CS150\" of zone 1-2 is outside 0 to 101 L/s/sq.m."},
        {"outdoor air per person", ip, set(ZoneField::OutdoorAir, "CP1001"), ZoneField::OutdoorAir,
         "The outdoor air rate \"CP1001\" of zone 1-2 is outside 0 to 1000 cfm a person."},
        {"outdoor air without its basis", ip, set(ZoneField::OutdoorAir, "1001"), ZoneField::OutdoorAir,
         "The outdoor air rate \"1001\" of zone 1-2 is outside 0 to 1000 cfm a person."},
        {"outdoor air as a percentage", si, set(ZoneField::OutdoorAir, "PA 101"), ZoneField::OutdoorAir,
         "The outdoor air rate \"PA 101\" of zone 1-2 is outside 0 to 100 % of the supply air."},
        {"outdoor air on no basis", ip, set(ZoneField::OutdoorAir, "CX 5"), ZoneField::OutdoorAir,
         "The outdoor air rate \"CX 5\" of zone 1-2 is given on none of the bases CP (a person), CS (a unit of "
         "floor area) and PA (a percentage of the supply air)."},
        // A file's signed number is a number: below the range, it is told the range.
        {"a box below its range", ip, set(ZoneField::InternalMass, "-12"), ZoneField::InternalMass,
         "The internal floor mass \"-12\" of zone 1-2 is outside " +
             engineRangeText(EngineValue::InternalMass, UnitSystem::IP) + "."},
        {"an HVAC system beyond the table's", ip, set(ZoneField::HvacType, "99"), ZoneField::HvacType,
         "The HVAC system type \"99\" of zone 1-2 is none of the systems 1 to 20."},
        {"a heating type beyond the fuel table's", si, set(ZoneField::HeatingType, "7"), ZoneField::HeatingType,
         "The heating type \"7\" of zone 1-2 is none of the types 1 to 3."},
        {"a lamp type beyond the lamp table's", ip, set(ZoneField::LampType, "99"), ZoneField::LampType,
         "The lamp type \"99\" of zone 1-2 is none of 0 (no lamps) and the types 1 to 9."},
        {"a profile beyond the slots", si, set(ZoneField::OccupancyProfile, "13"), ZoneField::OccupancyProfile,
         "The occupancy profile \"13\" of zone 1-2 is none of 0 (none) and the slots 1 to 12."},
        {"a profile slot the project does not hold", si, set(ZoneField::HeatingStatProfile, "2"),
         ZoneField::HeatingStatProfile,
         "The heating thermostat profile \"2\" of zone 1-2 is none of the heating thermostat profiles the project "
         "holds (slots 1 and 3)."},
        {"a daylighting answer", ip, [](ZoneRecord& zone, ProjectModel&) { zone.daylighting = "Maybe"; }, 0,
         "The daylighting answer \"Maybe\" of zone 1-2 is none of Yes and No."},
        {"an economizer answer", si, [](ZoneRecord& zone, ProjectModel&) { zone.economizer = "Y N"; }, 0,
         "The economizer answer \"Y N\" of zone 1-2 is none of Yes and No."},
        {"daylight without its depth", ip,
         [](ZoneRecord& zone, ProjectModel&) {
             // The depth is blank and the target is 40 (set before every plant), so the depth
             // alone trips the rule and the fault marks its box.
             zone.daylighting = "Yes";
             zone.fields[ZoneField::DaylitDepth] = "";
         },
         ZoneField::DaylitDepth, "Daylighting depth or target footcandles cannot be 0 if daylight is used.",
         "In zone 1-2, daylighting depth or target footcandles cannot be 0 if daylight is used: its daylighting "
         "depth is \"\" and its target illuminance \"40\"."},
        // An answer the simulation reads as Yes ("YES", "y") is held to the rule as "Yes" is.
        {"daylight answered YES without its depth", si,
         [](ZoneRecord& zone, ProjectModel&) {
             // A leading space and upper case still count as a Yes answer.
             zone.daylighting = " YES";
             zone.fields[ZoneField::DaylitDepth] = "0";
         },
         ZoneField::DaylitDepth, "Daylighting depth or target lux cannot be 0 if daylight is used.",
         "In zone 1-2, daylighting depth or target lux cannot be 0 if daylight is used: its daylighting "
         "depth is \"0\" and its target illuminance \"40\"."},
        // Judged as the engine input holds them: 0.01 m of depth is written 0 ft, 5 lux 0 footcandles.
        {"daylight with a depth written as 0 ft", si,
         [](ZoneRecord& zone, ProjectModel&) {
             // 0.01 m is about 0.033 ft, which the expected text reports as 0 ft. The depth
             // therefore trips the rule even though its text is not zero.
             zone.daylighting = "Yes";
             zone.fields[ZoneField::DaylitDepth] = "0.01";
         },
         ZoneField::DaylitDepth,
         "Daylighting depth or target lux cannot be 0 if daylight is used.  The daylighting depth \"0.01\" "
         "m is 0 ft as the simulation reads it.",
         "In zone 1-2, daylighting depth or target lux cannot be 0 if daylight is used: its daylighting "
         "depth is \"0.01\" (0 ft as the simulation reads it) and its target illuminance \"40\"."},
        {"daylight with a target written as 0 footcandles", si,
         [](ZoneRecord& zone, ProjectModel&) {
             // "Y" alone is also read as Yes.
             zone.daylighting = "Y";
             // A 3 m depth is clearly nonzero, so the depth is not at fault here and the fault
             // moves to the target box.
             zone.fields[ZoneField::DaylitDepth] = "3";
             // 5 lux is about 0.46 footcandles (1 fc is about 10.76 lux), reported as 0. The fault
             // therefore marks TargetIlluminance, not the depth.
             zone.fields[ZoneField::TargetIlluminance] = "5";
         },
         ZoneField::TargetIlluminance,
         "Daylighting depth or target lux cannot be 0 if daylight is used.  The target illuminance \"5\" "
         "lux is 0 footcandles as the simulation reads it.",
         "In zone 1-2, daylighting depth or target lux cannot be 0 if daylight is used: its daylighting "
         "depth is \"3\" and its target illuminance \"5\" (0 footcandles as the simulation reads it)."},
        {"heating above cooling", ip,
         [](ZoneRecord& zone, ProjectModel& m) {
             // Cooling slot 2 at 65 and heating slot 1 at 70: heating sits 5 F above cooling.
             test::storeThermostat(m, ProfileKind::CoolingThermostat, 2, "65");
             test::storeThermostat(m, ProfileKind::HeatingThermostat, 1, "70");
             // Only the cooling box changes. The expected text names heating slot 1, so the
             // fixture's zone already selects that slot, and the fault still marks the heating
             // box.
             zone.fields[ZoneField::CoolingStatProfile] = "2";
         },
         ZoneField::HeatingStatProfile,
         "The heating set point 70 F of slot 1 lies above the cooling set point 65 F of slot 2 in hour 1 of the M-F "
         "row of zone 1-2: a zone is heated to no more than it is cooled to."},
        // Judged as the engine input holds the set points, in whole degrees F: 21.7 C is 71 F, 21.1 C 70 F.
        {"heating above cooling", si,
         [](ZoneRecord& zone, ProjectModel& m) {
             // The statement quotes the set points in C as entered, while the comparison uses the
             // whole-F values.
             test::storeThermostat(m, ProfileKind::CoolingThermostat, 2, "21.1");
             test::storeThermostat(m, ProfileKind::HeatingThermostat, 1, "21.7");
             zone.fields[ZoneField::CoolingStatProfile] = "2";
         },
         ZoneField::HeatingStatProfile,
         "The heating set point 21.7 C of slot 1 lies above the cooling set point 21.1 C of slot 2 in hour 1 of the "
         "M-F row of zone 1-2: a zone is heated to no more than it is cooled to."},
    };
    // Each case gets its own project, so profiles stored by one plant never reach the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + (c.units == si ? " (SI)" : " (I-P)"));
        auto model = test::zoneProject(c.units);
        // A copy of zone 2, which the faults name "1-2". Plants that change the zone leave the
        // model's zone untouched.
        ZoneRecord zone = model->zoning.zones[2];
        // A nonzero target illuminance makes the planted depth the only zero in the daylighting
        // cases. The road statements quote this "40".
        zone.fields[ZoneField::TargetIlluminance] = "40";
        // The untouched zone must pass, so any fault found afterwards comes from the plant alone.
        EXPECT_FALSE(zoneValuesFault(zone, *model));
        c.plant(zone, *model);
        const auto fault = zoneValuesFault(zone, *model);
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->zone, "1-2");
        EXPECT_EQ(fault->statement, c.statement);
        // An empty roadStatement in the table stands for "same as the statement".
        EXPECT_EQ(fault->roadStatement, c.roadStatement.empty() ? c.statement : c.roadStatement);
        // Cases that change the daylighting or economizer answer expect 0, since those answers
        // have no box index.
        EXPECT_EQ(fault->field, c.field);
        // Left out of the run, the zone is judged on its floor area alone: the daylighting rule, which
        // the zone editor has always made, and a box that is no number still hold.
        zone.fields[ZoneField::FloorArea] = "0";
        // With the floor area at "0", only the two daylighting boxes and the non-number case must
        // still fault. Every range, basis, table, slot, answer and pairing case must pass.
        const bool stillJudged = c.field == ZoneField::DaylitDepth || c.field == ZoneField::TargetIlluminance ||
                                 std::string(c.what) == "a box that is no number";
        // Compares presence only; the wording after the floor-area change is not checked.
        EXPECT_EQ(zoneValuesFault(zone, *model).has_value(), stillJudged);
    }
}

// A blank HVAC system or heating type and a thermostat slot of 0 are given their defaults when the
// zone editor opens the zone: a road leaves them to it, while the run reads them as they stand, a
// passive run without thermostats.
TEST(ZoneChecks, ABoxTheEditorGivesItsDefaultIsJudgedAsTheRunReadsIt)
{
    // One model serves all four cases; each case restores zone 2 at its end so faults do not pile
    // up.
    auto model = test::zoneProject();
    const struct {
        int field;
        const char* text;
        const char* refusal;  // by a run with HVAC
        // True where a PassiveComfort run accepts the value: only the two thermostat slots.
        bool passiveTakesIt;
    } cases[] = {
        {ZoneField::HvacType, " ", "The HVAC system type of zone 1-2 is not given: it must be one of the systems 1 to 20.",
         false},
        {ZoneField::HeatingType, "0", "The heating type \"0\" of zone 1-2 is none of the types 1 to 3.", false},
        {ZoneField::CoolingStatProfile, "0",
         "The cooling thermostat profile \"0\" of zone 1-2 is none of the slots 1 to 12, which every run but a passive "
         "one needs.",
         true},
        {ZoneField::HeatingStatProfile, "",
         "The heating thermostat profile of zone 1-2 is not given: it must be one of the slots 1 to 12, which every "
         "run but a passive one needs.",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        const ZoneRecord held = model->zoning.zones[2];
        // Written into the model's own zone, because projectZonesFault reads the model and not a
        // copy.
        model->zoning.zones[2].fields[at(c.field)] = c.text;
        // The zone check alone lets these values through, as the editor would give them their
        // defaults.
        EXPECT_FALSE(zoneValuesFault(model->zoning.zones[2], *model));
        // A run with HVAC reads the value as it stands and must refuse it.
        model->session.runType = RunType::HeatingAndCooling;
        const auto fault = projectZonesFault(*model);
        ASSERT_TRUE(fault);
        // A blank box is reported as "not given", while "0" is quoted as a value.
        EXPECT_EQ(fault->roadStatement, c.refusal);
        EXPECT_EQ(fault->field, c.field);
        model->session.runType = RunType::PassiveComfort;
        // The HVAC system and heating type are refused even on a passive run; the thermostat slots
        // are not.
        EXPECT_EQ(projectZonesFault(*model).has_value(), !c.passiveTakesIt);
        // Without this restore, the previous case's fault would still be found, and its field
        // would not match the next case's.
        model->zoning.zones[2] = held;
    }
}

TEST(ZoneChecks, SetPointsEqualPassAndAnUnheldSlotIsLeftToTheSlotCheck)
{
    auto model = test::zoneProject();
    // A copy of zone 1, which the fault names "1-1".
    ZoneRecord zone = model->zoning.zones[1];
    test::storeThermostat(*model, ProfileKind::CoolingThermostat, 2, "70");
    // Equal set points of 70 and 70 pass: only heating above cooling is a fault.
    test::storeThermostat(*model, ProfileKind::HeatingThermostat, 1, "70");
    zone.fields[ZoneField::CoolingStatProfile] = "2";
    zone.fields[ZoneField::HeatingStatProfile] = "1";
    // The pairing check reads slots from the project's profile store, judged in I-P.
    EXPECT_FALSE(thermostatPairingFault(zone, model->profiles.projectProfiles, UnitSystem::IP));
    zone.fields[ZoneField::CoolingStatProfile] = "5";  // a slot the project does not hold
    // The pairing check says nothing about a slot the project does not hold; the slot check
    // reports it instead.
    EXPECT_FALSE(thermostatPairingFault(zone, model->profiles.projectProfiles, UnitSystem::IP));
    // One hour of one day row is enough.
    zone.fields[ZoneField::CoolingStatProfile] = "2";
    // 24 hourly values with only the last at 69, one degree below heating's 70. The expected text
    // calls dayRows[3] the Sun row.
    model->profiles.projectProfiles[ProfileKind::CoolingThermostat][2].dayRows[3] =
        " 70 70 70 70 70 70 70 70 70 70 70 70 70 70 70 70 70 70 70 70 70 70 70 69";
    const auto fault = thermostatPairingFault(zone, model->profiles.projectProfiles, UnitSystem::IP);
    ASSERT_TRUE(fault);
    // Matches a part of the statement; the full text is printed on failure.
    EXPECT_NE(fault->statement.find("cooling set point 69 F of slot 2 in hour 24 of the Sun row of zone 1-1"),
              std::string::npos)
        << fault->statement;
}

TEST(ZoneChecks, ASurfaceRowFaultNamesItsZoneOnEveryRoad)
{
    auto model = test::zoneProject();
    // 400 lies outside the 0 to 360 range for orientation.
    model->zoning.surfaces[2][1].orientation = 400;
    // Judges zone 2's stored surface rows.
    const auto fault = storedZoneFault(*model, 2);
    ASSERT_TRUE(fault);
    // okText carries no zone name and ends with a request to correct the input. The road statement
    // opens with the zone name instead.
    EXPECT_EQ(fault->okText(), "The orientation \"400\" of surface row 1 is outside 0 to 360 degrees.  Please correct "
                               "your input.");
    EXPECT_EQ(fault->roadStatement, "In zone 1-2, the orientation \"400\" of surface row 1 is outside 0 to 360 degrees.");
    ASSERT_TRUE(fault->row);
    // Rows are counted from 1 here: surfaces[2][1] is surface row 1.
    EXPECT_EQ(fault->row->row, 1);
    // The project-wide check reports the same text for this zone.
    EXPECT_EQ(projectZonesFault(*model)->roadStatement, fault->roadStatement);
    // Back in range, the whole project passes, so the orientation was its only fault.
    model->zoning.surfaces[2][1].orientation = 90;
    EXPECT_FALSE(projectZonesFault(*model));
}

// Where no grid marks the cell (a copy, a building type, a run), each fault of a surface row names
// its row and the values it judges.
TEST(ZoneChecks, ASurfaceRowFaultOffTheGridNamesItsRowAndValues)
{
    // The door row used by the last two cases; its expected texts show orientation 90.
    const SurfaceRecord door = test::surface(11, 60, 90, 2, 0);
    struct RowCase {
        // Gets the zone's surface rows and a reference to its surfaceCount, so door cases can
        // raise the count to 2 and bring row 2 into the check.
        std::function<void(ZoneSurfaces&, int&)> plant;
        std::string roadStatement;
    };
    // Row 1's wall area is 300 in the fixture, as the glass-area text shows, so 300.5 is just
    // over. The shading case gives four devices where three are taken, so the last is named as
    // dropped.
    const RowCase cases[] = {
        {[](ZoneSurfaces& s, int&) { s[1].wallId = 27; },
         "In zone 1-2, the wall ID \"27\" of surface row 1 is not in the catalog."},
        {[](ZoneSurfaces& s, int&) { s[1].windowId = 27; },
         "In zone 1-2, the window ID \"27\" of surface row 1 is not in the catalog."},
        {[](ZoneSurfaces& s, int&) { s[1].shading = "N0. N0. T.5 F.2"; },
         "In zone 1-2, the shading \"N0. N0. T.5 F.2\" of surface row 1 has wrong values: a surface takes three "
         "shading devices, and the simulation would drop \"F.2\"."},
        {[](ZoneSurfaces& s, int&) { s[1].glassArea = 300.5f; },
         "In zone 1-2, the glass area \"300.5\" of surface row 1 is larger than its wall area \"300\"."},
        {[&door](ZoneSurfaces& s, int& count) { s[2] = door, s[2].area = 300, count = 2; },
         "In zone 1-2, the door area \"300\" of surface row 2 is not smaller than the area of any wall of its "
         "orientation \"90\"."},
        {[&door](ZoneSurfaces& s, int& count) { s[2] = door, s[2].orientation = 45, count = 2; },
         "In zone 1-2, no wall has the orientation \"45\" of the door of surface row 2."},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.roadStatement);
        // A fresh project per case, so each case has exactly one fault.
        auto model = test::zoneProject();
        // Plants straight into the model's zone 2, because both checks below read the model.
        c.plant(model->zoning.surfaces[2], model->zoning.zones[2].surfaceCount);
        const auto fault = storedZoneFault(*model, 2);
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->roadStatement, c.roadStatement);
        // Called twice: the second call recomputes the fault to compare its wording.
        ASSERT_TRUE(projectZonesFault(*model));
        EXPECT_EQ(projectZonesFault(*model)->roadStatement, c.roadStatement);
    }
}

// The simulation holds 98 zones and 400 surfaces of the zones it keeps: a project file may hold more,
// which the run refuses before the engine, counting what the run keeps.
TEST(ZoneChecks, MoreZonesOrSurfacesThanTheSimulationHoldsAreRefusedBeforeTheRun)
{
    test::ScopedServices services;
    test::AppCopy app;
    auto model = std::make_unique<ProjectModel>();
    // Defaults are applied before the sample is opened, as the GUI would do.
    applyStartupDefaults(*model);
    model->appPath = app.path();
    OpenProject(*model, ProjectSource::Sample, app.file("sample/Office-Miami.inp"));
    // Six surfaces per copied zone set the arithmetic below.
    ASSERT_EQ(model->zoning.zones[1].surfaceCount, 6);
    // Zone 1-1, six surfaces with an area, as zones 1 to `count`.
    const auto zones = [&model](int count) {
        for (int z = 2; z <= count; ++z) {
            model->zoning.zones[at(z)] = model->zoning.zones[1];
            model->zoning.surfaces[at(z)] = model->zoning.surfaces[1];
        }
        model->zoning.zoneCount = count;
    };
    // 66 zones of 6 surfaces is 396, within 400.
    zones(66);
    EXPECT_EQ(projectSizeFault(*model), std::nullopt);
    // 67 zones of 6 surfaces is 402, two over the limit.
    zones(67);
    EXPECT_EQ(projectSizeFault(*model), "The zones of the run have 402 surfaces with an area or glass other than 0; "
                                        "the simulation holds at most 400.  Please join walls or remove zones before "
                                        "the run.");
    // With zone 67 out of the run, 66 zones and 396 surfaces are counted again.
    model->zoning.zones[67].fields[ZoneField::FloorArea] = "0";  // left out of the run
    EXPECT_EQ(projectSizeFault(*model), std::nullopt);
    // One surface each keeps the surface total far below 400, so only the zone count can trip.
    for (int z = 1; z <= 99; ++z)
        model->zoning.zones[at(z)].surfaceCount = 1;
    // The copies overwrite zone 67's zero floor area, so all 99 zones count: one over 98.
    zones(99);
    EXPECT_EQ(projectSizeFault(*model), "The project has 99 zones with a floor area other than 0; the simulation "
                                        "holds at most 98.  Please join or remove zones before the run.");
}

// ---- Nothing real is refused ---------------------------------------------------------------------

class ShippedData : public ::testing::TestWithParam<int> {
protected:
    // The I-P run uses the sample as opened. The SI run saves it in SI and reopens that file, so
    // it judges values that went through the SI writer and reader.
    std::unique_ptr<ProjectModel> opened(const char* sample)
    {
        auto model = std::make_unique<ProjectModel>();
        applyStartupDefaults(*model);
        model->appPath = app.path();
        OpenProject(*model, ProjectSource::Sample, app.file(std::string("sample/") + sample));
        if (GetParam() == UnitSystem::IP)
            return model;
        // The sample in SI units, as a save in SI writes it.
        SaveProjectAs(*model, app.file("si.inp"), UnitSystem::SI);
        // A separate model with its own defaults, so nothing from the I-P open leaks into the SI
        // one.
        auto si = std::make_unique<ProjectModel>();
        applyStartupDefaults(*si);
        si->appPath = app.path();
        OpenProject(*si, ProjectSource::File, app.file("si.inp"));
        // Confirms the reopened file really is in SI before any check relies on it.
        EXPECT_EQ(si->identity.unitSystem, UnitSystem::SI);
        return si;
    }
    test::ScopedServices services;
    test::AppCopy app;
};

TEST_P(ShippedData, EveryZoneOfBothSamplesPasses)
{
    for (const char* sample : {"Office-Miami.inp", "School-Minneapolis.inp"}) {
        const auto model = opened(sample);
        ASSERT_GT(model->zoning.zoneCount, 0);
        const auto fault = projectZonesFault(*model);
        // The streamed text is evaluated only when the expectation fails, that is, when fault
        // holds a value, so the dereference is reached only then.
        EXPECT_FALSE(fault) << sample << ": " << fault->roadStatement;
    }
}

TEST_P(ShippedData, EveryBuildingTypesDefaultsPassUnderEveryEnergyCode)
{
    const auto model = opened("Office-Miami.inp");
    // Steps through every integer value from the first code to the last one named, inclusive.
    for (int code = EnergyCode::Ashrae901_2010; code <= EnergyCode::Ashrae189_2017; ++code) {
        model->identity.energyCode = code;
        for (int type = BuildingType::First; type <= BuildingType::Last; ++type) {
            SCOPED_TRACE("building type " + std::to_string(type) + ", energy code " + std::to_string(code));
            const BuildingTypeChoice choice = readBuildingTypeChoice(*model, type);
            // Zero-initialized info boxes, passed the same way for every building type.
            InfoBoxes boxes{};
            // Each type is judged both as a change of building type and as a choice that keeps it.
            for (bool changesType : {false, true}) {
                const auto fault = typeChoiceZoneFault(*model, choice, boxes, changesType);
                EXPECT_FALSE(fault) << fault->roadStatement;
            }
        }
    }
}

TEST_P(ShippedData, EveryShippedHvacTableRowAndHeatingTypeFillsTheZoneEditor)
{
    auto model = opened("Office-Miami.inp");
    // Only these two codes are covered, rather than the full range of the test above.
    for (int code : {EnergyCode::Ashrae901_2010, EnergyCode::Ashrae189_2017}) {
        model->identity.energyCode = code;
        // Every pair of HVAC menu system and heating choice, each on a freshly opened editor.
        for (int system = 1; system <= hvacMenuSystems; ++system)
            for (int heating = 1; heating <= heatingChoiceTypes; ++heating) {
                SCOPED_TRACE("system " + std::to_string(system) + ", heating type " + std::to_string(heating));
                // A new editor for each pair, so no earlier choice shapes the zone being judged.
                zones::ZoneEditorState editor;
                editor.open(*model, 1);
                // The heating type is chosen before the system. On a refusal, the last message
                // shown is printed.
                EXPECT_TRUE(zones::chooseHeatingType(editor, *model, heating)) << services.lastShown();
                EXPECT_TRUE(zones::chooseHvacSystem(editor, *model, system)) << services.lastShown();
                // The filled zone's boxes are judged in the unit system of the opened project.
                EXPECT_FALSE(zoneBoxesFault(editor.workingZone(), model->identity.unitSystem));
            }
    }
}

// Runs every ShippedData test once in I-P and once in SI, naming the instances "IP" and "SI".
INSTANTIATE_TEST_SUITE_P(BothUnits, ShippedData, ::testing::Values(UnitSystem::IP, UnitSystem::SI),
                         [](const ::testing::TestParamInfo<int>& units) { return units.param == UnitSystem::SI ? "SI" : "IP"; });

}  // namespace
}  // namespace haldrix
