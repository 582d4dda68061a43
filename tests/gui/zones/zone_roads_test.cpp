// One table of the roads into a zone against the checks of the zone editor's OK, on the office
// sample in either units: the E-Z copy to all zones and to chosen ones, the window copy, a
// building type's defaults, the HVAC System menu (a table row reaching the zone), the zone
// editor's Cancel after a profile stored against a thermostat slot, and a project file (the run).
// Whatever the OK refuses, no road leaves behind: a road that would leave it in a zone writes
// nothing, into no zone, and names the zone, the value and the range; the run refuses the file
// before the engine starts, in the zone editor's words.
#include "definition/building_type_rules.h"
#include "gui/support/app_copy.h"
#include "gui/zones/zone_fixture.h"
#include "model/data/building_type_defaults.h"
#include "model/data/hvac_table.h"
#include "model/files/engine_input_limits.h"
#include "model/files/project_file_writer.h"
#include "model/files/project_open.h"
#include "model/files/project_save.h"
#include "model/files/run_flow.h"
#include "model/files/zone_checks.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"
#include "paths/file_path.h"
#include "support/scoped_services.h"
#include "zones/profile_editor_state.h"
#include "zones/zone_choices.h"
#include "zones/zone_copies.h"
#include "zones/zone_editor_state.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace haldrix::zones {
namespace {

std::size_t at(int i)
{
    return static_cast<std::size_t>(i);
}

enum class Road { CopyToAll, CopyToChosen, WindowCopy, BuildingType, HvacMenu, CancelAfterStoredProfile, ProjectFile };
enum class Check { Infiltration, StaticPressure, FirstCost, CoolingEfficiency, OutdoorAir, Daylighting, DaylitDepthReadAsZero,
                   ThermostatPair, DefaultThermostatSlot, SurfaceRow, ValueWidth };

const char* nameOf(Road road)
{
    switch (road) {
    case Road::CopyToAll: return "CopyToAll";
    case Road::CopyToChosen: return "CopyToChosen";
    case Road::WindowCopy: return "WindowCopy";
    case Road::BuildingType: return "BuildingType";
    case Road::HvacMenu: return "HvacMenu";
    case Road::CancelAfterStoredProfile: return "CancelAfterStoredProfile";
    case Road::ProjectFile: break;
    }
    return "ProjectFile";
}

const char* nameOf(Check check)
{
    switch (check) {
    case Check::Infiltration: return "Infiltration";
    case Check::StaticPressure: return "StaticPressure";
    case Check::FirstCost: return "FirstCost";
    case Check::CoolingEfficiency: return "CoolingEfficiency";
    case Check::OutdoorAir: return "OutdoorAir";
    case Check::Daylighting: return "Daylighting";
    case Check::DaylitDepthReadAsZero: return "DaylitDepthReadAsZero";
    case Check::ThermostatPair: return "ThermostatPair";
    case Check::DefaultThermostatSlot: return "DefaultThermostatSlot";
    case Check::ValueWidth: return "ValueWidth";
    case Check::SurfaceRow: break;
    }
    return "SurfaceRow";
}

// The roads each check can travel: a copy carries any box or answer, the window copy glass areas,
// a building type its defaults and its HVAC table row, the HVAC menu its table row, a profile
// stored the thermostat pairs, a project file anything.
const std::vector<std::pair<Road, Check>> roadsAndChecks = [] {
    std::vector<std::pair<Road, Check>> rows;
    for (Check check : {Check::Infiltration, Check::StaticPressure, Check::FirstCost, Check::CoolingEfficiency,
                        Check::OutdoorAir, Check::Daylighting, Check::DaylitDepthReadAsZero, Check::ThermostatPair,
                        Check::ValueWidth})
        for (Road road : {Road::CopyToAll, Road::CopyToChosen, Road::ProjectFile})
            rows.emplace_back(road, check);
    for (Check check : {Check::StaticPressure, Check::FirstCost, Check::CoolingEfficiency, Check::OutdoorAir,
                        Check::Daylighting, Check::ThermostatPair})
        rows.emplace_back(Road::BuildingType, check);
    for (Check check : {Check::StaticPressure, Check::FirstCost, Check::CoolingEfficiency})
        rows.emplace_back(Road::HvacMenu, check);
    rows.emplace_back(Road::CancelAfterStoredProfile, Check::ThermostatPair);
    // A zone whose heating slot is 0, which its editor gives the type's default slot (1, at 70 F)
    // and its OK stores: a road pairs that slot as the OK will.
    for (Road road : {Road::CopyToAll, Road::CopyToChosen, Road::CancelAfterStoredProfile})
        rows.emplace_back(road, Check::DefaultThermostatSlot);
    rows.emplace_back(Road::WindowCopy, Check::SurfaceRow);
    rows.emplace_back(Road::ProjectFile, Check::SurfaceRow);
    // A floor area copied into a zone the run leaves out (floor area 0), whose surface rows are
    // judged once it is kept.
    rows.emplace_back(Road::CopyToAll, Check::SurfaceRow);
    rows.emplace_back(Road::CopyToChosen, Check::SurfaceRow);
    return rows;
}();

using Row = std::tuple<std::pair<Road, Check>, int>;

// The box a check judges, the value a copy or a file plants in it, and the words of its range.
struct Planted {
    int field;
    std::string name;
    std::string text;
    EngineValue range;
};

Planted plantedBox(Check check, bool si)
{
    switch (check) {
    case Check::Infiltration:
        return {ZoneField::Infiltration, "infiltration rate", "60", EngineValue::Infiltration};
    case Check::StaticPressure:
        return {ZoneField::StaticPressure, "static pressure", si ? "6220" : "25", EngineValue::StaticPressure};
    case Check::FirstCost:
        return {ZoneField::FirstCost, "first cost", "2000000", EngineValue::FirstCost};
    case Check::CoolingEfficiency:
        return {ZoneField::CoolingEfficiency, si ? "cooling COP" : "cooling SEER", si ? ".5" : "2",
                EngineValue::CoolingEfficiency};
    case Check::OutdoorAir:
        return {ZoneField::OutdoorAir, "outdoor air rate", si ? "CS 150" : "CS 50", EngineValue::OutdoorAirPerArea};
    case Check::ValueWidth:  // within its range, but past the ten columns the simulation reads
        return {ZoneField::Infiltration, "infiltration rate", "0.300000000", EngineValue::Infiltration};
    default:
        break;
    }
    return {0, "", "", EngineValue::Infiltration};
}

class ZoneRoads : public ::testing::TestWithParam<Row> {
protected:
    ZoneRoads()
    {
        model = std::make_unique<ProjectModel>();
        applyStartupDefaults(*model);
        model->appPath = app.path();
        OpenProject(*model, ProjectSource::Sample, app.file("sample/Office-Miami.inp"));
        if (si()) {
            // The sample in SI units, as a save in SI writes it.
            SaveProjectAs(*model, app.file("office-si.inp"), UnitSystem::SI);
            reopen("office-si.inp");
        }
        model->session.runType = RunType::HeatingAndCooling;
    }
    void reopen(const char* name)
    {
        auto opened = std::make_unique<ProjectModel>();
        applyStartupDefaults(*opened);
        opened->appPath = app.path();
        OpenProject(*opened, ProjectSource::File, app.file(name));
        opened->session.runType = RunType::HeatingAndCooling;
        model = std::move(opened);
        ASSERT_EQ(model->identity.unitSystem, units());
    }
    Road road() const { return std::get<0>(GetParam()).first; }
    Check check() const { return std::get<0>(GetParam()).second; }
    int units() const { return std::get<1>(GetParam()); }
    bool si() const { return units() == UnitSystem::SI; }
    ZoneRecord& zone(int z) { return model->zoning.zones[at(z)]; }
    std::string deg(int fahrenheit) const
    {
        return si() ? decimalText(static_cast<float>((fahrenheit - 32) / 1.8)) : std::to_string(fahrenheit);
    }

