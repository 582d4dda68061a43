#include "model/files/zone_checks.h"

#include "input_rules/coded_values.h"
#include "input_rules/number_rules.h"
#include "model/data/heating_fuel_table.h"
#include "model/data/hvac_table.h"
#include "model/files/engine_input_limits.h"
#include "model/files/project_value_rules.h"
#include "model/files/zone_surface_file.h"
#include "model/text/text_layer.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace haldrix {

namespace {

std::size_t at(int index)
{
    return static_cast<std::size_t>(index);
}

const char* const correctInput = "Please correct your input.";

// The number boxes of a zone, each judged by the range the simulation takes, with the names a
// message gives them.
struct RangedBox {
    int field;
    EngineValue value;
    const char* name;
};
constexpr RangedBox rangedBoxes[] = {
    {ZoneField::FloorArea, EngineValue::ZoneFloorArea, "floor area"},
    {ZoneField::InternalMass, EngineValue::InternalMass, "internal floor mass"},
    {ZoneField::People, EngineValue::People, "number of people"},
    {ZoneField::HotWaterPerPerson, EngineValue::HotWater, "hot water"},
    {ZoneField::LightingCost, EngineValue::LightingCost, "lighting cost"},
    {ZoneField::LightingPower, EngineValue::LightingPower, "lighting power"},
    {ZoneField::ReceptaclePower, EngineValue::Receptacles, "plug load"},
    {ZoneField::NaturalVentilationRate, EngineValue::NaturalVentilation, "natural ventilation rate"},
    {ZoneField::Infiltration, EngineValue::Infiltration, "infiltration rate"},
    {ZoneField::DaylitDepth, EngineValue::DaylitDepth, "daylighting depth"},
    {ZoneField::TargetIlluminance, EngineValue::TargetIlluminance, "target illuminance"},
    {ZoneField::StaticPressure, EngineValue::StaticPressure, "static pressure"},
    {ZoneField::CoolingEfficiency, EngineValue::CoolingEfficiency, nullptr},  // the box's SEER or COP
    {ZoneField::HeatingEfficiency, EngineValue::HeatingEfficiency, "heating COP"},
    {ZoneField::FirstCost, EngineValue::FirstCost, "first cost"},
    {ZoneField::MaintenanceCost, EngineValue::MaintenanceCost, "maintenance cost"},
};

std::string boxName(const RangedBox& box, int unitSystem)
{
    if (box.name)
        return box.name;
    return unitSystem == UnitSystem::SI ? "cooling COP" : "cooling SEER";
}

std::string zoneNumber(const ZoneRecord& zone)
{
    const std::string number = trimmed(zone.fields[ZoneField::Number]);
    return number.empty() ? trimmed(zone.number) : number;
}

const std::string& text(const ZoneRecord& zone, int field)
{
    return zone.fields[at(field)];
}

// Which values of a zone a road's check judges: every value, or (a road that found the zone as
// `before`) those the road changed, so that a value it leaves as it found it is never the reason
// it is refused.
struct Judged {
    const ZoneRecord* before = nullptr;

