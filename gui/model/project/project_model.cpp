#include "model/project/project_model.h"
#include "input_rules/directions.h"
#include "model/text/text_layer.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

namespace haldrix {

ProjectModel::ProjectModel()
{
    applyStartupDefaults(*this);
}

namespace {

// The site the program starts on, until a project brings its own.
void startupSite(ProjectModel& model)
{
    model.identity.locationCity = "Birmingham";
    model.identity.locationPlace = "Alabama";
}

}  // namespace

void applyStartupDefaults(ProjectModel& model)
{
    Vocabularies& words = model.vocabulary;
    words.unitNames = {"", "IP", "SI"};
    words.dayTypeLabels = {"", "\"M-F\"", "\"Sat\"", "\"Sun\""};
    words.weatherStatLabels = {"",           "",           "",           "",
                               "DB Ave:   ", "Ave Std:  ", "DB Max:   ", "Max Std:  ",
                               "DP Ave:   ", "DP Std:   ", "Solar:    ", "Wind:     "};
    words.energyCodeNames = {"Energy code not selected.", "90.1-2010 (Basic Version)",
                             "90.1-2016 (Latest Version)", "189.1-2017 (Green Buildings)"};
    // Red while no code is chosen, then blue, dark blue and green for the green-building code.
    words.energyCodeColours = {0xC00000, 0x0000C0, 0x000080, 0x008000, 0x000000, 0x000000};
    startupSite(model);
    model.identity.projectFilePath = newProjectFileName;
    model.identity.inputFormatNumber = 4;
    model.sketch.sketchRows = 60;
}

namespace {

// Returns a part of the model to the value it has before any project. The parts are large
// tables, so the fresh value is built on the heap.
template <typename Part>
void restoreStartValue(Part& part)
{
    part = std::move(*std::make_unique<Part>());
}

}  // namespace

void ProjectModel::startNewProject()
{
    identity.projectFilePath = newProjectFileName;
    session.reset(ProjectStart::NewProject);
    forgetAsFiled(*this);
    releaseResults(*this);
    for (int i = 0; i <= ProjectInfoField::EnergyCodeName; ++i)
        identity.projectInfo[static_cast<std::size_t>(i)].clear();
    identity.weatherSeedText.clear();
    identity.energyCodeText.clear();
    identity.inputFormatNumber = 4;
    identity.buildingType = BuildingType::None;
    identity.buildingTypeName.clear();
    identity.totalFloorArea = 0;
    identity.sketchFloorArea = 0;
    if (sessionUnitSystem == UnitSystem::IP || sessionUnitSystem == UnitSystem::SI) {
        identity.unitSystem = sessionUnitSystem;
        identity.unitDecimals = sessionUnitSystem == UnitSystem::IP ? 0 : 1;
    }

    // The zones and their surfaces, the type tables, the demand steps, the weather statistics
    // and the sketch are the project's: none of them passes to the next one.
    restoreStartValue(weather);
    weather.climateZone = "1";
    // No site is chosen yet: the weather form opens on the program's first site, not on the
    // place of the project before.
    weather.weatherRegion = 0;
    startupSite(*this);
    restoreStartValue(economy);
    restoreStartValue(envelope);
    restoreStartValue(zoning);
    unloadWindowSizer(*this);
    restoreStartValue(sketch);
    catalog.defaultAreaPerPerson = 0;
    catalog.defaultZoneFields = {};
    // The project's profiles start from the schedule library, as at start-up.
    for (std::size_t kind = 1; kind <= profileKindCount; ++kind)
        for (std::size_t slot = 1; slot <= profileSlotCount; ++slot) {
            UseProfile& profile = profiles.projectProfiles[kind][slot];
            profile = UseProfile{};
            for (std::size_t day = 1; day <= dayTypeCount; ++day)
                profile.dayRows[day] = profiles.libraryProfiles[slot].textRow[kind][day];
        }
}

void ProjectModel::startReadProject()
{
    session.reset(ProjectStart::ReadFromFile);
    forgetAsFiled(*this);
    releaseResults(*this);
    for (std::size_t kind = 1; kind <= profileKindCount; ++kind)
        for (std::size_t slot = 1; slot <= profileSlotCount; ++slot)
            profiles.projectProfiles[kind][slot].slotNumber.clear();
    for (int i = 1; i <= 3; ++i)
        weather.designTemps[static_cast<std::size_t>(i)].clear();
    weather.designTempsAsRead.clear();
    for (DemandStep& step : economy.demandSteps)
        step = DemandStep{};
    economy.demandRatesAsRead.clear();
    // The file names the place, not its region: the weather form finds the region from the place.
    weather.weatherRegion = 0;
    // The window sizer's percentages come from the glass the file's surfaces hold: a facade
    // without glass has none, whatever the project before held.
    zoning.windowPercentByFacade = {};
    zoning.savedWindowPercentByFacade = {};
    zoning.windowRatioByFacade = {};
    unloadWindowSizer(*this);
}

void rememberAsFiled(ProjectModel& model, std::vector<std::string> sketchFile)
{
    ProjectAsFiled& filed = model.asFiled;
    filed.held = true;
    filed.zones.clear();
    const int zoneCount = std::clamp(model.zoning.zoneCount, 0, maxZones);
    for (std::size_t z = 1; z <= static_cast<std::size_t>(zoneCount); ++z) {
        const ZoneRecord& zone = model.zoning.zones[z];
        const auto& surfaces = model.zoning.surfaces[z];
        const auto count = static_cast<std::ptrdiff_t>(std::clamp(zone.surfaceCount, 0, maxSurfaces));
        filed.zones.push_back({zone, std::vector<SurfaceRecord>(surfaces.begin() + 1, surfaces.begin() + 1 + count)});
    }
    filed.sketchFile = std::move(sketchFile);
    filed.buildingFloorArea = model.identity.projectInfo[ProjectInfoField::FloorArea];
    filed.windowRatios = model.zoning.windowRatioByFacade;
    filed.projectionFactors = model.zoning.projectionFactorTexts;
    model.setAside = ProjectSetAside{};
}

void forgetAsFiled(ProjectModel& model)
{
    model.asFiled = ProjectAsFiled{};
    model.setAside = ProjectSetAside{};
}

int buildingCategoryOf(int buildingType)
{
    if (buildingType == 24 || buildingType == 33)
        return BuildingCategory::Second;
    if (buildingType == 39)
        return BuildingCategory::Third;
    return BuildingCategory::General;
}

const char* buildingCategoryCaption(int buildingType)
{
    switch (buildingCategoryOf(buildingType)) {
    case BuildingCategory::Second: return "Residential";
    case BuildingCategory::Third: return "Semiheated";
    default: return "Nonresidential";
    }
}

namespace {

std::string upperWord(const std::string& answer)
{
    std::string word = trimmed(answer);
    std::transform(word.begin(), word.end(), word.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return word;
}

}  // namespace

bool isYes(const std::string& answer)
{
    const std::string word = upperWord(answer);
    return word == "Y" || word == "YES";
}

bool isNo(const std::string& answer)
{
    const std::string word = upperWord(answer);
    return word == "N" || word == "NO";
}

std::optional<int> facadeOf(int exposure, float orientation)
{
    if (exposure == SurfaceExposure::Roof)
        return Facade::Roof;
    if (exposure < SurfaceExposure::GroundCoverFirst || exposure > SurfaceExposure::GroundCoverLast)
        return std::nullopt;
    // A direction by any of its numbers: -90 faces west, as 270 does.
    const float direction = input_rules::compassDirection(orientation);
    if (direction < 315)
        return static_cast<int>((direction + 45) / 90);
    return Facade::North;
}

bool isValidZoneNumber(const std::string& number)
{
    if (number.empty() || number.size() > 12)
        return false;
    int hyphens = 0;
    bool digit = false;
    for (char c : number) {
        if (c == '-')
            ++hyphens;
        else if (c >= '0' && c <= '9')
            digit = true;
        else
            return false;
    }
    return digit && hyphens <= 1;
}

std::optional<std::string> zoneNumberOfValue(std::string_view value)
{
    const std::optional<input_rules::ZoneNumber> read = input_rules::readZoneNumber(value);
    if (!read)
        return std::nullopt;
    const std::vector<std::string_view> words = blankSeparatedWords(value);
    if (words.size() == 1 && isValidZoneNumber(std::string(words.front())))
        return std::string(words.front());
    return std::to_string(read->level) + "-" + std::to_string(read->zone);
}

std::string zoneNumberValue(const std::string& held, const std::string& number)
{
    return zoneNumberOfValue(held) == number ? held : number;
}

int levelOfZoneNumber(const std::string& number)
{
    const std::size_t hyphen = number.find('-');
    if (hyphen == std::string::npos)
        return 0;
    return integerOf(numberOf(number.substr(0, hyphen))).value_or(0);
}

std::string surfaceKindLabel(int wallType)
{
    if (wallType >= 1 && wallType <= 4)
        return "Roof";
    if (wallType >= 5 && wallType <= 8)
        return "Wall";
    if (wallType == 9)
        return "Floor";
    if (wallType == 10)
        return "Slab";
    if (wallType == doorWallType)
        return "Door";
    if (wallType >= 12 && wallType <= 30)
        return "Other";
    return {};
}

std::string exposureLabel(int exposure)
{
    static const char* const groundCover[] = {"Aspht", "Conc.", "Grass", "Trees", "Water", "Sky *", "Edge"};
    if (exposure >= SurfaceExposure::GroundCoverFirst && exposure <= SurfaceExposure::SlabEdge)
        return groundCover[exposure - 1];
    if (exposure >= SurfaceExposure::BelowGradeFirst && exposure < SurfaceExposure::BelowGradeLast)
        return "BG" + std::to_string(exposure - 70);
    if (exposure == SurfaceExposure::BelowGradeLast)
        return "BG6+";
    return {};
}

}  // namespace haldrix