    // A depth the engine input holds as 0: in SI, 0.01 m is written 0 ft.
    std::string daylitDepthReadAsZero() const { return si() ? "0.01" : "0"; }

    // The project as a save writes it (zones, surfaces, profiles and all).
    std::string saved(const char* name)
    {
        SaveProjectAs(*model, app.file(name), units());
        return app.read(name);
    }
    // Zone 1-1 given heating slot 2 at 50 F by an OK before; cooling slot 2 stored at 65 F.
    void plantThermostatSlots()
    {
        test::storeThermostat(*model, ProfileKind::HeatingThermostat, 2, deg(50));
        test::storeThermostat(*model, ProfileKind::CoolingThermostat, 2, deg(65));
        zone(1).fields[ZoneField::HeatingStatProfile] = "2";
    }
    // The system of the office type (4) in the project's HVAC table with the check's value.
    void editHvacTableRow()
    {
        HvacTable table = readHvacTable(hvacTablePath(*model));
        HvacSystemRecord& record = table.systems[3];
        if (check() == Check::StaticPressure) {
            record.value(HvacValue::StaticPressureIn) = "25";
            record.value(HvacValue::StaticPressurePa) = "6220";
        } else if (check() == Check::FirstCost) {
            record.value(HvacValue::FirstCost) = "2000000";
        } else {
            record.value(HvacValue::Seer) = "2";
            record.value(HvacValue::Cop) = ".59";
        }
        writeHvacTable(editedHvacTablePath(*model), table);
    }

