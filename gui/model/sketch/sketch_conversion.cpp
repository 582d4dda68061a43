#include "model/sketch/sketch_conversion.h"

#include "paths/file_path.h"
#include "model/data/hvac_table.h"
#include "model/data/type_zone_fields.h"
#include "model/files/building_matrix_checks.h"
#include "model/files/engine_input_limits.h"
#include "model/files/new_project.h"
#include "model/files/zone_checks.h"
#include "model/files/sketch_file.h"
#include "model/files/type_profiles.h"
#include "model/project/project_model.h"
#include "model/project/sketched_window.h"
#include "model/project/surface_glass.h"
#include "model/project/zone_people.h"
#include "model/project/window_sizer_boxes.h"
#include "model/sketch/resketch_merge.h"
#include "model/sketch/sketch_tracing.h"
#include "model/sketch/wall_window.h"
#include "model/text/number_taken.h"
#include "model/text/rounding.h"
#include "model/text/text_layer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

namespace haldrix {

const SketchNotice sketchNotDrawnQuestion = {
    "Building plan not drawn.",
    "Drawing was not completed, no building plan will be added! Press OK to return to Main Menu Screen.  "
    "Press Cancel to continue drawing."};

namespace {

constexpr const char* limitsTitle = "Sketch Not Turned Into Zones";
constexpr const char* unchanged = " The project's zones are unchanged.";

// The fixed values of a sketched surface, by units.
struct SurfaceDefaults {
    float perimeterDepth;  // depth of a ground floor's perimeter strip
    float sillHeight;
    float windowTop;
    int glassDecimals;
};

SurfaceDefaults defaultsFor(int unitSystem)
{
    const SketchedWindowHeights window = sketchedWindowHeights(unitSystem);
    if (unitSystem == UnitSystem::SI)
        return {1.0f, window.sill, window.top, 1};
    return {3.0f, window.sill, window.top, 0};
}

const std::array<const char*, 3> sideCodes = {" N0.", " R1.", " L1."};

std::string coreExposure(float ratio)
{
    int code = 71;
    for (int above = 2; above <= 6; ++above)
        if (ratio > static_cast<float>(above))
            code = 70 + above;
    return std::to_string(code) + "  ";
}

// The wall type of a roof: 2 for the residential building types, 1 for the others.
int roofWallType(int buildingType)
{
    return buildingCategoryOf(buildingType) == BuildingCategory::Second ? 2 : 1;
}

// A zone's name as its name box holds it, up to the level file's field, without the blanks that
// pad it there (a default name's leading blank among them).
std::string sketchedZoneName(const std::string& boxText)
{
    return trimmed(std::string_view(boxText).substr(0, sketchZoneNameWidth));
}

// The numbers of the zones of level `level` whose bits `zones` holds (TracedLevel::against).
std::vector<std::string> zoneNumbers(std::uint32_t zones, int level)
{
    std::vector<std::string> numbers;
    for (int z = 1; z <= levelZoneCount; ++z)
        if (zones & (std::uint32_t{1} << z))
            numbers.push_back(std::to_string(level) + "-" + std::to_string(z));
    return numbers;
}

SketchConversion refused(const std::string& text)
{
    SketchConversion c;
    c.refusal = SketchNotice{limitsTitle, text + unchanged};
    return c;
}

// A sketch whose file the program would write with values it then refuses to read (a value too
// long for its columns), as a refusal: the sketch file, and the project saved with it, must open
// again.
std::optional<std::string> unreadableSketchFile(const BuildingSketch& sketch)
{
    const std::string fault = sketchRereadFault(sketch.sketchFileLines(), "the sketch");
    if (fault.empty())
        return std::nullopt;
    return "The sketch cannot be written as drawn, for the program could not open it again: " + fault +
           ". Change that value, then finish the sketch again.";
}

// The first cell outside the zones 0 to 25, as a refusal.
std::optional<std::string> badCell(const std::vector<SketchLevel>& levels)
{
    for (std::size_t l = 0; l < levels.size(); ++l)
        for (int row = sketchGridRows; row >= 1; --row)
            for (int column = 1; column <= sketchGridColumns; ++column) {
                const int zone = levels[l].cell(row, column);
                if (zone > levelZoneCount)
                    return "Level " + std::to_string(l + 1) + " holds a cell of zone " + std::to_string(zone) +
                           " (row " + std::to_string(row) + ", column " + std::to_string(column) +
                           "); a level's zones are 1 to 25. Erase the cell, then finish the sketch again.";
            }
    return std::nullopt;
}

// Builds the zones and surfaces of one traced level.
class LevelConverter {
public:
    LevelConverter(const ProjectModel& model, const BuildingSketch& sketch, const WindowSizerValues& sizer,
                   SketchConversion& c)
        : model_(model), sketch_(sketch), sizer_(sizer), c_(c), defaults_(defaultsFor(model.identity.unitSystem))
    {
    }

