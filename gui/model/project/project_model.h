#pragma once
// The one building project the program holds: plain tables of texts, numbers and flags with
// fixed bounds, read and written in place by every form. Tables are indexed from 1 (element 0
// unused unless said otherwise), so a table of 1 to 100 has 101 elements. The bounds are hard
// limits: nothing grows a table.
//
// Most project values are held as text exactly as typed or read, in the project's units; they
// become numbers only where a calculation needs them (numberOf). "Integer" values are 16-bit,
// "Single" values 32-bit floats. A flag is an int holding 0 or 1.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace haldrix {

// ---- Bounds ----------------------------------------------------------------------------------

constexpr int maxZones = 100;            // zones 1 to 100
constexpr int maxSurfaces = 33;          // exterior surfaces per zone
constexpr int maxTypeSlots = 50;         // wall and window type slots 1 to 50
constexpr int fileTypeSlots = 20;        // type slots the project file, the type picker and the engine use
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

// The envelope column of the code tables a building type uses.
struct BuildingCategory {
    enum : int { General = 1, Second = 2, Third = 3 };
};
int buildingCategoryOf(int buildingType);

// ---- Records ---------------------------------------------------------------------------------

struct WallType {
    int inUse = 0;
    std::string id;
    std::string description;
    std::string uFactor;
    std::string solarAbsorptance;
    std::string timeLag;
    std::string decrementFactor;
    std::string cost;
    std::string codeDescription;
    std::string codeUFactor;
    std::string codeSolarAbsorptance;
    std::string codeTimeLag;
    std::string codeDecrementFactor;
    std::string codeCost;
};

struct WindowType {
    int inUse = 0;
    std::string id;
    std::string description;
    std::string uFactor;
    std::string shgc;
    std::string emissivity;
    std::string visibleTransmittance;
    std::string cost;
    std::string codeDescription;
    std::string codeUFactor;
    std::string codeShgc;
    std::string codeEmissivity;
    std::string codeVisibleTransmittance;
    std::string codeCost;
};

// One of the project's own profiles: in use exactly when slotNumber is not empty.
struct UseProfile {
    std::string slotNumber;                         // " 3" for 1 to 9, "10" to "12"
    std::array<std::string, dayTypeCount + 1> dayRows;  // by DayType 1 to 3
};

// One slot of the schedule library.
struct LibraryProfileRecord {
    std::string name;
    // textRow[kind][day]: the day's 24 values as one text row.
    std::array<std::array<std::string, dayTypeCount + 1>, profileKindCount + 1> textRow;
    // hourValue[kind][hour][day] for kinds 2 to 7 (kind 1 keeps no numbers).
    std::array<std::array<std::array<std::int16_t, dayTypeCount + 1>, hoursPerDay + 1>,
               profileKindCount + 1>
        hourValue{};
};

struct DemandStep {
    std::string kwIncrement;
    std::string charge;
};

struct ZoneRecord {
    std::string number;                       // level and zone joined by a hyphen ("2-3")
    std::string name;
    float floorArea = 0;
    int floorMultiplier = 0;
    float areaPerPerson = 0;
    int surfaceCount = 0;                     // 0 to 33
    std::array<std::string, 71> fields;       // by ZoneField 1 to 30
    std::string naturalVentilation;           // "Yes"/"No"
    std::string daylighting;                  // "Yes"/"No"
    std::string economizer;                   // "Yes"/"No"
    std::array<float, facadeCount> windowFraction{};  // by Facade
    int opened = 0;
    int initialised = 0;
};

struct SurfaceRecord {
    int wallId = 0;
    float area = 0;
    int orientation = 0;
    int exposure = 0;
    std::string shading;
    int windowId = 0;
    float glassArea = 0;
    float slope = 0;
    std::string swb;
    int blind = 0;
    float diffuseTransmittance = 0;
    float sillHeight = 0;
    float windowHeight = 0;
    float groundReflectance = 0;
};

// The columns of one building type; its name is buildingTypeNames[type].
struct BuildingTypeRecord {
    float siteEuiBenchmark = 0;
    float sourceEuiBenchmark = 0;
    float maxWindowWallPercent = 0;
    int defaultProfileSlot = 0;
    int codeOutdoorAir = 0;
    int lampType = 0;
    std::array<float, 4> lightingPower{};     // by EnergyCode 1 to 3
};

struct LampTypeRecord {
    std::string name;
    int typeCode = 0;
    float efficacy = 0;
};

struct LevelRecord {
    int repeatFloors = 0;
    float ceilingHeight = 0;
};

struct MonthWeatherRecord {
    std::string dbave;
    std::string avestd;
    std::string dbmax;
    std::string mxstd;
    std::string dpave;
    std::string dpstd;
    std::string solar;
    std::string wind;
};

// ---- The model -------------------------------------------------------------------------------

struct ProjectModel {
    // Fills the start-up vocabularies and defaults; every other table starts empty.
    ProjectModel();

    // Application folder: the base of every path.
    std::string appPath = ".";

