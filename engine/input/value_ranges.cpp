#include "input/value_ranges.h"

#include "input/input_context.h"

#include <charconv>
#include <cmath>

namespace tarv {

std::string shownValue(float value)
{
    if (std::fabs(value) < 1.0e9f && value == std::trunc(value))
        return std::to_string(static_cast<long long>(value));
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 7);
    return std::string(text, result.ptr);
}

std::string ValueRange::withinRule() const
{
    return "IS OUTSIDE " + shownValue(low) + " TO " + shownValue(high);
}

std::string ValueRange::rule() const
{
    if (zeroIsDefault)
        return "IS NEITHER 0 (THE DEFAULT) NOR WITHIN " + shownValue(low) + " TO " + shownValue(high);
    return withinRule();
}

std::string ValueRange::fault(float value) const
{
    std::string message = std::string(name) + " " + shownValue(value);
    if (!unit.empty())
        message += " " + std::string(unit);
    return message + " " + rule();
}

void reportValueError(InputContext& input, const std::string& where, std::string_view owner,
                      std::string_view message)
{
    input.error("   ** ERROR ** " + std::string(owner) + ": " + std::string(message) + " (" + where + ").",
                Spacing::NoEmptyLine);
}

void reportValueError(InputContext& input, std::string_view owner, std::string_view message)
{
    reportValueError(input, input.where(), owner, message);
}

bool checkValue(InputContext& input, const std::string& where, std::string_view owner, const ValueRange& range,
                float value)
{
    if (range.holds(value))
        return true;
    reportValueError(input, where, owner, range.fault(value));
    return false;
}

bool checkValue(InputContext& input, std::string_view owner, const ValueRange& range, float value)
{
    return range.holds(value) || checkValue(input, input.where(), owner, range, value);
}

}  // namespace tarv