    bool field(const ZoneRecord& zone, int f) const { return !before || text(*before, f) != text(zone, f); }
    bool anyField(const ZoneRecord& zone, std::initializer_list<int> fields) const
    {
        for (int f : fields)
            if (field(zone, f))
                return true;
        return false;
    }
    // An answer changed where it reads otherwise ("YES" shown as "Yes" reads the same).
    bool answer(const ZoneRecord& zone, std::string ZoneRecord::*which) const
    {
        if (!before)
            return true;
        const std::string& then = (*before).*which;
        const std::string& now = zone.*which;
        if (isYes(then) != isYes(now) || isNo(then) != isNo(now))
            return true;
        return !isYes(now) && !isNo(now) && trimmed(then) != trimmed(now);
    }
};

// A fault whose statement names the zone, the value and the range itself.
ZoneFault namedFault(const ZoneRecord& zone, int field, const std::string& statement, const std::string& advice)
{
    ZoneFault fault;
    fault.zone = zoneNumber(zone);
    fault.statement = statement;
    fault.roadStatement = statement;
    fault.advice = advice;
    fault.title = "Error";
    fault.field = field;
    return fault;
}

// A number box holds a number as the simulation reads its line's field (input_rules/number_rules.h):
// blanks around it, a sign, digits with one point and an exponent with its letter ("1E3"), and a
// comma only where nothing follows it ("1920,"); empty is 0.
std::optional<ZoneFault> notNumberFault(const ZoneRecord& zone, const RangedBox& box, int unitSystem)
{
    const std::string& held = text(zone, box.field);
    if (isKeyedNumber(held))
        return std::nullopt;
    const bool beyond = input_rules::fixedReal(input_rules::beforeComma(held)).reading ==
                        input_rules::FieldReading::OutOfRange;
    return namedFault(zone, box.field,
                      "The " + boxName(box, unitSystem) + " \"" + trimmed(held) + "\" of zone " + zoneNumber(zone) +
                          (beyond ? " is beyond the range of numbers the simulation reads." : " is not a number."),
                      "You should use numerical value.");
}

// Written as held (in I-P units), a number ends within the columns the simulation reads of its line.
std::optional<ZoneFault> widthFault(const ZoneRecord& zone, const RangedBox& box, int unitSystem)
{
    const std::string& held = text(zone, box.field);
    if (runWritesWithinColumns(held, unitSystem))
        return std::nullopt;
    return namedFault(zone, box.field,
                      "The " + boxName(box, unitSystem) + " \"" + keyedValueText(held) + "\" of zone " +
                          zoneNumber(zone) + " " + keyedValueTooLong + ".",
                      correctInput);
}

std::optional<ZoneFault> rangeFault(const ZoneRecord& zone, const RangedBox& box, int unitSystem)
{
    const std::string& held = text(zone, box.field);
    if (engineTakes(box.value, numberOf(held), unitSystem))
        return std::nullopt;
    // A zone left out of the run is judged on its floor area alone: the simulation never sees the rest.
    if (box.field != ZoneField::FloorArea && zoneInRunOf(zone) == ZoneInRun::LeftOut)
        return std::nullopt;
    return namedFault(zone, box.field,
                      "The " + boxName(box, unitSystem) + " \"" + trimmed(held) + "\" of zone " + zoneNumber(zone) +
                          " is outside " + engineRangeText(box.value, unitSystem) + ".",
                      correctInput);
}

// The outdoor air by its basis, as the simulation reads it (input_rules/coded_values.h): the letters
// that begin it, a rate per person (CP, or none), per floor area (CS) or a percentage of the supply
// air (PA), each within its range.
std::optional<ZoneFault> outdoorAirFault(const ZoneRecord& zone, int unitSystem)
{
    const std::string& value = text(zone, ZoneField::OutdoorAir);
    const input_rules::OutdoorAirValue air = input_rules::readOutdoorAirValue(value);
    const std::string named = "The outdoor air rate \"" + trimmed(value) + "\" of zone " + zoneNumber(zone);
    // What the simulation cannot read stops it, whether it keeps the zone or not.
    if (!air.readable())
        return namedFault(zone, ZoneField::OutdoorAir, named + " is not a number.", "You should use numerical value.");
    if (zoneInRunOf(zone) == ZoneInRun::LeftOut)
        return std::nullopt;
    EngineValue range = EngineValue::OutdoorAirPerPerson;
    switch (air.basis) {
    case input_rules::OutdoorAirBasis::PerPerson:
        break;
    case input_rules::OutdoorAirBasis::PerArea:
        range = EngineValue::OutdoorAirPerArea;
        break;
    case input_rules::OutdoorAirBasis::PercentOfSupply:
        range = EngineValue::OutdoorAirPercent;
        break;
    case input_rules::OutdoorAirBasis::None:
        return namedFault(zone, ZoneField::OutdoorAir,
                          named + " is given on none of the bases CP (a person), CS (a unit of floor area) and PA (a "
                                  "percentage of the supply air).",
                          correctInput);
    }
    if (engineTakes(range, air.rate, unitSystem))
        return std::nullopt;
    return namedFault(zone, ZoneField::OutdoorAir, named + " is outside " + engineRangeText(range, unitSystem) + ".",
                      correctInput);
}

// The coded boxes of a zone, each a whole number the simulation looks up: the HVAC system in the
// project's HVAC table, the heating type in the fuel table, the lamp type (0 for none) and the
// profile slots (0 for none, but a thermostat where the run needs one). Whether the project holds a
// slot is judged with the zone's use (profileSlotsFault).
struct CodedBox {
    int field;
    int lowest, highest;  // a blank box is taken as 0, as the simulation reads it
    const char* name;
    const char* among;   // what the values are, before "1 to" the highest: "0 (none) and the slots"
    std::string after;   // what the values are, after the highest: " of the project's HVAC table"
};

struct ProfileBox {
    int field;
    int kind;
    const char* name;
};
constexpr ProfileBox profileBoxes[] = {
    {ZoneField::OccupancyProfile, ProfileKind::Occupancy, "occupancy profile"},
    {ZoneField::HotWaterProfile, ProfileKind::HotWater, "hot water profile"},
    {ZoneField::LightingProfile, ProfileKind::Lights, "lighting profile"},
    {ZoneField::ReceptacleProfile, ProfileKind::Receptacles, "receptacle profile"},
    {ZoneField::FanProfile, ProfileKind::Fans, "fan profile"},
    {ZoneField::CoolingStatProfile, ProfileKind::CoolingThermostat, "cooling thermostat profile"},
    {ZoneField::HeatingStatProfile, ProfileKind::HeatingThermostat, "heating thermostat profile"},
};

bool isThermostat(int kind)
{
    return kind == ProfileKind::CoolingThermostat || kind == ProfileKind::HeatingThermostat;
}

std::vector<CodedBox> codedBoxes(const ZoneLookups& lookups)
{
    const bool ownTable = lookups.hvacSystems > 0;
    // A box the zone editor would give its default when it opens the zone is left to it, but a run
    // reads it as 0.
    const int given = lookups.run ? 1 : 0;
    std::vector<CodedBox> boxes = {
        {ZoneField::HvacType, given, ownTable ? lookups.hvacSystems : hvacMaxSystems, "HVAC system type",
         "the systems", ownTable ? " of the project's HVAC table" : ""},
        {ZoneField::HeatingType, given, heatingChoiceTypes, "heating type", "the types", ""},
        {ZoneField::LampType, 0, lampTypeCount, "lamp type", "0 (no lamps) and the types", ""},
    };
    const bool thermostatsNeeded = lookups.run && *lookups.run != RunType::PassiveComfort;
    for (const ProfileBox& profile : profileBoxes) {
        if (isThermostat(profile.kind) && thermostatsNeeded)
            boxes.push_back({profile.field, 1, profileSlotCount, profile.name, "the slots",
                             ", which every run but a passive one needs"});
        else
            boxes.push_back({profile.field, 0, profileSlotCount, profile.name, "0 (none) and the slots", ""});
    }
    return boxes;
}

std::optional<ZoneFault> codedBoxFault(const ZoneRecord& zone, const CodedBox& box, int unitSystem)
{
    const std::string& held = text(zone, box.field);
    const std::string values = std::string(box.among) + " 1 to " + std::to_string(box.highest) + box.after + ".";
    if (isBlank(held)) {
        if (box.lowest == 0)
            return std::nullopt;
        return namedFault(zone, box.field,
                          "The " + std::string(box.name) + " of zone " + zoneNumber(zone) +
                              " is not given: it must be one of " + values,
                          correctInput);
    }
    // A whole number as the simulation reads the field, as the run writes it.
    const input_rules::KeyedWhole number = input_rules::keyedWhole(runWrittenNumber(held, unitSystem));
    if (number.reading == input_rules::KeyedReading::Number && number.value >= box.lowest &&
        number.value <= box.highest)
        return std::nullopt;
    return namedFault(zone, box.field,
                      "The " + std::string(box.name) + " \"" + trimmed(held) + "\" of zone " + zoneNumber(zone) +
                          " is none of " + values,
                      correctInput);
}

// A Yes or No answer of a zone, as the simulation reads it: one word of Y, Yes, N or No in any
// case, or blank.
std::optional<ZoneFault> answerFault(const ZoneRecord& zone, const std::string& answer, const char* name)
{
    const std::string word = trimmed(answer);
    if (!input_rules::answerOutsideSet(answer))
        return std::nullopt;
    return namedFault(zone, 0,
                      "The " + std::string(name) + " answer \"" + word + "\" of zone " + zoneNumber(zone) +
                          " is none of Yes and No.",
                      correctInput);
}

// The coded boxes and the answers of a zone the run keeps (the simulation reads no other's).
std::optional<ZoneFault> codesFault(const ZoneRecord& zone, const ZoneLookups& lookups, const Judged& judged,
                                    int unitSystem)
{
    if (zoneInRunOf(zone) == ZoneInRun::LeftOut)
        return std::nullopt;
    for (const CodedBox& box : codedBoxes(lookups))
        if (judged.field(zone, box.field))
            if (auto fault = codedBoxFault(zone, box, unitSystem))
                return fault;
    for (const auto& [answer, name] : {std::pair<std::string ZoneRecord::*, const char*>{&ZoneRecord::naturalVentilation,
                                                                                         "natural ventilation"},
                                       {&ZoneRecord::daylighting, "daylighting"},
                                       {&ZoneRecord::economizer, "economizer"}})
        if (judged.answer(zone, answer))
            if (auto fault = answerFault(zone, zone.*answer, name))
                return fault;
    return std::nullopt;
}

// The values a road's check judges of `zone`, as the road found it (found.zone). A zone the road
// brings into the run (left out by a floor area of 0 before) is judged whole.
Judged judgedOf(const ZoneRecord& zone, const ZoneAsFound& found)
{
    if (!found.zone || (zoneInRunOf(*found.zone) == ZoneInRun::LeftOut && zoneInRunOf(zone) == ZoneInRun::Kept))
        return {};
    return {found.zone};
}


constexpr const char* dayRowNames[dayTypeCount + 1] = {"", "M-F", "Sat", "Sun"};

std::optional<int> slotOf(const ZoneRecord& zone, int field)
{
    const auto slot = integerOf(numberOf(text(zone, field)));
    if (!slot || *slot < 1 || *slot > profileSlotCount)
        return std::nullopt;
    return slot;
}

}  // namespace