    // Plants the check in the zone editor on zone 1-1 as the user would, for a copy.
    void plantInEditor(ZoneEditorState& editor)
    {
        if (check() == Check::Daylighting)
            zone(2).fields[ZoneField::DaylitDepth] = "";  // which its OK takes with daylight No
        if (check() == Check::DaylitDepthReadAsZero)
            zone(2).fields[ZoneField::DaylitDepth] = daylitDepthReadAsZero();
        if (check() == Check::ThermostatPair || check() == Check::DefaultThermostatSlot)
            plantThermostatSlots();
        if (check() == Check::DefaultThermostatSlot)
            for (int z : {2, 4})
                zone(z).fields[ZoneField::HeatingStatProfile] = "0";
        if (check() == Check::SurfaceRow) {
            // Zone 1-2 left out of the run, its OK judging none of its rows' ranges.
            zone(2).fields[ZoneField::FloorArea] = "0";
            zone(2).floorArea = 0;
            model->zoning.surfaces[2][1].orientation = 400;
        }
        before = saved("before.inp");
        editor.open(*model, 1);
        if (check() == Check::Daylighting || check() == Check::DaylitDepthReadAsZero) {
            editor.toggle(Answer::Daylighting);
        } else if (check() == Check::ThermostatPair || check() == Check::DefaultThermostatSlot) {
            editor.applyChoice(ZoneField::CoolingStatProfile, {{ZoneField::CoolingStatProfile, "2"}});
            editor.markFieldChanged(ZoneField::CoolingStatProfile);
        } else if (check() == Check::SurfaceRow) {
            editor.editBox(ZoneField::FloorArea, "500");
        } else {
            const Planted planted = plantedBox(check(), si());
            editor.editBox(planted.field, planted.text);
        }
    }