    // Converts level `number`; a refusal text when a zone has too many surfaces.
    std::optional<std::string> convert(int number, const TracedLevel& traced)
    {
        const SketchLevel& level = sketch_.level(number);
        const bool topLevel = number == sketch_.levelCount();
        const float grid = sketch_.gridSize();
        std::array<std::size_t, levelZoneCount + 1> zoneOf{};
        std::array<float, levelZoneCount + 1> perimeterArea{};

        const std::size_t firstZone = c_.zones.size();
        for (int z = 1; z <= traced.highestZone; ++z) {
            const std::size_t i = static_cast<std::size_t>(z);
            if (traced.cellCounts[i] == 0)
                continue;
            ConvertedZone zone;
            zone.number = std::to_string(number) + "-" + std::to_string(z);
            zone.name = sketchedZoneName(level.zoneNames[i]);
            zone.sketchName = level.zoneNames[i];
            zone.sketchRecord = level.zoneRecords[i];
            zone.floorArea = zoneAreaOf(traced.cellCounts[i], grid);
            zone.floorMultiplier = static_cast<int>(RoundTo(level.floorCount, 0));
            zone.ceilingHeight = level.ceilingHeight;
            for (std::size_t place = 0; place < zone.against.size(); ++place)
                zone.against[place] = zoneNumbers(traced.against[i][place], place == 0 ? number + 1 : number);
            zone.wallCells = traced.wallCells[i];
            c_.totalFloorArea += level.floorCount * zone.floorArea;
            c_.zoneNameList.push_back(padRight(zone.number, 5) + zone.name);
            zoneOf[i] = c_.zones.size();
            c_.zones.push_back(std::move(zone));
        }
        for (int row = 1; row <= sketchGridRows; ++row)
            for (int column = 1; column <= sketchGridColumns; ++column)
                if (const int z = level.cell(row, column); z > 0 && z <= traced.highestZone)
                    c_.zones[zoneOf[static_cast<std::size_t>(z)]].cells.push_back(gridCell(row, column));
        if (topLevel) {
            c_.zoneNameList.push_back("99");
            c_.zoneAreaList.push_back("Zone..Area ");
        }
        for (std::size_t n = firstZone; n < c_.zones.size(); ++n)
            if (c_.zones[n].floorArea > 0)
                c_.zoneAreaList.push_back(padRight(c_.zones[n].number, 5) + signedText(c_.zones[n].floorArea));
        if (topLevel) {
            c_.zoneAreaList.push_back(c_.rotationText);
            c_.zoneAreaList.push_back("99");
        }

        for (const SurfaceSegment& s : traced.segments) {
            if (s.kind != SegmentKind::Wall)
                continue;
            float& perimeter = perimeterArea[static_cast<std::size_t>(s.zone)];
            perimeter += defaults_.perimeterDepth * (static_cast<float>(s.size) * grid);
            perimeter = std::min(perimeter, c_.zones[zoneOf[static_cast<std::size_t>(s.zone)]].floorArea);
        }

        for (const SurfaceSegment& s : traced.segments) {
            ConvertedZone& zone = c_.zones[zoneOf[static_cast<std::size_t>(s.zone)]];
            const float perimeter = perimeterArea[static_cast<std::size_t>(s.zone)];
            addSurfaces(zone, s, number, level, topLevel, perimeter);
            if (zone.surfaceValues.size() > static_cast<std::size_t>(maxSurfaces))
                return "Zone " + zone.number + " (" + trimmed(zone.name) + ") has more than 33 exterior "
                       "surfaces, the most a zone holds. Give the zone a simpler outline (fewer corners, fewer "
                       "walls facing other parts of the building across a gap) or split it into two zones, then "
                       "finish the sketch again.";
        }
        return std::nullopt;
    }

private:
    void addSurfaces(ConvertedZone& zone, const SurfaceSegment& s, int number, const SketchLevel& level,
                     bool topLevel, float perimeter)
    {
        const float grid = sketch_.gridSize();
        std::string wallType = " 6  ";
        std::string exposure = "2   ";
        float area = 0;
        float wallLength = 0;
        std::optional<std::pair<std::string, float>> core;
        switch (s.kind) {
        case SegmentKind::Wall:
            wallLength = static_cast<float>(s.size) * grid;
            area = RoundTo(wallLength * level.ceilingHeight, 1);
            break;
        case SegmentKind::Floor: {
            wallType = " 10 ";
            exposure = "7   ";
            c_.slabUsed = true;
            area = RoundTo(perimeter, 1);
            // A zone without exterior walls (an inner zone) has no perimeter strip: its whole floor
            // is core, the deepest kind, rather than no floor at all.
            const float ratio = perimeter > 0.1f ? zone.floorArea / perimeter : 0.0f;
            if (ratio > 1)
                core.emplace(coreExposure(ratio), RoundTo(zone.floorArea - perimeter, 1));
            else if (!(perimeter > 0.1f))
                core.emplace("76  ", RoundTo(zone.floorArea - perimeter, 1));
            break;
        }
        case SegmentKind::Roof: {
            wallType = " " + std::to_string(roofWallType(model_.identity.buildingType)) + "  ";
            exposure = "6   ";
            c_.roofUsed = true;
            area = topLevel ? RoundTo(zone.floorArea, 1) : RoundTo(static_cast<float>(s.size) * (grid * grid), 1);
            break;
        }
        }

        double orientation = std::fmod((s.side - 1) * 90.0 + sketch_.rotation(), 360.0);
        if (orientation < 0)
            orientation += 360;
        int facade = Facade::North;
        if (s.kind == SegmentKind::Roof) {
            orientation = 0;
            facade = Facade::Roof;
        } else if (s.kind == SegmentKind::Wall) {
            facade = static_cast<int>(std::floor((orientation + 45) / 90)) % 4;
        } else {
            orientation = 0;
        }

        const std::string shading = sideCodes[static_cast<std::size_t>(s.rightFin)] +
                                    std::string(sideCodes[static_cast<std::size_t>(s.leftFin)]) +
                                    shadingOf(s, facade, number);
        const Wall wall{wallLength, level.ceilingHeight};
        addSurface(zone, s.kind, wallType, area, orientation, exposure, shading, facade, wall);
        if (core)
            addSurface(zone, s.kind, wallType, core->second, orientation, core->first, shading, facade, wall);
    }

