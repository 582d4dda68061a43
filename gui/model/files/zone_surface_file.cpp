#include "model/files/zone_surface_file.h"

#include "paths/file_path.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"

namespace haldrix {

const std::array<const char*, surfaceValueCount> surfaceKeys = {
    "Wall ID.  ", "Wall Area ", "WallOrien ", "Surf Exp. ", "Ext. Shd. ", "Window ID ", "Win. Area ",
    "Rf/Wl Slp ", "S/W/B     ", "Ven. Blnd ", "DiffTrans ", "Sill High ", "Window Ht ", "Grnd Refl "};

std::string zoneSurfaceFilePath(const ProjectModel& model, const std::string& zoneNumber)
{
    if (!isValidZoneNumber(zoneNumber))
        throw FileError(error_number::badFileName,
                        "\"" + zoneNumber + "\" is not a zone number (level, hyphen, zone)");
    return paths::appFile(model.appPath, "\\temp\\temp" + zoneNumber + ".zon");
}

SurfaceValues surfaceValuesOf(const SurfaceRecord& s)
{
    return {printForm(s.wallId),   printForm(s.area),      printForm(s.orientation),
            printForm(s.exposure), s.shading,              printForm(s.windowId),
            printForm(s.glassArea), printForm(s.slope),    s.swb,
            printForm(s.blind),    printForm(s.diffuseTransmittance),
            printForm(s.sillHeight), printForm(s.windowHeight), printForm(s.groundReflectance)};
}

namespace {

double numberValue(const std::string& text, int index)
{
    if (trimmed(text).empty())
        return 0;
    const auto value = strictNumberOf(text);
    if (!value)
        throw FileError(error_number::typeMismatch, std::string(surfaceKeys[static_cast<std::size_t>(index)]) +
                                                        "value \"" + text + "\" is not a number");
    if (const std::string fault = singleNumberFault(text); !fault.empty())
        throw FileError(error_number::typeMismatch, std::string(surfaceKeys[static_cast<std::size_t>(index)]) +
                                                        "value \"" + text + "\" " + fault);
    return *value;
}

int integerValue(const std::string& text, int index)
{
    const auto value = integerOf(numberValue(text, index));
    if (!value)
        throw FileError(error_number::typeMismatch, std::string(surfaceKeys[static_cast<std::size_t>(index)]) +
                                                        "value \"" + text + "\" is out of range");
    return *value;
}

float singleValue(const std::string& text, int index)
{
    return static_cast<float>(numberValue(text, index));
}

}  // namespace

SurfaceRecord surfaceFromValues(const SurfaceValues& v)
{
    SurfaceRecord s;
    s.wallId = integerValue(v[0], 0);
    s.area = singleValue(v[1], 1);
    s.orientation = singleValue(v[2], 2);
    s.exposure = integerValue(v[3], 3);
    s.shading = v[4];
    s.windowId = integerValue(v[5], 5);
    s.glassArea = singleValue(v[6], 6);
    s.slope = singleValue(v[7], 7);
    s.swb = v[8];
    s.blind = integerValue(v[9], 9);
    s.diffuseTransmittance = singleValue(v[10], 10);
    s.sillHeight = singleValue(v[11], 11);
    s.windowHeight = singleValue(v[12], 12);
    s.groundReflectance = singleValue(v[13], 13);
    return s;
}

std::vector<std::string> zoneSurfaceFileLines(const std::vector<SurfaceValues>& surfaces)
{
    std::vector<std::string> lines;
    lines.reserve(surfaces.size() * surfaceValueCount + 1);
    for (const SurfaceValues& values : surfaces)
        lines.insert(lines.end(), values.begin(), values.end());
    lines.push_back("end");
    return lines;
}

void writeZoneSurfaceFile(const ProjectModel& model, const std::string& zoneNumber,
                          const std::vector<SurfaceValues>& surfaces)
{
    TextFileWriter out(zoneSurfaceFilePath(model, zoneNumber));
    for (const std::string& line : zoneSurfaceFileLines(surfaces))
        out.writeLine(line);
    out.commit();
}

std::vector<SurfaceRecord> readZoneSurfaceFile(const ProjectModel& model,
                                               const std::string& zoneNumber)
{
    const std::string path = zoneSurfaceFilePath(model, zoneNumber);
    const std::vector<std::string> lines = readTextLines(path);
    std::vector<SurfaceRecord> surfaces;
    std::size_t next = 0;
    while (next < lines.size() && lines[next] != "end") {
        if (static_cast<int>(surfaces.size()) == maxSurfaces)
            throw FileError(error_number::typeMismatch, path + ": more than 33 surfaces");
        if (next + surfaceValueCount > lines.size())
            throw FileError(error_number::pastEndOfFile, path + ": a surface is cut short");
        SurfaceValues values;
        for (std::size_t k = 0; k < values.size(); ++k)
            values[k] = lines[next + k];
        surfaces.push_back(surfaceFromValues(values));
        next += surfaceValueCount;
    }
    if (next >= lines.size())
        throw FileError(error_number::pastEndOfFile, path + ": the \"end\" line is missing");
    return surfaces;
}

}  // namespace haldrix
