#include "model/files/zone_surface_file.h"

#include "model/files/project_value_rules.h"
#include "model/project/project_model.h"
#include "paths/file_path.h"
#include "model/text/text_layer.h"

#include <cmath>
#include <limits>
#include <optional>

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
    SurfaceValues values = {printForm(s.wallId),   printForm(s.area),      printForm(s.orientation),
                            printForm(s.exposure), s.shading,              printForm(s.windowId),
                            printForm(s.glassArea), printForm(s.slope),    s.swb,
                            printForm(s.blind),    printForm(s.diffuseTransmittance),
                            printForm(s.sillHeight), printForm(s.windowHeight), printForm(s.groundReflectance)};
    for (std::size_t k = 0; k < surfaceValueCount; ++k) {
        if (surfaceValueHeldEmpty(s, k))
            values[k].clear();
        else if (const std::string* written = surfaceValueWrittenText(s, k))
            values[k] = *written;
    }
    return values;
}

namespace {

bool isSurfaceText(std::size_t k)
{
    return k == surfaceShadingValue || k == surfaceSeasonValue;
}

// Number `k` of a surface as it holds it (0 for the two texts).
double surfaceNumber(const SurfaceRecord& s, std::size_t k)
{
    const std::array<double, surfaceValueCount> numbers = {
        double(s.wallId),    s.area,        s.orientation,          double(s.exposure), 0,
        double(s.windowId),  s.glassArea,   s.slope,                0,                  double(s.blind),
        s.diffuseTransmittance, s.sillHeight, s.windowHeight,       s.groundReflectance};
    return numbers[k];
}

// The number a text of value `k` stands for as the surface holds it: a whole number for a whole
// value, else single precision; none for a text that is no such number.
std::optional<double> heldNumberOf(const std::string& text, std::size_t k)
{
    const std::optional<double> value = keyedNumberOf(text);
    if (!value || !fitsSinglePrecision(*value))
        return std::nullopt;
    if (!isWholeSurfaceValue(k))
        return static_cast<float>(*value);
    const std::optional<int> whole = integerOf(*value);
    return whole ? std::optional<double>(*whole) : std::nullopt;
}

}  // namespace

bool surfaceValueHeldEmpty(const SurfaceRecord& s, std::size_t k)
{
    if (k >= surfaceValueCount || (s.emptyValues >> k & 1u) == 0)
        return false;
    return !isSurfaceText(k) && surfaceNumber(s, k) == 0;
}

bool surfaceValueHeldAsWritten(const std::string& text, std::size_t k)
{
    if (k >= surfaceValueCount || isSurfaceText(k) || trimmed(text).empty())
        return false;
    const std::optional<double> number = heldNumberOf(text, k);
    return number && (!fitsKeyedValueColumns(text) || !fitsKeyedValueColumns(printForm(*number)));
}

const std::string* surfaceValueWrittenText(const SurfaceRecord& s, std::size_t k)
{
    for (const auto& [place, text] : s.writtenTexts)
        if (place == k)
            return heldNumberOf(text, k) == surfaceNumber(s, k) ? &text : nullptr;
    return nullptr;
}

const std::string* surfaceValueReadText(const SurfaceRecord& s, std::size_t k)
{
    for (const auto& [place, text] : s.readTexts)
        if (place == k)
            return heldNumberOf(text, k) == surfaceNumber(s, k) ? &text : nullptr;
    return nullptr;
}

void holdSurfaceValueText(SurfaceRecord& s, std::size_t k, const std::string& text)
{
    std::erase_if(s.writtenTexts, [k](const auto& held) { return held.first == k; });
    if (surfaceValueHeldAsWritten(text, k))
        s.writtenTexts.emplace_back(static_cast<std::uint8_t>(k), text);
}

namespace {

[[noreturn]] void refuseValue(const std::string& text, int index, const std::string& fault)
{
    throw SurfaceValueError(static_cast<std::size_t>(index),
                            std::string(surfaceKeys[static_cast<std::size_t>(index)]) + "value \"" + text + "\" " + fault,
                            fault);
}

double numberValue(const std::string& text, int index)
{
    if (trimmed(text).empty())
        return 0;
    const auto value = keyedNumberOf(text);
    if (!value)
        refuseValue(text, index, "is not a number");
    if (const std::string fault = singleNumberFault(text); !fault.empty())
        refuseValue(text, index, fault);
    return *value;
}

int integerValue(const std::string& text, int index)
{
    const auto value = integerOf(numberValue(text, index));
    if (!value)
        refuseValue(text, index, "is out of range");
    return *value;
}

float singleValue(const std::string& text, int index)
{
    return static_cast<float>(numberValue(text, index));
}

}  // namespace