ZoneInRun zoneInRunOf(const ZoneRecord& zone)
{
    return numberOf(text(zone, ZoneField::FloorArea)) == 0 ? ZoneInRun::LeftOut : ZoneInRun::Kept;
}

ZoneLookups zoneLookupsOf(const ProjectModel& model)
{
    ZoneLookups lookups;
    try {
        lookups.hvacSystems = static_cast<int>(readHvacTable(hvacTablePath(model)).systems.size());
    } catch (const FileError&) {
        lookups.hvacSystems = 0;
    }
    return lookups;
}

ZoneLookups runLookupsOf(const ProjectModel& model)
{
    ZoneLookups lookups = zoneLookupsOf(model);
    lookups.run = model.session.runType;
    return lookups;
}

std::optional<ZoneFault> zoneBoxesFault(const ZoneRecord& zone, int unitSystem, const ZoneLookups& lookups,
                                        const ZoneAsFound& found)
{
    const Judged judged = judgedOf(zone, found);
    // A number box holds one number: a pasted or mistyped "1.2.3" goes no further.
    for (const RangedBox& box : rangedBoxes)
        if (judged.field(zone, box.field))
            if (auto fault = notNumberFault(zone, box, unitSystem))
                return fault;
    for (const RangedBox& box : rangedBoxes)
        if (judged.field(zone, box.field))
            if (auto fault = widthFault(zone, box, unitSystem))
                return fault;
    // Each number within the range the simulation takes, as a run writes it.
    for (const RangedBox& box : rangedBoxes)
        if (judged.field(zone, box.field))
            if (auto fault = rangeFault(zone, box, unitSystem))
                return fault;
    if (auto fault = codesFault(zone, lookups, judged, unitSystem))
        return fault;
    return judged.field(zone, ZoneField::OutdoorAir) ? outdoorAirFault(zone, unitSystem) : std::nullopt;
}