    // The shading code and value: a part of the building across a gap, else the overhang of an
    // east, west or equator-facing wall (".5" on the first level).
    std::string shadingOf(const SurfaceSegment& s, int facade, int number) const
    {
        if (s.facingShade > 0)
            return " F" + (s.facingShade >= 1 ? std::string("1.") : decimalText(s.facingShade));
        const float latitude = model_.weather.siteLatitude;
        const bool equatorFacing = (facade == Facade::South && latitude > 0) || (facade == Facade::North && latitude < 0);
        if (s.kind == SegmentKind::Wall && (facade == Facade::East || facade == Facade::West || equatorFacing))
            return " T" + (number == 1 ? std::string(".5")
                                       : overhangValueText(sizer_.projectionFactors[static_cast<std::size_t>(facade)]));
        return " N0.";
    }

    struct Wall {
        float length;
        float height;
    };

    void addSurface(ConvertedZone& zone, SegmentKind kind, const std::string& wallType, float area,
                    double orientation, const std::string& exposure, const std::string& shading, int facade,
                    const Wall& wall)
    {
        if (!(area > 0))
            return;
        const bool glazed = kind != SegmentKind::Floor;
        const int units = model_.identity.unitSystem;
        const float glass = glazed ? glassOfFraction(area, sizer_.ratios[static_cast<std::size_t>(facade)], units,
                                                     defaults_.glassDecimals)
                                   : 0.0f;
        // A wall's window ends below its ceiling and within its wall.
        const auto glassArea = static_cast<float>(glassAreaOf(glass, area, units));
        const WallWindow window =
            kind == SegmentKind::Wall
                ? drawnWindow(glassArea, wall.length, wall.height, defaults_.sillHeight, defaults_.windowTop)
                : WallWindow{glassArea, defaults_.sillHeight, defaults_.windowTop};
        SurfaceValues v = {wallType,
                           printForm(area),
                           printForm(orientation),
                           exposure,
                           shading,
                           " 1  ",
                           glazed ? signedText(glass) : " 0.0",
                           kind == SegmentKind::Wall ? "90" : "0",
                           "B",
                           printForm(0),
                           printForm(0),
                           printForm(window.sill),
                           printForm(window.top),
                           "0.0"};
        zone.surfaces.push_back(surfaceFromValues(v));
        zone.surfaceValues.push_back(std::move(v));
    }

