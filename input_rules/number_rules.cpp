/*
 * Reads numbers the way the engine's input does. Fixed-column fields go through a hand-written
 * scanner that checks the shape first: sign, digits, point, exponent. It then folds implied
 * decimals and the exponent into one decimal scale and parses the rebuilt text with
 * std::from_chars. Keyed values use the same fixed readers after being cut to ten columns and at
 * their comma, with the readings mapped onto KeyedReading. Free-format words are split on their
 * signs by numberLength, which countedNumbers, freeValues and freeNumber all rely on.
 */
#include "input_rules/number_rules.h"

#include "input_rules/words.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace input_rules {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isFieldBlank(char c)
{
    return c == ' ' || c == '\t';
}

// A numeric field without the blanks before and after its number. The fields are right-aligned
// with leading blanks; a blank between the number's characters is no part of a number.
std::string_view numberText(std::string_view field)
{
    std::size_t first = 0;
    while (first < field.size() && isFieldBlank(field[first]))
        ++first;
    std::size_t end = field.size();
    // The end stops at first, so an all-blank field gives an empty view, which fixedReal and
    // fixedWhole read as 0.
    while (end > first && isFieldBlank(field[end - 1]))
        --end;
    return field.substr(first, end - first);
}

// The digits at `at` in `text`; `at` moves past them.
std::string_view digitsAt(std::string_view text, std::size_t& at)
{
    const std::size_t first = at;
    while (at < text.size() && isDigit(text[at]))
        ++at;
    return text.substr(first, at - first);
}

bool signAt(std::string_view text, std::size_t at)
{
    return at < text.size() && (text[at] == '+' || text[at] == '-');
}

KeyedReading keyedOf(FieldReading reading)
{
    switch (reading) {
    case FieldReading::Number: return KeyedReading::Number;
    case FieldReading::NotANumber: return KeyedReading::NotANumber;
    case FieldReading::NotWhole: return KeyedReading::NotWhole;
    case FieldReading::TooLarge: return KeyedReading::TooLarge;
    // OutOfRange leaves the switch and lands on the final return, which also takes any value
    // outside the listed cases.
    case FieldReading::OutOfRange: break;
    }
    return KeyedReading::OutOfRange;
}

// The ten columns of a keyed value.
std::string_view keyedField(std::string_view value)
{
    return value.substr(0, std::min(value.size(), kKeyedValueWidth));
}

}  // namespace

std::string_view beforeComma(std::string_view field)
{
    // find gives npos when there is no comma, and the min turns that into the field's size, so a
    // field without a comma comes back whole.
    return field.substr(0, std::min(field.find(','), field.size()));
}

FieldCut cutNumericField(std::string_view line, std::size_t firstColumn, std::size_t width)
{
    FieldCut cut;
    // Column 0 is taken as column 1, so start cannot underflow.
    cut.firstColumn = std::max<std::size_t>(firstColumn, 1);
    const std::size_t start = cut.firstColumn - 1;
    std::size_t end = start + width;
    // A line that ends before the field leaves text empty, which reads as a blank field; the
    // columns are still computed from width.
    if (start < line.size())
        cut.text = line.substr(start, std::min(end, line.size()) - start);
    cut.nextColumn = end + 1;
    // Only a comma inside the cut counts. Example: firstColumn 11, width 6, "1920," in columns 11
    // to 15: start 10, comma at 4, end 14, so lastColumn 14 and nextColumn 16, just past the comma
    // in column 15.
    if (const std::size_t comma = cut.text.find(','); comma != std::string_view::npos) {
        cut.text = cut.text.substr(0, comma);
        end = start + comma;
        cut.nextColumn = end + 2;
    }
    cut.lastColumn = end;
    return cut;
}

bool holdsTextAfterComma(std::string_view field)
{
    const std::size_t comma = field.find(',');
    // Only spaces are skipped after the comma; a tab or any other character there counts as text.
    return comma != std::string_view::npos && field.find_first_not_of(' ', comma + 1) != std::string_view::npos;
}

