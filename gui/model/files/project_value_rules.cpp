/*
 * Judges the numbers in a project file's text as the engine reads them, and builds the refusal
 * messages. Keyed values pass through numberPart (the text before an ending comma, tabs made
 * blanks) and then wellFormedNumberOf. Words among free-format values pass through plainDecimalOf,
 * and monthly rows through statistics fields. Each fault function returns the first fault as text,
 * empty when the value is taken, and most of them wrap it in valueFaultMessage. runWrittenNumber
 * and the split and join helpers rewrite values so that what a run writes stays within the
 * engine's columns.
 */
#include "model/files/project_value_rules.h"

#include "input_rules/number_rules.h"
#include "input_rules/shading_devices.h"
#include "input_rules/statistics_line.h"
#include "input_rules/words.h"
#include "model/project/project_codes.h"
#include "model/project/weather_block.h"
#include "model/text/day_of_year.h"
#include "model/text/text_layer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <vector>

namespace haldrix {

namespace {

constexpr const char* notANumber = "is not a number";
constexpr const char* beyondRange = "is beyond the range of numbers the program holds";
constexpr const char* notWhole = "is not a whole number";
constexpr const char* outOfRange = "is out of range";

// A keyed value begins at column 11. That is why monthRowFault adds the ten label columns to a
// field's own columns when it reports them.
constexpr std::size_t firstValueColumn = 11;  // of a keyed or labelled line
constexpr std::size_t stationValuesColumn = 57;
constexpr int stationValuesLastColumn = 96;  // the simulation reads the station's values from 40 columns

const std::array<const char*, 4> stationValueNames = {"latitude", "longitude", "time meridian", "elevation"};

// A text that is no number by its rule: beyond the range when its digits alone are too many for a
// double ("1e400"), else no number.
std::string unreadFault(std::string_view text)
{
    // singleNumberFault is asked only to tell too many digits apart from other unreadable text.
    // Every other fault is reported as "is not a number".
    return singleNumberFault(text) == beyondRange ? beyondRange : notANumber;
}

std::string countedValues(std::size_t count)
{
    // The singular is used only for exactly one, so a count of 0 gives "0 values".
    return std::to_string(count) + (count == 1 ? " value" : " values");
}

}  // namespace

bool isKeyedNumber(std::string_view text)
{
    // The comma test comes after beforeComma, so "1920," passes while "0,12" fails because text
    // follows the comma.
    return input_rules::fixedReal(input_rules::beforeComma(text)).reading == input_rules::FieldReading::Number &&
           !input_rules::holdsTextAfterComma(text);
}

namespace {

// A keyed value as a number's text: what stands before a comma that ends it, tabs as blanks.
std::string numberPart(std::string_view text)
{
    std::string number(input_rules::beforeComma(text));
    for (char& c : number)
        if (c == '\t')
            c = ' ';
    return number;
}

}  // namespace

std::optional<double> keyedNumberOf(std::string_view text)
{
    const std::string number = numberPart(text);
    // A blank number counts as 0 unless text follows a comma, in which case the whole value is
    // unreadable.
    if (trimmed(number).empty())
        return input_rules::holdsTextAfterComma(text) ? std::nullopt : std::optional<double>(0.0);
    // Whatever numberFault refuses, values past single precision included, gives no number here,
    // so the reader and the converting writers agree.
    if (!numberFault(text).empty())
        return std::nullopt;
    return wellFormedNumberOf(number);
}

std::string numberFault(std::string_view text)
{
    // Characters after a comma would be dropped by the engine; a comma that ends the number is kept.
    if (input_rules::holdsTextAfterComma(text))
        return notANumber;
    const std::string number = numberPart(text);
    const std::optional<double> value = wellFormedNumberOf(number);
    if (!value)
        return unreadFault(number);
    // The value is parsed as a double but judged against single precision: "1e40" parses, yet it
    // is refused as beyond range.
    return fitsSinglePrecision(*value) ? std::string() : beyondRange;
}

std::string wordNumberFault(std::string_view word)
{
    const std::optional<double> value = plainDecimalOf(word);
    if (!value)  // a word with an exponent is no number where the engine splits words
        return word.find_first_of("eEdD") == std::string_view::npos ? unreadFault(word) : notANumber;
    return fitsSinglePrecision(*value) ? std::string() : beyondRange;
}

std::string wholeNumberFault(std::string_view text)
{
    if (input_rules::holdsTextAfterComma(text))
        return notWhole;
    const std::string number = numberPart(text);
    const std::optional<long long> value = wellFormedWholeNumberOf(number);
    if (!value) {
        // Digits with at most a sign in front are a whole number, one too large for any field.
        const std::string t = trimmed(number);
        // One leading sign is skipped. A lone "+" is therefore not in whole form and is not whole,
        // while "99999999999999999999" is in whole form and is reported as out of range.
        const std::size_t digits = !t.empty() && (t[0] == '+' || t[0] == '-') ? 1 : 0;
        const bool wholeForm = t.size() > digits && t.find_first_not_of("0123456789", digits) == std::string::npos;
        return wholeForm ? outOfRange : notWhole;
    }
    // This is the signed 16-bit range: 32767 passes and 32768 is out of range.
    return *value < -32768 || *value > 32767 ? outOfRange : std::string();
}

std::string keyedValueText(std::string_view held)
{
    // Only the trailing blanks are cut. Leading blanks stay and count toward the ten columns, and
    // an all-blank text gives an empty one.
    const std::size_t end = held.find_last_not_of(' ');
    return std::string(held.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

bool fitsKeyedValueColumns(std::string_view held)
{
    return keyedValueText(held).size() <= keyedValueColumns;
}

bool runWritesWithinColumns(std::string_view held, int unitSystem)
{
    // An SI value that is too long is rewritten by runWrittenNumber, so only I-P text is held to
    // the columns as it stands.
    return unitSystem == UnitSystem::SI || fitsKeyedValueColumns(held);
}

std::string runWrittenNumber(const std::string& held, int unitSystem)
{
    if (unitSystem != UnitSystem::SI || fitsKeyedValueColumns(held))
        return held;
    const std::optional<double> number = keyedNumberOf(held);
    // Text that is no number, or lies beyond single precision, is returned unchanged so that its
    // own check refuses it.
    if (!number || !fitsSinglePrecision(*number))
        return held;
    // The value is rounded to float, so "2.20000000000001" becomes 2.2 and prints in its shortest
    // form.
    const float value = static_cast<float>(*number);
    char buffer[64];
    // The shortest text that reads back as the number, exponent letters as the files write them.
    const auto shortest = [&](auto... format) {
        std::string text(buffer, std::to_chars(buffer, buffer + sizeof buffer, value, format...).ptr);
        for (char& c : text)
            if (c == 'e')
                c = 'E';
        // The leading zero of a fraction is dropped to save a column: "0.5" becomes ".5" and
        // "-0.5" becomes "-.5".
        if (text.rfind("0.", 0) == 0 || text.rfind("-0.", 0) == 0)
            text.erase(text.find('0'), 1);
        return text;
    };
    std::string text = shortest();
    // While the text is over ten characters, scientific form is tried with 6 fractional digits
    // down to 0. For example, 1.2345678E-10 (13 characters) goes to 1.234568E-10, then
    // 1.23457E-10, then 1.2346E-10, which fits.
    for (int digits = 6; text.size() > keyedValueColumns && digits >= 0; --digits)
        text = shortest(std::chars_format::scientific, digits);
    // A non-negative text shorter than ten gets a leading blank, so "4" becomes " 4". A
    // ten-character text, or a negative one, gets none.
    return text.size() < keyedValueColumns && value >= 0 ? " " + text : text;
}

const std::string keyedValueTooLong =
    "is longer than the " + std::to_string(keyedValueColumns) + " characters the simulation reads";

std::string quotedKey(std::string_view key)
{
    return "\"" + trimmed(key) + "\"";
}

std::string valueFaultMessage(const std::string& field, std::string_view text, const std::string& fault,
                              const std::string& owner)
{
    return "the " + field + " value \"" + trimmed(text) + "\"" + owner + " " + fault;
}

std::string wordNumbersFault(std::string_view text, const std::string& field)
{
    // The loop stops at the first failing word, so a line reports only one fault.
    for (const std::string_view word : input_rules::freeValues(text))
        if (const std::string fault = wordNumberFault(word); !fault.empty())
            return valueFaultMessage(field, word, fault);
    return {};
}

std::string wordsFault(std::string_view text, std::size_t count, const std::string& field, const std::string& which)
{
    const std::size_t words = input_rules::freeValues(text).size();
    // The count is checked before any word's number, so a line of 13 values reports its count even
    // when one of its words is also bad.
    if (words != count)
        return "the " + field + " line holds " + countedValues(words) + " where " + std::to_string(count) + " belong (" +
               which + ")";
    return wordNumbersFault(text, field);
}

std::string monthRowFault(std::string_view row, const std::string& field)
{
    if (trimmed(row).empty())
        return {};
    // The row holds the line from column 11, where January's field begins.
    constexpr std::size_t labelColumns = firstValueColumn - 1;
    const auto fields = input_rules::statisticsFields(row, 1);
    for (std::size_t m = 0; m < fields.size(); ++m) {
        const input_rules::FieldCut& cut = fields[m];
        const input_rules::FixedReal value = input_rules::fixedReal(cut.text);
        if (value.reading == input_rules::FieldReading::Number)
            continue;
        const std::size_t last = std::max(cut.lastColumn, cut.firstColumn);
        // A field's columns count from the row's start. Adding ten gives the line's columns, so a
        // field at 1 to 6 is reported as 11 to 16, and the max keeps the span from ending before
        // it starts.
        return valueFaultMessage(field, cut.text,
                                 value.reading == input_rules::FieldReading::OutOfRange ? beyondRange : notANumber) +
               " (" + monthNames[m] + ", columns " + std::to_string(labelColumns + cut.firstColumn) + " to " +
               std::to_string(labelColumns + last) + ")";
    }
    // The simulation reads nothing after December's field: a value there would be lost.
    const std::size_t after = fields.back().nextColumn;
    // Any non-blank text from that column on is refused, and its column is counted on the full
    // line.
    if (const std::string rest = trimmed(fromColumn(row, after)); !rest.empty())
        return "the " + field + " line holds \"" + rest + "\" from column " + std::to_string(labelColumns + after) +
               ", after December's value, where the simulation reads nothing";
    return {};
}

std::string wordPastFault(std::string_view line, int lastColumn, const std::string& field)
{
    const std::optional<input_rules::Word> word = input_rules::wordPast(line, lastColumn);
    if (!word)
        return {};
    return "the " + field + " line holds \"" + std::string(input_rules::wordText(line, *word)) + "\" past column " +
           std::to_string(lastColumn) + ", where the simulation reads its values to";
}

std::string stationValuesFault(std::string_view line)
{
    const std::vector<std::string_view> words = stationValueWords(line);
    // A line without station values (weather not chosen) is taken.
    if (words.empty())
        return {};
    // The count is judged first. After that, each of the four values is named by its own field, so
    // a bad second word reads "the longitude value ...".
    if (words.size() != stationValueNames.size())
        return "the station line holds " + countedValues(words.size()) + " from column " +
               std::to_string(stationValuesColumn) + " where 4 belong (latitude, longitude, time meridian and elevation)";
    for (std::size_t k = 0; k < words.size(); ++k)
        if (const std::string fault = wordNumberFault(words[k]); !fault.empty())
            return valueFaultMessage(stationValueNames[k], words[k], fault);
    return {};
}

std::string stationColumnsFault(std::string_view line)
{
    return wordPastFault(line, stationValuesLastColumn, "station");
}

std::string shadingDevicesFault(std::string_view devices, const std::string& field, const std::string& owner)
{
    const input_rules::ShadingDevices read = input_rules::readShadingDevices(devices);
    // Faults are checked in a fixed order: an unreadable word, then one beyond range, then a value
    // running past the line's width. Only the first that applies is reported.
    if (read.unreadable)
        return valueFaultMessage(field, input_rules::wordText(devices, *read.unreadable), "is not a letter and a number",
                                 owner);
    if (read.beyondRange)
        return valueFaultMessage(field, input_rules::wordText(devices, *read.beyondRange), beyondRange, owner);
    if (read.pastLine)
        return valueFaultMessage(field, devices,
                                 "runs past the " + std::to_string(input_rules::kFreeFormWidth) +
                                     " characters the simulation reads",
                                 owner);
    return {};
}

std::vector<std::string> splitWrittenTexts(std::string_view text, std::size_t limit)
{
    std::vector<std::string> texts;
    std::size_t start = 0;  // where the next text begins: after the join that ended the one before
    for (const std::string_view value : input_rules::freeValues(text)) {
        // Once `limit` texts are taken, the rest of the line is left out, any trailing text
        // included.
        if (texts.size() == limit)
            return texts;
        // The end is computed from the view's pointer, so the words from freeValues must be views
        // into `text`.
        const std::size_t end = static_cast<std::size_t>(value.data() - text.data()) + value.size();
        texts.emplace_back(text.substr(start, end - start));
        // The one separator after a value belongs to the join and is skipped, while any further
        // blanks begin the next text. For " 1  2", the texts are " 1" and " 2".
        start = end < text.size() && input_rules::isWordSeparator(text[end]) ? end + 1 : end;
    }
    // Text after the last value, blanks included, becomes one last text when there is room.
    if (start < text.size() && texts.size() < limit)
        texts.emplace_back(text.substr(start));
    return texts;
}

std::string valuesAsWritten(const std::string& asRead, const std::vector<std::string>& texts, std::string joined)
{
    // Splitting into one more than `texts` catches anything extra. A blank leftover is dropped, so
    // trailing blanks still count as the line left unchanged.
    std::vector<std::string> read = splitWrittenTexts(asRead, texts.size() + 1);
    if (read.size() > texts.size() && trimmed(read.back()).empty())
        read.pop_back();
    // An empty `asRead` is never kept, even when `texts` is empty: the joined form is written
    // instead.
    return !asRead.empty() && read == texts ? asRead : joined;
}

std::string dayHoursFault(std::string_view hours, const std::string& field)
{
    // The line needs one value for each hour of the day, and a wrong count is reported with the
    // words "one an hour".
    return wordsFault(hours, hoursPerDay, field, "one an hour");
}

}  // namespace haldrix
