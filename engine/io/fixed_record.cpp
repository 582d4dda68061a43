#include "io/fixed_record.h"

#include "io/engine_stop.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace tarv {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

FixedRecord::FixedRecord(std::string_view line, std::string where)
    : line_(line), where_(std::move(where))
{
}

FixedRecord& FixedRecord::column(int n)
{
    position_ = n < 1 ? 0 : static_cast<std::size_t>(n - 1);
    return *this;
}

FixedRecord& FixedRecord::skip(int n)
{
    if (n > 0)
        position_ += static_cast<std::size_t>(n);
    return *this;
}

FixedRecord& FixedRecord::field(std::string name)
{
    field_ = std::move(name);
    return *this;
}

std::string_view FixedRecord::take(int width, bool numeric, int& firstColumn, int& lastColumn)
{
    if (width < 0)
        width = 0;
    firstColumn = static_cast<int>(position_) + 1;
    const std::size_t start = position_;
    std::size_t end = start + static_cast<std::size_t>(width);
    position_ = end;
    std::string_view field;
    if (start < line_.size())
        field = line_.substr(start, std::min(end, line_.size()) - start);
    if (numeric) {
        const std::size_t comma = field.find(',');
        if (comma != std::string_view::npos) {
            field = field.substr(0, comma);
            position_ = start + comma + 1;
            end = start + comma;
        }
    }
    lastColumn = static_cast<int>(end);
    return field;
}

void FixedRecord::fail(int firstColumn, int lastColumn, std::string_view field, const char* what) const
{
    throw EngineStop{kExitUnreadableInput,
                     where_ + ", columns " + std::to_string(firstColumn) + "-" + std::to_string(lastColumn) + ": \"" +
                         std::string(field) + "\" " + what + (field_.empty() ? "" : " (" + field_ + ")") + "."};
}

std::string FixedRecord::text(int width)
{
    int first = 0;
    int last = 0;
    std::string result(take(width, false, first, last));
    result.resize(static_cast<std::size_t>(width < 0 ? 0 : width), ' ');
    return result;
}

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// A numeric field without the blanks before and after its number. The fields are right-aligned
// with leading blanks; a blank between the number's characters is no part of a number.
std::string_view numberText(std::string_view field)
{
    std::size_t first = 0;
    while (first < field.size() && isBlank(field[first]))
        ++first;
    std::size_t end = field.size();
    while (end > first && isBlank(field[end - 1]))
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

}  // namespace

int32_t FixedRecord::integer(int width)
{
    return integerWithin(width, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
}

int32_t FixedRecord::integerWithin(int width, int32_t lowest, int32_t highest)
{
    int first = 0;
    int last = 0;
    const std::string_view field = take(width, true, first, last);
    const std::string_view number = numberText(field);
    if (number.empty())
        return 0;
    // [sign] digits
    std::size_t at = signAt(number, 0) ? 1 : 0;
    const std::string_view digits = digitsAt(number, at);
    if (digits.empty() || at != number.size())
        fail(first, last, field, "is not a whole number");
    long long value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
        if (value > std::numeric_limits<int32_t>::max())
            fail(first, last, field, "is too large a whole number");
    }
    const auto signedValue = static_cast<int32_t>(number[0] == '-' ? -value : value);
    if (signedValue < lowest || signedValue > highest)
        fail(first, last, field, "is out of range");
    return signedValue;
}

int16_t FixedRecord::integer16(int width)
{
    return static_cast<int16_t>(
        integerWithin(width, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

float FixedRecord::real(int width, int impliedDecimals)
{
    int first = 0;
    int last = 0;
    const std::string_view field = take(width, true, first, last);
    const std::string_view number = numberText(field);
    if (number.empty())
        return 0.0f;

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
    bool wellFormed = std::any_of(mantissa.begin(), mantissa.end(), isDigit);
    std::string_view exponent;
    if (wellFormed && at < number.size() && std::string_view("EeDd").find(number[at]) != std::string_view::npos) {
        const std::size_t exponentStart = ++at;
        if (signAt(number, at))
            ++at;
        wellFormed = !digitsAt(number, at).empty();
        exponent = number.substr(exponentStart, at - exponentStart);
    }
    if (!wellFormed || at != number.size())
        fail(first, last, field, "is not a number");

    // Without a point the last impliedDecimals digits are the fraction.
    long long scale = 0;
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
    if (text.front() == '+')
        text.erase(0, 1);
    float value = 0.0f;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range || !std::isfinite(value))
        fail(first, last, field, "is out of range");
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        fail(first, last, field, "is not a number");
    return value;
}

std::string columns(std::string_view line, int firstColumn, int lastColumn)
{
    const int width = lastColumn - firstColumn + 1;
    return fixedText(line, firstColumn, width);
}

std::string fixedText(std::string_view line, int firstColumn, int width)
{
    if (width <= 0)
        return std::string();
    std::string result;
    const std::size_t start = firstColumn < 1 ? 0 : static_cast<std::size_t>(firstColumn - 1);
    if (start < line.size())
        result = std::string(line.substr(start, static_cast<std::size_t>(width)));
    result.resize(static_cast<std::size_t>(width), ' ');
    return result;
}

bool holdsTextAfterComma(std::string_view field)
{
    const std::size_t comma = field.find(',');
    return comma != std::string_view::npos && field.find_first_not_of(' ', comma + 1) != std::string_view::npos;
}

bool tryFixedInteger(std::string_view line, int firstColumn, int width, int32_t& value)
{
    try {
        value = FixedRecord(line, std::string()).column(firstColumn).integer(width);
        return true;
    } catch (const EngineStop&) {
        return false;
    }
}

}  // namespace tarv
