#include "model/files/engine_input_limits.h"

#include "input_rules/value_ranges.h"
#include "model/data/hvac_table.h"
#include "model/files/unit_converting_writers.h"
#include "model/project/project_codes.h"
#include "model/text/text_layer.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace haldrix {

namespace {

struct Limit {
    EngineValue what;
    const input_rules::ValueRange& range;  // the engine's, inch-pound, as its input holds the value
    const char* ipUnit;
    const char* siUnit;
    // The SI value's conversion into the engine input; none for a value written as typed.
    std::optional<SiQuantity> si = std::nullopt;
    // What a value of 0 stands for where the engine takes it outside the range.
    const char* zeroMeaning = nullptr;
    // The bounds in SI of a value the engine judges in the project's units.
    std::optional<float> siLow = std::nullopt, siHigh = std::nullopt;
    // Where else the engine reads an SI value, converted otherwise: a cooling COP is also a SEER of
    // the HVAC system table, which the table keeps to two decimals. A COP is judged by both, so
    // that the HVAC catalog and the zone editor give one COP one verdict.
    float (*siAlso)(double) = nullptr;
};

// The engine's comfort limits in degrees C, as it turns them in an SI run.
constexpr float comfortCelsius(float fahrenheit)
{
    return (fahrenheit - 32.0f) / 1.8f;
}

using Q = SiQuantity;
using V = EngineValue;
namespace R = input_rules::ranges;

// The engine's ranges of the values the forms take, with the units a message tells them in.
const Limit limits[] = {
    {V::EvaluationYear, R::kEvaluationYear, "", ""},
    {V::ProjectFloorArea, R::kBuildingArea, "sq.ft", "sq.m", Q::FloorArea},
    {V::ConstructionCost, R::kConstructionCost, "$/sq.ft", "$/sq.m", Q::ConstructionCost},
    {V::OccupiedDays, R::kOccupiedDays, "days a week", "days a week"},
    {V::Holidays, R::kHolidays, "days a year", "days a year"},
    {V::Life, R::kLife, "years", "years"},
    {V::DiscountRate, R::kDiscountRate, "a year", "a year"},
    {V::Escalation, R::kEscalation, "a year", "a year"},
    {V::ElectricityCost, R::kUnitCost, "$/kWh", "$/kWh"},
    {V::GasCost, R::kUnitCost, "$/Therm", "$/GJoule", Q::GasCost},
    {V::WaterCost, R::kUnitCost, "$/1000 G", "$/1000 L", Q::WaterCost},
    {V::DemandStep, R::kDemandStep, "kW", "kW"},
    {V::DemandCharge, R::kDemandCharge, "$/kW", "$/kW"},
    {V::SummerDesignDryBulb, R::kSummerDesign, "F", "C", Q::DesignTemperature},
    {V::DesignWetBulb, R::kDesignWetBulb, "F", "C", Q::DesignTemperature},
    {V::WinterDesignDryBulb, R::kWinterDesign, "F", "C", Q::DesignTemperature},
    {V::ComfortLimit, R::kComfortLimit, "F", "C", std::nullopt, nullptr, comfortCelsius(R::kComfortLimit.low),
     comfortCelsius(R::kComfortLimit.high)},
    {V::ZoneFloorArea, R::kZoneArea, "sq.ft", "sq.m", Q::ZoneFloorArea, "0 (the zone left out of the run)"},
    {V::InternalMass, R::kInternalMass, "lbs/sq.ft", "kg/sq.m", Q::InternalMass},
    {V::People, R::kPeople, "people", "people"},
    {V::HotWater, R::kHotWater, "gal/day a person", "L/day a person", Q::HotWater},
    {V::OutdoorAirPerPerson, R::kAirPerPerson, "cfm a person", "L/s a person", Q::OutdoorAirPerPerson},
    {V::OutdoorAirPerArea, R::kAirPerArea, "cfm/sq.ft", "L/s/sq.m", Q::OutdoorAirPerArea},
    {V::OutdoorAirPercent, R::kAirPercent, "% of the supply air", "% of the supply air"},
    {V::LightingCost, R::kLightingCost, "$/sq.ft", "$/sq.m", Q::LightingCost},
    {V::LightingPower, R::kLighting, "W/sq.ft", "W/sq.m", Q::LightingPower},
    {V::Receptacles, R::kReceptacles, "W/sq.ft", "W/sq.m", Q::Receptacle},
    {V::NaturalVentilation, R::kNaturalVentilation, "cfm/sq.ft", "L/s/sq.m", Q::NaturalVentilation},
    {V::Infiltration, R::kInfiltration, "air changes an hour", "air changes an hour"},
    {V::DaylitDepth, R::kDaylitDepth, "ft", "m", Q::DaylitDepth},
    {V::TargetIlluminance, R::kIlluminance, "footcandles", "lux", Q::TargetIlluminance},
    {V::StaticPressure, R::kStaticPressure, "inches of water", "Pa", Q::StaticPressure},
    {V::CoolingEfficiency, R::kCoolingEfficiency, "", "", Q::CoolingEfficiency, "0 (the default)", std::nullopt, std::nullopt,
     hvacSeerOfCop},
    {V::HeatingEfficiency, R::kHeatingEfficiency, "", "", std::nullopt, "0 (the default)"},
    {V::FirstCost, R::kFirstCost, "", ""},
    {V::MaintenanceCost, R::kMaintenanceCost, "", ""},
    {V::SurfaceArea, R::kSurfaceArea, "sq.ft", "sq.m", Q::SurfaceArea},
    {V::Orientation, R::kOrientation, "degrees", "degrees"},
    {V::GlassArea, R::kGlassArea, "sq.ft", "sq.m", Q::SurfaceArea},
    {V::Slope, R::kSlope, "degrees", "degrees"},
    {V::DiffuseTransmittance, R::kDiffuseTransmittance, "", ""},
    // Written as typed, in either units: the engine reads the depth in feet.
    {V::LightShelfDepth, R::kLightShelf, "ft", "ft"},
    {V::SillHeight, R::kSillHeight, "ft", "m", Q::WindowHeights},
    {V::WindowTop, R::kWindowTop, "ft", "m", Q::WindowHeights},
    {V::GroundReflectance, R::kGroundReflectance, "", ""},
    {V::ShadingFraction, R::kShadingValue, "", ""},
    {V::OverhangProjectionFactor, R::kOverhangProjectionFactor, "", ""},
    {V::WallUFactor, R::kWallUFactor, "Btu/h sq.ft. F", "W/sq.m. K", Q::UFactor},
    {V::WindowUFactor, R::kWindowUFactor, "Btu/h sq.ft. F", "W/sq.m. K", Q::UFactor},
    {V::Absorptance, R::kAbsorptance, "", ""},
    {V::TimeLag, R::kTimeLag, "hours", "hours"},
    {V::DecrementFactor, R::kDecrement, "", ""},
    {V::TypeCost, R::kAssemblyCost, "$/sq.ft", "$/sq.m", Q::TypeCost},
    {V::SolarHeatGain, R::kSolarHeatGain, "", ""},
    {V::Emissivity, R::kEmissivity, "", ""},
    {V::VisibleTransmittance, R::kVisibleTransmittance, "", ""},
    {V::ProfilePercent, R::kPercent, "%", "%"},
    {V::FanValue, R::kFanValue, "", ""},
    {V::SetPoint, R::kSetPoint, "F", "C", Q::Thermostat},
    {V::Floors, R::kFloors, "floors", "floors"},
    // The building matrix's room height, a length of the level's header.
    {V::RoomHeight, R::kRoomHeight, "ft", "m", Q::SketchLength},
};

const Limit& limitOf(EngineValue what)
{
    for (const Limit& limit : limits)
        if (limit.what == what)
            return limit;
    return limits[0];
}

// A value typed in the project's units and the bounds it is judged against, as the engine judges
// it: the number its input holds, in single precision (and an SI value the engine also reads
// elsewhere, as it is held there).
struct Judged {
    const Limit& limit;
    bool si;

