#include "model/sketch/building_sketch.h"

#include "paths/file_path.h"
#include "model/files/sketch_file.h"
#include "model/project/project_model.h"
#include "model/sketch/sketch_tracing.h"
#include "model/text/text_layer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace haldrix {

namespace {

bool isZone(int zone) { return zone >= 1 && zone <= levelZoneCount; }

std::size_t zoneIndex(int zone)
{
    if (!isZone(zone))
        throw std::out_of_range("zone " + std::to_string(zone) + " is not a zone of a level (1 to 25)");
    return static_cast<std::size_t>(zone);
}

}  // namespace

namespace {

// "level 2 of ..." as the start of a notice line: "Level 2 of ...".
std::string sentence(std::string text)
{
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

bool holdsALevel(const std::vector<std::string>& lines)
{
    return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.compare(0, 4, "Grid") == 0 || line.compare(0, 4, "grid") == 0;
    });
}

}  // namespace

OpenedSketch BuildingSketch::open(const ProjectModel& model)
{
    const bool siTemplate = model.identity.unitSystem == UnitSystem::SI && model.sketch.newSketch == 1;
    const std::string path = sketchFilePath(model);
    std::vector<std::string> lines;
    try {
        lines = readTextLines(path);
    } catch (const FileError& e) {
        return opened(model, {}, {fileNotice(e, "The sketch could not be read; it starts with one empty level.")},
                      true);
    }
    // A sketch file out of order or unreadable from some line on is read up to that line, so that
    // nothing after it is taken shifted; one cut short is read as far as it goes. Both are told.
    const int levelsNeeded = highestZoneLevel(model);
    std::optional<std::string> unread;
    if (auto fault = sketchShapeFault(lines, sketchGridRows, levelsNeeded, SketchWords::OlderSpellingsToo);
        fault && !fault->cutShort) {
        lines.resize(fault->linesReadable());
        unread = "line " + std::to_string(fault->line) + ": " + sentence(fault->what) + "; nothing from " +
                 (lines.size() + 1 == fault->line ? std::string("this line") : "line " + std::to_string(lines.size() + 1)) +
                 " on is read.";
    }
    SketchReading reading = readSketchLevels(lines, siTemplate);
    if (unread)
        reading.problems.insert(reading.problems.begin(), *unread);
    // A file cut at the end of a level holds fewer levels than the project's zones stand on.
    if (static_cast<int>(reading.levels.size()) < levelsNeeded)
        reading.problems.push_back((reading.lineCount > 0 ? "line " + std::to_string(reading.lineCount) + ": " : std::string()) +
                                   "The project's zones stand on level " + std::to_string(levelsNeeded) +
                                   ", but the sketch " + (unread ? "read " : "") + "holds " +
                                   (reading.levels.size() == 1 ? std::string("1 level")
                                                               : std::to_string(reading.levels.size()) + " levels") +
                                   (unread ? "" : ": the file is cut short") +
                                   ". Finished Sketch turns only the levels shown into zones; "
                                   "Cancel Changes leaves the project as it is.");
    std::vector<SketchNotice> notices;
    if (!reading.problems.empty()) {
        std::string text = paths::pathText(path) + " was read as far as it goes:";
        for (const std::string& problem : reading.problems)
            text += "\n" + problem;
        notices.push_back({"Sketch", text});
    }
    return opened(model, std::move(reading), std::move(notices), false);
}

OpenedSketch BuildingSketch::openDrawing(const ProjectModel& model, const std::string& path)
{
    const auto refused = [&](std::string text) {
        return OpenedSketch{BuildingSketch(model.appPath, {}, 2, 0), {{"Sketch", std::move(text)}}, true};
    };
    std::vector<std::string> lines;
    try {
        lines = readTextLines(path);
    } catch (const FileError& e) {
        return OpenedSketch{BuildingSketch(model.appPath, {}, 2, 0), {fileNotice(e, "The drawing could not be read.")},
                            true};
    }
    if (!holdsALevel(lines))
        return refused(paths::pathText(path) + " holds no level of a sketch (no line starts with \"Grid\").");
    // Nothing of a drawing with a line missing, out of place or unreadable is taken.
    if (auto fault = sketchShapeFault(lines, sketchGridRows, 0, SketchWords::OlderSpellingsToo))
        return refused(paths::pathText(path) + ", line " + std::to_string(fault->line) + ": " + fault->what + ".");
    SketchReading reading = readSketchLevels(lines, false);
    if (!reading.problems.empty()) {
        std::string text = paths::pathText(path) + " cannot be read whole:";
        for (const std::string& problem : reading.problems)
            text += "\n" + problem;
        return refused(text);
    }
    return opened(model, std::move(reading), {}, false);
}

