#include "shell/startup_rules.h"

#include "model/data/building_type_defaults.h"
#include "model/data/city_database.h"
#include "paths/file_path.h"
#include "model/project/project_model.h"
#include "model/data/schedule_library.h"
#include "model/text/text_layer.h"
#include "weather/weather_form_state.h"

namespace haldrix {

namespace {

const char* const* const regionNames = weatherRegionStems;

}  // namespace

std::string StartupProblems::message() const
{
    if (lines.empty())
        return {};
    std::string text = "Some of the program's data files could not be read. The program goes on without them:";
    for (const std::string& line : lines)
        text += "\r\n  - " + line;
    return text;
}

std::string todayText(int year, int month, int day)
{
    static const char* const months[] = {"", "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const int m = month >= 1 && month <= 12 ? month : 1;
    return std::to_string(day) + " " + months[m] + " " + std::to_string(year);
}

std::string regionMapListPath(const ProjectModel& model, int region)
{
    return paths::appFile(model.appPath, "\\weather\\Region" + std::to_string(region) + "\\dir.txt");
}

void CountRegionCities(ProjectModel& model, StartupProblems& problems)
{
    model.vocabulary.cityCountTotal = 0;
    for (int r = 1; r <= weatherRegionCount; ++r) {
        WeatherRegionRecord& region = model.vocabulary.weatherRegions[static_cast<std::size_t>(r)];
        region.cityCount = 0;
        const std::string path = regionCityFilePath(model, r);
        try {
            const RegionCities cities = readRegionCities(path);
            region.cityCount = static_cast<std::int16_t>(cities.records.size());
            if (cities.damaged())
                problems.add("the city database of region " + std::string(regionNames[r]) + " (" + paths::pathText(path) + "): " +
                             cities.problem + "; the " + std::to_string(cities.records.size()) +
                             " cities before it can be chosen");
        } catch (const FileError&) {
            problems.add("the city database of region " + std::string(regionNames[r]) + " (" + paths::pathText(path) + ")");
        }
        model.vocabulary.cityCountTotal = static_cast<std::int16_t>(model.vocabulary.cityCountTotal + region.cityCount);
    }
}

std::string cityCountCaption(const ProjectModel& model)
{
    return "SI and IP Units for " + std::to_string(model.vocabulary.cityCountTotal) + " Cities Worldwide.";
}

void ReadRegionMapLists(ProjectModel& model, StartupProblems& problems)
{
    for (int r = 1; r <= weatherRegionCount; ++r) {
        WeatherRegionRecord& region = model.vocabulary.weatherRegions[static_cast<std::size_t>(r)];
        region.mapCount = 0;
        const std::string path = regionMapListPath(model, r);
        try {
            ShippedTextReader in = ShippedTextReader::open(path);
            while (!in.atEnd() && region.mapCount < maxRegionMaps) {
                const std::string entry = trimmed(in.readField());
                if (entry.empty())
                    continue;
                ++region.mapCount;
                region.mapNames[static_cast<std::size_t>(region.mapCount)] = entry;
                region.mapStems[static_cast<std::size_t>(region.mapCount)] =
                    entry.size() > 4 ? entry.substr(0, entry.size() - 4) : std::string();
            }
        } catch (const FileError&) {
            problems.add("the map list of region " + std::string(regionNames[r]) + " (" + paths::pathText(path) + ")");
        }
    }
}

void LoadScheduleLibrary(ProjectModel& model, StartupProblems& problems)
{
    try {
        ReadScheduleLibrary(model, true);
    } catch (const FileError& e) {
        problems.add("the schedule library (" + std::string(e.what()) + ")");
    }
}

void RunStartupSequence(ProjectModel& model, int year, int month, int day, StartupProblems& problems)
{
    applyStartupDefaults(model);
    model.identity.projectName.clear();
    model.session.printerMissing = 0;
    model.session.weatherDataSet = 0;
    model.session.savedSinceEdit = 0;
    model.vocabulary.equalsRule = std::string(129, '=');
    model.session.buildingTypeUnset = 1;
    model.vocabulary.todayYear = year;
    model.vocabulary.todayText = todayText(year, month, day);

    for (int r = 1; r <= weatherRegionCount; ++r)
        model.vocabulary.weatherRegions[static_cast<std::size_t>(r)].name = regionNames[r];
    CountRegionCities(model, problems);
    ReadRegionMapLists(model, problems);

    model.identity.projectFilePath = newProjectFileName;
    model.identity.inputFormatNumber = 4;
    model.session.projectFromFile = 0;
    model.session.codeEnvelopeLoaded = 0;
    model.sketch.sketchRows = 60;
    model.sketch.sketchColumns = 90;
    model.sketch.buildingHeight = 0;
    // Black while no code or a 90.1 code is chosen, light magenta for 90.1-2016, green for 189.1.
    model.vocabulary.energyCodeColours[0] = 0x000000;
    model.vocabulary.energyCodeColours[1] = 0x000000;
    model.vocabulary.energyCodeColours[2] = 0xFF00FF;
    model.vocabulary.energyCodeColours[3] = 0x008000;
    model.weather.climateZone = "1";
    for (auto& kind : model.profiles.projectProfiles)
        for (UseProfile& profile : kind)
            profile.slotNumber.clear();

    try {
        ReadBuildingTypeDefaults(model, buildingTypeCount, true);
    } catch (const FileError& e) {
        problems.add("the building-type defaults (" + std::string(e.what()) + ")");
    }

    model.identity.unitSystem = readUnitsDefault(model).value_or(0);
    model.weather.weatherRegion = 1;
    model.identity.locationPlace = "Alabama";
    model.identity.locationCity = "Birmingham";
}

}  // namespace haldrix
