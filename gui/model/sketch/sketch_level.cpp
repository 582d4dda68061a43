#include "model/sketch/sketch_level.h"

#include "model/files/sketch_file.h"
#include "model/files/sketch_line_rules.h"
#include "model/text/following_values.h"
#include "model/text/rounding.h"
#include "model/text/text_layer.h"

#include <algorithm>

namespace haldrix {

namespace {

// The columns where the writer starts a zone line's numbers (each with its sign place): name
// position x and y, ceiling height, the rectangle's x1, y1, x2, y2.
constexpr std::array<std::size_t, 7> zoneNumberColumns = {35, 42, 49, 56, 63, 70, 77};
constexpr std::size_t zoneNameColumn = 14;

bool startsWithWord(const std::string& line, const char* upper, const char* lower)
{
    return line.compare(0, 4, upper) == 0 || line.compare(0, 4, lower) == 0;
}

bool isLevelStart(const std::string& line) { return startsWithWord(line, "Grid", "grid"); }
bool isZoneLine(const std::string& line) { return startsWithWord(line, "Zone", "zone"); }

std::string rightTrimmed(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

std::string zoneLine(int zone, const std::string& name, const SketchZoneRecord& r, float ceilingHeight)
{
    std::string line = "ZoneName[" + padRight(std::to_string(zone), 2) + "]:" + padRight(name, sketchZoneNameWidth);
    const std::array<double, 7> values = {double(r.nameBoxX), double(r.nameBoxY), ceilingHeight,
                                          r.rectX1, r.rectY1, r.rectX2, r.rectY2};
    for (std::size_t i = 0; i < values.size(); ++i) {
        // An item that runs long pushes the next one on rather than overwriting it.
        if (line.size() < zoneNumberColumns[i] - 1)
            line.resize(zoneNumberColumns[i] - 1, ' ');
        line += printForm(values[i]);
    }
    return line;
}

int integerField(double value)
{
    return static_cast<int>(std::clamp<long long>(wholeNumber(value), -32768, 32767));
}

// Reads one level block (its lines from the "Grid" line up to the next level) into `level`.
// Every problem names the line of the file it was found on.
class LevelBlockReader {
public:
    // `firstLine`: the file's line number of the block's "Grid" line; `endsFile`: no line follows
    // the block.
    LevelBlockReader(int levelNumber, std::size_t firstLine, bool endsFile, std::vector<std::string>& problems)
        : number_(levelNumber), firstLine_(firstLine), endsFile_(endsFile), problems_(problems)
    {
    }

    // Takes the block's lines; the header values of level 1 go to the sketch.
    SketchLevel read(const std::vector<std::string>& block, float& gridSize, float& rotation)
    {
        SketchLevel level = blankLevel(number_, 10);
        std::size_t i = 0;
        for (int h = 1; h <= levelHeaderLineCount && i < block.size(); ++h, ++i)
            readHeader(block[i], h, level, gridSize, rotation);
        int zones = 0;
        std::size_t firstExtraZone = 0;
        for (; i < block.size() && isZoneLine(block[i]); ++i) {
            if (++zones > levelZoneCount) {
                if (firstExtraZone == 0)
                    firstExtraZone = i;
                continue;
            }
            readZoneLine(block[i], zones, level);
        }
        if (zones > levelZoneCount)
            report(firstExtraZone, std::to_string(zones) + " zone lines, of which only the first 25 are read");
        const bool olderLayout = zones == olderLayoutZoneLines;
        const int levelRows = olderLayout ? olderLayoutRows : sketchGridRows;
        int row = sketchGridRows;
        int rowsRead = 0;
        std::size_t extra = 0;
        std::size_t firstExtra = 0;
        std::size_t rowCells = 0;  // the cells of the longest row so far
        bool cutRow = false;
        for (; i < block.size(); ++i, --row) {
            if (row < 1 || isZoneLine(block[i])) {
                if (extra++ == 0)
                    firstExtra = i;
                continue;
            }
            // A file cut inside its last row: the row is read as far as it goes.
            cutRow = endsFile_ && i + 1 == block.size() && isRowCutShort(block[i], rowCells);
            readRow(block[i], i, row, olderLayout && !cutRow, cutRow, level);
            rowCells = std::max(rowCells, matrixRowCells(block[i]));
            ++rowsRead;
        }
        if (extra > 0)
            report(firstExtra, std::to_string(extra) + " more line(s) than a level holds; they are not read");
        if (badCells_ > 0)
            report(firstBadLine_, std::to_string(badCells_) + " cell(s) with an unexpected character (the first in row " +
                                      std::to_string(firstBadRow_) + ", column " + std::to_string(firstBadColumn_) +
                                      ": \"" + firstBadCharacter_ + "\"), read as empty");
        // A level short of rows (the last one of a file cut short) loses the zones of its lower rows.
        const std::size_t lastLine = firstLine_ + block.size() - 1;
        if (rowsRead < levelRows)
            rowsMissing_ = "line " + std::to_string(lastLine) + ": Level " + std::to_string(number_) +
                           " of the sketch has only " + std::to_string(rowsRead) + " of its " +
                           std::to_string(levelRows) + " matrix rows; the missing rows are read as empty cells.";
        else if (cutRow)
            rowsMissing_ = "line " + std::to_string(lastLine) + ": Level " + std::to_string(number_) +
                           " of the sketch ends inside its last matrix row, which holds " +
                           std::to_string(matrixRowCells(block.back())) + " of the " + std::to_string(rowCells) +
                           " cells of the rows above it: the file is cut short; the missing cells are read as empty.";
        for (int z = 1; z <= levelZoneCount; ++z)
            level.zoneNames[static_cast<std::size_t>(z)] =
                zoneNameOnLevel(level.zoneNames[static_cast<std::size_t>(z)], number_, z);
        return level;
    }

    // What the level read last lacks of its matrix rows, if anything.
    const std::optional<std::string>& rowsMissing() const { return rowsMissing_; }

private:
    // The value is read whole: the writer writes it whole, and the line rules refuse a value
    // longer than its field.
    void readHeader(const std::string& line, int h, SketchLevel& level, float& gridSize, float& rotation)
    {
        const float value = static_cast<float>(sketchHeaderNumber(line));
        if (h == 1 && number_ == 1)
            gridSize = value;
        else if (h == 2 && number_ == 1)
            rotation = value;
        else if (h == 3)
            level.floorCount = value;
        else if (h == 4)
            level.ceilingHeight = value;
    }

    // The numbers are read as the words they were written as, so that a long ceiling height,
    // which pushes the rectangle on, does not run into it.
    static void readZoneLine(const std::string& line, int z, SketchLevel& level)
    {
        level.zoneNames[static_cast<std::size_t>(z)] = rightTrimmed(columns(line, zoneNameColumn, zoneNameColumn + 19));
        const auto& numbers = readZoneLineNumbers(line).values;
        SketchZoneRecord& r = level.zoneRecords[static_cast<std::size_t>(z)];
        r.nameBoxX = integerField(numbers[0]);
        r.nameBoxY = integerField(numbers[1]);
        r.rectX1 = static_cast<float>(numbers[3]);
        r.rectY1 = static_cast<float>(numbers[4]);
        r.rectX2 = static_cast<float>(numbers[5]);
        r.rectY2 = static_cast<float>(numbers[6]);
    }

    // `index`: the line's place in the block. A row cut short is read whole; another short row
    // as the editor always widened it.
    void readRow(const std::string& line, std::size_t index, int row, bool olderLayout, bool cut, SketchLevel& level)
    {
        std::size_t usable = std::min<std::size_t>(line.size(), sketchGridColumns);
        // A short row was always widened with empty cells after its first 47 characters (44 in
        // an older level, whose rows end in four more empty cells).
        if (line.size() < static_cast<std::size_t>(sketchGridColumns) && !cut)
            usable = std::min<std::size_t>(line.size(), olderLayout ? 44 : 47);
        // The shape rules take a widened row only in a widened level (isWidenedLevel); what the
        // callers let through is read.
        const bool widened = !olderLayout && isWidenedRow(line);
        for (std::size_t c = 0; c < usable; ++c) {
            const std::optional<int> zone = cellZone(line[c]);
            if (!zone && widened && c + 1 == static_cast<std::size_t>(sketchGridColumns))
                continue;  // the blank of a row widened long ago: an empty cell
            if (!zone) {
                if (badCells_++ == 0) {
                    firstBadLine_ = index;
                    firstBadRow_ = row;
                    firstBadColumn_ = static_cast<int>(c + 1);
                    firstBadCharacter_ = std::string(1, line[c]);
                }
                continue;
            }
            level.cells[static_cast<std::size_t>(row)][c + 1] = static_cast<std::uint8_t>(*zone);
        }
    }

    // `index`: the place in the block of the line the problem was found on.
    void report(std::size_t index, const std::string& what)
    {
        problems_.push_back("line " + std::to_string(firstLine_ + index) + ": Level " + std::to_string(number_) +
                            " of the sketch has " + what + ".");
    }

    int number_;
    std::size_t firstLine_;
    bool endsFile_;
    std::vector<std::string>& problems_;
    std::optional<std::string> rowsMissing_;
    int badCells_ = 0;
    std::size_t firstBadLine_ = 0;
    int firstBadRow_ = 0;
    int firstBadColumn_ = 0;
    std::string firstBadCharacter_;
};

}  // namespace

int SketchLevel::cell(int row, int column) const
{
    if (row < 1 || row > sketchGridRows || column < 1 || column > sketchGridColumns)
        return 0;
    return cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

std::array<int, levelZoneCount + 1> SketchLevel::cellCounts() const
{
    std::array<int, levelZoneCount + 1> counts{};
    for (int row = 1; row <= sketchGridRows; ++row)
        for (int column = 1; column <= sketchGridColumns; ++column) {
            const int zone = cell(row, column);
            if (zone <= levelZoneCount)
                ++counts[static_cast<std::size_t>(zone)];
        }
    return counts;
}

float zoneAreaOf(int cells, float gridSize)
{
    const float cellArea = gridSize * gridSize;
    return RoundTo(static_cast<float>(cells) * cellArea, 1);
}

float SketchLevel::floorArea(float gridSize) const
{
    const auto counts = cellCounts();
    float area = 0;
    for (int z = 1; z <= levelZoneCount; ++z)
        area += zoneAreaOf(counts[static_cast<std::size_t>(z)], gridSize);
    return area;
}

int centredNameX(const SketchZoneRecord& record, double nameWidth)
{
    const double left = std::min(record.rectX1, record.rectX2), right = std::max(record.rectX1, record.rectX2);
    return static_cast<int>(wholeNumber(left + ((right - left) - nameWidth) / 2));
}

std::string defaultZoneName(int level, int zone)
{
    return " Zone " + std::to_string(level) + "-" + std::to_string(zone);
}

std::string zoneNameOnLevel(const std::string& name, int level, int zone)
{
    if (name.compare(0, 5, " Zone") == 0 || trimmed(name).empty())
        return defaultZoneName(level, zone);
    return name;
}

SketchLevel blankLevel(int level, float ceilingHeight)
{
    SketchLevel blank;
    blank.ceilingHeight = ceilingHeight;
    for (int z = 1; z <= levelZoneCount; ++z)
        blank.zoneNames[static_cast<std::size_t>(z)] = defaultZoneName(level, z);
    return blank;
}

char cellCharacter(int zone)
{
    if (zone < 10)
        return static_cast<char>('0' + std::max(zone, 0));
    return static_cast<char>(std::min(zone, levelZoneCount) + 55);
}

std::optional<int> cellZone(char character)
{
    return sketchCellZone(character);
}

std::vector<std::string> levelFileLines(const SketchLevel& level, float gridSize, float rotation)
{
    const auto counts = level.cellCounts();
    const float floorArea = level.floorArea(gridSize);
    const std::array<double, levelHeaderLineCount + 1> header = {
        0, gridSize, rotation, level.floorCount, level.ceilingHeight, floorArea,
        static_cast<float>(floorArea * level.floorCount)};
    std::vector<std::string> lines;
    lines.reserve(levelFileLineCount);
    for (int h = 1; h <= levelHeaderLineCount; ++h)
        lines.push_back(sketchHeaderLine(sketchHeaderLabels[static_cast<std::size_t>(h)], header[static_cast<std::size_t>(h)]));
    for (int z = 1; z <= levelZoneCount; ++z) {
        const std::size_t index = static_cast<std::size_t>(z);
        const SketchZoneRecord record = counts[index] > 0 ? level.zoneRecords[index] : SketchZoneRecord{};
        lines.push_back(zoneLine(z, level.zoneNames[index], record, level.ceilingHeight));
    }
    for (int row = sketchGridRows; row >= 1; --row) {
        std::string text(sketchGridColumns + 1, ' ');
        for (int column = 1; column <= sketchGridColumns; ++column)
            text[static_cast<std::size_t>(column - 1)] = cellCharacter(level.cell(row, column));
        lines.push_back(std::move(text));
    }
    return lines;
}

std::vector<std::string> sketchFileLines(const std::vector<SketchLevel>& levels, float gridSize, float rotation)
{
    std::vector<std::string> lines;
    lines.reserve(levels.size() * levelFileLineCount);
    for (const SketchLevel& level : levels) {
        std::vector<std::string> block = levelFileLines(level, gridSize, rotation);
        lines.insert(lines.end(), std::make_move_iterator(block.begin()), std::make_move_iterator(block.end()));
    }
    return lines;
}

namespace {

// The lines of each level of a sketch file, from its "Grid" line to the next.
std::vector<std::vector<std::string>> levelBlocks(const std::vector<std::string>& lines)
{
    std::vector<std::vector<std::string>> blocks;
    for (const std::string& line : lines) {
        if (isLevelStart(line))
            blocks.emplace_back();
        if (!blocks.empty())
            blocks.back().push_back(line);
    }
    return blocks;
}

// Header line `h` holding `value` in the form of the line `filed` (the blanks it ends in).
std::string headerLineInItsForm(int h, double value, const std::string& filed)
{
    const std::size_t end = filed.find_last_not_of(' ');
    return sketchHeaderLine(sketchHeaderLabels[static_cast<std::size_t>(h)], value) +
           (end == std::string::npos ? std::string() : filed.substr(end + 1));
}

}  // namespace

std::vector<std::string> sketchFileLinesAsFiled(const std::vector<SketchLevel>& levels, float gridSize, float rotation,
                                                const std::vector<std::string>& filed)
{
    std::vector<std::string> lines = sketchFileLines(levels, gridSize, rotation);
    const SketchReading read = readSketchLevels(filed, false);
    const std::vector<std::vector<std::string>> blocks = levelBlocks(filed);
    for (std::size_t l = 0; l < levels.size() && l < read.levels.size() && l < blocks.size(); ++l) {
        const std::vector<std::string>& block = blocks[l];
        const std::vector<std::string> then = levelFileLines(read.levels[l], read.gridSize, read.rotation);
        const std::size_t first = l * static_cast<std::size_t>(levelFileLineCount);
        // A level of the current layout keeps every line; an older one its header lines.
        const std::size_t kept =
            block.size() == then.size() ? then.size() : std::min<std::size_t>(block.size(), levelHeaderLineCount);
        for (std::size_t k = 0; k < kept; ++k) {
            std::string& line = lines[first + k];
            if (line == then[k]) {
                line = block[k];
            } else if (k < static_cast<std::size_t>(levelHeaderLineCount)) {
                const int h = static_cast<int>(k + 1);
                double value = sketchHeaderNumber(line);
                const auto held = static_cast<float>(sketchHeaderNumber(block[k]));
                const auto drawnThen = static_cast<float>(sketchHeaderNumber(then[k]));
                if ((h == 5 || h == 6) && held > 0 && drawnThen > 0 && held != drawnThen)
                    value = followingLength(held, value / drawnThen, 1);
                line = headerLineInItsForm(h, value, block[k]);
            }
        }
    }
    return lines;
}

SketchReading readSketchLevels(const std::vector<std::string>& lines, bool siTemplate)
{
    SketchReading reading;
    reading.lineCount = lines.size();
    std::size_t i = 0;
    while (i < lines.size() && !isLevelStart(lines[i]))
        ++i;
    if (i > 0)
        reading.problems.push_back("line 1: The sketch has " + std::to_string(i) +
                                   " line(s) before its first level; they are not read.");
    int levelsFound = 0;
    int shortLevels = 0;
    std::size_t firstShort = 0;
    std::size_t firstUnread = 0;
    while (i < lines.size()) {
        const std::size_t firstLine = i + 1;
        std::vector<std::string> block{lines[i++]};
        while (i < lines.size() && !isLevelStart(lines[i]))
            block.push_back(lines[i++]);
        if (++levelsFound > maxSketchLevels) {
            if (firstUnread == 0)
                firstUnread = firstLine;
            continue;
        }
        LevelBlockReader reader(levelsFound, firstLine, i == lines.size(), reading.problems);
        reading.levels.push_back(reader.read(block, reading.gridSize, reading.rotation));
        // The first level short of rows is told; the others are counted with it.
        if (const auto& missing = reader.rowsMissing(); missing && shortLevels++ == 0) {
            firstShort = reading.problems.size();
            reading.problems.push_back(*missing);
        }
    }
    if (shortLevels > 1)
        reading.problems[firstShort] += " So are the rows missing from " + std::to_string(shortLevels - 1) +
                                        " more level(s).";
    if (levelsFound > maxSketchLevels)
        reading.problems.push_back("line " + std::to_string(firstUnread) + ": The sketch has " +
                                   std::to_string(levelsFound) + " levels; only the first 50 are read.");
    if (siTemplate && !reading.levels.empty()) {
        reading.gridSize = 1;
        reading.levels.front().ceilingHeight = 3.5f;
    }
    return reading;
}

}  // namespace haldrix
