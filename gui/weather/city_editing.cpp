#include "weather/city_editing.h"

#include "model/project/weather_block.h"
#include "model/text/text_layer.h"
#include "weather/weather_display.h"

#include <vector>

namespace haldrix {

namespace {

constexpr const char* refusalTitle = "City Database";
constexpr const char* addedLeadText = "Entered in the weather form";

WeatherRefusal refusal(const std::string& text)
{
    return {text, refusalTitle};
}

CityChangeResult refused(const std::string& text)
{
    return {refusal(text), 0};
}

// The run of records of `place` (the first in file order): its first and last index.
std::optional<std::pair<std::size_t, std::size_t>> placeRun(const std::vector<CityRecord>& records,
                                                            const std::string& place)
{
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].placeText() != place)
            continue;
        std::size_t last = i;
        while (last + 1 < records.size() && records[last + 1].placeText() == place)
            ++last;
        return std::make_pair(i, last);
    }
    return std::nullopt;
}

}  // namespace

CityRecord cityRecordFromBoxes(const WeatherChoiceBoxes& boxes, int unitSystem)
{
    CityRecord record;
    record.location = cityLocation(boxes.city, boxes.place);
    record.station = boxes.station;
    record.latitude = weatherNumber(boxes.latitude).value_or(0);
    record.longitude = weatherNumber(westPositiveLongitude(boxes)).value_or(0);
    record.timeZone = weatherNumber(boxes.timeZone).value_or(0);
    record.elevation = elevationStored(weatherNumber(boxes.elevation).value_or(0), unitSystem);
    for (int row = 0; row < cityStatisticCount; ++row)
        for (int month = 0; month < 12; ++month) {
            const auto statistic = static_cast<CityStatistic>(row);
            const std::string& text = boxes.monthly[static_cast<std::size_t>(row)][static_cast<std::size_t>(month)];
            record.value(statistic, month) = cityValueStored(statistic, weatherNumber(text).value_or(0), unitSystem);
        }
    return record;
}

CityChangeResult changeCityDatabase(const std::string& path, CityChange change, const ShownCity& shown,
                                    const WeatherChoiceBoxes& boxes, int unitSystem)
{
    if (change != CityChange::AddNew && !shown.record)
        return refused("No city of the database is on show, so there is no record to " +
                       std::string(change == CityChange::Delete ? "delete" : "update") +
                       ".  Choose the city from the list first" +
                       (change == CityChange::Update ? ", or save the data as a new city." : "."));
    if (change != CityChange::Delete) {
        if (auto fault = checkSiteBoxes(boxes))
            return {fault, 0};
    }
    if (change == CityChange::AddNew) {
        if (auto fault = checkDegreeDayBoxes(boxes))
            return {fault, 0};
    }

    RegionCities cities;
    try {
        cities = readRegionCities(path);
    } catch (const FileError& error) {
        return refused("The city file " + path + " cannot be read (" + error.what() + "); nothing was saved.");
    }
    if (cities.damaged())
        return refused("The city file " + path + " is damaged: " + cities.problem +
                       ".  Saving would lose the cities after the damage, so nothing was saved.");
    std::vector<CityRecord>& records = cities.records;
    if (shown.record && (*shown.record >= records.size() || records[*shown.record].city() != shown.name) &&
        change != CityChange::AddNew)
        return refused("The city file " + path + " no longer holds " + shown.name +
                       " where it was read; nothing was saved.  Open the weather form again and choose the city.");

    switch (change) {
    case CityChange::Update: {
        const CityRecord& old = records[*shown.record];
        if (trimmed(boxes.place) != old.placeText())
            return refused("\"Save As Update\" keeps a city in its place (" + old.placeText() +
                           ").  To put the city in another place, save it as a new city and delete this one.");
        updateCity(records, *shown.record, cityRecordFromBoxes(boxes, unitSystem));
        break;
    }
    case CityChange::AddNew: {
        CityRecord added = cityRecordFromBoxes(boxes, unitSystem);
        const std::string place = trimmed(boxes.place);
        added.leadText = addedLeadText;
        added.degreeDayText =
            degreeDayText(degreeDaysStored(*weatherNumber(boxes.heatingDegreeDays), unitSystem),
                          degreeDaysStored(*weatherNumber(boxes.coolingDegreeDays), unitSystem), boxes.climateZone);
        if (const auto run = placeRun(records, place)) {
            added.placeItem = records[run->second].placeItem;
            insertCityAfter(records, run->second, std::move(added));
        } else {
            added.placeItem = place;
            records.push_back(std::move(added));
        }
        break;
    }
    case CityChange::Delete:
        deleteCity(records, *shown.record);
        break;
    }

    try {
        writeRegionCities(path, records);
    } catch (const FileError& error) {
        return refused("The city file " + path + " could not be written (" + error.what() +
                       "); it is left as it was.");
    }
    return {std::nullopt, static_cast<int>(records.size())};
}

}  // namespace haldrix
