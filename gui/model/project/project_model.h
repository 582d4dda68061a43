#pragma once
// The one building project the program holds: plain tables of texts, numbers and flags with
// fixed bounds, grouped by concern. Tables are indexed from 1 (element 0 unused unless said
// otherwise), so a table of 1 to 100 has 101 elements. The bounds are hard limits: nothing grows
// a table.
//
// Most project values are held as text exactly as typed or read, in the project's units; they
// become numbers only where a calculation needs them (numberOf). "Integer" values are 16-bit,
// "Single" values 32-bit floats. A flag is an int holding 0 or 1.
//
// The forms change the model through the project document (common/project_document.h), which
// tells the other forms which group changed.
#include "model/project/project_as_filed.h"
#include "model/project/project_codes.h"
#include "model/project/project_records.h"
#include "model/project/project_set_aside.h"
#include "model/project/results_in_temp.h"
#include "model/project/run_settings.h"
#include "model/project/session_flags.h"
#include "model/project/window_sizer_boxes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace haldrix {

// The shipped vocabularies the start-up fills and every form shows.
struct Vocabularies {
    std::array<std::string, 3> unitNames;                        // 1 "IP", 2 "SI"
    std::array<std::string, 4> energyCodeNames;                  // by EnergyCode
    std::array<std::uint32_t, 6> energyCodeColours{};            // 0xRRGGBB by EnergyCode
    std::array<std::string, weatherBlockLines + 1> weatherStatLabels;  // 4 to 11
    std::array<std::string, dayTypeCount + 1> dayTypeLabels;     // "\"M-F\"" etc., quotes included
    std::array<WeatherRegionRecord, weatherRegionCount + 1> weatherRegions;
    std::int16_t cityCountTotal = 0;
    std::string equalsRule;                                      // 129 "=" characters
    int todayYear = 0;
    std::string todayText;                                       // "7 Mar 2026"
};

// The file name of a project not saved yet, at start-up and after New Project alike; the
// output set it would be saved as is named after it ("New_Project.ot1").
constexpr const char* newProjectFileName = "New_Project.inp";

// Which file the project is, its units, and its general data.
struct ProjectIdentity {
    std::string projectFilePath;
    std::string projectFileTitle;
    std::string weatherSeedText;
    int inputFormatNumber = 4;
    int unitSystem = UnitSystem::IP;
    int unitDecimals = 0;
    std::array<std::string, projectInfoCount> projectInfo;      // by ProjectInfoField
    std::string projectName;
    std::string locationCity;
    std::string locationPlace;
    int buildingType = BuildingType::None;
    std::string buildingTypeName;
    int energyCode = EnergyCode::None;
    // The "Code Num" value as the file wrote it (" 2 ", "2,"): written back while it still reads as
    // energyCode.
    std::string energyCodeText;
    std::string energyCodeCaption;
    float totalFloorArea = 0;
    float sketchFloorArea = 0;
};

// The site's weather summary and what is derived from it.
struct ProjectWeather {
    std::array<std::string, weatherBlockLines + 2> weatherBlock;  // lines 1 to 11
    std::string climateZone;
    float heatingDegreeDays = 0;
    float coolingDegreeDays = 0;
    std::string heatingDegreeDaysText;
    std::string coolingDegreeDaysText;
    float siteLatitude = 0;
    std::array<std::string, 4> designTemps;                  // 1 summer DB, 2 coincident WB, 3 winter DB
    // The "DesTemps:" line from column 11 as the project file wrote it: written back so, blanks and
    // tabs as they stood, while it holds the design temperatures held (valuesAsWritten).
    std::string designTempsAsRead;
    std::array<MonthWeatherRecord, 13> monthlyWeather;       // months 1 to 12
    float stationElevation = 0;
    // The region the project's city was chosen in since the project began (the first region at
    // start-up); 0 when none was: the weather form then finds the region of the project's place.
    int weatherRegion = 1;
};

// Economics and demand charges.
struct ProjectEconomy {
    std::array<std::string, economicsCount> economics;      // by EconomicsField
    std::string demandChargeFlag;
    // The economics form's demand-charge label ("demand"), which the building-type choice sets
    // while the form is closed.
    std::string demandCaption;
    std::array<DemandStep, maxDemandSteps + 1> demandSteps;
    int demandStepCount = 0;
    // The file's "DemChgRate" values begin right after the key, in column 11, where the engine
    // reads them from: the line is written so again while the first step's kW is the one read.
    bool firstRateAtKey = false;
    // The "DemChgRate" line from column 11 as the project file wrote it: written back so while it
    // holds the steps held.
    std::string demandRatesAsRead;
    // The file's "DemChgRate" line holds no step: what follows its key (blanks, or nothing), which is
    // written back so while the project holds no step.
    std::optional<std::string> emptyScheduleLine;
};

