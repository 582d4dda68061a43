#include "model/files/sketch_file.h"

#include "input_rules/number_rules.h"

#include "model/files/sketch_line_rules.h"

#include "paths/file_path.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>

namespace haldrix {

std::string sketchFilePath(const ProjectModel& model)
{
    return paths::appFile(model.appPath, sketchFileName);
}

std::vector<std::string> readSketchFile(const ProjectModel& model)
{
    return readTextLines(sketchFilePath(model));
}

void writeSketchFile(const ProjectModel& model, const std::vector<std::string>& lines)
{
    TextFileWriter out(sketchFilePath(model));
    for (const std::string& line : lines)
        out.writeLine(line);
    out.commit();
}

std::optional<std::string> sketchHeaderValueText(double value)
{
    const float held = static_cast<float>(value);
    std::string text = signedText(held);
    if (text.size() <= sketchHeaderValueWidth)
        return text;
    // Without the sign's blank, the digits the width leaves: every decimal that fits, or, for a
    // value past the largest whole number of that many digits, that number.
    const std::size_t room = sketchHeaderValueWidth - (held < 0 ? 1 : 0);
    const double magnitude = std::fabs(static_cast<double>(held));
    if (magnitude >= std::pow(10.0, static_cast<double>(room))) {
        text = std::string(room, '9');
    } else {
        char digits[64];
        for (int decimals = static_cast<int>(room); decimals >= 0; --decimals) {
            std::snprintf(digits, sizeof digits, "%.*f", decimals, magnitude);
            text = digits;
            if (decimals > 0)
                text.erase(text.find_last_not_of('0') + 1);  // "12.50" is "12.5"
            if (text.back() == '.')
                text.pop_back();
            if (text.rfind("0.", 0) == 0)
                text.erase(0, 1);  // ".5", as the print form writes it
            if (text.size() <= room)
                break;
        }
    }
    if (held < 0)
        text.insert(0, "-");
    const std::optional<double> read = plainDecimalOf(text);
    if (text.size() > sketchHeaderValueWidth || !read || static_cast<float>(*read) != held)
        return std::nullopt;
    return text;
}

std::string sketchHeaderValueShown(double value)
{
    return trimmed(sketchHeaderValueText(value).value_or(signedText(value)));
}

std::string sketchHeaderLine(const std::string& label, double value)
{
    return padRight(label, 12) + ":" + sketchHeaderValueText(value).value_or(signedText(value));
}

double sketchHeaderNumber(const std::string& line)
{
    const input_rules::FieldCut cut = input_rules::cutNumericField(line, 14, sketchHeaderValueWidth);
    return input_rules::fixedReal(cut.text).value;
}

bool isSketchLevelStart(const std::string& line)
{
    return line.compare(0, 4, "Grid") == 0;
}

bool isSketchZoneLine(const std::string& line)
{
    return line.compare(0, 4, "Zone") == 0;
}

std::size_t matrixRowCells(const std::string& row)
{
    return std::min<std::size_t>(row.size(), sketchRowCells);
}

bool isRowCutShort(const std::string& row, std::size_t cellsAbove)
{
    return matrixRowCells(row) < cellsAbove;
}

namespace {

constexpr int currentLayoutZoneLines = 25;
constexpr int maxLevelRows = 199;            // a level block has fewer than 200 lines

// The matrix rows of a level block after `zoneLines` zone lines: 31 after 10 (the older
// layout), else `sketchRows` (at least 1, fewer than 200).
int sketchLevelRows(int zoneLines, int sketchRows)
{
    return zoneLines == olderLayoutZoneLines ? olderLayoutRows : std::clamp(sketchRows, 1, maxLevelRows);
}

bool startsWith(const std::string& line, const char* word, bool lowerCaseToo)
{
    if (line.compare(0, 4, word) == 0)
        return true;
    if (!lowerCaseToo || line.size() < 4)
        return false;
    for (std::size_t i = 0; i < 4; ++i)
        if (line[i] != std::tolower(static_cast<unsigned char>(word[i])))
            return false;
    return true;
}

// The length of an older level's row as its level's rows are held to one length: its characters
// when it is short, `sketchRowCells` for a row of 90 characters or more.
std::size_t olderRowLength(const std::string& row)
{
    return std::min(row.size(), sketchRowCells);
}

// The length most of an older level's rows (olderRowLength) have, from line `first` up to the next
// level; of two as common, the longer (a row loses characters more often than it gains them).
template <typename IsLevelStart>
std::size_t commonOlderRowLength(const std::vector<std::string>& lines, std::size_t first,
                                 const IsLevelStart& levelStart)
{
    std::map<std::size_t, int> counts;
    for (std::size_t i = first; i < lines.size() && !levelStart(lines[i]); ++i)
        ++counts[olderRowLength(lines[i])];
    std::size_t common = 0;
    int most = 0;
    for (const auto& [length, count] : counts)
        if (count >= most) {
            common = length;
            most = count;
        }
    return common;
}

SketchFault faultAt(std::size_t line, std::string what)
{
    return SketchFault{line, std::move(what), false, std::nullopt};
}

SketchFault cutAt(std::size_t line, std::string what)
{
    return SketchFault{line, std::move(what), true, std::nullopt};
}

// A fault in the count of a level's rows: none of its rows, from `firstRow` (from 0) on, can be
// taken as it stands.
SketchFault rowCountFaultAt(std::size_t line, std::string what, std::size_t firstRow)
{
    return SketchFault{line, std::move(what), false, firstRow};
}

}  // namespace

std::optional<SketchFault> sketchShapeFault(const std::vector<std::string>& lines, int sketchRows,
                                            int levelsNeeded, SketchWords words, const std::string& whole)
{
    const bool lowerCaseToo = words == SketchWords::OlderSpellingsToo;
    const auto levelStart = [&](const std::string& line) { return startsWith(line, "Grid", lowerCaseToo); };
    const auto zoneLine = [&](const std::string& line) { return startsWith(line, "Zone", lowerCaseToo); };
    const std::size_t total = lines.size();
    std::size_t i = 0;
    int level = 0;
    while (i < total) {
        ++level;
        const std::string where = "level " + std::to_string(level) + " of " + whole;
        if (level > mostSketchLevels)
            return faultAt(i + 1, "the building matrix holds more than " + std::to_string(mostSketchLevels) +
                                          " levels, the most a sketch holds");
        if (!levelStart(lines[i]))
            return faultAt(i + 1, where + " must begin with its \"Grid Size\" line");
        for (int header = 1; header <= sketchHeaderLines; ++header, ++i) {
            if (i >= total)
                return cutAt(total, where + " ends inside its six header lines");
            if (const std::string fault = sketchHeaderFault(lines[i], header); !fault.empty())
                return faultAt(i + 1, where + ": " + fault);
        }
        int zoneLines = 0;
        for (; i < total && zoneLine(lines[i]); ++i) {
            const int zone = ++zoneLines;
            if (zone > currentLayoutZoneLines)
                return faultAt(i + 1, where + " has more than 25 zone lines");
            const std::string ofZone = where + ": the line of zone " + std::to_string(zone);
            if (zoneLineZone(lines[i]) != zone)
                return faultAt(i + 1, ofZone + " is missing or out of place: this line holds zone \"" +
                                              trimmed(columns(lines[i], 10, 11)) + "\" in columns 10 and 11");
            if (const std::string fault = readZoneLineNumbers(lines[i]).fault; !fault.empty())
                return faultAt(i + 1, ofZone + ": " + fault);
        }
        if (i < total && zoneLines != currentLayoutZoneLines && zoneLines != olderLayoutZoneLines)
            return faultAt(i + 1, where + ": the line of zone " + std::to_string(zoneLines + 1) + " is missing");
        const bool olderLayout = zoneLines == olderLayoutZoneLines;
        const int levelRows = sketchLevelRows(zoneLines, sketchRows);
        const std::size_t firstRow = i;
        int rows = 0;
        std::size_t rowCells = 0;  // the cells of the level's longest row so far
        const std::size_t olderLength = olderLayout ? commonOlderRowLength(lines, i, levelStart) : 0;
        std::size_t rowsEnd = i;
        while (rowsEnd < total && !levelStart(lines[rowsEnd]))
            ++rowsEnd;
        const RowLayout rowLayout = olderLayout ? RowLayout::Older
                                    : isWidenedLevel(lines, i, rowsEnd, rowsEnd == total) ? RowLayout::Widened
                                                                                          : RowLayout::Current;
        for (; i < total && !levelStart(lines[i]); ++i) {
            if (zoneLine(lines[i]))
                return faultAt(i + 1, where + ": a zone line stands among its matrix rows");
            if (trimmed(lines[i]).empty())
                return faultAt(i + 1, where + ": a matrix row is empty");
            if (++rows > levelRows)
                return rowCountFaultAt(i + 1, where + " has more than " + std::to_string(levelRows) + " matrix rows",
                                       firstRow);
            // A file cut inside its last row ends in a row shorter than the rows above it.
            if (i + 1 == total && isRowCutShort(lines[i], rowCells))
                return cutAt(i + 1, where + ": its last matrix row holds " + std::to_string(matrixRowCells(lines[i])) +
                                        " of the " + std::to_string(rowCells) +
                                        " cells of the rows above it: the file is cut short");
            if (const std::string fault = matrixRowFault(lines[i], rowLayout); !fault.empty())
                return faultAt(i + 1, where + ": a matrix row " + fault);
            // The rows of an older level are of one length, all short or all of 90 cells: one
            // that lost or gained a character would have every cell after it read a column away
            // from its own, or be read for only its first 44.
            if (olderLayout && olderRowLength(lines[i]) != olderLength)
                return faultAt(i + 1, where + ": a matrix row holds " + std::to_string(lines[i].size()) +
                                          " characters where the level's other rows hold " +
                                          (olderLength < sketchRowCells ? std::to_string(olderLength)
                                                                        : std::string("their 90 cells")) +
                                          ": the rows of a level are of one length");
            rowCells = std::max(rowCells, matrixRowCells(lines[i]));
        }
        if (rows < levelRows) {
            const std::string held = std::to_string(rows) + " of its " + std::to_string(levelRows) + " matrix rows";
            if (i >= total)
                return cutAt(total, where + " ends after " + held + ": the file is cut short");
            return rowCountFaultAt(i + 1, where + " has only " + held, firstRow);
        }
    }
    if (level < levelsNeeded)
        return cutAt(total, "the building matrix ends after " +
                                (level == 0 ? std::string("its title") : "level " + std::to_string(level)) +
                                ", but zones stand on level " + std::to_string(levelsNeeded) +
                                ": the file is cut short");
    return std::nullopt;
}

std::string sketchRereadFault(const std::vector<std::string>& lines, const std::string& whole, int sketchRows)
{
    const auto fault = sketchShapeFault(lines, sketchRows, 0, SketchWords::AsWritten, whole);
    if (!fault)
        return {};
    // "level 1 of the drawing: the floor area ..." reads "in level 1 of the drawing, the floor area ...".
    std::string what = fault->what;
    if (const std::size_t colon = what.find(": "); what.rfind("level ", 0) == 0 && colon != std::string::npos)
        what = what.substr(0, colon) + "," + what.substr(colon + 1);
    return "in " + what;
}

int highestZoneLevel(const ProjectModel& model)
{
    int highest = 0;
    const int zoneCount = std::clamp(model.zoning.zoneCount, 0, maxZones);
    for (int z = 1; z <= zoneCount; ++z)
        highest = std::max(highest, levelOfZoneNumber(model.zoning.zones[static_cast<std::size_t>(z)].number));
    return highest;
}

std::vector<std::string> readWholeSketchFile(const ProjectModel& model)
{
    std::vector<std::string> lines = readSketchFile(model);
    if (const auto fault = sketchShapeFault(lines, model.sketch.sketchRows, highestZoneLevel(model)))
        throw refusedFile(error_number::fileNotFound, sketchFilePath(model),
                          sketchFilePath(model) + (fault->line > 0 ? ", line " + std::to_string(fault->line) : "") +
                              ": " + fault->what + ". Nothing was written: open the building sketch, see what it "
                              "holds and finish it again.");
    return lines;
}

}  // namespace haldrix
