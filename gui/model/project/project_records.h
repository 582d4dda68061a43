#pragma once
// The records of the project's tables: envelope types, profiles, demand steps, zones, surfaces,
// building and lamp types, sketch levels and their zones' labels, and monthly weather.
#include "model/project/project_codes.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace haldrix {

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
    // The key the natural ventilation rate's line was read under (an SI project's may be the SI
    // key), written back so; empty for a zone not read from a file: the writer's own.
    std::string naturalVentilationKey;
    std::string daylighting;                  // "Yes"/"No"
    std::string economizer;                   // "Yes"/"No"
    std::array<float, facadeCount> windowFraction{};  // by Facade
    int opened = 0;
    int initialised = 0;
    // The last conversion of the sketch gave the zone its floor area (a new zone, or a floor area
    // drawn anew): the zone step derives its number of people from it, and from the floor area the
    // zone had before (0 for a new zone) with the people that belonged to it (`peopleBefore`; the
    // zone's own where empty).
    bool floorAreaResketched = false;
    float floorAreaBefore = 0;
    std::string peopleBefore;
};

struct SurfaceRecord {
    int wallId = 0;
    float area = 0;
    float orientation = 0;   // degrees from north, fractions kept (the engine takes them)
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
    // The numbers the project file gives as an empty field, one bit a value in file order (bit 9 the
    // blind): the engine reads an empty field as 0, and a value of 0 so held is written back empty.
    std::uint16_t emptyValues = 0;
    // The numbers given in a form that their print form would not give back within the ten columns
    // the simulation reads of their line (a text that runs past them, " 2.000000E-01", or one whose
    // print form would, "1E-10"), each by its place in file order with its text as written: it is
    // written back so while it is the number held, and the run judges it as written.
    std::vector<std::pair<std::uint8_t, std::string>> writtenTexts{};
    // The real numbers a file gave in another form than their print form ("1e+5", "-0.18"), by place
    // with the text as read: the zone editor shows them and a message quotes them so while each is
    // the number held. They are written back in their print form; the editor's OK drops them.
    std::vector<std::pair<std::uint8_t, std::string>> readTexts{};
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
    std::string naturalVentilation;           // the zones' default answers "Yes"/"No"
    std::string daylighting;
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

// Where a zone's name label stands on a sketch level and its last drawn rectangle, in drawing units
// (a cell is 10 units square; x from 0 at the left edge, y from 0 at the bottom edge). All 0 for a
// zone not drawn on the level.
struct SketchZoneRecord {
    int nameBoxX = 0;
    int nameBoxY = 0;
    float rectX1 = 0;
    float rectY1 = 0;
    float rectX2 = 0;
    float rectY2 = 0;
    bool operator==(const SketchZoneRecord&) const = default;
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

// One region of the weather database: its name, its number of cities and its map pictures.
struct WeatherRegionRecord {
    std::string name;
    std::int16_t cityCount = 0;
    std::array<std::string, maxRegionMaps + 1> mapNames;  // 1 to mapCount
    std::array<std::string, maxRegionMaps + 1> mapStems;  // the names less their extension
    int mapCount = 0;
};

}  // namespace haldrix