FixedReal fixedReal(std::string_view field, int impliedDecimals)
{
    const std::string_view number = numberText(field);
    if (number.empty())
        return {FieldReading::Number, 0.0f};

    // [sign] digits [. digits] or [sign] . digits, then an exponent only with its letter:
    // (E|e|D|d) [sign] digits.
    std::size_t at = signAt(number, 0) ? 1 : 0;
    std::string mantissa(number.substr(0, at));
    mantissa += digitsAt(number, at);
    const bool pointSeen = at < number.size() && number[at] == '.';
    if (pointSeen) {
        ++at;
        mantissa += '.';
        mantissa += digitsAt(number, at);
    }
    // A lone point or sign holds no digit, so "." and "-." are not well formed.
    bool wellFormed = std::any_of(mantissa.begin(), mantissa.end(), isDigit);
    std::string_view exponent;
    // The exponent letter is looked for only after a well-formed mantissa and needs at least one
    // digit after its sign, so "1.5E" and "1E+" read NotANumber.
    if (wellFormed && at < number.size() && std::string_view("EeDd").find(number[at]) != std::string_view::npos) {
        const std::size_t exponentStart = ++at;
        if (signAt(number, at))
            ++at;
        wellFormed = !digitsAt(number, at).empty();
        exponent = number.substr(exponentStart, at - exponentStart);
    }
    // Anything left over, such as a second point or a blank inside the number, makes the field
    // NotANumber.
    if (!wellFormed || at != number.size())
        return {FieldReading::NotANumber, 0.0f};

    // Without a point the last impliedDecimals digits are the fraction.
    long long scale = 0;
    // Example: "1234" with impliedDecimals 2 gives scale -2 and text "1234e-2", which is 12.34;
    // "12.5" keeps its point and ignores impliedDecimals.
    if (!pointSeen && impliedDecimals > 0)
        scale = -impliedDecimals;
    if (!exponent.empty()) {
        long long e = 0;
        for (char c : exponent)
            if (isDigit(c) && e < 100000)
                e = e * 10 + (c - '0');
        scale += exponent[0] == '-' ? -e : e;
    }
    std::string text = mantissa;
    if (scale != 0)
        text += "e" + std::to_string(scale);
    // std::from_chars does not accept a leading plus sign, so it is dropped; a minus is kept.
    if (text.front() == '+')
        text.erase(0, 1);
    float value = 0.0f;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // A value past float's range, such as "1E39", reads OutOfRange and not an infinity.
    if (result.ec == std::errc::result_out_of_range || !std::isfinite(value))
        return {FieldReading::OutOfRange, 0.0f};
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return {FieldReading::NotANumber, 0.0f};
    return {FieldReading::Number, value};
}

FixedWhole fixedWhole(std::string_view field, int32_t lowest, int32_t highest)
{
    const std::string_view number = numberText(field);
    if (number.empty())
        return {FieldReading::Number, 0};
    // [sign] digits
    std::size_t at = signAt(number, 0) ? 1 : 0;
    const std::string_view digits = digitsAt(number, at);
    // Only a sign and digits are whole, so "1.0" and "1E2" read NotWhole.
    if (digits.empty() || at != number.size())
        return {FieldReading::NotWhole, 0};
    long long value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
        // Checking after every digit stops before value can outgrow long long. The magnitude is
        // tested against int32_t's maximum, so "-2147483648" reads TooLarge.
        if (value > std::numeric_limits<int32_t>::max())
            return {FieldReading::TooLarge, 0};
    }
    const auto signedValue = static_cast<int32_t>(number[0] == '-' ? -value : value);
    if (signedValue < lowest || signedValue > highest)
        return {FieldReading::OutOfRange, 0};
    return {FieldReading::Number, signedValue};
}

bool fitsKeyedField(std::string_view value)
{
    const std::size_t last = value.find_last_not_of(" \r");
    // An all-blank value has no last character and fits; "12345678901" has its last character at
    // index 10 and reads PastField.
    return last == std::string_view::npos || last < kKeyedValueWidth;
}