std::optional<ZoneFault> zoneBoxFault(const ZoneRecord& zone, int field, int unitSystem)
{
    if (field == ZoneField::OutdoorAir)
        return outdoorAirFault(zone, unitSystem);
    for (const RangedBox& box : rangedBoxes) {
        if (box.field != field)
            continue;
        if (auto fault = notNumberFault(zone, box, unitSystem))
            return fault;
        if (auto fault = widthFault(zone, box, unitSystem))
            return fault;
        return rangeFault(zone, box, unitSystem);
    }
    return std::nullopt;
}

std::optional<ZoneFault> negativeBoxFault(const ZoneRecord& zone, int field, int unitSystem)
{
    const auto box = std::find_if(std::begin(rangedBoxes), std::end(rangedBoxes),
                                  [field](const RangedBox& b) { return b.field == field; });
    if (box == std::end(rangedBoxes))
        return std::nullopt;
    return namedFault(zone, field,
                      "The " + boxName(*box, unitSystem) + " of zone " + zoneNumber(zone) +
                          " cannot be negative: it must lie within " +
                          engineRangeText(box->value, unitSystem, BoxSign::Unsigned) + ".",
                      correctInput);
}

std::optional<ZoneFault> zoneSurfacesFault(const ZoneRecord& zone, const SurfaceGrid& rows,
                                           const EnvelopeTypes& envelope, int unitSystem, const ZoneAsFound& found)
{
    const SurfaceGrid* foundRows = judgedOf(zone, found).before ? found.rows : nullptr;
    const auto row = findRowFault(rows, envelope, unitSystem, zoneInRunOf(zone), foundRows);
    if (!row)
        return std::nullopt;
    const RowFaultMessage message = messageOf(*row);
    ZoneFault fault;
    fault.zone = zoneNumber(zone);
    fault.statement = message.statement;
    fault.advice = message.advice;
    fault.title = message.title;
    fault.beep = message.beep;
    fault.between = message.between;
    fault.roadStatement = "In zone " + fault.zone + ", " + roadStatementOf(*row, rows);
    fault.row = row;
    return fault;
}