    // The road; the refusal it told (empty when it wrote).
    std::string travel()
    {
        ZoneEditorState editor;
        std::vector<int> zones;
        for (int z = 1; z <= model->zoning.zoneCount; ++z)
            zones.push_back(z);
        switch (road()) {
        case Road::CopyToAll:
        case Road::CopyToChosen: {
            plantInEditor(editor);
            const auto fault =
                copyEditsToZones(*model, editor, road() == Road::CopyToAll ? zones : std::vector<int>{2, 4});
            return fault ? copyRefusalText(*fault) : std::string();
        }
        case Road::WindowCopy: {
            // A small wall of zone 1-2 whose glass at a fraction of 1 is rounded above its area.
            model->zoning.surfaces[2][1].area = si() ? 2.36f : 1.5f;
            model->zoning.surfaces[2][1].glassArea = 0;
            before = saved("before.inp");
            editor.open(*model, 1);
            for (int facade = 0; facade < facadeCount; ++facade)
                editor.setFractionText(facade, "1");
            const WindowCopy copy = copyWindowFractions(*model, editor, zones);
            return copy.refused ? copyRefusalText(*copy.refused) : std::string();
        }
        case Road::BuildingType: {
            if (check() == Check::ThermostatPair) {
                // The auditorium's profile slot 8, edited while no zone used it.
                test::storeThermostat(*model, ProfileKind::HeatingThermostat, 8, deg(70));
                test::storeThermostat(*model, ProfileKind::CoolingThermostat, 8, deg(65));
            } else if (check() != Check::OutdoorAir && check() != Check::Daylighting) {
                editHvacTableRow();
            }
            before = saved("before.inp");
            const int type = check() == Check::ThermostatPair ? 1 : 26;
            BuildingTypeChoice choice;
            try {
                choice = readBuildingTypeChoice(*model, type);
            } catch (const BuildingTypeFileError& failure) {
                return failure.error.what();  // a table the reader refuses is refused whole
            }
            if (check() == Check::OutdoorAir)
                choice.catalog.typeDefaults[10] = 50;  // cfm/sq.ft of floor area
            if (check() == Check::Daylighting) {
                choice.catalog.buildingTypes[at(type)].daylighting = "Yes";
                choice.catalog.typeDefaults[18] = 0;  // target footcandles
            }
            const auto fault = typeChoiceZoneFault(*model, choice, InfoBoxes{}, true);
            if (fault)
                return typeChoiceRefusalText(*fault, *model, choice);
            InfoBoxes boxes{};
            applyBuildingTypeChoice(*model, choice, boxes);
            return {};
        }
        case Road::HvacMenu: {
            editHvacTableRow();
            before = saved("before.inp");
            editor.open(*model, 1);
            const ZoneRecord working = editor.workingZone();
            if (chooseHvacSystem(editor, *model, 4))
                return {};
            for (int field = 1; field <= zoneFieldCount; ++field)
                EXPECT_EQ(editor.boxText(field), working.fields[at(field)]) << "box " << field;
            return services.lastShown();
        }
        case Road::CancelAfterStoredProfile: {
            // Zone 1-1 cools by slot 2 at 78 F; its editor gives it heating slot 2 (50 F), and the
            // cooling profile editor then stores slot 2 at 65 F: right for the zone after its OK,
            // but the zone keeps heating slot 1 (70 F) if its editing is given up.
            test::storeThermostat(*model, ProfileKind::CoolingThermostat, 2, deg(78));
            test::storeThermostat(*model, ProfileKind::HeatingThermostat, 2, deg(50));
            zone(1).fields[ZoneField::CoolingStatProfile] = "2";
            if (check() == Check::DefaultThermostatSlot)
                zone(1).fields[ZoneField::HeatingStatProfile] = "0";
            before = saved("before.inp");
            editor.open(*model, 1);
            editor.applyChoice(ZoneField::HeatingStatProfile, {{ZoneField::HeatingStatProfile, "2"}});
            ProfileEditorState profiles;
            profiles.open(*model, ProfileKind::CoolingThermostat, 2, 2);
            profiles.setEditedZone(1, 2);
            std::string row;
            for (int h = 0; h < 24; ++h)
                row += " " + deg(65);
            for (int day = 1; day <= dayTypeCount; ++day)
                profiles.editRow(rowOf(2, day), row);
            if (profiles.checkForStore(*model)) {
                profiles.store(*model);
                return {};
            }
            return services.lastShown();  // the zone editor's Cancel follows: its working copy goes
        }
        case Road::ProjectFile:
            break;
        }
        return {};
    }

