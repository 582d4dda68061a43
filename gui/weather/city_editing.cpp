#include "weather/city_editing.h"

#include "model/project/weather_block.h"
#include "model/project/weather_statistics_check.h"
#include "model/text/rounding.h"
#include "model/text/text_layer.h"
#include "paths/file_path.h"
#include "weather/weather_display.h"

#include <array>
#include <iterator>
#include <optional>
#include <variant>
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

// The record's site and statistics as the simulation takes them.
EngineWeather cityWeather(const CityRecord& record)
{
    std::array<std::array<float, 12>, weatherStatisticCount> monthly{};
    for (int row = 0; row < cityStatisticCount; ++row)
        for (int month = 0; month < 12; ++month)
            monthly[static_cast<std::size_t>(row)][static_cast<std::size_t>(month)] =
                static_cast<float>(record.value(static_cast<CityStatistic>(row), month));
    return engineWeatherOf(static_cast<float>(record.latitude), static_cast<float>(record.longitude),
                                    static_cast<float>(record.timeZone), static_cast<float>(record.elevation), monthly);
}

}  // namespace

std::variant<CityRecord, WeatherRefusal> cityRecordFromBoxes(const WeatherChoiceBoxes& boxes, int unitSystem,
                                                             const CityRecord* shown)
{
    CityRecord record = shown ? *shown : CityRecord{};
    record.sourceLines.clear();
    WeatherBoxes asShown;
    WeatherCaptions captions;
    if (shown)
        showCityRecord(*shown, unitSystem, asShown, captions);
    const WeatherChoiceBoxes& before = asShown.site;
    // Without a record on show every box is the user's own.
    auto changed = [shown](const std::string& box, const std::string& shownBox) {
        return !shown || weatherNumber(box) != weatherNumber(shownBox);
    };
    auto take = [](double& value, std::string& text, const std::string& typed) {
        value = *weatherNumber(typed);
        text = typed;
    };

    if (!shown || shown->city() != boxes.city || shown->placeText() != trimmed(boxes.place))
        record.location = cityLocation(boxes.city, boxes.place);
    record.station = boxes.station;
    // Latitude, longitude and time zone as held: north and west positive.
    const std::array<std::string, 4> held = heldStationTexts(boxes);
    const std::array<std::string, 4> heldBefore = heldStationTexts(before);
    double* const values[] = {&record.latitude, &record.longitude, &record.timeZone};
    for (std::size_t i = 0; i < std::size(values); ++i)
        if (changed(held[i], heldBefore[i]))
            take(*values[i], record.stationTexts[i], *typedNumberText(held[i]));
    if (changed(boxes.elevation, before.elevation)) {
        const std::string feet = unitSystem == UnitSystem::SI
                                     ? decimalText(elevationStored(*weatherNumber(boxes.elevation), unitSystem))
                                     : *typedNumberText(boxes.elevation);
        take(record.elevation, record.stationTexts[3], feet);
    }

    for (int row = 0; row < cityStatisticCount; ++row)
        for (int month = 0; month < 12; ++month) {
            const auto statistic = static_cast<CityStatistic>(row);
            const auto at = [row, month](const WeatherChoiceBoxes& b) -> const std::string& {
                return b.monthly[static_cast<std::size_t>(row)][static_cast<std::size_t>(month)];
            };
            if (!changed(at(boxes), at(before)))
                continue;
            const double typed = *weatherNumber(at(boxes));
            const std::string text =
                unitSystem == UnitSystem::SI
                    ? decimalText(RoundTo(cityValueStored(statistic, typed, unitSystem),
                                          statistic == CityStatistic::Solar ? 0 : 1))
                    : at(boxes);
            const std::optional<std::string> fitted = typedNumberWithin(text, cityValueWidth - 1);
            if (!fitted)
                return refusal("The value \"" + trimmed(at(boxes)) + "\" of " + weatherValueName(row, month) +
                               " does not fit the " + std::to_string(cityValueWidth) +
                               " characters the city file holds for it.");
            take(record.value(statistic, month), record.text(statistic, month), *fitted);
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
        return refused("The city file " + paths::pathText(path) + " cannot be read (" + error.what() + "); nothing was saved.");
    }
    if (cities.damaged())
        return refused("The city file " + paths::pathText(path) + " is damaged: " + cities.problem +
                       ".  Saving would lose the cities after the damage, so nothing was saved.");
    std::vector<CityRecord>& records = cities.records;
    const bool shownInPlace =
        shown.record && *shown.record < records.size() && records[*shown.record].city() == shown.name;
    if (shown.record && !shownInPlace && change != CityChange::AddNew)
        return refused("The city file " + paths::pathText(path) + " no longer holds " + shown.name +
                       " where it was read; nothing was saved.  Open the weather form again and choose the city.");
    std::variant<CityRecord, WeatherRefusal> made;
    if (change != CityChange::Delete) {
        made = cityRecordFromBoxes(boxes, unitSystem, shownInPlace ? &records[*shown.record] : nullptr);
        if (const auto* fault = std::get_if<WeatherRefusal>(&made))
            return {*fault, 0};
        if (const auto fault =
                weatherStatisticsFault(writtenAsInBoxes(cityWeather(std::get<CityRecord>(made)), boxes), unitSystem))
            return refused(*fault + weatherRefusedByTheSimulation + "  Nothing was saved.");
    }

    switch (change) {
    case CityChange::Update: {
        const CityRecord& old = records[*shown.record];
        if (trimmed(boxes.place) != old.placeText())
            return refused("\"Save As Update\" keeps a city in its place (" + old.placeText() +
                           ").  To put the city in another place, save it as a new city and delete this one.");
        updateCity(records, *shown.record, std::get<CityRecord>(std::move(made)));
        break;
    }
    case CityChange::AddNew: {
        CityRecord added = std::get<CityRecord>(std::move(made));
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
        // A read-only file is told as every save tells it.
        if (!error.refusal.empty())
            return refused(error.refusal + "  Nothing was saved.");
        return refused("The city file " + paths::pathText(path) + " could not be written (" + error.what() +
                       "); it is left as it was.");
    }
    return {std::nullopt, static_cast<int>(records.size())};
}

}  // namespace haldrix