namespace {

const RangedBox& rangedBoxOf(int field)
{
    return *std::find_if(std::begin(rangedBoxes), std::end(rangedBoxes),
                         [field](const RangedBox& box) { return box.field == field; });
}

// A daylighting value as the simulation reads it is 0: empty, 0, or an SI value its written
// inch-pound value rounds to 0 (0.01 m of depth is 0 ft, 5 lux 0 footcandles).
bool readAsZero(const ZoneRecord& zone, const RangedBox& box, int unitSystem)
{
    const double held = numberOf(text(zone, box.field));
    if (held == 0)
        return true;
    try {
        return engineValueOf(box.value, held, unitSystem) == 0;
    } catch (const FileError&) {
        return false;  // beyond every number the run writes: its range is told
    }
}

// A value other than 0 that the simulation reads as 0 names the unit it reads it in.
bool roundedToZero(const ZoneRecord& zone, const RangedBox& box, int unitSystem)
{
    return numberOf(text(zone, box.field)) != 0 && readAsZero(zone, box, unitSystem);
}

std::string simulationZeroText(const RangedBox& box)
{
    return "0 " + engineRange(box.value, UnitSystem::IP).unit + " as the simulation reads it";
}

// "\"0.01\"", with what the simulation reads of a value it rounds to 0: "\"0.01\" (0 ft as the
// simulation reads it)".
std::string daylightValueText(const ZoneRecord& zone, const RangedBox& box, int unitSystem)
{
    const std::string quoted = "\"" + trimmed(text(zone, box.field)) + "\"";
    return roundedToZero(zone, box, unitSystem) ? quoted + " (" + simulationZeroText(box) + ")" : quoted;
}

}  // namespace

std::optional<ZoneFault> zoneUseFault(const ZoneRecord& zone, const ProjectProfileSlots& profiles, int unitSystem,
                                      const ZoneAsFound& found)
{
    const Judged judged = judgedOf(zone, found);
    const RangedBox& depth = rangedBoxOf(ZoneField::DaylitDepth);
    const RangedBox& target = rangedBoxOf(ZoneField::TargetIlluminance);
    const bool noDepth = readAsZero(zone, depth, unitSystem);
    const bool daylightJudged =
        judged.anyField(zone, {ZoneField::DaylitDepth, ZoneField::TargetIlluminance}) ||
        judged.answer(zone, &ZoneRecord::daylighting);
    if (daylightJudged && isYes(zone.daylighting) && (noDepth || readAsZero(zone, target, unitSystem))) {
        const RangedBox& zero = noDepth ? depth : target;
        // The target as its box names it: footcandles, or lux in SI.
        const std::string targetName = unitSystem == UnitSystem::SI ? "target lux" : "target footcandles";
        std::string statement = "Daylighting depth or " + targetName + " cannot be 0 if daylight is used.";
        if (roundedToZero(zone, zero, unitSystem))
            statement += "  The " + std::string(zero.name) + " \"" + trimmed(text(zone, zero.field)) + "\" " +
                         engineRange(zero.value, unitSystem).unit + " is " + simulationZeroText(zero) + ".";
        ZoneFault fault = namedFault(zone, zero.field, statement, correctInput);
        fault.roadStatement = "In zone " + fault.zone + ", daylighting depth or " + targetName +
                              " cannot be 0 if daylight is used: its daylighting depth is " +
                              daylightValueText(zone, depth, unitSystem) + " and its target illuminance " +
                              daylightValueText(zone, target, unitSystem) + ".";
        return fault;
    }
    if (auto fault = profileSlotsFault(zone, profiles, found))
        return fault;
    return thermostatPairingFault(zone, profiles, unitSystem, found);
}