    // The zone the road names, and the words it must use.
    std::string namedZone() const
    {
        switch (road()) {
        case Road::BuildingType:
        case Road::HvacMenu:
        case Road::CancelAfterStoredProfile:
            return "1-1";
        default:
            return "1-2";
        }
    }
    std::vector<std::string> expectedWords() const
    {
        const std::string z = "zone " + namedZone();
        switch (check()) {
        case Check::Daylighting:
        case Check::DaylitDepthReadAsZero:
            return {"In " + z + ", daylighting depth or target " + std::string(si() ? "lux" : "footcandles") +
                    " cannot be 0 if daylight is used"};
        case Check::ThermostatPair:
        case Check::DefaultThermostatSlot:
            return {"lies above the cooling set point " + deg(65) + (si() ? " C" : " F") + " of slot ",
                    "row of " + z + ": a zone is heated to no more than it is cooled to."};
        case Check::SurfaceRow:
            return {"In " + z + ", "};
        case Check::ValueWidth:
            return {"The infiltration rate \"0.300000000\" of " + z + " is longer than the 10 characters the simulation reads."};
        default: {
            const Planted planted = plantedBox(check(), si());
            std::vector<std::string> words = {"The " + planted.name + " \"",
                                              "\" of " + z + " is outside " + engineRangeText(planted.range, units())};
            // A building type names where it takes the value from: the HVAC table's row of its system.
            if (road() == Road::BuildingType && check() != Check::OutdoorAir)
                words.push_back(" is outside " + engineRangeText(planted.range, units()) + ".  System 4 of the HVAC table " +
                                paths::pathText(editedHvacTablePath(*model)) +
                                " gives it.  The building type's defaults were not applied.");
            if (road() == Road::BuildingType && check() == Check::OutdoorAir)
                words.push_back(".  Building type 26 of " + paths::pathText(buildingTypeDefaultsPath(*model)) +
                                " gives it.  The building type's defaults were not applied.");
            return words;
        }
        }
    }
    void expectNamed(const std::string& told) const
    {
        for (const std::string& words : expectedWords())
            EXPECT_NE(told.find(words), std::string::npos) << "\"" << words << "\" not in: " << told;
    }

    void expectTheRunRefusesTheFile();
    void expectEveryRoadTakesALongSiText();

