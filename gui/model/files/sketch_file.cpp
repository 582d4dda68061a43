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

namespace {

constexpr std::size_t labelColon = 13;       // ":" after the header line's label
constexpr std::size_t ceilingFirst = 49;     // a zone line's ceiling height, sign place first
constexpr std::size_t ceilingLast = 55;
constexpr int maxZoneLines = 25;
constexpr int olderLayoutZoneLines = 10;
constexpr int olderLayoutRows = 31;
constexpr int maxLevelRows = 199;            // a level block has fewer than 200 lines

std::optional<std::string> numberFault(const std::string& text, const std::string& what)
{
    const std::string fault = singleNumberFault(text);
    if (fault.empty())
        return std::nullopt;
    return what + " \"" + trimmed(text) + "\" " + fault;
}

}  // namespace

int sketchLevelRows(int zoneLines, int sketchRows)
{
    return zoneLines == olderLayoutZoneLines ? olderLayoutRows : std::clamp(sketchRows, 1, maxLevelRows);
}

std::optional<SketchFault> sketchShapeFault(const std::vector<std::string>& lines, int sketchRows)
{
    const std::size_t total = lines.size();
    std::size_t i = 0;
    for (int level = 1; i < total; ++level) {
        const std::string where = "level " + std::to_string(level) + " of the building matrix";
        if (!isSketchLevelStart(lines[i]))
            return SketchFault{i, where + " must begin with its \"Grid Size\" line"};
        for (int header = 1; header <= sketchHeaderLines; ++header, ++i) {
            if (i >= total)
                return SketchFault{total - 1, where + " ends inside its six header lines"};
            const std::string& line = lines[i];
            if (line.size() < labelColon || line[labelColon - 1] != ':' ||
                (header > 1 && (isSketchLevelStart(line) || isSketchZoneLine(line))))
                return SketchFault{i, where + ": header line " + std::to_string(header) +
                                          " must hold its label and \":\" in columns 1 to 13"};
            if (auto fault = numberFault(fromColumn(line, labelColon + 1), where + ": the value"))
                return SketchFault{i, *fault};
        }
        int zoneLines = 0;
        for (; i < total && isSketchZoneLine(lines[i]); ++i) {
            if (++zoneLines > maxZoneLines)
                return SketchFault{i, where + " has more than 25 zone lines"};
            if (auto fault = numberFault(columns(lines[i], ceilingFirst, ceilingLast), where + ": the ceiling height"))
                return SketchFault{i, *fault};
        }
        const int maxRows = sketchLevelRows(zoneLines, sketchRows);
        for (int rows = 1; i < total && !isSketchLevelStart(lines[i]); ++rows, ++i) {
            if (isSketchZoneLine(lines[i]))
                return SketchFault{i, where + ": a zone line stands among its matrix rows"};
            if (trimmed(lines[i]).empty())
                return SketchFault{i, where + ": a matrix row is empty"};
            if (rows > maxRows)
                return SketchFault{i, where + " has more than " + std::to_string(maxRows) + " matrix rows"};
        }
    }
    return std::nullopt;
}

}  // namespace haldrix
