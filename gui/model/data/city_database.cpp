#include "model/data/city_database.h"

#include "model/text/day_of_year.h"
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

// Where a record cannot be read: its line (0 to 9) and what the line holds where a value was
// expected.
struct RecordFault {
    std::size_t line;
    std::string what;
};

constexpr const char* statisticNames[cityStatisticCount] = {
    "mean dry bulb",  "deviation of the mean dry bulb", "mean maximum dry bulb", "deviation of the maximum dry bulb",
    "mean dew point", "deviation of the dew point",     "solar radiation",       "wind speed"};

std::string inQuotes(const std::string& text)
{
    return "\"" + text + "\"";
}

// The items of lines 1 to 10 as sequential input reads them: blanks before an item are skipped; a
// quoted text is the text between its quotes and may be followed by blanks and one comma (a
// character other than these right after its closing quote makes the line unreadable); another
// text runs to the next comma or the line end; a number also ends at a blank, and must be one
// well-formed number that single precision holds. `item` names the value expected, for the fault.
class LineItems {
public:
    LineItems(const std::string& line, std::size_t index) : line_(line), index_(index) {}

    std::string text(const std::string& item)
    {
        skipBlanks();
        if (at_ >= line_.size())
            fail("ends where " + item + " was expected");
        if (line_[at_] == '"') {
            const std::size_t close = line_.find('"', at_ + 1);
            if (close == std::string::npos)
                fail("holds " + inQuotes(line_.substr(at_)) + " where " + item +
                     " was expected, a quoted text without its closing quote");
            std::string quotedText = line_.substr(at_ + 1, close - at_ - 1);
            const std::size_t open = at_;
            at_ = close + 1;
            // A blank, a comma or the line end ends the item; anything else was part of the text.
            if (at_ < line_.size() && line_[at_] != ' ' && line_[at_] != ',')
                fail("holds " + inQuotes(line_.substr(open, line_.find_first_of(" ,", at_) - open)) + " where " + item +
                     " was expected, characters after its closing quote");
            skipBlanks();
            if (at_ < line_.size() && line_[at_] == ',')
                ++at_;
            return quotedText;
        }
        return until(",");
    }

    // A number and the text it was read from.
    std::pair<double, std::string> number(const std::string& item)
    {
        skipBlanks();
        if (at_ >= line_.size())
            fail("ends where " + item + " was expected");
        const std::string word = trimmed(until(", "));
        const std::optional<double> value = wellFormedNumberOf(word);
        if (!value)
            fail("holds " + inQuotes(word) + " where " + item + " was expected");
        if (!fitsSinglePrecision(*value))
            fail("holds " + inQuotes(word) + " where " + item +
                 " was expected, beyond the range of numbers the program holds");
        return {*value, word};
    }

    // Nothing but blanks may follow a line's last item: a value more would move the ones before it.
    // `read` items were read, which `expected` names.
    void end(std::size_t read, const std::string& expected)
    {
        skipBlanks();
        if (at_ >= line_.size())
            return;
        std::size_t items = read;
        while (at_ < line_.size()) {
            until(", ");
            ++items;
            skipBlanks();
        }
        fail("holds " + std::to_string(items) + " items where " + std::to_string(read) + " were expected (" + expected +
             ")");
    }

private:
    [[noreturn]] void fail(const std::string& what) const { throw RecordFault{index_, what}; }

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
    std::size_t index_;
    std::size_t at_ = 0;
};

// Where the degree-day text does not hold what ParseDegreeDays takes from it: the heating and the
// cooling degree-days, each one number, and after them only blanks up to the climate zone in its
// last three characters. Empty when it does.
std::string degreeDayTextFault(const std::string& text)
{
    const char* const names[] = {"the heating degree-days", "the cooling degree-days"};
    std::size_t at = 0;
    for (const char* name : names) {
        const std::size_t first = text.find_first_not_of(' ', at);
        if (first == std::string::npos)
            return "holds the degree-day text " + inQuotes(text) + ", which ends where " + name + " were expected";
        at = std::min(text.find(' ', first), text.size());
        const std::string group = text.substr(first, at - first);
        const std::optional<double> value = wellFormedNumberOf(group);
        if (!value || !fitsSinglePrecision(*value))
            return "holds " + inQuotes(group) + " where " + name + " were expected";
    }
    constexpr std::size_t zoneLength = 3;
    if (text.size() < at + zoneLength)
        return "holds the degree-day text " + inQuotes(text) +
               ", whose last three characters, where the climate zone was expected, hold the cooling degree-days";
    const std::string between = trimmed(text.substr(at, text.size() - zoneLength - at));
    if (!between.empty())
        return "holds " + inQuotes(between) + " between the cooling degree-days and the climate zone";
    return {};
}

// A record from its ten lines; throws RecordFault. `name` is the record as far as it was read: the
// location, or before it the place.
CityRecord parseRecord(const std::vector<std::string>& lines, std::size_t first, std::string& name)
{
    CityRecord record;
    LineItems head(lines[first], 0);
    record.leadText = head.text("the lead text");
    record.placeItem = head.text("the place");
    name = record.placeItem.empty() ? std::string() : "in " + inQuotes(record.placeItem);
    record.degreeDayText = head.text("the degree-day text");
    if (const std::string fault = degreeDayTextFault(record.degreeDayText); !fault.empty())
        throw RecordFault{0, fault};
    head.end(3, "the lead text, the place and the degree-day text");

    LineItems station(lines[first + 1], 1);
    record.location = cutAfterLastNonBlank(station.text("the location"));
    name = inQuotes(record.location);
    record.station = station.text("the station number");
    double* const stationValues[] = {&record.latitude, &record.longitude, &record.timeZone, &record.elevation};
    const char* const stationNames[] = {"the latitude", "the longitude", "the time zone", "the elevation"};
    for (std::size_t i = 0; i < record.stationTexts.size(); ++i)
        std::tie(*stationValues[i], record.stationTexts[i]) = station.number(stationNames[i]);
    station.end(6, "the location, the station number, the latitude, the longitude, the time zone and the elevation");

    for (int s = 0; s < cityStatisticCount; ++s) {
        LineItems values(lines[first + 2 + static_cast<std::size_t>(s)], 2 + static_cast<std::size_t>(s));
        const auto statistic = static_cast<CityStatistic>(s);
        for (int m = 0; m < 12; ++m)
            std::tie(record.value(statistic, m), record.text(statistic, m)) =
                values.number(std::string("the ") + monthNames[m] + " " + statisticNames[s]);
        values.end(12, std::string("the ") + statisticNames[s] + " of January to December");
    }
    record.sourceLines.assign(lines.begin() + static_cast<std::ptrdiff_t>(first),
                              lines.begin() + static_cast<std::ptrdiff_t>(first + cityRecordLineCount));
    return record;
}

// The text a number was read with, while it still reads as the number's value.
std::optional<std::string> keptText(const std::string& text, double value)
{
    if (text.empty() || wellFormedNumberOf(text) != value)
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
        std::string name;
        try {
            result.records.push_back(parseRecord(lines, first, name));
        } catch (const RecordFault& fault) {
            result.problem = "city " + std::to_string(number) + " (" + (name.empty() ? "" : name + ", ") + "lines " +
                             std::to_string(first + 1) + " to " + std::to_string(first + cityRecordLineCount) +
                             ") cannot be read: line " + std::to_string(first + fault.line + 1) + " " + fault.what;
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
