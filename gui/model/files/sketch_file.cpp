#include "model/files/sketch_file.h"

#include "paths/file_path.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"

#include <algorithm>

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

std::string sketchHeaderLine(const std::string& label, double value)
{
    return padRight(label, 12) + ":" + signedText(value);
}

double sketchHeaderNumber(const std::string& line)
{
    return numberOf(fromColumn(line, 14));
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

constexpr std::size_t labelColon = 13;       // ":" after the header line's label
constexpr std::size_t ceilingFirst = 49;     // a zone line's ceiling height, sign place first
constexpr std::size_t ceilingLast = 55;
constexpr int maxZoneLines = 25;
constexpr int maxLevelRows = 199;            // a level block has fewer than 200 lines

std::optional<std::string> numberFault(const std::string& text, const std::string& what)
{
    const std::string fault = singleNumberFault(text);
    if (fault.empty())
        return std::nullopt;
    return what + " \"" + trimmed(text) + "\" " + fault;
}

// The matrix rows of a level block after `zoneLines` zone lines: 31 after 10 (the older
// layout), else `sketchRows` (at least 1, fewer than 200).
int sketchLevelRows(int zoneLines, int sketchRows)
{
    return zoneLines == olderLayoutZoneLines ? olderLayoutRows : std::clamp(sketchRows, 1, maxLevelRows);
}

}  // namespace

std::optional<SketchFault> sketchShapeFault(const std::vector<std::string>& lines, int sketchRows,
                                            int levelsNeeded)
{
    const std::size_t total = lines.size();
    std::size_t i = 0;
    int level = 0;
    while (i < total) {
        ++level;
        const std::string where = "level " + std::to_string(level) + " of the building matrix";
        if (!isSketchLevelStart(lines[i]))
            return SketchFault{i + 1, where + " must begin with its \"Grid Size\" line"};
        for (int header = 1; header <= sketchHeaderLines; ++header, ++i) {
            if (i >= total)
                return SketchFault{total, where + " ends inside its six header lines"};
            const std::string& line = lines[i];
            if (line.size() < labelColon || line[labelColon - 1] != ':' ||
                (header > 1 && (isSketchLevelStart(line) || isSketchZoneLine(line))))
                return SketchFault{i + 1, where + ": header line " + std::to_string(header) +
                                              " must hold its label and \":\" in columns 1 to 13"};
            if (auto fault = numberFault(fromColumn(line, labelColon + 1), where + ": the value"))
                return SketchFault{i + 1, *fault};
        }
        int zoneLines = 0;
        for (; i < total && isSketchZoneLine(lines[i]); ++i) {
            if (++zoneLines > maxZoneLines)
                return SketchFault{i + 1, where + " has more than 25 zone lines"};
            if (auto fault = numberFault(columns(lines[i], ceilingFirst, ceilingLast), where + ": the ceiling height"))
                return SketchFault{i + 1, *fault};
        }
        const int levelRows = sketchLevelRows(zoneLines, sketchRows);
        int rows = 0;
        std::size_t rowCells = 0;  // the cells of the level's longest row so far
        for (; i < total && !isSketchLevelStart(lines[i]); ++i) {
            if (isSketchZoneLine(lines[i]))
                return SketchFault{i + 1, where + ": a zone line stands among its matrix rows"};
            if (trimmed(lines[i]).empty())
                return SketchFault{i + 1, where + ": a matrix row is empty"};
            if (++rows > levelRows)
                return SketchFault{i + 1, where + " has more than " + std::to_string(levelRows) + " matrix rows"};
            // A file cut inside its last row ends in a row shorter than the rows above it.
            if (i + 1 == total && isRowCutShort(lines[i], rowCells))
                return SketchFault{i + 1, where + ": its last matrix row holds " +
                                              std::to_string(matrixRowCells(lines[i])) + " of the " +
                                              std::to_string(rowCells) + " cells of the rows above it: the file "
                                              "is cut short"};
            rowCells = std::max(rowCells, matrixRowCells(lines[i]));
        }
        if (rows < levelRows) {
            const std::string held = std::to_string(rows) + " of its " + std::to_string(levelRows) + " matrix rows";
            if (i >= total)
                return SketchFault{total, where + " ends after " + held + ": the file is cut short"};
            return SketchFault{i + 1, where + " has only " + held};
        }
    }
    if (level < levelsNeeded)
        return SketchFault{total, "the building matrix ends after " +
                                      (level == 0 ? std::string("its title") : "level " + std::to_string(level)) +
                                      ", but zones stand on level " + std::to_string(levelsNeeded) +
                                      ": the file is cut short"};
    return std::nullopt;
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
        throw FileError(error_number::fileNotFound,  // "your input is not complete"
                        sketchFilePath(model) + (fault->line > 0 ? ", line " + std::to_string(fault->line) : "") +
                            ": " + fault->what + ". Nothing was written: open the building sketch, see what it "
                            "holds and finish it again.");
    return lines;
}

}  // namespace haldrix