OpenedSketch BuildingSketch::opened(const ProjectModel& model, SketchReading reading, std::vector<SketchNotice> notices,
                                    bool failed)
{
    if (reading.levels.empty())
        reading.levels.push_back(blankLevel(1, model.identity.unitSystem == UnitSystem::SI ? 3.5f : 10.0f));
    OpenedSketch opened{BuildingSketch(model.appPath, std::move(reading.levels), reading.gridSize, reading.rotation),
                        std::move(notices), failed};
    if (failed)
        return opened;
    // The levels' files are written together or not at all: a sketch that cannot be opened leaves
    // the files of the one before it as they were.
    const BuildingSketch& sketch = opened.sketch;
    try {
        StagedFileSet files("the sketch's levels");
        for (int level = 1; level <= sketch.levelCount(); ++level)
            files.addLines(sketch.levelFilePath(level), levelFileLines(sketch.level(level), sketch.gridSize(), sketch.rotation()));
        files.publish();
    } catch (const FileError& e) {
        opened.notices.push_back(fileNotice(e, "The levels of the sketch could not be written to their files."));
        opened.failed = true;
    }
    return opened;
}

BuildingSketch::BuildingSketch(std::string appPath, std::vector<SketchLevel> levels, float gridSize, float rotation)
    : appPath_(std::move(appPath)), levels_(std::move(levels)), gridSize_(gridSize), rotation_(rotation)
{
    if (levels_.empty())
        levels_.push_back(blankLevel(1, 10));
    if (levels_.size() > static_cast<std::size_t>(maxSketchLevels))
        levels_.resize(maxSketchLevels);
}

const SketchLevel& BuildingSketch::level(int number) const
{
    if (number < 1 || number > levelCount())
        throw std::out_of_range("level " + std::to_string(number) + " is not a level of the sketch");
    return levels_[static_cast<std::size_t>(number - 1)];
}

std::string BuildingSketch::levelFilePath(int level) const
{
    return paths::appFile(appPath_, "\\sketch\\bld_mtx.i" + std::to_string(level));
}

std::optional<SketchNotice> BuildingSketch::writeLevelFile(int number) const
{
    try {
        TextFileWriter out(levelFilePath(number));
        for (const std::string& line : levelFileLines(level(number), gridSize_, rotation_))
            out.writeLine(line);
        out.commit();
    } catch (const FileError& e) {
        return fileNotice(e, "Level " + std::to_string(number) +
                                 " could not be written to its file; the sketch keeps it and writes it with the "
                                 "sketch when the drawing is finished.");
    }
    return std::nullopt;
}

std::optional<SketchNotice> BuildingSketch::saveLevelFile() const
{
    return writeLevelFile(current_);
}

void BuildingSketch::leaveLevel(LevelMove& move) const
{
    if (auto notice = saveLevelFile())
        move.notices.push_back(*notice);
}

LevelMove BuildingSketch::levelUp()
{
    LevelMove move;
    leaveLevel(move);
    if (onTopLevel())
        move.offerToAdd = true;
    else
        ++current_;
    return move;
}

LevelMove BuildingSketch::levelDown()
{
    LevelMove move;
    leaveLevel(move);
    current_ = std::max(1, current_ - 1);
    return move;
}

LevelMove BuildingSketch::addLevel()
{
    LevelMove move;
    if (levelCount() >= maxSketchLevels) {
        move.notices.push_back({"Maximum Levels Exceeded",
                                "A sketch holds at most 50 levels; no level was added. A level can stand for "
                                "several identical floors: raise its number of floors instead."});
        return move;
    }
    leaveLevel(move);
    const SketchLevel& top = levels_.back();
    const int number = levelCount() + 1;
    // The rectangles below guide the drawing; the names given there stay with their level, so
    // the new level's zones have its own default names until the user names them.
    SketchLevel added = blankLevel(number, top.ceilingHeight);
    added.zoneRecords = top.zoneRecords;
    levels_.push_back(std::move(added));
    current_ = number;
    if (auto notice = writeLevelFile(current_))
        move.notices.push_back(*notice);
    return move;
}

