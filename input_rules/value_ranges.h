#pragma once
// The valid range of every value of the engine input, in the input's inch-pound units: the one
// table by which the engine judges a value it reads and the desktop program judges the value before
// it writes it into a run's input (converting an SI value first).
#include <string_view>

namespace input_rules {

// The valid range of one value, with the name and unit the engine's input errors give it. A value
// lies within when it is at least `low` and at most `high`; where `zeroIsDefault`, a value of 0
// asks for the default of the zone's system and is taken too. The ranges take in every real
// building, piece of equipment and climate (a 24-hour building, Fairbanks and Death Valley, a floor
// area of millions of square feet) and keep the engine's single-precision sums finite; a value the
// engine divides by has a lower bound that real buildings and equipment reach, so that no quotient
// of the hours runs away.
struct ValueRange {
    std::string_view name;
    std::string_view unit;
    float low;
    float high;
    bool zeroIsDefault = false;

    constexpr bool within(float value) const { return value >= low && value <= high; }
    constexpr bool holds(float value) const { return (zeroIsDefault && value == 0.0f) || within(value); }
};

namespace ranges {

// Project.
inline constexpr ValueRange kEvaluationYear{"EVALUATION YEAR", "", 1900.0f, 2100.0f};
inline constexpr ValueRange kBuildingArea{"BUILDING FLOOR AREA", "SQ.FT.", 0.0f, 1.0e8f};
inline constexpr ValueRange kConstructionCost{"CONSTRUCTION COST", "$/SQ.FT.", 0.0f, 1.0e5f};
inline constexpr ValueRange kOccupiedDays{"OCCUPIED DAYS", "PER WEEK", 1.0f, 7.0f};
inline constexpr ValueRange kHolidays{"HOLIDAYS", "PER YEAR", 0.0f, 364.0f};
inline constexpr ValueRange kEnergyCode{"ENERGY CODE NUMBER", "", 0.0f, 3.0f};

// Site and monthly weather statistics. The elevation keeps the station pressure of the
// engine's linear rule above 11 inHg.
inline constexpr ValueRange kLatitude{"LATITUDE", "DEG", -90.0f, 90.0f};
inline constexpr ValueRange kLongitude{"LONGITUDE", "DEG", -180.0f, 180.0f};
// Time zones run from 12 hours west of Greenwich to 14 hours east (meridians are west positive).
inline constexpr ValueRange kTimeMeridian{"STANDARD TIME MERIDIAN", "DEG", -210.0f, 180.0f};
inline constexpr ValueRange kElevation{"ELEVATION", "FT", -1500.0f, 18000.0f};
inline constexpr ValueRange kMeanDryBulb{"MEAN DRY BULB", "F", -100.0f, 130.0f};
inline constexpr ValueRange kMeanMaximum{"MEAN DAILY MAXIMUM DRY BULB", "F", -100.0f, 140.0f};
// Twice the mean less the mean daily maximum: the minimum the synthetic days take as theirs.
inline constexpr ValueRange kMeanMinimum{"MEAN DAILY MINIMUM DRY BULB", "F", -100.0f, 130.0f};
inline constexpr ValueRange kMeanDewPoint{"MEAN DEW POINT", "F", -110.0f, 95.0f};
inline constexpr ValueRange kDeviation{"STANDARD DEVIATION", "F", 0.0f, 50.0f};
inline constexpr ValueRange kDailySolar{"MEAN DAILY HORIZONTAL SOLAR", "BTU/SQ.FT.", 0.0f, 4000.0f};
inline constexpr ValueRange kMeanWind{"MEAN WIND SPEED", "MPH", 0.0f, 100.0f};
inline constexpr ValueRange kSummerDesign{"SUMMER DESIGN DRY BULB", "F", -60.0f, 140.0f};
inline constexpr ValueRange kDesignWetBulb{"SUMMER DESIGN WET BULB", "F", -60.0f, 95.0f};
inline constexpr ValueRange kWinterDesign{"WINTER DESIGN DRY BULB", "F", -100.0f, 100.0f};

// The run parameters' comfort band, in degrees F (the engine turns the bounds into degrees C to
// judge the band of an SI run, which is given in the project's units).
inline constexpr ValueRange kComfortLimit{"COMFORT LIMIT", "F", 32.0f, 120.0f};

// Economics. The rates are fractions a year; with the lives and years below, every present
// worth and escalation stays finite in single precision.
inline constexpr ValueRange kLife{"LIFE", "YEARS", 0.0f, 100.0f};
inline constexpr ValueRange kDiscountRate{"DISCOUNT RATE", "A YEAR", -0.1f, 0.5f};
inline constexpr ValueRange kEscalation{"ESCALATION", "A YEAR", -0.2f, 0.5f};
inline constexpr ValueRange kUnitCost{"COST", "$ A UNIT", 0.0f, 1000.0f};
inline constexpr ValueRange kDemandStep{"DEMAND STEP", "KW", 0.0f, 1.0e7f};
inline constexpr ValueRange kDemandCharge{"DEMAND CHARGE", "$/KW", 0.0f, 1000.0f};

// Wall, roof and window assemblies.
// U-factors: the best walls and roofs built and windows (vacuum glazing, about R-20)
// lie above the lower bounds; the code-default assemblies reach down to 0.015 and 0.26.
inline constexpr ValueRange kWallUFactor{"U-FACTOR", "BTU/H SQ.FT. F", 0.005f, 2.0f};
inline constexpr ValueRange kWindowUFactor{"U-FACTOR", "BTU/H SQ.FT. F", 0.05f, 2.0f};
inline constexpr ValueRange kAbsorptance{"SOLAR ABSORPTANCE", "", 0.0f, 1.0f};
inline constexpr ValueRange kTimeLag{"TIME LAG", "HOURS", 0.0f, 24.0f};
inline constexpr ValueRange kDecrement{"DECREMENT FACTOR", "", 0.0f, 1.0f};
inline constexpr ValueRange kAssemblyCost{"COST", "$/SQ.FT.", 0.0f, 1.0e5f};
inline constexpr ValueRange kSolarHeatGain{"SOLAR HEAT GAIN COEFFICIENT", "", 0.0f, 1.0f};
inline constexpr ValueRange kEmissivity{"EMISSIVITY", "", 0.0f, 1.0f};
inline constexpr ValueRange kVisibleTransmittance{"VISIBLE TRANSMITTANCE", "", 0.0f, 1.0f};

// Use profiles: percentages, the fans' on value and thermostat set points, which take in a
// freezer warehouse's -40 F and a cooling set point raised high to leave a zone uncooled.
inline constexpr ValueRange kPercent{"VALUE", "%", 0.0f, 100.0f};
inline constexpr ValueRange kFanValue{"VALUE", "", 0.0f, 1.0f};
inline constexpr ValueRange kSetPoint{"SET POINT", "F", -40.0f, 150.0f};

// Zones. A zone's floor area of 0 drops the zone; a kept zone is at least a closet.
inline constexpr ValueRange kZoneArea{"FLOOR AREA", "SQ.FT.", 4.0f, 1.0e7f};
inline constexpr ValueRange kInternalMass{"INTERNAL MASS", "LB/SQ.FT.", 0.0f, 1000.0f};
inline constexpr ValueRange kPeople{"NUMBER OF PEOPLE", "", 0.0f, 1.0e6f};
inline constexpr ValueRange kHotWater{"HOT WATER", "GAL/DAY A PERSON", 0.0f, 200.0f};
inline constexpr ValueRange kAirPerPerson{"OUTDOOR AIR", "CFM/PERSON", 0.0f, 1000.0f};
inline constexpr ValueRange kAirPerArea{"OUTDOOR AIR", "CFM/SQ.FT.", 0.0f, 20.0f};
inline constexpr ValueRange kAirPercent{"OUTDOOR AIR", "% OF SUPPLY AIR", 0.0f, 100.0f};
inline constexpr ValueRange kLightingCost{"LIGHTING COST", "$/SQ.FT.", 0.0f, 1000.0f};
inline constexpr ValueRange kLighting{"LIGHTING POWER", "W/SQ.FT.", 0.0f, 100.0f};
inline constexpr ValueRange kReceptacles{"RECEPTACLE POWER", "W/SQ.FT.", 0.0f, 1000.0f};
inline constexpr ValueRange kNaturalVentilation{"NATURAL VENTILATION", "CFM/SQ.FT.", 0.0f, 20.0f};
inline constexpr ValueRange kInfiltration{"INFILTRATION", "AIR CHANGES/H", 0.0f, 50.0f};
inline constexpr ValueRange kDaylitDepth{"DAYLIT DEPTH", "FT", 0.0f, 500.0f};
inline constexpr ValueRange kIlluminance{"TARGET ILLUMINANCE", "FOOTCANDLES", 0.0f, 2000.0f};
inline constexpr ValueRange kStaticPressure{"FAN STATIC PRESSURE", "IN. W.G.", 0.0f, 20.0f};
// Efficiencies, 0 for the default of the zone's system. Cooling in Btu/Wh (SEER, EER or IPLV):
// the shipped HVAC tables span 9.8 (a window unit) to 24 (a chiller's IPLV); the oldest room
// units run near 5 and an evaporative cooler's fan and pump deliver far more than a chiller. The
// lowest is the ideal cooler that comparisons model so that its energy equals its load: a COP of
// 1, a SEER of 3.412, taken down to its rounding 3.4. The compressors the engine's part-load
// curves describe never deliver less cooling than the energy they use, and a value far below it
// is the digits of two fields run together (0.0011).
// Heating as a COP: the shipped tables span 0.8 (a furnace) to 4.6 (a water-source heat pump);
// old furnaces run near 0.5, an ideal electric heater is 1 and ground-source heat pumps stay
// below 6.
inline constexpr ValueRange kCoolingEfficiency{"COOLING SEER", "", 3.4f, 100.0f, true};
inline constexpr ValueRange kHeatingEfficiency{"HEATING COP", "", 0.4f, 10.0f, true};
inline constexpr ValueRange kFirstCost{"HVAC FIRST COST", "$/TON", 0.0f, 1.0e6f};
inline constexpr ValueRange kMaintenanceCost{"MAINTENANCE COST", "$/TON", 0.0f, 1.0e6f};

// Surfaces.
inline constexpr ValueRange kSurfaceArea{"WALL AREA", "SQ.FT.", 0.0f, 1.0e7f};
inline constexpr ValueRange kGlassArea{"WINDOW AREA", "SQ.FT.", 0.0f, 1.0e7f};
inline constexpr ValueRange kOrientation{"ORIENTATION", "DEG", -360.0f, 360.0f};
// Fractions of the sun a device keeps out (F) and fins (L, R) lie within 0 to 1. An overhang (T)
// is its projection over the window's height: a porch or a deep overhang over a short window
// projects more than the window is high (a projection factor of 1.5 or 3).
inline constexpr ValueRange kShadingValue{"SHADING VALUE", "", 0.0f, 1.0f};
inline constexpr ValueRange kOverhangProjectionFactor{"OVERHANG PROJECTION FACTOR", "", 0.0f, 100.0f};
inline constexpr ValueRange kSlope{"SLOPE", "DEG", 0.0f, 180.0f};
inline constexpr ValueRange kDiffuseTransmittance{"DIFFUSE TRANSMITTANCE", "", 0.0f, 1.0f};
inline constexpr ValueRange kLightShelf{"LIGHT SHELF DEPTH", "FT", 0.0f, 100.0f};
inline constexpr ValueRange kSillHeight{"SILL HEIGHT", "FT", 0.0f, 1000.0f};
inline constexpr ValueRange kWindowTop{"WINDOW TOP HEIGHT", "FT", 0.0f, 1000.0f};
inline constexpr ValueRange kGroundReflectance{"GROUND REFLECTANCE", "", 0.0f, 1.0f};

// Levels of the building matrix. A room is at least a crawl space high.
inline constexpr ValueRange kFloors{"NUMBER OF FLOORS", "", 0.0f, 200.0f};
inline constexpr ValueRange kRoomHeight{"ROOM HEIGHT", "FT", 3.0f, 500.0f};

}  // namespace ranges

}  // namespace input_rules