    const ProjectModel& model_;
    const BuildingSketch& sketch_;
    const WindowSizerValues& sizer_;
    SketchConversion& c_;
    SurfaceDefaults defaults_;
};

// A zone's new floor area in the form of the text it replaces (a project's own text may stand
// without the blank the program puts in front), so that a floor area drawn back reads as it did.
std::string floorAreaText(const std::string& was, float area)
{
    const std::string text = signedText(area);
    return !was.empty() && was[0] != ' ' && text[0] == ' ' ? text.substr(1) : text;
}

// What the conversion gives a zone's record: its number, name, floor area and surfaces' count.
void takeConvertedValues(ZoneRecord& zone, const ConvertedZone& converted)
{
    zone.number = converted.number;
    zone.name = converted.name;
    zone.floorArea = converted.floorArea;
    zone.floorMultiplier = converted.floorMultiplier;
    zone.surfaceCount = static_cast<int>(converted.surfaces.size());
    zone.fields[ZoneField::Number] = zoneNumberValue(zone.fields[ZoneField::Number], converted.number);
    zone.fields[ZoneField::Name] = converted.name;
    if (converted.newFloorArea)
        zone.fields[ZoneField::FloorArea] = floorAreaText(zone.fields[ZoneField::FloorArea], converted.floorArea);
}

// The floor area a zone takes from the conversion, with what its people follow at the zone step
// (zone_people.h): the people `held` (the project zone continued, none for a new zone) had on the
// floor area they belonged to.
void followFloorArea(ZoneRecord& zone, const ConvertedZone& converted, const ZoneRecord* held, const ProjectModel& model)
{
    zone.floorAreaResketched = converted.newFloorArea;
    zone.floorAreaBefore = 0;
    zone.peopleBefore.clear();
    if (held) {
        const PeopleOnArea followed = peopleFollowed(*held, model.asFiled.zoneRecord(held->number), model.session.resketched);
        zone.floorAreaBefore = followed.floorArea;
        zone.peopleBefore = followed.people;
    }
}

// The zone as the zone step leaves it: the people of a floor area the sketch gave.
ZoneRecord afterTheZoneStep(ZoneRecord zone, const ProjectModel& model)
{
    if (zone.floorAreaResketched)
        if (const auto people = resketchedPeople(zone, model.catalog.defaultAreaPerPerson))
            zone.fields[ZoneField::People] = *people;
    return zone;
}

// A zone new to the project starts from its building type's defaults (`newZone`), and a zone of
// floor area 0, which the run left out, comes into the run with the floor area the sketch gives it
// and the values it held: the first such zone whose OK would refuse the values the sketch leaves in
// it (zone_checks.h), as a refusal naming the zone, the value and the range. (Their surfaces are
// the drawing's, as the sketch makes every zone's.)
std::optional<SketchNotice> zonesEnteringFault(const ProjectModel& model, const SketchConversion& c)
{
    // The new zones name the type's profile slots, as the zone step sets them up after the sketch.
    const auto judged = std::make_unique<ProjectModel>(model);
    setUpTypeProfiles(*judged);
    const ZoneLookups lookups = zoneLookupsOf(model);
    const auto refusal = [](const ZoneFault& fault, const std::string& why) {
        return SketchNotice{limitsTitle, fault.roadStatement + "  " + why + unchanged};
    };
    const int unitSystem = model.identity.unitSystem;
    const auto peopleAdvice = [](const ConvertedZone& converted) {
        return "The zone step gives zone " + converted.number + " the people of the floor area it is drawn with; "
               "draw the zone smaller, or give it fewer people or a larger area per person in Zone Description, then "
               "finish the sketch again.";
    };
    for (const ConvertedZone& converted : c.zones) {
        if (converted.continues == 0 && !converted.givenBackRecord) {
            ZoneRecord zone = c.newZone;
            takeConvertedValues(zone, converted);
            followFloorArea(zone, converted, nullptr, model);
            zone = afterTheZoneStep(zone, model);
            if (const auto fault = zoneBoxFault(zone, ZoneField::People, unitSystem))
                return refusal(*fault, peopleAdvice(converted));
            if (const auto fault = zoneValuesFault(zone, *judged, lookups))
                return refusal(*fault, "A zone the sketch adds takes its building type's defaults, its use-profile "
                                       "slots and its HVAC system's row of " +
                                           paths::pathText(hvacTablePath(model)) +
                                           "; correct them, then finish the sketch again.");
            continue;
        }
        const ZoneRecord& held = converted.givenBackRecord
                                     ? *converted.givenBackRecord
                                     : model.zoning.zones[static_cast<std::size_t>(converted.continues)];
        ZoneRecord zone = held;
        takeConvertedValues(zone, converted);
        followFloorArea(zone, converted, &held, model);
        zone = afterTheZoneStep(zone, model);
        // The people the zone step works out of the floor area drawn are judged as typed ones are.
        if (converted.newFloorArea)
            if (const auto fault = zoneBoxFault(zone, ZoneField::People, unitSystem))
                return refusal(*fault, peopleAdvice(converted));
        if (zoneInRunOf(held) != ZoneInRun::LeftOut || zoneInRunOf(zone) != ZoneInRun::Kept)
            continue;
        if (const auto fault = zoneValuesFault(zone, *judged, lookups))
            return refusal(*fault, "The sketch gives zone " + converted.number + ", left out of the run by its floor "
                                   "area of 0, the floor area it is drawn with, which brings it into the run; correct "
                                   "the zone in Zone Description, then finish the sketch again.");
    }
    return std::nullopt;
}

// What the editor tells after a conversion that replaced values the user had set.
SketchNotice replacedValuesNotice(const std::vector<std::string>& lines)
{
    std::string text = "The new sketch replaced these values of the zones:";
    for (const std::string& line : lines)
        text += "\r\n" + line;
    return {"Zone Values Replaced", text};
}

// The conversion of the sketch the project file holds, with the window sizer's values its zones
// were drawn with: the surfaces a re-sketch gives back stand as it draws them. Empty when the
// project holds no file's zones or the file's sketch cannot be converted.
SketchConversion asFiledConversion(const ProjectModel& model)
{
    if (!model.asFiled.held)
        return {};
    SketchReading reading = readSketchLevels(model.asFiled.sketchFile, false);
    if (reading.levels.empty())
        return {};
    const BuildingSketch sketch(model.appPath, std::move(reading.levels), reading.gridSize, reading.rotation);
    SketchConversion c = planSketchConversion(model, sketch, {model.asFiled.windowRatios, model.asFiled.projectionFactors});
    return c.refusal ? SketchConversion{} : c;
}

// Whether a cell of the level holds a zone.
bool isDrawn(const SketchLevel& level)
{
    return level.cellCounts()[0] < sketchGridRows * sketchGridColumns;
}

// Whether a cell of any level holds a zone, whatever area the grid size gives it.
bool anyZoneDrawn(const std::vector<SketchLevel>& levels)
{
    return std::any_of(levels.begin(), levels.end(), isDrawn);
}

// The first level with zones drawn that stands for less than one floor, as a refusal: its zones
// would reach the engine without floors, and its cells would hide the roof of the level below.
std::optional<std::string> levelWithoutFloors(const std::vector<SketchLevel>& levels)
{
    for (std::size_t l = 0; l < levels.size(); ++l) {
        if (isDrawn(levels[l]) && !(levels[l].floorCount >= 1))
            return levelWithoutFloorsText(static_cast<int>(l + 1), sketchHeaderValueShown(levels[l].floorCount)) +
                   ". Set its number of floors, or erase the level, then finish the sketch again.";
    }
    return std::nullopt;
}

// The first level or zone the simulation would refuse, as a refusal: a level's number of floors and
// room height within what the simulation takes, and each zone drawn within the zone floor areas it
// takes, in the project's units; a zone too large is drawn smaller, one too small larger.
std::optional<std::string> outsideEngineRanges(const std::vector<SketchLevel>& levels, float grid, int unitSystem)
{
    const std::string then = ", then finish the sketch again.";
    for (std::size_t l = 0; l < levels.size(); ++l) {
        const SketchLevel& level = levels[l];
        if (const auto fault =
                levelValueFault(static_cast<int>(l + 1), level.floorCount, sketchHeaderValueShown(level.floorCount),
                                level.ceilingHeight, sketchHeaderValueShown(level.ceilingHeight), unitSystem))
            return fault->statement + (fault->floors ? ". Set its number of floors" : ". Set its ceiling height") +
                   then;
        const auto counts = level.cellCounts();
        for (int z = 1; z <= levelZoneCount; ++z) {
            const int cells = counts[static_cast<std::size_t>(z)];
            if (cells == 0)
                continue;
            const float area = zoneAreaOf(cells, grid);
            const std::string zone = "Zone " + std::to_string(l + 1) + "-" + std::to_string(z);
            if (area == 0) {
                // A zone drawn is never left out of the run: its area, held to one decimal, would
                // read 0, which the simulation takes for a zone left out.
                EngineRange drawnRange = engineRange(EngineValue::ZoneFloorArea, unitSystem);
                drawnRange.zeroMeaning.clear();
                // Of the grid size as the sketch shows it, so that one cell of .2 reads .04.
                const double shownGrid = numberOf(sketchHeaderValueShown(grid));
                return zone + " has a floor area of" + signedText(cells * shownGrid * shownGrid) +
                       ", which rounds to 0 (the zone left out of the run); the simulation takes " +
                       drawnRange.text() + " for a zone drawn. Draw it with more cells or a larger grid size" + then;
            }
            if (engineTakes(EngineValue::ZoneFloorArea, area, unitSystem))
                continue;
            // An area beyond single precision is told as the cells and the grid size give it.
            const double told = std::isfinite(area) ? area : cells * static_cast<double>(grid) * grid;
            const bool tooLarge = told > numberOf(engineRange(EngineValue::ZoneFloorArea, unitSystem).low);
            return zone + " has a floor area of" + signedText(told) + "; the simulation takes " +
                   engineRangeText(EngineValue::ZoneFloorArea, unitSystem) + ". Draw it with " +
                   (tooLarge ? "fewer cells or a smaller grid size" : "more cells or a larger grid size") + then;
        }
    }
    return std::nullopt;
}

}  // namespace

WindowSizerValues windowSizerValues(const ProjectModel& model)
{
    return {model.zoning.windowRatioByFacade, model.zoning.projectionFactorTexts};
}

SketchAsOpened sketchAsOpened(const ProjectModel& model, const BuildingSketch& sketch)
{
    return {sketch, windowSizerValues(model)};
}

namespace {

// Whether two levels give the same zones: the same cells, floors, ceiling height and names of the
// zones drawn (as the conversion takes them).
bool sameZonesOnLevel(const SketchLevel& a, const SketchLevel& b)
{
    if (a.cells != b.cells || a.floorCount != b.floorCount || a.ceilingHeight != b.ceilingHeight)
        return false;
    const auto counts = a.cellCounts();
    for (int z = 1; z <= levelZoneCount; ++z) {
        const std::size_t i = static_cast<std::size_t>(z);
        if (counts[i] > 0 && sketchedZoneName(a.zoneNames[i]) != sketchedZoneName(b.zoneNames[i]))
            return false;
    }
    return true;
}

}  // namespace

SketchChange sketchChange(const SketchAsOpened& opened, const BuildingSketch& sketch, const WindowSizerValues& sizer)
{
    const BuildingSketch& before = opened.sketch;
    bool same = sizer == opened.sizer && before.gridSize() == sketch.gridSize() &&
                before.rotation() == sketch.rotation() && before.levelCount() == sketch.levelCount();
    for (int level = 1; same && level <= sketch.levelCount(); ++level)
        same = sameZonesOnLevel(before.level(level), sketch.level(level));
    if (!same)
        return SketchChange::Zones;
    return before.sketchFileLines() == sketch.sketchFileLines() ? SketchChange::None : SketchChange::SketchFileOnly;
}

SketchConversion planSketchConversion(const ProjectModel& model, const BuildingSketch& sketch)
{
    return planSketchConversion(model, sketch, windowSizerValues(model));
}

SketchConversion planSketchConversion(const ProjectModel& model, const BuildingSketch& sketch,
                                      const WindowSizerValues& sizer)
{
    const float grid = sketch.gridSize();
    if (!(grid > 0))
        return refused("The grid size is" + signedText(grid) + ": every area would be 0. Set a grid size above 0, "
                       "then finish the sketch again.");
    const std::vector<SketchLevel>& levels = sketch.levels();  // at most 50: the sketch adds no more
    if (const auto cell = badCell(levels))
        return refused(*cell);
    if (const auto floors = levelWithoutFloors(levels))
        return refused(*floors);
    if (const auto outside = outsideEngineRanges(levels, grid, model.identity.unitSystem))
        return refused(*outside);
    if (const auto unreadable = unreadableSketchFile(sketch))
        return refused(*unreadable);
    std::size_t zoneCount = 0;
    for (const SketchLevel& level : levels) {
        const auto counts = level.cellCounts();
        for (int z = 1; z <= levelZoneCount; ++z)
            zoneCount += counts[static_cast<std::size_t>(z)] > 0 ? 1 : 0;
    }
    if (zoneCount > static_cast<std::size_t>(engineMaxZones))
        return refused("The sketch has " + std::to_string(zoneCount) + " zones; the program and its "
                       "simulation hold at most 98. Join zones or remove levels, then finish the sketch again.");

    SketchConversion c;
    c.rotationText = sketch.rotationText();
    c.rotation = sketch.rotation();
    c.sizer = sizer;
    c.levels.resize(levels.size() + 1);
    double totalHeight = 0;
    for (const SketchLevel& level : levels)
        totalHeight += level.floorCount * level.ceilingHeight;
    double heightBelow = 0;
    LevelConverter converter(model, sketch, sizer, c);
    for (int number = 1; number <= sketch.levelCount(); ++number) {
        const SketchLevel& level = sketch.level(number);
        c.levels[static_cast<std::size_t>(number)] = {static_cast<int>(RoundTo(level.floorCount, 0)), level.ceilingHeight};
        TracingContext context;
        context.levelAbove = number < sketch.levelCount() ? &sketch.level(number + 1) : nullptr;
        context.firstLevel = number == 1;
        context.heightAbove = totalHeight - heightBelow;
        context.gridSize = grid;
        heightBelow += level.floorCount * level.ceilingHeight;
        const TracedLevel traced = traceLevel(level, context);
        if (traced.mostSegments > maxLevelSegments)
            return refused("Level " + std::to_string(number) + " traces into more than 3300 wall segments, the "
                           "most a level holds. Give its zones simpler outlines, then finish the sketch again.");
        if (const auto tooMany = converter.convert(number, traced))
            return refused(*tooMany);
    }
    c.sketchFile = sketch.sketchFileLines();
    return c;
}

void commitSketchConversion(ProjectModel& model, const SketchConversion& c)
{
    StagedFileSet files(projectZonesAndSketch);
    std::set<std::string> zoneFiles;
    for (const ConvertedZone& zone : c.zones) {
        const std::string path = zoneSurfaceFilePath(model, zone.number);
        files.addLines(path, zoneSurfaceFileLines(zone.surfaceValues));
        zoneFiles.insert(std::filesystem::path(path).filename().string());
    }
    files.addLines(paths::appFile(model.appPath, "\\temp\\zname.tmp"), c.zoneNameList);
    files.addLines(paths::appFile(model.appPath, "\\temp\\zarea.tmp"), c.zoneAreaList);
    files.addLines(sketchFilePath(model), c.sketchFile);
    files.publish();
    deleteTempFiles(model, ".zon", zoneFiles);

    model.identity.unitDecimals = model.identity.unitSystem == UnitSystem::SI ? 1 : 0;
    ZoneTables& zoning = model.zoning;
    // A zone continued takes its own record wherever it now stands, so that the records as they
    // stood are read, not the places already filled.
    const auto records = zoning.zones;
    zoning.zoneCount = static_cast<int>(c.zones.size());
    for (std::size_t n = 0; n < c.zones.size(); ++n) {
        const ConvertedZone& converted = c.zones[n];
        ZoneRecord& zone = zoning.zones[n + 1];
        const ZoneRecord* held = converted.continues > 0 ? &records[static_cast<std::size_t>(converted.continues)]
                                 : converted.givenBackRecord ? &*converted.givenBackRecord
                                                             : nullptr;
        zone = held ? *held : c.newZone;
        takeConvertedValues(zone, converted);
        followFloorArea(zone, converted, held, model);
        if (converted.changed)
            zone.opened = 0;
        for (std::size_t s = 0; s < converted.surfaces.size(); ++s)
            zoning.surfaces[n + 1][s + 1] = converted.surfaces[s];
    }
    model.identity.totalFloorArea = c.totalFloorArea;
    model.identity.sketchFloorArea = RoundTo(c.totalFloorArea, 0);
    EnvelopeTypes& envelope = model.envelope;
    envelope.wallTypes[6].inUse = 1;
    if (c.roofUsed)
        envelope.wallTypes[static_cast<std::size_t>(roofWallType(model.identity.buildingType))].inUse = 1;
    if (c.slabUsed)
        envelope.wallTypes[10].inUse = 1;
    envelope.windowTypes[1].inUse = 1;
    SketchState& state = model.sketch;
    state.buildingRotationText = c.rotationText;
    state.levelCount = static_cast<int>(c.levels.size()) - 1;
    for (std::size_t level = 1; level < c.levels.size(); ++level)
        state.levels[level] = c.levels[level];
    state.newSketch = 0;
    model.setAside = c.setAside;
}

namespace {

// The sketch file of `sketch` as the project file holds what it draws (sketchFileLinesAsFiled).
std::vector<std::string> sketchFileAsFiled(const ProjectModel& model, const BuildingSketch& sketch)
{
    if (!model.asFiled.held)
        return sketch.sketchFileLines();
    return sketchFileLinesAsFiled(sketch.levels(), sketch.gridSize(), sketch.rotation(), model.asFiled.sketchFile);
}

}  // namespace

void giveBackDrawnZones(const ProjectModel& model, BuildingSketch& sketch, const SketchAsOpened* opened,
                        const NameWidth& nameWidth)
{
    const std::vector<SketchLevel> filedLevels =
        model.asFiled.held ? readSketchLevels(model.asFiled.sketchFile, false).levels : std::vector<SketchLevel>{};
    std::map<std::string, BuildingSketch::ZoneAsRemoved> removed;
    for (const ZoneSetAside& zone : model.setAside.zones)
        removed[zone.record.number] = {zone.sketchName, zone.sketchRecord, zone.cells};
    sketch.giveBackZones(opened ? &opened->sketch.levels() : nullptr, filedLevels, removed, nameWidth);
}

FinishOutcome FinishSketch(ProjectModel& model, const BuildingSketch& drawn, const SketchAsOpened* opened,
                           const NameWidth& nameWidth)
{
    BuildingSketch sketch = drawn;
    giveBackDrawnZones(model, sketch, opened, nameWidth);
    FinishOutcome outcome;
    // Only a sketch without a cell drawn is not drawn: a grid size of 0, drawn levels of 0 floors
    // and zones whose areas round to 0 leave the area 0 too, and are refused as such.
    if (sketch.gridSize() > 0 && !anyZoneDrawn(sketch.levels()))
        return outcome;
    const SketchChange change = opened ? sketchChange(*opened, sketch, windowSizerValues(model)) : SketchChange::Zones;
    if (change == SketchChange::None) {
        outcome.result = FinishOutcome::Result::Unchanged;
        return outcome;
    }
    if (auto notice = sketch.saveLevelFile())
        outcome.notices.push_back(*notice);
    if (change == SketchChange::SketchFileOnly) {
        if (const auto unreadable = unreadableSketchFile(sketch)) {
            outcome.result = FinishOutcome::Result::Refused;
            outcome.notices.push_back(SketchNotice{limitsTitle, *unreadable + unchanged});
            return outcome;
        }
        try {
            StagedFileSet files(projectZonesAndSketch);
            files.addLines(sketchFilePath(model), sketchFileAsFiled(model, sketch));
            files.publish();
        } catch (const FileError& e) {
            outcome.result = FinishOutcome::Result::Refused;
            outcome.notices.push_back(fileNotice(e, std::string("The sketch file was not written.") + unchanged));
            return outcome;
        }
        model.session.savedSinceEdit = 0;
        outcome.result = FinishOutcome::Result::SketchFileOnly;
        return outcome;
    }
    SketchConversion c = planSketchConversion(model, sketch);
    if (!c.refusal) {
        // What the sketch as opened gives: the values a change did not reach keep the project's.
        SketchConversion asOpened;
        if (opened)
            asOpened = planSketchConversion(model, opened->sketch, opened->sizer);
        if (asOpened.refusal)
            asOpened = SketchConversion{};
        if (auto tooMany = keepProjectValues(model, asOpened, asFiledConversion(model), c))
            c = refused(*tooMany);
    }
    if (!c.refusal && opened)
        c.sketchFile = sketchFileAsFiled(model, sketch);
    if (!c.refusal && std::any_of(c.zones.begin(), c.zones.end(),
                                  [](const ConvertedZone& z) { return z.continues == 0 && !z.givenBackRecord; })) {
        try {
            c.newZone = typeDefaultZone(model);
        } catch (const FileError& e) {
            outcome.result = FinishOutcome::Result::Refused;
            outcome.notices.push_back(fileNotice(e, std::string("The sketch was not turned into zones: a new zone takes "
                                                                "its building type's HVAC system from this table.") +
                                                        unchanged));
            return outcome;
        }
    }
    if (!c.refusal)
        c.refusal = zonesEnteringFault(model, c);
    if (c.refusal) {
        outcome.result = FinishOutcome::Result::Refused;
        outcome.notices.push_back(*c.refusal);
        return outcome;
    }
    try {
        commitSketchConversion(model, c);
    } catch (const FileError& e) {
        outcome.result = FinishOutcome::Result::Refused;
        outcome.notices.push_back(fileNotice(e, std::string("The sketch was not turned into zones.") + unchanged));
        return outcome;
    }
    model.session.savedSinceEdit = 0;
    model.session.projectInfoVisited = 1;
    model.session.resketched = 1;
    outcome.result = FinishOutcome::Result::Converted;
    if (!c.replacedValues.empty())
        outcome.replaced = replacedValuesNotice(c.replacedValues);
    return outcome;
}

void takeSketchRotation(ProjectModel& model)
{
    std::string& rotation = model.identity.projectInfo[ProjectInfoField::Rotation];
    rotation = numberTaken(rotation, model.sketch.buildingRotationText);
}

std::optional<double> projectRotation(const ProjectModel& model)
{
    const std::string& text = model.sketch.buildingRotationText;
    if (trimmed(text).empty())
        return std::nullopt;
    return numberOf(text);
}

void takeSketchFloorArea(ProjectModel& model)
{
    std::string& floorArea = model.identity.projectInfo[ProjectInfoField::FloorArea];
    floorArea = numberTaken(floorArea, signedText(model.identity.sketchFloorArea));
}

void acceptSketchNotDrawn(ProjectModel& model, bool resketchedAtOpen)
{
    model.session.resketched = resketchedAtOpen;
}

}  // namespace haldrix
