#include "weather/weather_form_state.h"

#include "model/project/project_model.h"
#include "model/project/weather_block.h"
#include "model/text/rounding.h"
#include "model/text/text_layer.h"
#include "paths/file_path.h"

#include <algorithm>

namespace haldrix {

namespace {

const char* const regionCountWords[weatherRegionCount + 1] = {"",
                                                              " Files: 52 States/Territories, ",
                                                              " Files: 12 Provinces, ",
                                                              ": 43 Countries, ",
                                                              ": 30 Countries, ",
                                                              ": 54 Countries, ",
                                                              ": 32 Countries, ",
                                                              ": ",
                                                              ": 25 Countries, "};

std::string withoutTrailingBlanks(const std::string& text)
{
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

const WeatherRegionRecord& regionRecord(const ProjectModel& m, int region)
{
    return m.vocabulary.weatherRegions[static_cast<std::size_t>(region)];
}

constexpr const char* designedViewCaption = "Country, Province or State";

// The place a region starts with: Alabama and Alberta, elsewhere the first map of the region.
std::string firstPlace(const ProjectModel& m, int region)
{
    if (region == 1)
        return "Alabama";
    if (region == 2)
        return "Alberta";
    const WeatherRegionRecord& record = regionRecord(m, region);
    return record.mapCount >= 1 ? record.mapStems[1] : std::string();
}

}  // namespace

const char* const weatherRegionOptionCaptions[weatherRegionCount + 1] = {
    "", "USA", "Canada", "Africa", "Asia (except Russia)", "Europe", "Central and South America", "Russia",
    "Australia/ Antarctica/ SE Asia/ Oceania Islands"};

std::string weatherRegionCaption(int region, int cityCount)
{
    if (region < 1 || region > weatherRegionCount)
        return {};
    return std::string(weatherRegionStems[region]) + regionCountWords[region] + std::to_string(cityCount) + " Cities.";
}

std::array<std::string, 11> weatherUnitCaptions(int unitSystem)
{
    const bool si = unitSystem == UnitSystem::SI;
    const std::string degrees = si ? "Deg. C" : "Deg. F";
    std::array<std::string, 11> units;
    for (std::size_t i = 1; i <= 10; ++i)
        units[i] = degrees;
    units[7] = si ? "kJ/sq.m." : "Btu/sq.ft.";
    units[8] = si ? "m/sec." : "Miles/hr.";
    return units;
}

int regionOfPlace(const ProjectModel& m, const std::string& place, int region)
{
    for (int r = 3; r <= weatherRegionCount; ++r) {
        const WeatherRegionRecord& record = regionRecord(m, r);
        for (int j = 1; j <= record.mapCount; ++j)
            if (record.mapStems[static_cast<std::size_t>(j)] == place)
                region = r;
    }
    return region;
}

int projectRegion(const ProjectModel& m, const std::string& place)
{
    if (m.weather.weatherRegion >= 1 && m.weather.weatherRegion <= weatherRegionCount)
        return m.weather.weatherRegion;
    if (const int mapped = regionOfPlace(m, place, 0); mapped != 0)
        return mapped;
    for (int region : {1, 2}) {
        try {
            const std::vector<std::string> places = regionPlaces(readRegionCities(regionCityFilePath(m, region)));
            if (std::find(places.begin(), places.end(), place) != places.end())
                return region;
        } catch (const FileError&) {
            // A region file that cannot be read lists no place; the form tells it when it is shown.
        }
    }
    return 1;
}

std::string regionCityFilePath(const ProjectModel& m, int region)
{
    return paths::appFile(m.appPath, "\\Weather\\" + regionFileName(region));
}

std::string regionPicturePath(int region, const std::string& place)
{
    if (region == 1)
        return "\\weather\\Region1\\USA.jpg";
    if (region == 2)
        return "\\weather\\Region2\\Canada.jpg";
    return "\\weather\\Region" + std::to_string(region) + "\\" + place + ".jpg";
}

void deriveDeviations(WeatherBoxes& boxes, bool meanAnnualExtreme, int month)
{
    const auto at = static_cast<std::size_t>(month);
    const std::string& typed = meanAnnualExtreme ? boxes.meanAnnualExtreme[at] : boxes.extremeDryBulb[at];
    const std::optional<double> extreme = weatherNumber(typed);
    if (!extreme)
        return;
    auto& rows = boxes.site.monthly;
    auto row = [&rows](CityStatistic s) -> std::array<std::string, 12>& { return rows[static_cast<std::size_t>(s)]; };
    const double k = meanAnnualExtreme ? 2.11 : 3.1;
    const double d = (*extreme - numberOf(row(CityStatistic::MaxDryBulb)[at])) / k;
    row(CityStatistic::MaxDryBulbDeviation)[at] = decimalText(RoundTo(d, 1));
    const double m = numberOf(row(CityStatistic::MaxDryBulbDeviation)[at]);
    row(CityStatistic::MeanDryBulbDeviation)[at] = decimalText(RoundTo(m * 0.87, 1));
    row(CityStatistic::MeanDewPointDeviation)[at] = row(CityStatistic::MeanDryBulbDeviation)[at];
}

WeatherKeyVerdict weatherKey(WeatherBoxKind kind, char key)
{
    WeatherKeyVerdict verdict;
    if (key == '\b' || key == '\t' || key == '\r' || key == '\n')
        return verdict;
    switch (kind) {
    case WeatherBoxKind::Numeric:
        if (!(key >= '0' && key <= '9') && key != '.' && key != '-') {
            verdict.accepted = false;
            verdict.refusal = WeatherRefusal{"Please use numerical values.", "Error"};
        }
        break;
    case WeatherBoxKind::Place:
    case WeatherBoxKind::CityOrStation:
        if (key == '"' || key == ',') {
            verdict.accepted = false;
            verdict.refusal = WeatherRefusal{"Double quotes and commas cannot be used in city, place and station "
                                             "names: they would break the city database.",
                                             "Error"};
        } else if (kind == WeatherBoxKind::Place && key >= 'a' && key <= 'z') {
            verdict.replacement = static_cast<char>(key - 32);
        }
        break;
    case WeatherBoxKind::Free:
        break;
    }
    return verdict;
}

void WeatherFormState::load()
{
    *this = WeatherFormState{};
    loaded_ = true;
    viewCaption_ = designedViewCaption;
    clearWeatherBoxes(boxes_);
}

void WeatherFormState::showProject(const ProjectModel& m)
{
    boxes_.site.place = withoutTrailingBlanks(m.identity.locationPlace);
    boxes_.site.city = m.identity.locationCity;
    boxes_.site.marker.clear();
    showProjectWeather(m.weather, boxes_, captions_);
    const std::string place = boxes_.site.place;
    region_ = projectRegion(m, place);
    viewCaption_ = place.empty() ? designedViewCaption : place;
    readRegion(m);
    listCities(place);
    // The database's record of the project's city gives the lists their entry and the record its
    // number; the values are the project's own where it holds them (typed values stay typed).
    showCity(m, boxes_.site.city);
    held_.reset();
    if (holdsWeatherLines(m.weather)) {
        showProjectWeather(m.weather, boxes_, captions_);
        held_ = heldSite(m, boxes_.site);
    }
    edited_ = false;
}

void WeatherFormState::committed(const ProjectModel& m)
{
    held_ = heldSite(m, boxes_.site);
}

void WeatherFormState::chooseRegion(const ProjectModel& m, int region)
{
    if (region < 1 || region > weatherRegionCount)
        return;
    held_.reset();
    region_ = region;
    readRegion(m);
    std::string place = firstPlace(m, region);
    if (place.empty() && !places_.empty())
        place = places_.front();
    choosePlace(m, place);
    viewCaption_ = weatherRegionCaption(region, regionRecord(m, region).cityCount);
}

void WeatherFormState::choosePlace(const ProjectModel& m, const std::string& chosen)
{
    held_.reset();
    const std::string place = withoutTrailingBlanks(chosen);
    viewCaption_ = place;
    boxes_.site.place = place;
    region_ = regionOfPlace(m, place, region_);
    readRegion(m);
    listCities(place);
    const std::string city = cities_.empty() ? std::string() : cities_.front();
    boxes_.site.city = city;
    showCity(m, city);
}

void WeatherFormState::chooseCity(const ProjectModel& m, const std::string& city)
{
    held_.reset();
    readRegion(m);
    listCities(citiesPlace_);
    boxes_.site.city = city;
    showCity(m, city);
}

void WeatherFormState::showFileAfterUpdate(const ProjectModel& m)
{
    held_.reset();
    const std::optional<std::size_t> updated = shownRecord_;
    readRegion(m);
    listCities(citiesPlace_);
    if (updated && *updated < regionCities_.records.size())
        showRecord(m, *updated);
    else
        showCity(m, boxes_.site.city);
}

std::variant<WeatherChoice, WeatherRefusal> WeatherFormState::choice(const ProjectModel& m) const
{
    WeatherChoiceBoxes site = boxes_.site;
    site.region = region_;
    const bool showsProject = held_ && siteStillHeld(*held_, m);
    return checkWeatherChoice(site, m.identity.unitSystem, showsProject ? &*held_ : nullptr);
}

std::optional<std::string> WeatherFormState::takeProblem()
{
    std::optional<std::string> problem = std::move(problem_);
    problem_.reset();
    return problem;
}

void WeatherFormState::readRegion(const ProjectModel& m)
{
    const std::string path = regionCityFilePath(m, region_);
    try {
        regionCities_ = readRegionCities(path);
    } catch (const FileError& error) {
        regionCities_ = RegionCities{};
        regionCities_.problem = error.what();
    }
    places_ = regionPlaces(regionCities_);
    if (regionCities_.damaged() && toldRegions_.insert(region_).second)
        problem_ = "The city file " + paths::pathText(path) + " of the region " + weatherRegionOptionCaptions[region_] +
                   " could not be read whole: " + regionCities_.problem +
                   ".  The cities before it can be chosen; the file cannot be changed from this form until it is "
                   "mended.";
}

void WeatherFormState::listCities(const std::string& place)
{
    cities_ = placeCities(regionCities_, region_, place);
    citiesPlace_ = place;
    listedPlace_ = std::find(places_.begin(), places_.end(), place) != places_.end() ? place : std::string();
}

void WeatherFormState::showCity(const ProjectModel& m, const std::string& city)
{
    const std::optional<std::size_t> found = findCity(regionCities_, city);
    if (found && !city.empty()) {
        showRecord(m, *found);
        return;
    }
    listedCity_.clear();
    shownCity_.clear();
    shownRecord_.reset();
    captions_.cityNumber = "City #";
}

void WeatherFormState::showRecord(const ProjectModel& m, std::size_t index)
{
    const CityRecord& record = regionCities_.records[index];
    shownRecord_ = index;
    boxes_.site.marker.clear();
    showCityRecord(record, m.identity.unitSystem, boxes_, captions_);
    shownCity_ = record.city();
    listedCity_ = std::find(cities_.begin(), cities_.end(), shownCity_) != cities_.end() ? shownCity_ : std::string();
    captions_.cityNumber = "City # " + std::to_string(index + 1) + " of " +
                           std::to_string(regionRecord(m, region_).cityCount);
}

}  // namespace haldrix
