#include "model/data/code_assemblies.h"

#include "model/project/project_model.h"
#include "model/text/error_messages.h"
#include "model/text/rounding.h"
#include "model/text/text_layer.h"
#include "paths/file_path.h"
#include "platform/messages.h"

#include <algorithm>
#include <array>
#include <memory>

namespace haldrix {

namespace {

constexpr int maxWallEntries = 30;
constexpr int maxWindowEntries = 20;
constexpr int windowHeadingSearchLines = 30;
constexpr int headingLines = 3;
constexpr int economizerZones = 99;

// U-factors (and solar heat gain coefficients) of one entry by energy code 1 to 3 and building
// category 1 to 3; code 0 (none chosen) stays 0.
using CodeTable = std::array<std::array<double, 4>, 4>;

CodeTable readCodeTable(ShippedTextReader& reader)
{
    CodeTable table{};
    for (int code = 1; code <= 3; ++code)
        for (int category = 1; category <= 3; ++category)
            table[code][category] = reader.readTableNumber();
    return table;
}

bool isWindowHeading(const std::string& text, std::size_t firstColumn)
{
    return columns(text, firstColumn, firstColumn + 11) == "Fenestration";
}

std::string sixPlaces(double value)
{
    return atPicture(signedText(value), 6);
}

// The file without trailing blank lines, so that its end is seen right after the last entry.
std::string withoutTrailingBlankLines(std::string content)
{
    while (!content.empty() && (content.back() == '\r' || content.back() == '\n' ||
                                content.back() == ' ' || content.back() == '\t' ||
                                content.back() == '\x1a'))
        content.pop_back();
    return content;
}

}  // namespace

std::string codeVisibleTransmittance(double fileValue, const std::string& shgcText)
{
    // Daylight transmittance: at least 1.25 times the heat gain coefficient, at most 0.9.
    return signedText(MinOf(0.9, MaxOf(fileValue, 1.25 * numberOf(shgcText))));
}

CodeAssemblies readCodeAssemblies(const ProjectModel& model, const std::string& path, int windowLimit)
{
    CodeAssemblies out;
    const std::string content = withoutTrailingBlankLines(readFileBytes(path));
    const bool si = model.identity.unitSystem == UnitSystem::SI;
    const int energyCode = model.identity.energyCode;
    const int code = energyCode >= 1 && energyCode <= 3 ? energyCode : 0;
    const int category = buildingCategoryOf(model.identity.buildingType);
    const auto zone = climateZoneNumber(model.weather.climateZone);
    const std::string climateAbsorptance = zone && *zone >= 4 ? "0.7" : "0.45";

    auto convertedUFactor = [&](double u) { return si ? RoundTo(u * 5.6782628, 3) : u; };
    auto convertedCost = [&](double cost) { return si ? RoundTo(cost / 0.09290304, 2) : cost; };

    // Header, economizer requirement and the wall list.
    ShippedTextReader reader(content, path);
    reader.readField();   // title
    reader.readField();   // a value the program does not use
    out.economizerDefault = "No";
    for (int k = 1; k <= 3; ++k) {
        const double flag = reader.readTableNumber();
        if (code == k && flag == 1)
            out.economizerDefault = "Yes";
    }
    for (int i = 0; i < headingLines; ++i)
        reader.readLine();

    for (int i = 1; i <= maxWallEntries; ++i) {
        const std::string description = reader.readField();
        if (isWindowHeading(description, 10))
            break;
        const CodeTable u = readCodeTable(reader);
        const double timeLag = reader.readTableNumber();
        const double cost = reader.readTableNumber();
        WallType& wall = out.walls.emplace_back();
        wall.id = signedText(i);
        wall.codeDescription = description;
        wall.codeUFactor = sixPlaces(convertedUFactor(u[code][category]));
        wall.codeSolarAbsorptance = i <= 3 ? climateAbsorptance : "0.75";
        wall.codeTimeLag = signedText(timeLag);
        wall.codeDecrementFactor = "0";
        wall.codeCost = sixPlaces(convertedCost(cost));
    }

    // The window list follows its heading line, which stands within the first 30 lines.
    ShippedTextReader windows(content, path);
    bool headingFound = false;
    for (int line = 1; line <= windowHeadingSearchLines && !windows.atEnd(); ++line) {
        if (isWindowHeading(windows.readLine(), 11)) {
            headingFound = true;
            break;
        }
    }
    if (!headingFound)
        throw refusedFile(error_number::typeMismatch, path,
                          paths::pathText(path) + ": no \"Fenestration\" heading within the first 30 lines");

    const int windowCount = std::min(windowLimit, maxWindowEntries);
    for (int i = 1; i <= windowCount && !windows.atEnd(); ++i) {
        const std::string description = windows.readField();
        const CodeTable u = readCodeTable(windows);
        const double emissivity = windows.readTableNumber();
        const double cost = windows.readTableNumber();
        windows.readField();  // a second text the program does not use
        const CodeTable shgc = readCodeTable(windows);
        const double transmittance = windows.readTableNumber();
        windows.readTableNumber();  // a last number the program does not use
        WindowType& window = out.windows.emplace_back();
        window.id = signedText(i);
        window.codeDescription = description;
        window.codeUFactor = sixPlaces(convertedUFactor(u[code][category]));
        window.codeCost = sixPlaces(convertedCost(cost));
        window.codeEmissivity = signedText(emissivity);
        window.codeShgc = signedText(shgc[code][category]);
        window.codeVisibleTransmittance = codeVisibleTransmittance(transmittance, window.codeShgc);
    }
    return out;
}

void copyCodeColumns(WallType& to, const WallType& from)
{
    to.id = from.id;
    to.codeDescription = from.codeDescription;
    to.codeUFactor = from.codeUFactor;
    to.codeSolarAbsorptance = from.codeSolarAbsorptance;
    to.codeTimeLag = from.codeTimeLag;
    to.codeDecrementFactor = from.codeDecrementFactor;
    to.codeCost = from.codeCost;
}

void copyCodeColumns(WindowType& to, const WindowType& from)
{
    to.id = from.id;
    to.codeDescription = from.codeDescription;
    to.codeUFactor = from.codeUFactor;
    to.codeShgc = from.codeShgc;
    to.codeEmissivity = from.codeEmissivity;
    to.codeVisibleTransmittance = from.codeVisibleTransmittance;
    to.codeCost = from.codeCost;
}

std::optional<int> climateZoneNumber(const std::string& climateZone)
{
    // Zone 0 is a real zone (the hottest sites), so a text without any number must not read as 0.
    const std::string text = trimmed(climateZone);
    const std::size_t first = !text.empty() && (text[0] == '+' || text[0] == '-' || text[0] == '.') ? 1 : 0;
    if (text.size() <= first || text[first] < '0' || text[first] > '9')
        return std::nullopt;
    return integerOf(numberOf(text));
}

std::optional<std::string> codeAssemblyPath(const ProjectModel& model)
{
    const auto zone = climateZoneNumber(model.weather.climateZone);
    if (!zone || *zone < 0)
        return std::nullopt;
    return model.appPath + "/Bldg-Prop/ENV-Clim-" + decimalText(*zone) + ".txt";
}

bool LoadCodeAssemblies(ProjectModel& model)
{
    const auto path = codeAssemblyPath(model);
    if (!path) {
        messages().box("The project has no climate zone yet, so the code-default walls, roofs and "
                       "windows cannot be loaded.  Choose the project's weather city first.",
                       "Climate Zone", MessageButtons::Ok, MessageIcon::Exclamation);
        return false;
    }

    CodeAssemblies read;
    try {
        read = readCodeAssemblies(model, *path);
    } catch (const FileError& error) {
        ShowErrorMessage(error, "The code-default walls, roofs and windows were not loaded.");
        return false;
    }
    auto loaded = std::make_unique<EnvelopeTypes>(model.envelope);
    for (std::size_t i = 0; i < read.walls.size(); ++i)
        copyCodeColumns(loaded->wallTypes[i + 1], read.walls[i]);
    for (std::size_t i = 0; i < read.windows.size(); ++i)
        copyCodeColumns(loaded->windowTypes[i + 1], read.windows[i]);

    // The project starts from the code defaults: slots 1 to 20 take the code columns.
    for (int i = 1; i <= fileTypeSlots; ++i) {
        WallType& wall = loaded->wallTypes[static_cast<std::size_t>(i)];
        wall.description = wall.codeDescription;
        wall.uFactor = wall.codeUFactor;
        wall.solarAbsorptance = wall.codeSolarAbsorptance;
        wall.timeLag = wall.codeTimeLag;
        wall.decrementFactor = wall.codeDecrementFactor;
        wall.cost = wall.codeCost;
        WindowType& window = loaded->windowTypes[static_cast<std::size_t>(i)];
        window.description = window.codeDescription;
        window.uFactor = window.codeUFactor;
        window.shgc = window.codeShgc;
        window.emissivity = window.codeEmissivity;
        window.visibleTransmittance = window.codeVisibleTransmittance;
        window.cost = window.codeCost;
    }
    loaded->economizerDefault = read.economizerDefault;
    model.envelope = *loaded;
    for (int z = 1; z <= economizerZones; ++z)
        model.zoning.zones[z].economizer = model.envelope.economizerDefault;
    return true;
}

}  // namespace haldrix