void BuildingSketch::eraseLevel(bool removeLevel)
{
    if (removeLevel && onTopLevel() && levelCount() > 1) {
        levels_.pop_back();
        current_ = levelCount();
        return;
    }
    SketchLevel& level = onScreen();
    level.cells = {};
    level.zoneRecords = {};
    for (int z = 1; z <= levelZoneCount; ++z)
        level.zoneNames[static_cast<std::size_t>(z)] = defaultZoneName(current_, z);
}

int BuildingSketch::cell(int row, int column) const
{
    return onScreen().cell(row, column);
}

bool BuildingSketch::setCell(int row, int column, int zone)
{
    if (row < 1 || row > sketchGridRows || column < 1 || column > sketchGridColumns)
        return false;
    return fillCells(row, column, row, column, zone);
}

bool BuildingSketch::fillCells(int row1, int column1, int row2, int column2, int zone)
{
    if (zone < 0 || zone > levelZoneCount)
        return false;
    const int top = std::min(std::max(row1, row2), sketchGridRows);
    const int right = std::min(std::max(column1, column2), sketchGridColumns);
    SketchLevel& level = onScreen();
    for (int row = std::max(std::min(row1, row2), 1); row <= top; ++row)
        for (int column = std::max(std::min(column1, column2), 1); column <= right; ++column)
            level.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                static_cast<std::uint8_t>(zone);
    return true;
}

const std::string& BuildingSketch::zoneName(int zone) const
{
    return onScreen().zoneNames[zoneIndex(zone)];
}

void BuildingSketch::setZoneName(int zone, const std::string& name)
{
    onScreen().zoneNames[zoneIndex(zone)] = name;
}

const SketchZoneRecord& BuildingSketch::zoneRecord(int zone) const
{
    return onScreen().zoneRecords[zoneIndex(zone)];
}

void BuildingSketch::setZoneRecord(int zone, const SketchZoneRecord& record)
{
    onScreen().zoneRecords[zoneIndex(zone)] = record;
}

void BuildingSketch::forgetEmptyZones(const std::array<int, levelZoneCount + 1>& cellsBefore)
{
    SketchLevel& level = onScreen();
    const auto counts = level.cellCounts();
    for (int z = 1; z <= levelZoneCount; ++z) {
        const std::size_t i = static_cast<std::size_t>(z);
        if (counts[i] > 0)
            continue;
        if (cellsBefore[i] > 0)
            level.zoneNames[i] = defaultZoneName(current_, z);
        level.zoneRecords[i] = {};
    }
}

float BuildingSketch::floorCount() const { return onScreen().floorCount; }
void BuildingSketch::setFloorCount(float floors) { onScreen().floorCount = floors; }
float BuildingSketch::ceilingHeight() const { return onScreen().ceilingHeight; }
void BuildingSketch::setCeilingHeight(float height) { onScreen().ceilingHeight = height; }

float BuildingSketch::zoneArea(int zone) const
{
    return zoneAreaOf(onScreen().cellCounts()[zoneIndex(zone)], gridSize_);
}

float BuildingSketch::levelFloorArea() const
{
    return onScreen().floorArea(gridSize_);
}

float BuildingSketch::sectionArea() const
{
    return levelFloorArea() * onScreen().floorCount;
}

float BuildingSketch::buildingFloorArea() const
{
    float area = 0;
    for (const SketchLevel& level : levels_)
        area += level.floorArea(gridSize_) * level.floorCount;
    return area;
}

float BuildingSketch::storyCount() const
{
    float stories = 0;
    for (const SketchLevel& level : levels_)
        stories += level.floorCount;
    return stories;
}

std::optional<SketchNotice> BuildingSketch::setGridSize(float size)
{
    if (!(size > 0))
        return SketchNotice{"Drawing Grid Size",
                            "The grid size must be above 0: with a grid size of 0 every area would be 0. "
                            "The grid size stays " + sketchHeaderValueShown(gridSize_) + "."};
    gridSize_ = size;
    return std::nullopt;
}

std::string BuildingSketch::rotationText() const
{
    return signedText(rotation_);
}

int BuildingSketch::rotationQuadrant() const
{
    const double degrees = std::fmod(std::fmod(double(rotation_), 360.0) + 360.0, 360.0);
    return static_cast<int>(std::floor((degrees + 45) / 90)) % 4;
}