bool isWholeSurfaceValue(std::size_t k)
{
    return k == 0 || k == 3 || k == 5 || k == 9;
}

std::string surfaceValueTextFault(const std::string& text, std::size_t k)
{
    if (k == surfaceShadingValue || k == surfaceSeasonValue)
        return {};
    // An empty number is 0 to the engine, held empty; a surface stands by its wall type.
    if (trimmed(text).empty())
        return k == 0 ? "is empty: a surface names its wall type" : std::string();
    // The engine reads the exposure as a real ("2.0" is 2); the program holds it whole, so a value
    // other than a whole number is refused.
    if (k == surfaceExposureValue) {
        if (std::string fault = numberFault(text); !fault.empty() || trimmed(text).empty())
            return fault;
        const double value = keyedNumberOf(text).value_or(0);
        return value == std::trunc(value) ? std::string() : "is not a whole number";
    }
    return isWholeSurfaceValue(k) ? wholeNumberFault(text) : numberFault(text);
}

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
    for (std::size_t k = 0; k < surfaceValueCount; ++k) {
        if (!isSurfaceText(k) && trimmed(v[k]).empty())
            s.emptyValues = static_cast<std::uint16_t>(s.emptyValues | 1u << k);
        holdSurfaceValueText(s, k, v[k]);
    }
    // A real number given in another form than its print form is shown and quoted as given.
    const SurfaceValues printed = surfaceValuesOf(s);
    for (std::size_t k = 0; k < surfaceValueCount; ++k) {
        const std::string given = trimmed(v[k]);
        if (!isSurfaceText(k) && !isWholeSurfaceValue(k) && !given.empty() && given != trimmed(printed[k]))
            s.readTexts.emplace_back(static_cast<std::uint8_t>(k), given);
    }
    return s;
}

namespace {

// The significant digits of a number's text: its mantissa's digits without the zeros before the
// first and after the last other digit ("4294967296" 10, "1200.50" 5, "1.2e3" 2).
std::size_t significantDigits(const std::string& text)
{
    std::string digits;
    for (char c : text) {
        if (c == 'e' || c == 'E' || c == 'd' || c == 'D')
            break;
        if (c >= '0' && c <= '9')
            digits += c;
    }
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? 0 : digits.find_last_not_of('0') + 1 - first;
}

}  // namespace

std::string surfaceWriteBackFault(const SurfaceValues& read, const SurfaceValues& written, std::size_t k)
{
    if (k == surfaceShadingValue || k == surfaceSeasonValue)
        return {};  // texts, written as held
    const std::string saved = ": it would be saved as " + trimmed(written[k]);
    // Compared as numbers, a value of more digits than single precision keeps can be the number
    // written ("99999999999999999999" and 1e20 in double precision): its digits tell.
    if (significantDigits(read[k]) > static_cast<std::size_t>(Precision::Single))
        return "has more significant digits than the field keeps (7)" + saved;
    const double before = trimmed(read[k]).empty() ? 0 : keyedNumberOf(read[k]).value_or(0);
    if (numberOf(written[k]) == before)
        return {};
    if (isWholeSurfaceValue(k))
        return "is not a whole number";
    if (std::fabs(before) < std::numeric_limits<float>::min())
        return "is beyond the range of numbers the program holds" + saved;
    // Seven digits may come back one off in the last where single precision is coarser than they
    // are (just below 0.001, for one): the program's own files hold such values, read as ever.
    return {};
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
            throw refusedFile(error_number::typeMismatch, path, paths::pathText(path) + ": more than 33 surfaces");
        if (next + surfaceValueCount > lines.size())
            throw refusedFile(error_number::pastEndOfFile, path, paths::pathText(path) + ": a surface is cut short");
        SurfaceValues values;
        for (std::size_t k = 0; k < values.size(); ++k) {
            values[k] = lines[next + k];
            if (const std::string fault = surfaceValueTextFault(values[k], k); !fault.empty())
                throw refusedFile(error_number::typeMismatch, path,
                                  paths::pathText(path) + ", line " + std::to_string(next + k + 1) + ": the \"" +
                                      trimmed(surfaceKeys[k]) + "\" value \"" + trimmed(values[k]) + "\" of surface " +
                                      std::to_string(surfaces.size() + 1) + " " + fault);
        }
        surfaces.push_back(surfaceFromValues(values));
        next += surfaceValueCount;
    }
    if (next >= lines.size())
        throw refusedFile(error_number::pastEndOfFile, path, paths::pathText(path) + ": the \"end\" line is missing");
    return surfaces;
}

}  // namespace haldrix
