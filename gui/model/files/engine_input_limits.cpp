#include "model/files/engine_input_limits.h"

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
    float low, high;  // inch-pound, as the engine input holds the value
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

// The engine's comfort limits, 32 to 120 F, in degrees C as it turns them in an SI run.
constexpr float comfortCelsius(float fahrenheit)
{
    return (fahrenheit - 32.0f) / 1.8f;
}

using Q = SiQuantity;
using V = EngineValue;

// The engine's ranges of the values the forms take (its value_ranges), in its inch-pound units.
const Limit limits[] = {
    {V::EvaluationYear, 1900, 2100, "", ""},
    {V::ProjectFloorArea, 0, 1.0e8f, "sq.ft", "sq.m", Q::FloorArea},
    {V::ConstructionCost, 0, 1.0e5f, "$/sq.ft", "$/sq.m", Q::ConstructionCost},
    {V::OccupiedDays, 1, 7, "days a week", "days a week"},
    {V::Holidays, 0, 364, "days a year", "days a year"},
    {V::Life, 0, 100, "years", "years"},
    {V::DiscountRate, -0.1f, 0.5f, "a year", "a year"},
    {V::Escalation, -0.2f, 0.5f, "a year", "a year"},
    {V::ElectricityCost, 0, 1000, "$/kWh", "$/kWh"},
    {V::GasCost, 0, 1000, "$/Therm", "$/GJoule", Q::GasCost},
    {V::WaterCost, 0, 1000, "$/1000 G", "$/1000 L", Q::WaterCost},
    {V::DemandStep, 0, 1.0e7f, "kW", "kW"},
    {V::DemandCharge, 0, 1000, "$/kW", "$/kW"},
    {V::SummerDesignDryBulb, -60, 140, "F", "C", Q::DesignTemperature},
    {V::DesignWetBulb, -60, 95, "F", "C", Q::DesignTemperature},
    {V::WinterDesignDryBulb, -100, 100, "F", "C", Q::DesignTemperature},
    {V::ComfortLimit, 32, 120, "F", "C", std::nullopt, nullptr, comfortCelsius(32), comfortCelsius(120)},
    {V::ZoneFloorArea, 4, 1.0e7f, "sq.ft", "sq.m", Q::ZoneFloorArea, "0 (the zone left out of the run)"},
    {V::InternalMass, 0, 1000, "lbs/sq.ft", "kg/sq.m", Q::InternalMass},
    {V::People, 0, 1.0e6f, "people", "people"},
    {V::HotWater, 0, 200, "gal/day a person", "L/day a person", Q::HotWater},
    {V::OutdoorAirPerPerson, 0, 1000, "cfm a person", "L/s a person", Q::OutdoorAirPerPerson},
    {V::OutdoorAirPerArea, 0, 20, "cfm/sq.ft", "L/s/sq.m", Q::OutdoorAirPerArea},
    {V::OutdoorAirPercent, 0, 100, "% of the supply air", "% of the supply air"},
    {V::LightingCost, 0, 1000, "$/sq.ft", "$/sq.m", Q::LightingCost},
    {V::LightingPower, 0, 100, "W/sq.ft", "W/sq.m", Q::LightingPower},
    {V::Receptacles, 0, 1000, "W/sq.ft", "W/sq.m", Q::Receptacle},
    {V::NaturalVentilation, 0, 20, "cfm/sq.ft", "L/s/sq.m", Q::NaturalVentilation},
    {V::Infiltration, 0, 50, "air changes an hour", "air changes an hour"},
    {V::DaylitDepth, 0, 500, "ft", "m", Q::DaylitDepth},
    {V::TargetIlluminance, 0, 2000, "footcandles", "lux", Q::TargetIlluminance},
    {V::StaticPressure, 0, 20, "inches of water", "Pa", Q::StaticPressure},
    {V::CoolingEfficiency, 3.4f, 100, "", "", Q::CoolingEfficiency, "0 (the default)", std::nullopt, std::nullopt,
     hvacSeerOfCop},
    {V::HeatingEfficiency, 0.4f, 10, "", "", std::nullopt, "0 (the default)"},
    {V::FirstCost, 0, 1.0e6f, "", ""},
    {V::MaintenanceCost, 0, 1.0e6f, "", ""},
    {V::SurfaceArea, 0, 1.0e7f, "sq.ft", "sq.m", Q::SurfaceArea},
    {V::Orientation, -360, 360, "degrees", "degrees"},
    {V::GlassArea, 0, 1.0e7f, "sq.ft", "sq.m", Q::SurfaceArea},
    {V::Slope, 0, 180, "degrees", "degrees"},
    {V::DiffuseTransmittance, 0, 1, "", ""},
    // Written as typed, in either units: the engine reads the depth in feet.
    {V::LightShelfDepth, 0, 100, "ft", "ft"},
    {V::SillHeight, 0, 1000, "ft", "m", Q::WindowHeights},
    {V::WindowTop, 0, 1000, "ft", "m", Q::WindowHeights},
    {V::GroundReflectance, 0, 1, "", ""},
    {V::WallUFactor, 0.005f, 2, "Btu/h sq.ft. F", "W/sq.m. K", Q::UFactor},
    {V::WindowUFactor, 0.05f, 2, "Btu/h sq.ft. F", "W/sq.m. K", Q::UFactor},
    {V::Absorptance, 0, 1, "", ""},
    {V::TimeLag, 0, 24, "hours", "hours"},
    {V::DecrementFactor, 0, 1, "", ""},
    {V::TypeCost, 0, 1.0e5f, "$/sq.ft", "$/sq.m", Q::TypeCost},
    {V::SolarHeatGain, 0, 1, "", ""},
    {V::Emissivity, 0, 1, "", ""},
    {V::VisibleTransmittance, 0, 1, "", ""},
    {V::ProfilePercent, 0, 100, "%", "%"},
    {V::FanValue, 0, 1, "", ""},
    {V::SetPoint, -40, 150, "F", "C", Q::Thermostat},
    {V::Floors, 0, 200, "floors", "floors"},
    // The building matrix's room height, a length of the level's header.
    {V::RoomHeight, 3, 500, "ft", "m", Q::SketchLength},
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

    float low() const { return si && limit.siLow ? *limit.siLow : limit.low; }
    float high() const { return si && limit.siHigh ? *limit.siHigh : limit.high; }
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