    float low() const { return si && limit.siLow ? *limit.siLow : limit.range.low; }
    float high() const { return si && limit.siHigh ? *limit.siHigh : limit.range.high; }
    float engineValue(double typed) const
    {
        if (si && limit.si)
            return engineInputValueOfSi(*limit.si, typed);
        return static_cast<float>(typed);
    }
    // Whether `holds` is true of every number the engine reads for the value; `beyond` when a
    // number cannot be held once converted.
    template <typename Holds>
    bool everyNumber(double typed, Holds holds, bool beyond) const
    {
        try {
            if (!holds(engineValue(typed)))
                return false;
        } catch (const FileError&) {
            return beyond;
        }
        return !(si && limit.siAlso) || holds(limit.siAlso(typed));
    }
    bool within(double typed) const
    {
        return everyNumber(typed, [this](float v) { return v >= low() && v <= high(); }, false);
    }
    bool atMostHigh(double typed) const
    {
        return everyNumber(typed, [this](float v) { return v <= high(); }, typed < 0);
    }
    bool atLeastLow(double typed) const
    {
        return everyNumber(typed, [this](float v) { return v >= low(); }, typed > 0);
    }
};

// The widest bracket searched for a bound in the project's units.
constexpr double searchedMagnitude = 1.0e9;

// The bound in the project's units: the typed values from it to the other bound are taken. An
// inch-pound bound is shown as the engine holds it, and a bound of 0 is 0 in either units. Another
// SI bound of a converted value is found by halving (the conversion and its rounding only ever
// grow with the value); it, or an SI bound the engine judges itself, is shown inward to the fewest
// decimals that keep it within a hundredth of the bound, so the bound shown is itself taken.
double shownBound(const Judged& judged, bool upper)
{
    const float bound = upper ? judged.high() : judged.low();
    if (!judged.si || bound == 0 || (!judged.limit.si && !judged.limit.siHigh))
        return bound;  // an inch-pound bound as the engine holds it; 0 is 0 in either units
    double inside = bound;  // a bound the engine turns into the project's units itself
    if (judged.limit.si) {
        inside = upper ? -searchedMagnitude : searchedMagnitude;
        double outside = -inside;
        for (int step = 0; step < 200; ++step) {
            const double middle = (inside + outside) / 2;
            if (upper ? judged.atMostHigh(middle) : judged.atLeastLow(middle))
                inside = middle;
            else
                outside = middle;
        }
        if (std::fabs(inside) == searchedMagnitude)
            return bound;  // every value on that side is taken (an SI thermostat below 0 F is written 0)
    }
    const double tolerance = 0.01 * std::max(std::fabs(inside), 1.0);
    for (int decimals = 0;; ++decimals) {
        const double scale = std::pow(10.0, decimals);
        const double shown = (upper ? std::floor(inside * scale) : std::ceil(inside * scale)) / scale;
        if (std::fabs(shown - inside) <= tolerance || decimals == 6)
            return shown;
    }
}

std::string boundText(double value)
{
    if (value == std::trunc(value) && std::fabs(value) < 1.0e15)
        return std::to_string(static_cast<long long>(value));
    std::string text = decimalText(value);
    if (text.rfind(".", 0) == 0 || text.rfind("-.", 0) == 0)
        text.insert(text.find('.'), "0");
    return text;
}

}  // namespace