// The project's wall and window type tables.
struct EnvelopeTypes {
    std::array<WallType, maxTypeSlots + 1> wallTypes;
    std::array<WindowType, maxTypeSlots + 1> windowTypes;
    std::string economizerDefault;
};

// The schedule library and the project's own use profiles.
struct ProfileTables {
    std::array<LibraryProfileRecord, profileSlotCount + 1> libraryProfiles;
    // projectProfiles[kind][slot]
    std::array<std::array<UseProfile, profileSlotCount + 1>, profileKindCount + 1> projectProfiles;
    std::array<std::string, profileKindCount + 1> profileKindTitles;
};

// The zones, their surfaces and the window ratios by facade.
struct ZoneTables {
    std::array<ZoneRecord, maxZones + 1> zones;
    int zoneCount = 0;
    // surfaces[zone][surface]
    std::array<std::array<SurfaceRecord, maxSurfaces + 1>, maxZones + 1> surfaces;
    std::array<int, facadeCount> windowPercentByFacade{};
    std::array<int, facadeCount> savedWindowPercentByFacade{};
    WindowSizerBoxes windowSizer;
    int currentFacade = 0;
    // The window sizer's committed glass-to-wall ratios by facade (4: skylight to roof; 5 is
    // not used) and the texts of its projection-factor boxes by facade 0 to 3. The sketch
    // conversion gives every wall and roof its glass and overhang from them.
    std::array<float, facadeCount + 1> windowRatioByFacade{};
    std::array<std::string, 4> projectionFactorTexts{"0.", ".25", ".25", ".25"};
};

// The shipped building types with the chosen type's defaults, and the lamp types.
struct BuildingTypeCatalog {
    std::array<std::string, 51> buildingTypeNames;
    std::array<BuildingTypeRecord, buildingTypeCount + 1> buildingTypes;
    std::array<float, typeDefaultCount + 2> typeDefaults{};  // 1 to 19
    std::array<LampTypeRecord, lampTypeCount + 1> lampTypes;
    float defaultAreaPerPerson = 0;
    // The zone texts the last building-type choice gave every zone, by ZoneField 4 to 30.
    std::array<std::string, zoneFieldCount + 1> defaultZoneFields;
};

// The sketch's words that the project file operations touch.
struct SketchState {
    int levelCount = 0;
    std::array<LevelRecord, maxLevels + 1> levels;
    int sketchRows = 60;
    int sketchColumns = 90;
    float buildingHeight = 0;
    int newSketch = 0;                 // the sketch starts from the blank template
    float buildingRotation = 0;        // degrees from north, as typed in project information
    std::string buildingRotationText;
};

struct ProjectModel {
    // Fills the start-up vocabularies and defaults; every other table starts empty.
    ProjectModel();

    // Application folder: the base of every path.
    std::string appPath = ".";
    // The units the session began in (0 until the start-up's Begin): every new project of the
    // session starts in them, whatever the units of the project before.
    int sessionUnitSystem = 0;

    Vocabularies vocabulary;
    ProjectIdentity identity;
    ProjectWeather weather;
    ProjectEconomy economy;
    EnvelopeTypes envelope;
    ProfileTables profiles;
    ZoneTables zoning;
    BuildingTypeCatalog catalog;
    SketchState sketch;
    SessionFlags session;
    RunSettings run;
    ResultsInTemp tempResults;
    // The zones and sketch as the project's file holds them (rememberAsFiled), for the re-sketch.
    ProjectAsFiled asFiled;
    // What re-sketches took out of the project since then, for the re-sketch to give back.
    ProjectSetAside setAside;

    // New project: the project file becomes newProjectFileName and the project holds nothing of
    // the one before: its texts, weather lines and statistics, economics and demand steps, type
    // tables, zones and surfaces, sketch words and design temperatures return to their start-up
    // values, its use profiles to the schedule library's rows held, its units to the session's,
    // the zones count as not opened and the session flags start a new project. The energy code,
    // the vocabularies, the schedule library and the building-type catalog stay.
    // (ResetForNewProject adds the clean-up of the sketch's scratch files and reads the schedule
    // library again in the session's units.) The results in temp are no longer the open
    // project's.
    void startNewProject();
    // Before a project file is read into the model: the session flags of a project read from a
    // file, no profile slot in use, no demand steps, no design temperatures and no window
    // percentages until the file gives them; the results in temp are no longer the open project's.
    void startReadProject();
};

// The project as its file now holds it (just read or saved, with the building matrix `sketchFile`)
// is what the re-sketch gives back (ProjectAsFiled), with nothing set aside since; forgetting it
// leaves the re-sketch nothing to give back.
void rememberAsFiled(ProjectModel& model, std::vector<std::string> sketchFile);
void forgetAsFiled(ProjectModel& model);

// Applies the start-up vocabularies and project defaults to a model.
void applyStartupDefaults(ProjectModel& model);

}  // namespace haldrix