std::optional<ZoneFault> profileSlotsFault(const ZoneRecord& zone, const ProjectProfileSlots& profiles,
                                           const ZoneAsFound& found)
{
    if (zoneInRunOf(zone) == ZoneInRun::LeftOut)
        return std::nullopt;
    const Judged judged = judgedOf(zone, found);
    for (const ProfileBox& box : profileBoxes) {
        if (!judged.field(zone, box.field))
            continue;
        const auto slot = slotOf(zone, box.field);
        if (!slot || !profiles[at(box.kind)][at(*slot)].slotNumber.empty())
            continue;
        std::vector<std::string> held;
        for (int s = 1; s <= profileSlotCount; ++s)
            if (!profiles[at(box.kind)][at(s)].slotNumber.empty())
                held.push_back(std::to_string(s));
        std::string list = held.empty() ? "it holds none" : held.size() == 1 ? "slot " + held[0] : "slots ";
        for (std::size_t i = 0; held.size() > 1 && i < held.size(); ++i)
            list += (i == 0 ? "" : i + 1 == held.size() ? " and " : ", ") + held[i];
        return namedFault(zone, box.field,
                          "The " + std::string(box.name) + " \"" + trimmed(text(zone, box.field)) + "\" of zone " +
                              zoneNumber(zone) + " is none of the " + box.name + "s the project holds (" + list + ").",
                          "Please select one from the pull-down menu.");
    }
    return std::nullopt;
}

std::optional<ZoneFault> thermostatPairingFault(const ZoneRecord& zone, const ProjectProfileSlots& profiles,
                                                int unitSystem, const ZoneAsFound& found)
{
    if (zoneInRunOf(zone) == ZoneInRun::LeftOut ||
        !judgedOf(zone, found).anyField(zone, {ZoneField::CoolingStatProfile, ZoneField::HeatingStatProfile}))
        return std::nullopt;
    const auto cooling = slotOf(zone, ZoneField::CoolingStatProfile);
    const auto heating = slotOf(zone, ZoneField::HeatingStatProfile);
    if (!cooling || !heating)
        return std::nullopt;
    const UseProfile& up = profiles[ProfileKind::CoolingThermostat][at(*cooling)];
    const UseProfile& down = profiles[ProfileKind::HeatingThermostat][at(*heating)];
    if (up.slotNumber.empty() || down.slotNumber.empty())
        return std::nullopt;
    const auto setPoint = [unitSystem](std::string_view word) {
        return engineValueOf(EngineValue::SetPoint, numberOf(word), unitSystem);
    };
    const std::string unit = unitSystem == UnitSystem::SI ? " C" : " F";
    for (int day = 1; day <= dayTypeCount; ++day) {
        const std::vector<std::string_view> cooled = input_rules::freeValues(up.dayRows[at(day)]);
        const std::vector<std::string_view> heated = input_rules::freeValues(down.dayRows[at(day)]);
        for (std::size_t h = 0; h < cooled.size() && h < heated.size(); ++h) {
            if (setPoint(heated[h]) <= setPoint(cooled[h]))
                continue;
            return namedFault(zone, ZoneField::HeatingStatProfile,
                              "The heating set point " + std::string(heated[h]) + unit + " of slot " +
                                  std::to_string(*heating) + " lies above the cooling set point " +
                                  std::string(cooled[h]) + unit + " of slot " + std::to_string(*cooling) +
                                  " in hour " + std::to_string(h + 1) + " of the " + dayRowNames[day] +
                                  " row of zone " + zoneNumber(zone) +
                                  ": a zone is heated to no more than it is cooled to.",
                              "Please choose other thermostat profiles or correct them.");
        }
    }
    return std::nullopt;
}

SurfaceGrid surfaceGridOf(const ProjectModel& model, int zone)
{
    const int z = std::clamp(zone, 0, maxZones);
    return surfaceGridOf(model.zoning.surfaces[at(z)], model.zoning.zones[at(z)].surfaceCount);
}

