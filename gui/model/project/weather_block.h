#pragma once
// The project's weather summary lines (ProjectWeather::weatherBlock 1 to 11) as the weather form's
// OK writes them and its display reads them back.
//
//   line 1   "          HDD = " heating degree-days in 12 characters, "CDD = " cooling degree-days
//            in 12 characters, "    WMO#   Lat.  Long.  STM.  Elev"
//   line 2   the location in columns 1 to 50, the station number left-aligned in columns 51 to 56,
//            then latitude, longitude, time zone and elevation each right-aligned in six
//            characters (57-62, 63-68, 69-74, 75-80)
//   line 3   the month heading
//   4 to 11  mean dry bulb, its deviation, mean maximum, its deviation, mean dew point, its
//            deviation, daily solar, wind: twelve six-character fields, January to December
//
// Every reader takes line 2 as the engine reads it: the station from columns 51 to 56, then the
// four values as the values from column 57 (stationValueWords: parted at blanks and tabs alike,
// wherever they stand, and where a sign begins the next number, "25.8-80.27"), and lines 4 to 11 by their six-column fields (input_rules/statistics_line.h). The form
// writes each field with a blank in front of its number: a value that cannot be written so is
// refused, or, for the station values, written with fewer decimals.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace haldrix {

constexpr std::size_t weatherLocationWidth = 50;
constexpr std::size_t weatherStationWidth = 6;
constexpr std::size_t weatherFieldWidth = 6;
constexpr std::size_t weatherDegreeDayWidth = 12;

// Line 3.
extern const char* const weatherMonthHeading;

// The number a box or field holds, blanks around it aside; no value for an empty text or one that
// is not wholly a number.
std::optional<double> weatherNumber(const std::string& text);

// Line 1 from the texts of the two degree-day boxes (each filled with blanks to 12 characters or
// cut to 12).
std::string weatherDegreeDayLine(const std::string& heating, const std::string& cooling);

// The text of a number box as a file takes it: the typed text, blanks around it aside, or the
// number's shortest text when it was typed with a blank or an exponent inside ("4 0" -> "40").
// No value when the text is not a number.
std::optional<std::string> typedNumberText(const std::string& boxText);
// The same text shortened to at most `characters` characters by as few fewer decimals as make it
// fit ("-139.8" in 5 -> "-140"); no value when even its whole number does not fit.
std::optional<std::string> typedNumberWithin(const std::string& boxText, std::size_t characters);

// A latitude, longitude, time zone or elevation as line 2 holds it: the box's text right-aligned
// in six characters; a text of six or more characters is written with as few fewer decimals as
// make it fit with a blank in front ("-139.8" -> "  -140"). A number typed with a blank or an
// exponent inside is written as its shortest text ("4 0" -> "    40"). No value when the text is
// not a number or even its whole number does not fit.
std::optional<std::string> weatherStationField(const std::string& boxText);

// Line 2 from the location text (cut to 50 characters), the station number (at most six
// characters) and the four fields made by weatherStationField.
std::string weatherStationLine(const std::string& location, const std::string& station,
                               const std::string& latitude, const std::string& longitude,
                               const std::string& timeZone, const std::string& elevation);

// A monthly value of lines 4 to 11: rounded to one decimal (RoundTo, halves up), as signed text,
// right-aligned in six characters. No value when that text needs more than six characters or
// leaves no blank in front (a negative value of six characters).
std::optional<std::string> weatherMonthField(double value);

// ---- Reading back -------------------------------------------------------------------------------

// Line 2 as the weather form shows it.
struct WeatherStationFields {
    std::string city;          // the location up to its first comma
    bool markerFound = false;  // a marker "*", "!", "#" or "@" stands after the place
    std::string place;         // the place before the marker (only when one was found)
    std::string marker;        // the marker, "##" for two "#"
    std::string station;       // columns 51 to 56 without the blanks around them
    // The values from column 57 (stationValueWords); no value for one the line does not hold.
    std::optional<double> latitude, longitude, timeZone, elevation;
};
WeatherStationFields readWeatherStationLine(const std::string& line);

// The station values of line 2 as the engine reads them: the values from column 57
// (input_rules::freeValues), the latitude, longitude, time zone and elevation in turn (four where
// the line is sound: stationValuesFault).
std::vector<std::string_view> stationValueWords(std::string_view line);
// Station value `index` (0 to 3) of line 2 as the weather form writes it back where its box was left
// as shown: the value right-aligned in its six characters, or after one blank where it fills them;
// six blanks where the line holds no such value.
std::string heldStationField(std::string_view line, std::size_t index);

// The value of month `month` (1 to 12) of a statistics line (after its label), read by its field
// as the engine reads it (input_rules/statistics_line.h): 0 when the field is blank or past the
// end of the line; no value when it holds no number.
std::optional<double> weatherMonthValue(const std::string& line, int month);
// That month's field as the line holds it, right-aligned in six characters where a comma ended it
// early: what a line rebuilt around another month's new value keeps of it.
std::string weatherMonthHeldField(const std::string& line, int month);

}  // namespace haldrix