KeyedReal keyedReal(std::string_view value)
{
    if (!fitsKeyedField(value))
        return {KeyedReading::PastField, 0.0f};
    const std::string_view field = keyedField(value);
    const FixedReal real = fixedReal(beforeComma(field));
    // The number's own fault is reported before any text after the comma. "0,12" reads 0 and then
    // fails on "12" with NotANumber, while "1920," reads 1920.
    if (real.reading != FieldReading::Number)
        return {keyedOf(real.reading), 0.0f};
    if (holdsTextAfterComma(field))
        return {KeyedReading::NotANumber, 0.0f};
    return {KeyedReading::Number, real.value};
}

KeyedWhole keyedWhole(std::string_view value)
{
    if (!fitsKeyedField(value))
        return {KeyedReading::PastField, 0};
    const std::string_view field = keyedField(value);
    const FixedWhole whole =
        fixedWhole(beforeComma(field), std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max());
    if (whole.reading != FieldReading::Number)
        return {keyedOf(whole.reading), 0};
    if (holdsTextAfterComma(field))
        return {KeyedReading::NotWhole, 0};
    return {KeyedReading::Number, whole.value};
}

std::size_t numberLength(std::string_view word, bool withSign)
{
    std::size_t at = 0;
    if (withSign && at < word.size() && (word[at] == '+' || word[at] == '-'))
        ++at;
    bool digits = false;
    for (; at < word.size() && isDigit(word[at]); ++at)
        digits = true;
    if (at < word.size() && word[at] == '.')
        for (++at; at < word.size() && isDigit(word[at]); ++at)
            digits = true;
    // A sign or point without a digit, such as "+" or ".", gives 0; "5." gives 2.
    return digits ? at : 0;
}

namespace {

// The numbers of a word written one after the other; -1 when it is not such a word.
int countedNumbers(std::string_view word)
{
    std::size_t at = 0;
    int count = 0;
    do {
        const std::size_t length = numberLength(word.substr(at), true);
        if (length == 0)
            return -1;
        at += length;
        ++count;
    } while (at < word.size() && (word[at] == '+' || word[at] == '-'));
    return at == word.size() ? count : -1;
}

}  // namespace

bool isNumbers(std::string_view word)
{
    return countedNumbers(word) > 0;
}

int numberCount(std::string_view word)
{
    return std::max(countedNumbers(word), 0);
}

std::vector<std::string_view> freeValues(std::string_view text)
{
    std::vector<std::string_view> values;
    findWord(text, [&values](std::string_view word, const Word&) {
        if (!isNumbers(word)) {
            values.push_back(word);
            return false;
        }
        // isNumbers has proven that every piece has a nonzero length, so this loop always
        // advances.
        for (std::size_t at = 0; at < word.size();) {
            const std::size_t length = numberLength(word.substr(at), true);
            values.push_back(word.substr(at, length));
            at += length;
        }
        return false;
    });
    return values;
}

double freeNumber(std::string_view word)
{
    const std::size_t length = numberLength(word, true);
    float value = 0.0f;
    double sign = 1.0;
    double multiplier = 10.0;
    double step = 1.0;
    double divisor = 1.0;
    // Before a point each digit does value*10+d; after it, each digit adds d/divisor with divisor
    // 10, 100 and so on. Each step is rounded to float. Example "-1.25": 1, then 1.2f, then about
    // 1.25f, and -1.25 after the sign.
    for (std::size_t at = 0; at < length; ++at) {
        const char c = word[at];
        if (c == '-' || c == '+') {
            sign = c == '-' ? -1.0 : 1.0;
        } else if (c == '.') {
            multiplier = 1.0;
            step = 10.0;
        } else {
            divisor *= step;
            const double v = c - '0';
            value = static_cast<float>(multiplier * static_cast<double>(value) + v / divisor);
        }
    }
    return sign * static_cast<double>(value);
}

bool isTextCharacter(char c)
{
    const auto u = static_cast<unsigned char>(c);
    // The blank (32) and bytes above 126 are excluded, as are the characters that can start a
    // number.
    return u > 32 && u <= 126 && !isDigit(c) && c != '.' && c != '-' && c != '+' && c != '\'';
}

}  // namespace input_rules