SurfaceGrid surfaceGridOf(const ZoneSurfaces& surfaces, int count)
{
    SurfaceGrid rows;
    // Areas with all their decimals, so that the rows give back what the project holds; a number
    // held as written, or given by the file in another form, shows so.
    for (int j = 1; j <= std::clamp(count, 0, maxSurfaces); ++j) {
        const SurfaceRecord& s = surfaces[at(j)];
        const auto number = [&s](int k, double value) {
            const std::string* written = surfaceValueWrittenText(s, static_cast<std::size_t>(k));
            if (!written)
                written = surfaceValueReadText(s, static_cast<std::size_t>(k));
            return written ? *written : signedText(value);
        };
        rows[at(j)] = {wallIdCellText(s.wallId, number(WallIdColumn, s.wallId)),
                       number(AreaColumn, s.area),
                       number(OrientationColumn, s.orientation),
                       exposureCellText(s.exposure, number(ExposureColumn, s.exposure)),
                       s.shading,
                       number(WindowIdColumn, s.windowId),
                       number(GlassAreaColumn, s.glassArea),
                       number(SlopeColumn, s.slope),
                       s.swb,
                       number(BlindColumn, s.blind),
                       number(DiffuseColumn, s.diffuseTransmittance),
                       number(SillColumn, s.sillHeight),
                       number(WindowTopColumn, s.windowHeight),
                       number(ReflectanceColumn, s.groundReflectance)};
        // A number the project file gives empty shows empty, as the simulation reads it: 0.
        for (int k = 0; k < gridColumnCount; ++k)
            if (surfaceValueHeldEmpty(s, static_cast<std::size_t>(k)))
                rows[at(j)][at(k)].clear();
    }
    return rows;
}

std::optional<ZoneFault> zoneValuesFault(const ZoneRecord& zone, const ProjectModel& model)
{
    return zoneValuesFault(zone, model, zoneLookupsOf(model));
}

std::optional<int> filledProfileSlot(const ProjectModel& model, const ZoneRecord& zone, int field)
{
    const auto box = std::find_if(std::begin(profileBoxes), std::end(profileBoxes),
                                  [field](const ProfileBox& b) { return b.field == field; });
    const int type = model.identity.buildingType;
    if (box == std::end(profileBoxes) || type < BuildingType::First || type > BuildingType::Last)
        return std::nullopt;
    if (!isThermostat(box->kind) && zone.opened != 0)
        return std::nullopt;
    const int slot = model.catalog.buildingTypes[at(type)].defaultProfileSlot;
    if (slot < 1 || slot > profileSlotCount || model.profiles.projectProfiles[at(box->kind)][at(slot)].slotNumber.empty())
        return std::nullopt;
    return slot;
}

ZoneRecord withOpenedThermostatSlots(const ZoneRecord& zone, const ProjectModel& model)
{
    ZoneRecord opened = zone;
    for (int field : {ZoneField::CoolingStatProfile, ZoneField::HeatingStatProfile})
        if (numberOf(opened.fields[at(field)]) == 0)
            if (const auto slot = filledProfileSlot(model, zone, field))
                opened.fields[at(field)] = signedText(*slot);
    return opened;
}

namespace {

// The zone's use as its OK will judge it: on a road, with the thermostat slots its editor gives it.
std::optional<ZoneFault> useFaultAsJudged(const ZoneRecord& zone, const ProjectModel& model, const ZoneLookups& lookups,
                                          const ZoneAsFound& found)
{
    const int units = model.identity.unitSystem;
    if (lookups.run)
        return zoneUseFault(zone, model.profiles.projectProfiles, units, found);
    if (auto fault = zoneUseFault(zone, model.profiles.projectProfiles, units, found))
        return fault;
    // A slot the editor gives its default is judged where the road changed the other slot of the pair.
    const ZoneRecord opened = withOpenedThermostatSlots(zone, model);
    const ZoneRecord openedFound = found.zone ? withOpenedThermostatSlots(*found.zone, model) : ZoneRecord{};
    return thermostatPairingFault(opened, model.profiles.projectProfiles, units,
                                  found.zone ? ZoneAsFound{&openedFound, found.rows} : ZoneAsFound{});
}

}  // namespace

std::optional<ZoneFault> zoneValuesFault(const ZoneRecord& zone, const ProjectModel& model, const ZoneLookups& lookups,
                                         const ZoneAsFound& found)
{
    if (auto fault = zoneBoxesFault(zone, model.identity.unitSystem, lookups, found))
        return fault;
    return useFaultAsJudged(zone, model, lookups, found);
}

std::optional<ZoneFault> storedZoneFault(const ProjectModel& model, int zone, const ZoneLookups& lookups)
{
    const ZoneRecord& record = model.zoning.zones[at(std::clamp(zone, 0, maxZones))];
    const int units = model.identity.unitSystem;
    if (auto fault = zoneBoxesFault(record, units, lookups))
        return fault;
    if (auto fault = zoneSurfacesFault(record, surfaceGridOf(model, zone), model.envelope, units))
        return fault;
    return useFaultAsJudged(record, model, lookups, {});
}

