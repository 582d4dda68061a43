#pragma once
// The bounds of the project's tables and the codes its values use, as the project file and the
// forms hold them.
#include "input_rules/coded_values.h"
#include <optional>
#include <string>
#include <string_view>

namespace haldrix {

// ---- Bounds ----------------------------------------------------------------------------------

constexpr int maxZones = 100;            // zones 1 to 100
constexpr int engineMaxZones = 98;       // zones the engine holds: a sketch makes no more
constexpr int engineMaxSurfaces = 400;   // surfaces of its zones the engine holds
constexpr int maxSurfaces = 33;          // exterior surfaces per zone
constexpr int maxTypeSlots = 50;         // wall and window type slots 1 to 50
constexpr int fileTypeSlots = 20;        // type slots the code defaults and the type picker fill
constexpr int writtenTypeSlots = 26;     // type slots a project file may name
constexpr int maxTypeEntries = 20;       // types of one table in a project file and in the engine
constexpr int profileKindCount = 7;
constexpr int profileSlotCount = 12;
constexpr int dayTypeCount = 3;
constexpr int hoursPerDay = 24;
constexpr int maxDemandSteps = 3;
constexpr int buildingTypeCount = 40;
constexpr int typeDefaultCount = 19;
constexpr int lampTypeCount = 9;
constexpr int maxLevels = 98;
constexpr int zoneFieldCount = 30;       // used zone texts 1 to 30 (declared 0 to 70)
constexpr int projectInfoCount = 21;     // projectInfo 0 to 20
constexpr int economicsCount = 12;       // economics 0 to 11
constexpr int weatherBlockLines = 11;
constexpr int workflowStepCount = 6;
constexpr int facadeCount = 5;           // facades 0 to 4
constexpr int weatherRegionCount = 8;    // regions of the weather database 1 to 8
constexpr int maxRegionMaps = 400;       // map pictures read per region

// ---- Enumerations (Integer codes as the model and its files hold them) -----------------------

struct UnitSystem {
    enum : int { IP = 1, SI = 2 };
};

struct EnergyCode {
    enum : int { None = 0, Ashrae901_2010 = 1, Ashrae901_2016 = 2, Ashrae189_2017 = 3 };
};

struct RunType {
    enum : int { None = 0, InputCheck = 1, HeatingAndCooling = 3, PassiveComfort = 4 };
};

struct WeatherSource {
    enum : int { Synthetic = 0, Tmy2 = 1, Wyec2 = 2, Custom = 3, Iwec = 4 };
};

struct ProjectInfoField {
    enum : int {
        BuildingType = 0, ProjectName = 1, Description = 2, Location = 3, DesignStage = 4,
        SchemeNumber = 5, EvaluationYear = 6, Rotation = 7, FloorArea = 8, ConstructionCost = 9,
        OccupiedDays = 10, Holidays = 11, ClimateZone = 12, EnergyCodeName = 13
    };
};

struct EconomicsField {
    enum : int {
        EconomicLife = 0, MechanicalLife = 1, SolarLife = 2, DiscountRate = 3, CostEscalation = 4,
        ElectricityCost = 5, ElectricityEscalation = 6, GasCost = 7, GasEscalation = 8,
        WaterCost = 9, WaterEscalation = 10, DemandCharge = 11
    };
};

struct ZoneField {
    enum : int {
        Number = 1, Name = 2, FloorArea = 3, InternalMass = 4, People = 5, OccupancyProfile = 6,
        HotWaterPerPerson = 7, HotWaterProfile = 8, OutdoorAir = 9, Spare = 10, LampType = 11,
        LightingCost = 12, LightingPower = 13, LightingProfile = 14, ReceptaclePower = 15,
        ReceptacleProfile = 16, FanProfile = 17, CoolingStatProfile = 18, HeatingStatProfile = 19,
        HvacType = 20, HeatingType = 21, NaturalVentilationRate = 22, Infiltration = 23,
        DaylitDepth = 24, TargetIlluminance = 25, StaticPressure = 26, CoolingEfficiency = 27,
        HeatingEfficiency = 28, FirstCost = 29, MaintenanceCost = 30
    };
};

// The outdoor-air value of a zone starts with its basis code.
struct OutdoorAirBasis {
    static constexpr const char* PerPerson = "CP";
    static constexpr const char* PerFloorArea = "CS";
    static constexpr const char* PercentOfSupply = "PA";
};
// The letters an outdoor-air value begins with, blanks before them skipped: its basis code as the
// engine reads it (input_rules/coded_values.h); empty for a value without a code, which the engine
// takes per person.
inline std::string_view outdoorAirCodeOf(std::string_view value)
{
    return input_rules::readOutdoorAirValue(value).letters;
}
// Whether an outdoor-air value begins with one of the basis codes, as the engine reads it.
inline bool hasOutdoorAirBasis(std::string_view value)
{
    const std::string_view code = outdoorAirCodeOf(value);
    return code == OutdoorAirBasis::PerPerson || code == OutdoorAirBasis::PerFloorArea ||
           code == OutdoorAirBasis::PercentOfSupply;
}

struct Facade {
    enum : int { North = 0, East = 1, South = 2, West = 3, Roof = 4 };
};

// 1 to 5: ground cover in front of a wall; 6 roof; 7 slab edge or shallow below grade;
// 71 to 76 below grade.
struct SurfaceExposure {
    enum : int { GroundCoverFirst = 1, GroundCoverLast = 5, Roof = 6, SlabEdge = 7,
                 BelowGradeFirst = 71, BelowGradeLast = 76 };
};

struct SurfaceSeason {
    static constexpr const char* Summer = "S";
    static constexpr const char* Winter = "W";
    static constexpr const char* Both = "B";
};

struct ProfileKind {
    enum : int { Occupancy = 1, HotWater = 2, Lights = 3, Receptacles = 4, Fans = 5,
                 CoolingThermostat = 6, HeatingThermostat = 7 };
};

struct DayType {
    enum : int { Weekday = 1, Saturday = 2, Sunday = 3 };
};

struct WorkflowStep {
    enum : int { ProjectInformation = 1, Weather = 2, Economics = 3, Sketch = 4,
                 ZoneDescription = 5, EnergyCodeStep = 6 };
};

// Building types 1 to 40 in the order of the building-type defaults file; 0 = none chosen.
struct BuildingType {
    enum : int { None = 0, First = 1, Last = buildingTypeCount };
};

// The catalogs of the main menu's database command, and the tables of the type picker.
struct CatalogKind {
    enum : int { Walls = 1, Windows = 2, Hvac = 3 };
};

// The envelope column of the code tables a building type uses.
struct BuildingCategory {
    enum : int { General = 1, Second = 2, Third = 3 };
};
int buildingCategoryOf(int buildingType);
// "Residential", "Semiheated" or "Nonresidential": the category as the catalogs name it.
const char* buildingCategoryCaption(int buildingType);

// ---- Rules on codes --------------------------------------------------------------------------

// Whether an answer is yes as the simulation reads it: Y or Yes in any case, blanks around it
// ("Yes", " Yes", "YES", "y").
bool isYes(const std::string& answer);
// Whether an answer is no as the simulation reads it: N or No in any case, blanks around it (a blank
// answer, which the simulation takes as no, is none of them).
bool isNo(const std::string& answer);

// The facade a surface counts for: 4 for a roof (exposure 6), by orientation for exposure 1 to 5
// (315 degrees or more counts as north), none for exposure 7 and beyond.
std::optional<int> facadeOf(int exposure, float orientation);

// True when `number` has the form the program gives zone numbers: digits with at most one
// hyphen (level, hyphen, zone), nothing else. Only such texts may name a zone surface file.
bool isValidZoneNumber(const std::string& number);
// The zone number a "Zone No." line's value names, read as the engine reads it
// (input_rules::readZoneNumber): the value itself, without the blanks and tabs around it, where it
// has the program's form ("1-1", "2-05"); else its level and number in that form ("1<tab>1" and
// "+1-1" name 1-1). None for a value the engine does not read as a zone's number ("1-", "1.5-1").
std::optional<std::string> zoneNumberOfValue(std::string_view value);
// The value a zone's "Zone No." line holds for the zone numbered `number`: `held`, the line's value
// as it stands, where it names that zone (zoneNumberOfValue), so that a number written with blanks
// around it is kept as written; else `number`.
std::string zoneNumberValue(const std::string& held, const std::string& number);
// The level of a zone number (the whole number before its hyphen: "2-05" -> 2); 0 without one.
int levelOfZoneNumber(const std::string& number);

// The kind of a wall type as the surface rows name it: 1 to 4 "Roof", 5 to 8 "Wall", 9 "Floor",
// 10 "Slab", 11 "Door", 12 to 30 "Other"; empty for any other number.
std::string surfaceKindLabel(int wallType);
constexpr int doorWallType = 11;
// The short name of a SurfaceExposure code: 1 "Aspht" to 5 "Water", 6 "Sky *", 7 "Edge", 71 to 75
// "BG1" to "BG5", 76 "BG6+"; empty for any other code.
std::string exposureLabel(int exposure);

}  // namespace haldrix
