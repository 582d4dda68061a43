#include "io/fixed_record.h"

#include "input_rules/number_rules.h"
#include "io/engine_stop.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace tarv {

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
    if (numeric) {
        // The one rule of a numeric field, its comma included, by which the desktop program judges it.
        const input_rules::FieldCut cut =
            input_rules::cutNumericField(line_, position_ + 1, static_cast<std::size_t>(width));
        position_ = cut.nextColumn - 1;
        lastColumn = static_cast<int>(cut.lastColumn);
        written_ = cut.text;
        return cut.text;
    }
    const std::size_t start = position_;
    const std::size_t end = start + static_cast<std::size_t>(width);
    position_ = end;
    lastColumn = static_cast<int>(end);
    if (start >= line_.size())
        return {};
    return line_.substr(start, std::min(end, line_.size()) - start);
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

int32_t FixedRecord::integer(int width)
{
    return integerWithin(width, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
}

int32_t FixedRecord::integerWithin(int width, int32_t lowest, int32_t highest)
{
    int first = 0;
    int last = 0;
    const std::string_view field = take(width, true, first, last);
    const input_rules::FixedWhole whole = input_rules::fixedWhole(field, lowest, highest);
    switch (whole.reading) {
    case input_rules::FieldReading::Number:
        break;
    case input_rules::FieldReading::TooLarge:
        fail(first, last, field, "is too large a whole number");
    case input_rules::FieldReading::OutOfRange:
        fail(first, last, field, "is out of range");
    case input_rules::FieldReading::NotWhole:
    case input_rules::FieldReading::NotANumber:
        fail(first, last, field, "is not a whole number");
    }
    return whole.value;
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
    const input_rules::FixedReal real = input_rules::fixedReal(field, impliedDecimals);
    if (real.reading == input_rules::FieldReading::OutOfRange)
        fail(first, last, field, "is out of range");
    if (real.reading != input_rules::FieldReading::Number)
        fail(first, last, field, "is not a number");
    return real.value;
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
