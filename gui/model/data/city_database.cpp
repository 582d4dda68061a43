#include "model/data/city_database.h"

#include "model/text/rounding.h"
#include "model/text/text_layer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>

namespace haldrix {

namespace {

// A text item of lines 1 and 2 in double quotes; a quote inside the text would end the item early,
// so the writer leaves it out.
std::string quoted(const std::string& text)
{
    std::string clean = text;
    clean.erase(std::remove(clean.begin(), clean.end(), '"'), clean.end());
    return "\"" + clean + "\"";
}

std::string cutAfterLastNonBlank(const std::string& text)
{
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

// The items of lines 1 and 2 as sequential input reads them: blanks before an item are skipped; a
// quoted text is the text between its quotes and may be followed by blanks and one comma (a
// character other than these right after its closing quote makes the line unreadable); another
// text runs to the next comma or the line end; a number also ends at a blank.
class LineItems {
public:
    explicit LineItems(const std::string& line) : line_(line) {}

    std::string text()
    {
        skipBlanks();
        if (at_ >= line_.size())
            throw FileError(error_number::pastEndOfFile, "a text is missing");
        if (line_[at_] == '"') {
            const std::size_t close = line_.find('"', at_ + 1);
            if (close == std::string::npos)
                throw FileError(error_number::pastEndOfFile, "a quoted text has no closing quote");
            std::string item = line_.substr(at_ + 1, close - at_ - 1);
            at_ = close + 1;
            // A blank, a comma or the line end ends the item; anything else was part of the text.
            if (at_ < line_.size() && line_[at_] != ' ' && line_[at_] != ',')
                throw FileError(error_number::typeMismatch, "characters follow a quoted text's closing quote");
            skipBlanks();
            if (at_ < line_.size() && line_[at_] == ',')
                ++at_;
            return item;
        }
        return until(",");
    }

    // A number and the text it was read from (empty for an empty item, which reads as 0).
    std::pair<double, std::string> number()
    {
        skipBlanks();
        if (at_ >= line_.size())
            throw FileError(error_number::pastEndOfFile, "a number is missing");
        const std::string item = trimmed(until(", "));
        if (item.empty())
            return {0, item};
        const std::optional<double> value = strictNumberOf(item);
        if (!value)
            throw FileError(error_number::typeMismatch, "\"" + item + "\" is not a number");
        return {*value, item};
    }

    // Nothing but blanks may follow a line's last item: a value more would move the ones before it.
    void end()
    {
        skipBlanks();
        if (at_ < line_.size())
            throw FileError(error_number::typeMismatch, "the line holds more than its items");
    }

private:
    void skipBlanks()
    {
        while (at_ < line_.size() && line_[at_] == ' ')
            ++at_;
    }
    // The characters up to the first of `ends` (or the line end), which is passed over when it is
    // a comma; a blank that ends a number is followed by any blanks and one comma.
    std::string until(const char* ends)
    {
        const std::size_t end = std::min(line_.find_first_of(ends, at_), line_.size());
        std::string item = line_.substr(at_, end - at_);
        at_ = end;
        skipBlanks();
        if (at_ < line_.size() && line_[at_] == ',')
            ++at_;
        return item;
    }

    const std::string& line_;
    std::size_t at_ = 0;
};

CityRecord parseRecord(const std::vector<std::string>& lines, std::size_t first)
{
    CityRecord record;
    LineItems head(lines[first]);
    record.leadText = head.text();
    record.placeItem = head.text();
    record.degreeDayText = head.text();
    head.end();

    LineItems station(lines[first + 1]);
    record.location = cutAfterLastNonBlank(station.text());
    record.station = station.text();
    double* const stationValues[] = {&record.latitude, &record.longitude, &record.timeZone, &record.elevation};
    for (std::size_t i = 0; i < record.stationTexts.size(); ++i)
        std::tie(*stationValues[i], record.stationTexts[i]) = station.number();
    station.end();

    for (int s = 0; s < cityStatisticCount; ++s) {
        LineItems values(lines[first + 2 + static_cast<std::size_t>(s)]);
        const auto statistic = static_cast<CityStatistic>(s);
        for (int m = 0; m < 12; ++m)
            std::tie(record.value(statistic, m), record.text(statistic, m)) = values.number();
        values.end();
    }
    record.sourceLines.assign(lines.begin() + static_cast<std::ptrdiff_t>(first),
                              lines.begin() + static_cast<std::ptrdiff_t>(first + cityRecordLineCount));
    return record;
}

// The text a number was read with, while it still reads as the number's value.
std::optional<std::string> keptText(const std::string& text, double value)
{
    if (text.empty() || strictNumberOf(text) != value)
        return std::nullopt;
    return text;
}

// A number of line 2: a blank or the minus sign, the digits and one blank.
std::string stationNumberText(const std::string& text, double value)
{
    const std::optional<std::string> kept = keptText(text, value);
    if (!kept)
        return printForm(value);
    return (kept->front() == '-' ? "" : " ") + *kept + " ";
}

// Fields of line 1 left empty in a changed record are taken from the record it comes after or
// replaces.
void keepLineOne(CityRecord& changed, const CityRecord& from)
{
    if (changed.leadText.empty())
        changed.leadText = from.leadText;
    if (changed.placeItem.empty())
        changed.placeItem = from.placeItem;
    if (changed.degreeDayText.empty())
        changed.degreeDayText = from.degreeDayText;
}

}  // namespace

const char* const weatherRegionStems[9] = {"", "USA", "Canada", "Africa", "Asia", "Europe", "CS-America", "Russia",
                                           "Australia-SW-Pacific"};

std::string regionFileName(int region)
{
    return "Weth" + std::to_string(region) + "-" + weatherRegionStems[region] + ".asc";
}

std::string CityRecord::city() const
{
    return location.substr(0, location.find(','));
}

std::string CityRecord::placeText() const
{
    const std::size_t comma = location.find(',');
    if (comma == std::string::npos || comma + 2 > location.size())
        return {};
    return cutAfterLastNonBlank(location.substr(comma + 2));
}

std::string cityLocation(const std::string& city, const std::string& place)
{
    return leftText(city + ", " + place, cityLocationWidth);
}

DegreeDays ParseDegreeDays(const std::string& text, int unitSystem)
{
    DegreeDays result;
    std::size_t at = 0;
    std::string groups[2];
    for (std::string& group : groups) {
        at = text.find_first_not_of(' ', at);
        if (at == std::string::npos)
            break;
        const std::size_t end = std::min(text.find(' ', at), text.size());
        group = text.substr(at, end - at);
        at = end;
    }
    result.heating = numberOf(groups[0]);
    result.cooling = numberOf(groups[1]);
    result.climateZone = rightText(text, 3);
    if (unitSystem == 2) {
        result.heating = RoundTo(result.heating / 1.8, 0);
        result.cooling = RoundTo(result.cooling / 1.8, 0);
    }
    return result;
}

std::string degreeDayText(double heating, double cooling, const std::string& climateZone)
{
    return "  " + decimalText(RoundTo(heating, 0)) + " " + decimalText(RoundTo(cooling, 0)) + " " +
           atPicture(trimmed(climateZone), 3);
}

bool sameClimateZone(const std::string& a, const std::string& b)
{
    return trimmed(a) == trimmed(b);
}

RegionCities parseRegionCities(const std::vector<std::string>& lines)
{
    RegionCities result;
    for (std::size_t first = 0; first < lines.size(); first += cityRecordLineCount) {
        const std::size_t number = first / cityRecordLineCount + 1;
        if (number > static_cast<std::size_t>(cityRecordLimit))
            break;
        if (first + cityRecordLineCount > lines.size()) {
            result.problem = "city " + std::to_string(number) + " (line " + std::to_string(first + 1) +
                             ") has only " + std::to_string(lines.size() - first) + " of its 10 lines";
            break;
        }
        try {
            result.records.push_back(parseRecord(lines, first));
        } catch (const FileError&) {
            result.problem = "city " + std::to_string(number) + " (lines " + std::to_string(first + 1) + " to " +
                             std::to_string(first + cityRecordLineCount) + ") cannot be read";
            break;
        }
    }
    return result;
}

RegionCities readRegionCities(const std::string& path)
{
    return parseRegionCities(readTextLines(path));
}

std::vector<std::string> regionPlaces(const RegionCities& cities)
{
    std::vector<std::string> places;
    const std::string* previous = nullptr;
    for (const CityRecord& record : cities.records) {
        if (!previous || record.placeItem != *previous)
            places.push_back(record.placeText());
        previous = &record.placeItem;
    }
    return places;
}

std::vector<std::string> placeCities(const RegionCities& cities, int region, const std::string& place)
{
    std::vector<std::string> names;
    for (const CityRecord& record : cities.records) {
        const bool belongs = record.placeText() == place || (region <= 2 && record.placeItem.empty());
        if (belongs)
            names.push_back(record.city());
        else if (!names.empty())
            break;
    }
    return names;
}

std::optional<std::size_t> findCity(const RegionCities& cities, const std::string& city)
{
    for (std::size_t i = 0; i < cities.records.size(); ++i)
        if (cities.records[i].city() == city)
            return i;
    return std::nullopt;
}

std::string cityFieldText(const std::string& text)
{
    return text.size() < cityValueWidth ? atPicture(text, cityValueWidth) : " " + text;
}

std::string cityValueText(CityStatistic statistic, double value)
{
    const int decimals = statistic == CityStatistic::Solar ? 0 : 1;
    return cityFieldText(decimalText(RoundTo(value, decimals)));
}

std::vector<std::string> cityRecordLines(const CityRecord& record)
{
    std::vector<std::string> lines;
    lines.push_back(quoted(record.leadText) + "," + quoted(record.placeItem) + "," + quoted(record.degreeDayText));
    std::string station = "\"" + padRight(record.location, cityLocationWidth) + "\" " + quoted(record.station) + " ";
    const double stationValues[] = {record.latitude, record.longitude, record.timeZone, record.elevation};
    for (std::size_t i = 0; i < record.stationTexts.size(); ++i)
        station += stationNumberText(record.stationTexts[i], stationValues[i]);
    lines.push_back(station);
    for (int s = 0; s < cityStatisticCount; ++s) {
        const auto statistic = static_cast<CityStatistic>(s);
        std::string line;
        for (int m = 0; m < 12; ++m) {
            const double value = record.value(statistic, m);
            const std::optional<std::string> kept = keptText(record.text(statistic, m), value);
            line += kept ? cityFieldText(*kept) : cityValueText(statistic, value);
        }
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> regionFileLines(const std::vector<CityRecord>& records)
{
    std::vector<std::string> lines;
    for (const CityRecord& record : records) {
        const std::vector<std::string> own =
            record.sourceLines.size() == cityRecordLineCount ? record.sourceLines : cityRecordLines(record);
        lines.insert(lines.end(), own.begin(), own.end());
    }
    return lines;
}

void writeRegionCities(const std::string& path, const std::vector<CityRecord>& records)
{
    replaceFileAtomically(path, crLfJoined(regionFileLines(records)));
}

void updateCity(std::vector<CityRecord>& records, std::size_t index, CityRecord changed)
{
    CityRecord& old = records.at(index);
    keepLineOne(changed, old);
    changed.sourceLines.clear();
    old = std::move(changed);
}

void insertCityAfter(std::vector<CityRecord>& records, std::size_t index, CityRecord added)
{
    keepLineOne(added, records.at(index));
    added.sourceLines.clear();
    records.insert(records.begin() + static_cast<std::ptrdiff_t>(index + 1), std::move(added));
}

void deleteCity(std::vector<CityRecord>& records, std::size_t index)
{
    if (index < records.size())
        records.erase(records.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace haldrix