std::optional<ZoneFault> storedZoneFault(const ProjectModel& model, int zone)
{
    return storedZoneFault(model, zone, zoneLookupsOf(model));
}

namespace {

// Whether the value a run writes of `held` is not 0 (one beyond every number a run writes is not 0
// either).
bool writtenNonZero(EngineValue what, float held, int unitSystem)
{
    try {
        return engineValueOf(what, held, unitSystem) != 0;
    } catch (const FileError&) {
        return held != 0;
    }
}

}  // namespace

std::optional<ZoneFault> unlistedTypeFault(const ProjectModel& model, int zone)
{
    const ZoneRecord& record = model.zoning.zones[at(std::clamp(zone, 0, maxZones))];
    if (zoneInRunOf(record) == ZoneInRun::LeftOut)
        return std::nullopt;
    const int units = model.identity.unitSystem;
    const auto written = [units](EngineValue what, float held) { return writtenNonZero(what, held, units); };
    const auto& surfaces = model.zoning.surfaces[at(std::clamp(zone, 0, maxZones))];
    for (int s = 1; s <= std::clamp(record.surfaceCount, 0, maxSurfaces); ++s) {
        const SurfaceRecord& surface = surfaces[at(s)];
        const auto unlisted = [&](const char* kind, int id) {
            return namedFault(record, 0,
                              "In zone " + zoneNumber(record) + ", surface row " + std::to_string(s) + " names " +
                                  kind + " type " + std::to_string(id) + ", which the project's " + kind +
                                  " types do not list.",
                              correctInput);
        };
        if (written(EngineValue::SurfaceArea, surface.area) && !listsWallType(model.envelope, surface.wallId))
            return unlisted("wall", surface.wallId);
        if (surface.windowId > 0 && written(EngineValue::GlassArea, surface.glassArea) &&
            !listsWindowType(model.envelope, surface.windowId))
            return unlisted("window", surface.windowId);
    }
    return std::nullopt;
}

std::optional<std::string> projectSizeFault(const ProjectModel& model)
{
    const int units = model.identity.unitSystem;
    int zones = 0;
    int surfaces = 0;
    for (int z = 1; z <= std::clamp(model.zoning.zoneCount, 0, maxZones); ++z) {
        const ZoneRecord& zone = model.zoning.zones[at(z)];
        if (zone.number.empty() || zoneInRunOf(zone) == ZoneInRun::LeftOut)
            continue;
        ++zones;
        const auto& rows = model.zoning.surfaces[at(z)];
        for (int s = 1; s <= std::clamp(zone.surfaceCount, 0, maxSurfaces); ++s)
            if (writtenNonZero(EngineValue::SurfaceArea, rows[at(s)].area, units) ||
                writtenNonZero(EngineValue::GlassArea, rows[at(s)].glassArea, units))
                ++surfaces;
    }
    if (zones > engineMaxZones)
        return "The project has " + std::to_string(zones) + " zones with a floor area other than 0; the simulation "
               "holds at most " + std::to_string(engineMaxZones) + ".  Please join or remove zones before the run.";
    if (surfaces > engineMaxSurfaces)
        return "The zones of the run have " + std::to_string(surfaces) + " surfaces with an area or glass other "
               "than 0; the simulation holds at most " + std::to_string(engineMaxSurfaces) +
               ".  Please join walls or remove zones before the run.";
    return std::nullopt;
}

std::optional<ZoneFault> projectZonesFault(const ProjectModel& model)
{
    const ZoneLookups lookups = runLookupsOf(model);
    const int zones = std::clamp(model.zoning.zoneCount, 0, maxZones);
    bool anyKept = false;
    for (int z = 1; z <= zones; ++z) {
        if (auto fault = storedZoneFault(model, z, lookups))
            return fault;
        if (auto fault = unlistedTypeFault(model, z))
            return fault;
        anyKept = anyKept || zoneInRunOf(model.zoning.zones[at(z)]) == ZoneInRun::Kept;
    }
    if (zones == 0 || anyKept)
        return std::nullopt;
    // Each zone's OK takes a floor area of 0, but the simulation refuses a project without a zone.
    return namedFault(model.zoning.zones[1], ZoneField::FloorArea,
                      "Every zone of the project has a floor area of 0, which leaves it out of the run: the "
                      "simulation has no zone to run.",
                      correctInput);
}

}  // namespace haldrix