    // Project identity and files.
    std::string projectFilePath;
    std::string openedProjectPath;
    std::string projectFileTitle;
    std::string savePromptPath;
    std::string savedProjectName;
    std::string weatherSeedText;
    int inputFormatNumber = 4;
    int unitSystem = UnitSystem::IP;
    int unitDecimals = 0;
    std::array<std::string, 3> unitNames;                    // 1 "IP", 2 "SI"

    // General project data.
    std::array<std::string, projectInfoCount> projectInfo;  // by ProjectInfoField
    std::string projectName;
    std::string locationCity;
    std::string locationPlace;
    int buildingType = BuildingType::None;
    std::string buildingTypeName;
    int energyCode = EnergyCode::None;
    std::array<std::string, 4> energyCodeNames;
    std::array<std::uint32_t, 6> energyCodeColours{};       // 0xRRGGBB
    std::string energyCodeCaption;
    float totalFloorArea = 0;
    float sketchFloorArea = 0;

    // Weather.
    std::array<std::string, weatherBlockLines + 2> weatherBlock;  // lines 1 to 11
    std::array<std::string, weatherBlockLines + 1> weatherStatLabels;  // 4 to 11
    std::string climateZone;
    float heatingDegreeDays = 0;
    float coolingDegreeDays = 0;
    std::string heatingDegreeDaysText;
    std::string coolingDegreeDaysText;
    float siteLatitude = 0;
    std::array<std::string, 4> designTemps;                  // 1 summer DB, 2 coincident WB, 3 winter DB
    std::array<MonthWeatherRecord, 13> monthlyWeather;       // months 1 to 12
    float stationElevation = 0;

    // Economics.
    std::array<std::string, economicsCount> economics;      // by EconomicsField
    std::string demandChargeFlag;
    std::array<DemandStep, maxDemandSteps + 1> demandSteps;
    int demandStepCount = 0;

    // Envelope type tables.
    std::array<WallType, maxTypeSlots + 1> wallTypes;
    std::array<WindowType, maxTypeSlots + 1> windowTypes;
    std::string economizerDefault;
    std::array<int, 3> envelopeTableOpened{};                // 1 walls, 2 windows

    // Use profiles.
    std::array<LibraryProfileRecord, profileSlotCount + 1> libraryProfiles;
    // projectProfiles[kind][slot]
    std::array<std::array<UseProfile, profileSlotCount + 1>, profileKindCount + 1> projectProfiles;
    std::array<std::string, profileKindCount + 1> profileKindTitles;
    std::array<std::string, dayTypeCount + 1> dayTypeLabels;  // "\"M-F\"" etc., quotes included
    std::array<int, profileKindCount + 1> profileKindInUse{};
    std::array<int, profileKindCount + 1> profileKindDefined{};

    // Zones and their surfaces.
    std::array<ZoneRecord, maxZones + 1> zones;
    int zoneCount = 0;
    // surfaces[zone][surface]
    std::array<std::array<SurfaceRecord, maxSurfaces + 1>, maxZones + 1> surfaces;
    std::array<int, facadeCount> windowPercentByFacade{};
    std::array<int, facadeCount> savedWindowPercentByFacade{};
    int currentFacade = 0;

    // Building-type data.
    std::array<std::string, 51> buildingTypeNames;
    std::array<BuildingTypeRecord, buildingTypeCount + 1> buildingTypes;
    std::array<float, typeDefaultCount + 2> typeDefaults{};  // 1 to 19
    std::array<LampTypeRecord, lampTypeCount + 1> lampTypes;
    float defaultAreaPerPerson = 0;

    // Sketch-derived values (the sketch's own words that the project file operations touch).
    int levelCount = 0;
    std::array<LevelRecord, maxLevels + 1> levels;
    int sketchVisits = 0;
    int sketchRows = 60;
    std::string buildingRotationText;

    // Project-wide flags and state words.
    int projectFromFile = 0;
    int inputSaved = 0;
    int daylightingUsed = 0;
    int designTempsValid = 0;
    int weatherDataSet = 0;
    int weatherLoaded = 0;
    int weatherToProjectInfo = 0;
    int recordedWeatherPicked = 0;
    int typeDefaultsApplied = 0;
    int codeEnvelopeLoaded = 0;
    int resketched = 0;
    int resultsLoaded = 0;
    int resultsUnsaved = 0;
    int outputSaved = 0;
    int floorAreaChanged = 0;
    int runType = RunType::None;
    int lastRunType = RunType::None;
    std::array<int, workflowStepCount + 1> workflowSteps{};
    int exitAfterSave = 0;
    int exitPending = 0;
    std::string msgBoxAnswer;
};

// Applies the start-up vocabularies and project defaults to a model.
void applyStartupDefaults(ProjectModel& model);

// "Yes" and " Yes" both answer yes.
bool isYes(const std::string& answer);

// The facade a surface counts for: 4 for a roof (exposure 6), by orientation for exposure 1 to 5
// (315 degrees or more counts as north), none for exposure 7 and beyond.
std::optional<int> facadeOf(int exposure, int orientation);

// True when `number` has the form the program gives zone numbers: digits with at most one
// hyphen (level, hyphen, zone), nothing else. Only such texts may name a zone surface file.
bool isValidZoneNumber(const std::string& number);

}  // namespace haldrix
