/*
 * Judges wall and window type properties and use-profile day rows by the rules the type picker's
 * and profile editor's OK use, and runs the same judgement over a whole project before a run. A
 * property's index picks its engine range and name through propertyRange; typeValueFault then
 * tests form, column width and range in that order. A day row is tested for width before each of
 * its hours, whose range profileHourRange picks by kind. projectTypesAndProfilesFault goes through
 * wall types, window types, then every kind, slot and day, and returns the first fault with where
 * to mend it.
 */
#include "model/files/type_profile_checks.h"

#include "input_rules/number_rules.h"

#include "model/files/project_file_layout.h"
#include "model/files/project_value_rules.h"
#include "model/files/zone_text_rules.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"

#include <algorithm>
#include <vector>

namespace haldrix {

namespace {

std::size_t at(int index)
{
    return static_cast<std::size_t>(index);
}

// Index 0 is blank so day numbers 1 to 3 index directly; callers clamp the day to 0..dayTypeCount,
// so a day out of range names "" rather than reading past the array.
constexpr const char* dayNames[dayTypeCount + 1] = {"", "M-F", "Sat", "Sun"};
// The columns of a day row the simulation reads: it reads a line to column 132, the row from
// column 11, after its label.
constexpr std::size_t profileRowColumns = 132 - keyWidth;
// The profile kinds as the run names them, in ProfileKind order.
constexpr const char* profileKindNames[profileKindCount + 1] = {
    "", "occupancy", "hot water", "lighting", "receptacle", "fan", "cooling thermostat", "heating thermostat"};

struct PropertyRange {
    EngineValue value;
    const char* name;
};

// Properties 0 to 3 differ between walls and windows; every other index, 4 or any out-of-range
// one, falls to the cost range.
PropertyRange propertyRange(bool walls, int property)
{
    switch (property) {
    case 0: return {walls ? EngineValue::WallUFactor : EngineValue::WindowUFactor, "U-factor"};
    case 1: return walls ? PropertyRange{EngineValue::Absorptance, "solar absorptance"}
                         : PropertyRange{EngineValue::SolarHeatGain, "SHGC"};
    case 2: return walls ? PropertyRange{EngineValue::TimeLag, "time lag"}
                         : PropertyRange{EngineValue::Emissivity, "emissivity"};
    case 3: return walls ? PropertyRange{EngineValue::DecrementFactor, "decrement factor"}
                         : PropertyRange{EngineValue::VisibleTransmittance, "visible transmittance"};
    default: return {EngineValue::TypeCost, "cost"};
    }
}

template <typename Type, typename Properties>
std::optional<std::string> typesFault(const std::array<Type, maxTypeSlots + 1>& types, bool walls,
                                      Properties properties, int unitSystem)
{
    // Slot 0 is unused; only slots 1 to writtenTypeSlots are judged, and of them only those marked
    // in use.
    for (int slot = 1; slot <= writtenTypeSlots; ++slot) {
        const Type& type = types[at(slot)];
        if (type.inUse != 1)
            continue;  // the engine input holds the types in use alone
        // The pointers point into `type`, which outlives the loop below, in the order
        // propertyRange numbers the properties.
        const std::array<const std::string*, typePropertyCount> texts = properties(type);
        for (int p = 0; p < typePropertyCount; ++p)
            if (const auto fault = typeValueFault(walls, slot, p, *texts[at(p)], unitSystem))
                return fault->statement + "  Please correct it in the " + (walls ? "wall" : "window") +
                       " types of Zone Description before the run.";
    }
    return std::nullopt;
}

}  // namespace

std::optional<TypeValueFault> typeValueFault(bool walls, int slot, int property, const std::string& text,
                                             int unitSystem)
{
    const PropertyRange range = propertyRange(walls, property);
    const auto named = [&](const std::string& quoted) {
        return "The " + std::string(range.name) + " \"" + quoted + "\" of " + (walls ? "wall" : "window") + " type " +
               std::to_string(slot);
    };
    // A number as the simulation reads its line's field, as a zone's numbers are judged: "4.8E-02",
    // "0.048D0" and "0.048," are numbers, a blank one is 0.
    if (!isKeyedNumber(text)) {
        // A value that is no keyed number is either too large to read or not a number at all; both
        // set notNumber.
        const bool beyond = input_rules::fixedReal(input_rules::beforeComma(text)).reading ==
                            input_rules::FieldReading::OutOfRange;
        return TypeValueFault{true, named(trimmed(text)) + (beyond ? " is beyond the range of numbers the simulation reads."
                                                                   : " is not a number.")};
    }
    // Written as held (in I-P units), a value ends within the columns the simulation reads of its line.
    if (!runWritesWithinColumns(text, unitSystem))
        return TypeValueFault{false, named(keyedValueText(text)) + " " + keyedValueTooLong + "."};
    // Width is judged before range, so a value too long for its columns is reported as too long
    // even when its number lies in range.
    if (engineTakes(range.value, numberOf(text), unitSystem))
        return std::nullopt;
    return TypeValueFault{false, named(trimmed(text)) + " is outside " + engineRangeText(range.value, unitSystem) + "."};
}

EngineValue profileHourRange(int kind)
{
    // Kinds from CoolingThermostat on (the two thermostats in profileKindNames) take a set point;
    // lighting, for example, takes a percentage.
    if (kind == ProfileKind::Fans)
        return EngineValue::FanValue;
    return kind >= ProfileKind::CoolingThermostat ? EngineValue::SetPoint : EngineValue::ProfilePercent;
}

bool profileRowIsValid(std::string_view row)
{
    const std::vector<std::string_view> values = input_rules::freeValues(row);
    return values.size() == static_cast<std::size_t>(hoursPerDay) &&
           std::all_of(values.begin(), values.end(), [](std::string_view value) { return isPlainNumber(value); });
}

std::string profileHourFault(int kind, int slot, int day, int hour, std::string_view value, int unitSystem,
                             BoxSign sign)
{
    const EngineValue range = profileHourRange(kind);
    // An empty string means the hour is taken.
    if (engineTakes(range, numberOf(value), unitSystem))
        return {};
    return "Hour " + std::to_string(hour) + " of the " + dayNames[std::clamp(day, 0, dayTypeCount)] + " row of slot " +
           std::to_string(slot) + " holds " + std::string(value) + ", outside the " +
           engineRangeText(range, unitSystem, sign) + " the simulation takes.";
}

std::string profileRowWidthFault(int kind, int slot, int day, std::string_view row, int unitSystem)
{
    // An SI thermostat row reaches the engine converted at four columns an hour, so its held
    // length is not judged.
    if (unitSystem == UnitSystem::SI && profileHourRange(kind) == EngineValue::SetPoint)
        return {};
    const std::size_t length = keyedValueText(row).size();
    // With the ten-character label, 132 - 10 leaves 122 columns: a 144-character row fails, a
    // 122-character one passes.
    if (length <= profileRowColumns)
        return {};
    return "The " + std::string(dayNames[std::clamp(day, 0, dayTypeCount)]) + " row of slot " + std::to_string(slot) +
           " is " + std::to_string(length) + " characters long, past the " + std::to_string(profileRowColumns) +
           " the simulation reads of a row.";
}

std::optional<std::string> projectTypesAndProfilesFault(const ProjectModel& model)
{
    const int units = model.identity.unitSystem;
    const EnvelopeTypes& envelope = model.envelope;
    // Wall types are judged before window types, so a wall fault is reported even when a window
    // type is also wrong.
    if (auto fault = typesFault(envelope.wallTypes, true, [](const WallType& t) {
            return std::array<const std::string*, typePropertyCount>{&t.uFactor, &t.solarAbsorptance, &t.timeLag,
                                                                     &t.decrementFactor, &t.cost};
        }, units))
        return fault;
    if (auto fault = typesFault(envelope.windowTypes, false, [](const WindowType& t) {
            return std::array<const std::string*, typePropertyCount>{&t.uFactor, &t.shgc, &t.emissivity,
                                                                     &t.visibleTransmittance, &t.cost};
        }, units))
        return fault;
    // Every profile slot the project holds is in the engine input, whether a zone names it or not.
    for (int kind = 1; kind <= profileKindCount; ++kind)
        for (int slot = 1; slot <= profileSlotCount; ++slot) {
            const UseProfile& profile = model.profiles.projectProfiles[at(kind)][at(slot)];
            // A slot with no slot number is not held by the project and is not in the engine
            // input.
            if (profile.slotNumber.empty())
                continue;
            for (int day = 1; day <= dayTypeCount; ++day) {
                const auto inTheProfiles = [kind](std::string fault) {
                    return "In the " + std::string(profileKindNames[kind]) + " profiles, " +
                           continuingStatement(std::move(fault)) + "  Please correct it in the " +
                           profileKindNames[kind] + " profiles of Zone Description before the run.";
                };
                // For each day the row's width is judged before its hours, so a too-long row is
                // reported rather than an hour within it.
                if (std::string fault = profileRowWidthFault(kind, slot, day, profile.dayRows[at(day)], units);
                    !fault.empty())
                    return inTheProfiles(std::move(fault));
                // The number of hours is not counted here; each value found is judged, numbered
                // from 1, with the whole signed range told since a file's value may be negative.
                const std::vector<std::string_view> hours = input_rules::freeValues(profile.dayRows[at(day)]);
                for (std::size_t h = 0; h < hours.size(); ++h)
                    if (std::string fault = profileHourFault(kind, slot, day, static_cast<int>(h + 1), hours[h], units,
                                                                 BoxSign::Signed);
                        !fault.empty())
                        return inTheProfiles(std::move(fault));
            }
        }
    // Reached only when every in-use type and every held profile day passes.
    return std::nullopt;
}

}  // namespace haldrix
