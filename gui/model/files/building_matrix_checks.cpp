#include "model/files/building_matrix_checks.h"

#include "input_rules/coded_values.h"
#include "model/files/engine_input_limits.h"
#include "model/files/sketch_file.h"
#include "model/files/zone_checks.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"

#include <algorithm>
#include <vector>

namespace haldrix {

namespace {

constexpr const char* pleaseCorrectTheSketch = "  Please correct it in the building sketch before the run.";

// A level as the simulation reads it: header lines 3 and 4 and how many zone lines follow the
// header.
struct ReadLevel {
    std::string floorsLine;
    std::string heightLine;
    int zoneLines = 0;
};

std::vector<ReadLevel> levelsOf(const std::vector<std::string>& lines)
{
    std::vector<ReadLevel> levels;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!isSketchLevelStart(lines[i]) || i + sketchHeaderLines > lines.size())
            continue;
        ReadLevel level{lines[i + 2], lines[i + 3], 0};
        for (std::size_t k = i + sketchHeaderLines; k < lines.size() && isSketchZoneLine(lines[k]); ++k)
            ++level.zoneLines;
        levels.push_back(std::move(level));
    }
    return levels;
}

// A header value as its line writes it from column 14.
std::string writtenValue(const std::string& line)
{
    return trimmed(fromColumn(line, 14));
}

// "500 floors", or "a blank number of floors".
std::string floorsText(const std::string& shown)
{
    return (shown.empty() ? std::string("a blank number of") : shown) + " floors";
}

}  // namespace

std::optional<LevelValueFault> levelValueFault(int level, double floors, const std::string& floorsShown,
                                               double height, const std::string& heightShown, int unitSystem)
{
    const std::string name = "Level " + std::to_string(level);
    if (!engineTakes(EngineValue::Floors, floors, unitSystem))
        return LevelValueFault{name + " has " + floorsText(floorsShown) +
                                   " (Num. Flrs./ Level); the simulation takes " +
                                   engineRangeText(EngineValue::Floors, unitSystem),
                               true};
    if (!engineTakes(EngineValue::RoomHeight, height, unitSystem))
        return LevelValueFault{name + " has a ceiling height of " + (heightShown.empty() ? "blank" : heightShown) +
                                   " (CeilingHt./ Floor); the simulation takes " +
                                   engineRangeText(EngineValue::RoomHeight, unitSystem),
                               false};
    return std::nullopt;
}

std::string levelWithoutFloorsText(int level, const std::string& floorsShown)
{
    return "Level " + std::to_string(level) + " has " + floorsText(floorsShown) +
           " (Num. Flrs./ Level); a level with zones stands for at least one floor";
}

std::optional<std::string> buildingMatrixFault(const ProjectModel& model)
{
    std::vector<std::string> lines;
    try {
        lines = readWholeSketchFile(model);
    } catch (const FileError&) {
        return std::nullopt;  // the run's writing refuses it, naming the sketch's fault
    }
    const int units = model.identity.unitSystem;
    const int zoneCount = std::clamp(model.zoning.zoneCount, 0, maxZones);
    std::vector<const ZoneRecord*> kept;
    for (int z = 1; z <= zoneCount; ++z) {
        const ZoneRecord& zone = model.zoning.zones[static_cast<std::size_t>(z)];
        if (!zone.number.empty() && zoneInRunOf(zone) == ZoneInRun::Kept)
            kept.push_back(&zone);
    }
    // The simulation reads one level for each zone it keeps, as far as the matrix holds levels.
    const std::vector<ReadLevel> levels = levelsOf(lines);
    const int read = static_cast<int>(std::min(levels.size(), kept.size()));
    for (int l = 1; l <= read; ++l) {
        const ReadLevel& level = levels[static_cast<std::size_t>(l - 1)];
        if (const auto fault = levelValueFault(l, sketchHeaderNumber(level.floorsLine), writtenValue(level.floorsLine),
                                               sketchHeaderNumber(level.heightLine), writtenValue(level.heightLine),
                                               units))
            return fault->statement + "." + pleaseCorrectTheSketch;
    }
    for (const ZoneRecord* zone : kept) {
        // (Its level and its number on it, as the simulation reads the zone's number.)
        const std::optional<input_rules::ZoneNumber> number = input_rules::readZoneNumber(zone->number);
        const int l = number ? number->level : 0;
        const std::string named = "Zone " + zone->number;
        if (l < 1 || l > read)
            return named + " stands on level " + std::to_string(l) + ", and the simulation reads " +
                   (read == 0 ? std::string("no level")
                              : "levels 1 to " + std::to_string(read)) +
                   " of the building sketch, from which it takes a zone's floors and room height (one level for "
                   "each zone of the run, as far as the sketch holds levels).  Please correct the zone number in "
                   "the project file before the run.";
        const ReadLevel& level = levels[static_cast<std::size_t>(l - 1)];
        if (number->zone < 1 || number->zone > level.zoneLines)
            return named + " has no zone line in level " + std::to_string(l) +
                   " of the building sketch, from which the simulation takes its floors and room height: the level "
                   "holds the lines of zones 1 to " + std::to_string(level.zoneLines) +
                   ".  Please correct the zone number in the project file before the run.";
        if (!(sketchHeaderNumber(level.floorsLine) >= 1))
            return levelWithoutFloorsText(l, writtenValue(level.floorsLine)) + "." + pleaseCorrectTheSketch;
    }
    return std::nullopt;
}

}  // namespace haldrix