bool engineTakes(EngineValue what, double value, int unitSystem)
{
    const Limit& limit = limitOf(what);
    const Judged judged{limit, unitSystem == UnitSystem::SI};
    return (limit.zeroMeaning && value == 0) || judged.within(value);
}

float engineValueOf(EngineValue what, double value, int unitSystem)
{
    return Judged{limitOf(what), unitSystem == UnitSystem::SI}.engineValue(value);
}

std::string EngineRange::text() const
{
    std::string text = low + " to " + high;
    if (!unit.empty())
        text += " " + unit;
    return zeroMeaning.empty() ? text : zeroMeaning + " or " + text;
}

std::string EngineRange::highText() const
{
    return unit.empty() ? high : high + " " + unit;
}

EngineRange engineRange(EngineValue what, int unitSystem, BoxSign sign)
{
    const Limit& limit = limitOf(what);
    const Judged judged{limit, unitSystem == UnitSystem::SI};
    double low = shownBound(judged, false);
    if (sign == BoxSign::Unsigned && low < 0)
        low = 0;  // within every range that reaches below it
    return {boundText(low), boundText(shownBound(judged, true)), judged.si ? limit.siUnit : limit.ipUnit,
            limit.zeroMeaning ? limit.zeroMeaning : ""};
}

std::string engineRangeText(EngineValue what, int unitSystem, BoxSign sign)
{
    return engineRange(what, unitSystem, sign).text();
}

}  // namespace haldrix
