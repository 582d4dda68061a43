#include "model/project/weather_block.h"

#include "input_rules/number_rules.h"
#include "input_rules/statistics_line.h"
#include "model/text/rounding.h"
#include "model/text/text_layer.h"

#include <algorithm>
#include <iterator>

namespace haldrix {

namespace {

// A number right-aligned in its field with at least one blank in front.
constexpr std::size_t fittingWidth = weatherFieldWidth - 1;

// Counts the characters after the first point: "12.345" gives 3 and "40" gives 0.
// typedNumberWithin starts its shortening one below this count.
std::size_t decimalsOf(const std::string& text)
{
    const std::size_t point = text.find('.');
    return point == std::string::npos ? 0 : text.size() - point - 1;
}

}  // namespace

std::optional<double> weatherNumber(const std::string& text)
{
    // A blank text is refused here, before strictNumberOf sees it, so an empty box or field never
    // counts as the number 0.
    if (trimmed(text).empty())
        return std::nullopt;
    return strictNumberOf(text);
}

const char* const weatherMonthHeading =
    "             Jan   Feb   Mar   Apr   May   Jun   Jul   Aug   Sep   Oct   Nov   Dec";

std::string weatherDegreeDayLine(const std::string& heating, const std::string& cooling)
{
    return "          HDD = " + padRight(heating, weatherDegreeDayWidth) + "CDD = " +
           padRight(cooling, weatherDegreeDayWidth) + "    WMO#   Lat.  Long.  STM.  Elev";
}

std::optional<std::string> typedNumberText(const std::string& boxText)
{
    // Trimmed first, so that plainDecimalOf judges, and the result returns, the number without the
    // box's surrounding blanks.
    const std::string typed = trimmed(boxText);
    const std::optional<double> value = weatherNumber(typed);
    if (!value)
        return std::nullopt;
    // The readers split a line at blanks: a number typed with a blank or an exponent in it
    // ("4 0", "1e3") is written as its own shortest text.
    return plainDecimalOf(typed) ? typed : decimalText(*value);
}

std::optional<std::string> typedNumberWithin(const std::string& boxText, std::size_t characters)
{
    const std::optional<std::string> text = typedNumberText(boxText);
    // A text that already fits is returned as typed, with all its decimals, and a text that is not
    // a number passes through as no value.
    if (!text || text->size() <= characters)
        return text;
    const double value = *weatherNumber(*text);
    // Drops one decimal at a time and rounds from the full value each time. "-139.8" in 5 has one
    // decimal, so 0 decimals is tried at once and gives "-140". A text without a point starts the
    // loop at -1 and never enters it, so "123456" in 5 gets no value.
    for (int decimals = static_cast<int>(decimalsOf(*text)) - 1; decimals >= 0; --decimals) {
        std::string shorter = decimalText(RoundTo(value, decimals));
        if (shorter.size() <= characters)
            return shorter;
    }
    return std::nullopt;
}

std::optional<std::string> weatherStationField(const std::string& boxText)
{
    // Five characters leave the six-character field at least one blank in front, so a reader that
    // parts values at blanks can tell this field from the one before it.
    const std::optional<std::string> text = typedNumberWithin(boxText, fittingWidth);
    if (!text)
        return std::nullopt;
    return atPicture(*text, weatherFieldWidth);
}

std::string weatherStationLine(const std::string& location, const std::string& station,
                               const std::string& latitude, const std::string& longitude,
                               const std::string& timeZone, const std::string& elevation)
{
    // The location and the station are brought to 50 and 6 characters, so the four six-character
    // fields start at column 57, where stationValueWords looks for them; the fields themselves go
    // in as given.
    return padRight(location, weatherLocationWidth) + padRight(station, weatherStationWidth) + latitude +
           longitude + timeZone + elevation;
}

std::optional<std::string> weatherMonthField(double value)
{
    const std::string field = atPicture(signedText(RoundTo(value, 1)), weatherFieldWidth);
    // A wider result, or one without a leading blank, is refused. -123.4 gives "-123.4", six
    // characters with the sign in the first column, which would run into the previous field.
    if (field.size() != weatherFieldWidth || field[0] != ' ')
        return std::nullopt;
    return field;
}

WeatherStationFields readWeatherStationLine(const std::string& line)
{
    WeatherStationFields fields;
    const std::string location = leftText(line, weatherLocationWidth);
    const std::size_t comma = location.find(',');
    // Without a comma, the trimmed location is the city. With one, the city is the untrimmed text
    // before the comma.
    if (comma == std::string::npos) {
        fields.city = trimmed(location);
    } else {
        fields.city = location.substr(0, comma);
        // Skips the comma and the blank that follows it.
        const std::size_t placeStart = comma + 2;
        const std::size_t marker = location.find_first_of("*!#@", placeStart);
        // The place and the marker are set only when a marker follows. In "Miami, FL *" the comma
        // is at 5, the place starts at 7 and the marker is at 10, giving place "FL" and marker
        // "*". Without a marker both stay empty and markerFound stays false.
        if (placeStart < location.size() && marker != std::string::npos) {
            fields.markerFound = true;
            // The place ends before the blank in front of the marker.
            fields.place = marker >= placeStart + 1 ? location.substr(placeStart, marker - 1 - placeStart) : "";
            fields.marker = location[marker] == '#' && marker + 1 < location.size() && location[marker + 1] == '#'
                                ? "##"
                                : std::string(1, location[marker]);
        }
    }
    const std::size_t stationColumn = weatherLocationWidth + 1;
    fields.station = trimmed(columns(line, stationColumn, stationColumn + weatherStationWidth - 1));
    std::optional<double>* values[] = {&fields.latitude, &fields.longitude, &fields.timeZone, &fields.elevation};
    const std::vector<std::string_view> words = stationValueWords(line);
    // Only the first four words count, in the order of `values`. A word that is not a number, or a
    // word the line lacks, leaves that value empty.
    for (std::size_t i = 0; i < std::size(values) && i < words.size(); ++i)
        *values[i] = weatherNumber(std::string(words[i]));
    return fields;
}

std::vector<std::string_view> stationValueWords(std::string_view line)
{
    constexpr std::size_t valuesColumn = weatherLocationWidth + weatherStationWidth + 1;
    // Clamped to the line's length because substr past the end would throw std::out_of_range; a
    // line of 56 characters or fewer yields no words.
    return input_rules::freeValues(line.substr(std::min(line.size(), valuesColumn - 1)));
}

std::string heldStationField(std::string_view line, std::size_t index)
{
    const std::vector<std::string_view> words = stationValueWords(line);
    if (index >= words.size())
        return std::string(weatherFieldWidth, ' ');
    const std::string word(words[index]);
    // A word of six or more characters gets one blank in front and keeps all its digits, so the
    // field may run past six characters: "-139.85" becomes " -139.85".
    return word.size() < weatherFieldWidth ? atPicture(word, weatherFieldWidth) : " " + word;
}

namespace {

input_rules::FieldCut monthField(const std::string& line, int month)
{
    return input_rules::statisticsFields(line, 1)[static_cast<std::size_t>(month - 1)];
}

}  // namespace

std::optional<double> weatherMonthValue(const std::string& line, int month)
{
    const std::string_view field = monthField(line, month).text;
    // The field is judged first by fixedReal; only a field it takes as a number is converted, and
    // a blank one counts as 0.
    if (input_rules::fixedReal(field).reading != input_rules::FieldReading::Number)
        return std::nullopt;
    return trimmed(field).empty() ? 0.0 : strictNumberOf(field);
}

std::string weatherMonthHeldField(const std::string& line, int month)
{
    // Right-aligned again so that a field ended early by a comma still fills its six columns in
    // the rebuilt line, and later months stay in their columns.
    return atPicture(monthField(line, month).text, weatherFieldWidth);
}

}  // namespace haldrix
