#pragma once
// The ranges the engine takes for the values a user enters in the forms: the engine's own ranges
// (input_rules/value_ranges.h, in the inch-pound units its input holds), by which it judges the
// value when it reads it. A form judges what the user typed against them when it confirms, so that
// whatever it lets through runs: the value is judged as the run writes it into the engine's input
// (an SI value converted and rounded by the converting writer), and the range is told in the
// project's units with bounds that are themselves taken.
#include <string>

namespace haldrix {

enum class EngineValue {
    // Project information and economics.
    EvaluationYear, ProjectFloorArea, ConstructionCost, OccupiedDays, Holidays,
    Life, DiscountRate, Escalation, ElectricityCost, GasCost, WaterCost, DemandStep, DemandCharge,
    // The run: design temperatures and the comfort band (judged by the engine in the project's units).
    SummerDesignDryBulb, DesignWetBulb, WinterDesignDryBulb, ComfortLimit,
    // A zone.
    ZoneFloorArea, InternalMass, People, HotWater, OutdoorAirPerPerson, OutdoorAirPerArea, OutdoorAirPercent,
    LightingCost, LightingPower, Receptacles, NaturalVentilation, Infiltration, DaylitDepth, TargetIlluminance,
    StaticPressure, CoolingEfficiency, HeatingEfficiency, FirstCost, MaintenanceCost,
    // A surface, and the number of a shading device: a fraction or a fin (F, L, R), an overhang (T).
    SurfaceArea, Orientation, GlassArea, Slope, DiffuseTransmittance, LightShelfDepth, SillHeight, WindowTop,
    GroundReflectance, ShadingFraction, OverhangProjectionFactor,
    // Wall and window types.
    WallUFactor, WindowUFactor, Absorptance, TimeLag, DecrementFactor, TypeCost, SolarHeatGain, Emissivity,
    VisibleTransmittance,
    // Use profiles' hourly values by kind.
    ProfilePercent, FanValue, SetPoint,
    // A level of the building sketch.
    Floors, RoomHeight,
};

// Whether the engine takes `value`, typed in the project's units (`unitSystem`), once a run has
// written it into its input.
bool engineTakes(EngineValue what, double value, int unitSystem);

// The number the engine reads for `value` typed in the project's units, in its inch-pound units
// (a value the engine judges in the project's units, the comfort band, stays as typed). Throws
// FileError for a value beyond the range of numbers once converted.
float engineValueOf(EngineValue what, double value, int unitSystem);

// How a box takes a number: with a sign, or (its keys digits, a point and blanks) never below 0,
// so that a range a message tells of it begins at 0 at the lowest: the range is one the box takes.
enum class BoxSign { Signed, Unsigned };

// The range in the project's units as a message tells it, its bounds taken themselves.
struct EngineRange {
    std::string low, high;    // "0", "1076"
    std::string unit;         // "W/sq.m", or empty
    std::string zeroMeaning;  // "0 (the default)" where 0 is taken outside the range, else empty
    // "0 to 50 air changes an hour", "0 (the default) or 3.4 to 100", "0 to 1076 W/sq.m"
    std::string text() const;
    // The upper bound with its unit: "100 years".
    std::string highText() const;
};
EngineRange engineRange(EngineValue what, int unitSystem, BoxSign sign = BoxSign::Signed);
std::string engineRangeText(EngineValue what, int unitSystem, BoxSign sign = BoxSign::Signed);

}  // namespace haldrix