std::vector<std::string> BuildingSketch::sketchFileLines() const
{
    return haldrix::sketchFileLines(levels_, gridSize_, rotation_);
}

namespace {

// The zones drawn on `level` on the very cells they hold on `then` (element z for zone z).
std::array<bool, levelZoneCount + 1> onTheirCells(const SketchLevel& level, const SketchLevel& then)
{
    std::array<bool, levelZoneCount + 1> moved{};
    for (int row = 1; row <= sketchGridRows; ++row)
        for (int column = 1; column <= sketchGridColumns; ++column)
            if (const int now = level.cell(row, column), was = then.cell(row, column); now != was) {
                moved[static_cast<std::size_t>(now)] = true;
                moved[static_cast<std::size_t>(was)] = true;
            }
    const auto counts = level.cellCounts();
    std::array<bool, levelZoneCount + 1> same{};
    for (std::size_t z = 1; z <= levelZoneCount; ++z)
        same[z] = counts[z] > 0 && !moved[z];
    return same;
}

// The cells of zone `zone` of a level, in grid order.
std::vector<int> cellsOf(const SketchLevel& level, int zone)
{
    std::vector<int> cells;
    for (int row = 1; row <= sketchGridRows; ++row)
        for (int column = 1; column <= sketchGridColumns; ++column)
            if (level.cell(row, column) == zone)
                cells.push_back(gridCell(row, column));
    return cells;
}

}  // namespace

void BuildingSketch::giveBackZones(const std::vector<SketchLevel>* opened, const std::vector<SketchLevel>& filed,
                                   const std::map<std::string, ZoneAsRemoved>& setAside, const NameWidth& nameWidth)
{
    for (std::size_t l = 0; l < levels_.size(); ++l) {
        SketchLevel& level = levels_[l];
        const int number = static_cast<int>(l + 1);
        const SketchLevel* asOpened = opened && l < opened->size() ? &(*opened)[l] : nullptr;
        const SketchLevel* asFiled = l < filed.size() ? &filed[l] : nullptr;
        const auto counts = level.cellCounts();
        const auto sameAsOpened = asOpened ? onTheirCells(level, *asOpened) : std::array<bool, levelZoneCount + 1>{};
        const auto sameAsFiled = asFiled ? onTheirCells(level, *asFiled) : std::array<bool, levelZoneCount + 1>{};
        const auto countsOpened = asOpened ? asOpened->cellCounts() : std::array<int, levelZoneCount + 1>{};
        const auto countsFiled = asFiled ? asFiled->cellCounts() : std::array<int, levelZoneCount + 1>{};
        const auto isDefault = [&](const std::string& name, int z) {
            return trimmed(zoneNameOnLevel(name, number, z)) == trimmed(defaultZoneName(number, z));
        };
        for (int z = 1; z <= levelZoneCount; ++z) {
            const std::size_t i = static_cast<std::size_t>(z);
            if (counts[i] == 0)
                continue;
            const auto removed = setAside.find(std::to_string(number) + "-" + std::to_string(z));
            const ZoneAsRemoved* aside = removed != setAside.end() ? &removed->second : nullptr;
            // Where it stood on these very cells, its label and rectangle as they stood.
            const SketchZoneRecord* stood = nullptr;
            if (sameAsOpened[i])
                stood = &asOpened->zoneRecords[i];
            else if (aside && aside->cells == cellsOf(level, z))
                stood = &aside->record;
            else if (sameAsFiled[i])
                stood = &asFiled->zoneRecords[i];
            const bool labelBack = stood && *stood != SketchZoneRecord{};
            if (labelBack)
                level.zoneRecords[i] = *stood;
            if (!opened || !isDefault(level.zoneNames[i], z))
                continue;
            const std::string* named = countsOpened[i] > 0 ? &asOpened->zoneNames[i]
                                       : aside                 ? &aside->name
                                       : countsFiled[i] > 0    ? &asFiled->zoneNames[i]
                                                               : nullptr;
            if (!named || isDefault(*named, z))
                continue;
            level.zoneNames[i] = *named;
            // A label placed for the default name stands centred on the name the zone takes.
            SketchZoneRecord& label = level.zoneRecords[i];
            if (!labelBack && nameWidth && label.nameBoxX > 0)
                label.nameBoxX = centredNameX(label, nameWidth(*named));
        }
    }
}

}  // namespace haldrix