    test::ScopedServices services;
    test::AppCopy app;
    std::unique_ptr<ProjectModel> model;
    std::string before;
};

TEST_P(ZoneRoads, WhatTheOkRefusesNoRoadLeavesBehind)
{
    if (check() == Check::ValueWidth && si()) {
        expectEveryRoadTakesALongSiText();
        return;
    }
    if (road() == Road::ProjectFile) {
        expectTheRunRefusesTheFile();
        return;
    }
    const std::string told = travel();
    ASSERT_FALSE(told.empty()) << "the road wrote what the zone's OK refuses";
    expectNamed(told);
    // Nothing was written, into no zone.
    EXPECT_EQ(saved("after.inp"), before);
    // And every zone still passes its own OK.
    for (int z = 1; z <= model->zoning.zoneCount; ++z) {
        ZoneEditorState editor;
        editor.open(*model, z);
        EXPECT_TRUE(editor.checkForCommit(*model)) << "zone " << zone(z).number << ": " << services.lastShown();
    }
}

// The run of an SI project writes a number written long ("0.300000000") converted, or as the same
// number, within the columns the engine reads: a copy carries it, the project file keeps it, and
// the zones' OK and the run take it.
void ZoneRoads::expectEveryRoadTakesALongSiText()
{
    const Planted planted = plantedBox(check(), si());
    if (road() == Road::ProjectFile) {
        zone(2).fields[at(planted.field)] = planted.text;
    } else {
        EXPECT_EQ(travel(), "");
    }
    SaveProjectAs(*model, app.file("edited.inp"), units());
    reopen("edited.inp");
    EXPECT_EQ(zone(2).fields[at(planted.field)], planted.text);
    for (int z = 1; z <= model->zoning.zoneCount; ++z) {
        ZoneEditorState editor;
        editor.open(*model, z);
        EXPECT_TRUE(editor.checkForCommit(*model)) << "zone " << zone(z).number << ": " << services.lastShown();
    }
    RunEntries entries;
    entries.year = "2019";
    entries.lowerLimit = "20";
    entries.upperLimit = "26";
    entries.designTemps = {"33", "26", "7"};
    PreparedRun prepared = prepareRun(*model, entries);
    ASSERT_TRUE(prepared.plan) << prepared.refusal.text;
    EXPECT_NE(app.read("temp/Kcalc$.inp").find("\r\nInf. Rate  .3\r\n"), std::string::npos);
    abandonRun(*model, *prepared.plan);
}

// A project file holding the value: the run refuses it before the engine starts, naming the zone,
// the value and the range in the words of the zone's check, and writes no engine input; the zone's
// OK, which judges what the user changes, takes the zone as it holds it.
void ZoneRoads::expectTheRunRefusesTheFile()
{
    switch (check()) {
    case Check::Daylighting:
        zone(2).daylighting = "Yes";
        zone(2).fields[ZoneField::DaylitDepth] = "";
        break;
    case Check::DaylitDepthReadAsZero:
        zone(2).daylighting = "Yes";
        zone(2).fields[ZoneField::DaylitDepth] = daylitDepthReadAsZero();
        break;
    case Check::ThermostatPair:
        test::storeThermostat(*model, ProfileKind::CoolingThermostat, 2, deg(65));
        zone(2).fields[ZoneField::CoolingStatProfile] = "2";
        break;
    case Check::SurfaceRow:
        model->zoning.surfaces[2][1].orientation = 400;
        break;
    default: {
        const Planted planted = plantedBox(check(), si());
        zone(2).fields[at(planted.field)] = planted.text;
    }
    }
    SaveProjectAs(*model, app.file("edited.inp"), units());
    reopen("edited.inp");

    RunEntries entries;
    entries.year = "2019";
    entries.lowerLimit = si() ? "20" : "68";
    entries.upperLimit = si() ? "26" : "79";
    entries.designTemps = si() ? std::array<std::string, 3>{"33", "26", "7"} : std::array<std::string, 3>{"92", "78", "44"};
    const PreparedRun prepared = prepareRun(*model, entries);
    ASSERT_FALSE(prepared.plan) << "the engine was to start";
    EXPECT_EQ(prepared.refusal.title, "Zone Description");
    expectNamed(prepared.refusal.text);
    EXPECT_FALSE(app.exists("temp/Kcalc$.inp"));

    // In the words of the zone's one check.
    const auto fault = storedZoneFault(*model, 2);
    ASSERT_TRUE(fault);
    EXPECT_EQ(prepared.refusal.text, fault->roadStatement + "  Please correct it in Zone Description before the run.");
    // The zone's OK takes what the zone holds, as it was: a value the user did not change is never
    // the reason it is refused. The run names it until it is corrected.
    const std::string held = saved("held.inp");
    ZoneEditorState editor;
    editor.open(*model, 2);
    EXPECT_TRUE(editor.checkForCommit(*model)) << services.lastShown();
    editor.commit(*model);
    EXPECT_EQ(saved("confirmed.inp"), held);
    EXPECT_FALSE(prepareRun(*model, entries).plan);
}

std::string rowName(const ::testing::TestParamInfo<Row>& row)
{
    const std::pair<Road, Check> roadAndCheck = std::get<0>(row.param);
    return std::string(nameOf(roadAndCheck.first)) + "_" + nameOf(roadAndCheck.second) +
           (std::get<1>(row.param) == UnitSystem::SI ? "_SI" : "_IP");
}

INSTANTIATE_TEST_SUITE_P(RoadsAndChecks, ZoneRoads,
                         ::testing::Combine(::testing::ValuesIn(roadsAndChecks),
                                            ::testing::Values(UnitSystem::IP, UnitSystem::SI)),
                         rowName);

}  // namespace
}  // namespace haldrix::zones
