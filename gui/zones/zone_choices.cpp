#include "zones/zone_choices.h"

#include "model/data/building_type_defaults.h"
#include "model/data/heating_fuel_table.h"
#include "model/data/hvac_table.h"
#include "model/files/zone_checks.h"
#include "model/text/error_messages.h"
#include "model/text/rounding.h"
#include "model/text/text_layer.h"
#include "paths/file_path.h"
#include "platform/messages.h"
#include "platform/shell_services.h"

#include <optional>
#include <utility>
#include <vector>

namespace haldrix::zones {

namespace {

using Boxes = std::vector<std::pair<int, std::string>>;

constexpr int gasHeat = 1;
constexpr const char* hvacNotChosen = "The HVAC system was not chosen.";
constexpr const char* heatingNotChosen = "The heating type was not chosen.";
constexpr double squareFeetPerSquareMetre = 1 / 0.09290304;

std::size_t at(int index)
{
    return static_cast<std::size_t>(index);
}

int wholeBox(const ZoneEditorState& editor, int field)
{
    return integerOf(numberOf(editor.boxText(field))).value_or(0);
}

void refuse(const std::string& title, const std::string& what, const std::string& why)
{
    messages().box(what + why, title, MessageButtons::Ok, MessageIcon::Exclamation);
}

// The costs of a system's table record for a heating type, under the one surcharge rule.
Boxes tableCosts(const HvacSystemRecord& record, int system, int heatingType)
{
    const double tableFirst = record.number(HvacValue::FirstCost);
    if (!paysGasSurcharge(system, heatingType))
        return {{ZoneField::FirstCost, signedText(tableFirst)},
                {ZoneField::MaintenanceCost, signedText(record.number(HvacValue::MaintenanceCost))}};
    const double first = tableFirst + gasHeatSurcharge;
    return {{ZoneField::FirstCost, signedText(first)}, {ZoneField::MaintenanceCost, maintenanceCostText(first, system)}};
}

// The system's record of the project's HVAC table: the edited one in temp when there is one. A
// table that cannot be read is told as every refused file is, with what was not done.
std::optional<HvacSystemRecord> systemRecord(const ProjectModel& model, int system, const char* notDone)
{
    try {
        return readHvacSystem(hvacTablePath(model), system);
    } catch (const FileError& e) {
        ShowErrorMessage(e, notDone);
        return std::nullopt;
    }
}

// A choice fills boxes only with values the zone's OK takes (zone_checks.h): the first box it
// would fill with a value the OK refuses is told, naming the zone, the value and its range, with
// what was not chosen, and nothing is filled.
bool refusedForZone(const ZoneEditorState& editor, const Boxes& boxes, const std::string& title,
                    const std::string& notChosen)
{
    ZoneRecord zone = editor.workingZone();
    for (const auto& [field, text] : boxes)
        zone.fields[at(field)] = text;
    for (const auto& [field, text] : boxes)
        if (const auto fault = zoneBoxFault(zone, field, editor.unitSystem())) {
            shellServices().beep();
            messages().box(fault->roadStatement + "  " + notChosen, title, MessageButtons::Ok,
                           MessageIcon::Exclamation);
            return true;
        }
    return false;
}

}  // namespace

double maintenanceFactor(int system)
{
    return system < 4 ? 0.037 : system == 4 ? 0.04 : 0.045;
}

bool paysGasSurcharge(int system, int heatingType)
{
    const bool heatsItself = system == 8 || system == 9 || system == 14 || system == 15;
    return heatingType == gasHeat && system >= 1 && system <= hvacMenuSystems && !heatsItself;
}

std::string maintenanceCostText(double firstCost, int system)
{
    return atPicture(signedText(RoundTo(firstCost * maintenanceFactor(system), 2)), 5);
}

std::string lampMenuCaption(int n, const LampTypeRecord& lamp)
{
    return std::to_string(n) + ". " + lamp.name + ":  " + decimalText(lamp.efficacy) + " Lum/watt";
}

bool chooseHvacSystem(ZoneEditorState& editor, const ProjectModel& model, int system)
{
    if (system < 1 || system > hvacMenuSystems)
        return false;
    // A choice refused for its table says so first and nothing else.
    const auto record = systemRecord(model, system, hvacNotChosen);
    if (!record)
        return false;
    editor.noticeWaterCooledCondenser(system);
    const bool si = editor.unitSystem() == UnitSystem::SI;
    Boxes boxes = {
        {ZoneField::StaticPressure,
         signedText(record->number(si ? HvacValue::StaticPressurePa : HvacValue::StaticPressureIn))},
        {ZoneField::CoolingEfficiency, signedText(record->number(si ? HvacValue::Cop : HvacValue::Seer))},
        {ZoneField::HeatingEfficiency, signedText(record->number(HvacValue::HeatingCop))}};
    for (auto& cost : tableCosts(*record, system, wholeBox(editor, ZoneField::HeatingType)))
        boxes.push_back(std::move(cost));
    boxes.emplace_back(ZoneField::HvacType, signedText(system));
    if (refusedForZone(editor, boxes, "HVAC System",
                       "System " + std::to_string(system) + " of the HVAC table " + paths::pathText(hvacTablePath(model)) +
                           " gives it.  " + hvacNotChosen))
        return false;
    editor.applyChoice(ZoneField::HvacType, boxes);
    return true;
}

bool chooseHeatingType(ZoneEditorState& editor, const ProjectModel& model, int heatingType)
{
    if (heatingType < 1 || heatingType > heatingChoiceTypes)
        return false;
    std::string efficiency;
    try {
        efficiency = readHeatingEfficiency(heatingFuelTablePath(model), heatingType);
    } catch (const FileError& e) {
        ShowErrorMessage(e, heatingNotChosen);
        return false;
    }
    Boxes boxes = {{ZoneField::HeatingEfficiency, efficiency}};
    const int system = wholeBox(editor, ZoneField::HvacType);
    const int before = wholeBox(editor, ZoneField::HeatingType);
    if (paysGasSurcharge(system, before) != paysGasSurcharge(system, heatingType)) {
        const auto record = systemRecord(model, system, heatingNotChosen);
        if (!record)
            return false;
        for (auto& cost : tableCosts(*record, system, heatingType))
            boxes.push_back(std::move(cost));
    }
    boxes.emplace_back(ZoneField::HeatingType, signedText(heatingType));
    if (refusedForZone(editor, boxes, "Heating Type", heatingNotChosen))
        return false;
    editor.applyChoice(ZoneField::HeatingType, boxes);
    return true;
}

bool chooseLampType(ZoneEditorState& editor, const ProjectModel& model, int lamp)
{
    if (lamp < 1 || lamp > lampTypeCount)
        return false;
    const std::string text = " " + signedText(lamp);
    Boxes boxes = {{ZoneField::LampType, text}};
    const int type = model.identity.buildingType;
    const int code = model.identity.energyCode;
    // Without a building type and an energy code there is no code lighting power to scale: the
    // lighting power stays as it is.
    const bool scaled = text != editor.boxText(ZoneField::LampType) && type >= BuildingType::First &&
                        type <= BuildingType::Last && code >= EnergyCode::Ashrae901_2010 &&
                        code <= EnergyCode::Ashrae189_2017;
    if (scaled) {
        const auto& lamps = model.catalog.lampTypes;
        const BuildingTypeRecord& building = model.catalog.buildingTypes[at(type)];
        const auto efficacy = [&](int n) { return n >= 1 && n <= lampTypeCount ? lamps[at(n)].efficacy : 0.0f; };
        const int chosen = lamps[at(lamp)].typeCode;
        for (int n : {building.lampType, chosen})
            if (!(efficacy(n) > 0)) {
                refuse("Lighting Type", "The lamp type was not chosen: ",
                       buildingTypeDefaultsPath(model) + " gives lamp type " + std::to_string(n) +
                           " no efficacy above 0.");
                return false;
            }
        double power = static_cast<double>(building.lightingPower[at(code)]) * efficacy(building.lampType) /
                       efficacy(chosen);
        if (editor.unitSystem() == UnitSystem::SI)
            power *= squareFeetPerSquareMetre;
        boxes.emplace_back(ZoneField::LightingPower, signedText(RoundTo(power, 2)));
    }
    if (refusedForZone(editor, boxes, "Lighting Type", "The lamp type was not chosen."))
        return false;
    editor.applyChoice(ZoneField::LampType, boxes);
    return true;
}

}  // namespace haldrix::zones
