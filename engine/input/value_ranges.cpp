#include "input/value_ranges.h"

#include "input/input_context.h"
#include "io/fixed_record.h"
#include "io/free_format.h"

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

std::string shownValue(float value, std::string_view written)
{
    const std::string shown = shownValue(value);
    const std::size_t first = written.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return shown;
    const std::string text(written.substr(first, written.find_last_not_of(" \t") - first + 1));
    // The numbers the texts write, read in double precision (an exponent letter D as E).
    const auto numberOf = [](std::string number, double& read) {
        for (char& c : number)
            if (c == 'D' || c == 'd')
                c = 'E';
        if (!number.empty() && number[0] == '+')
            number.erase(0, 1);
        const auto result = std::from_chars(number.data(), number.data() + number.size(), read);
        return result.ec == std::errc() && result.ptr == number.data() + number.size();
    };
    double writtenNumber = 0.0, shownNumber = 0.0;
    if (!numberOf(text, writtenNumber) || !numberOf(shown, shownNumber))
        return shown;
    return shownNumber == writtenNumber ? shown : text;
}

std::string withinRule(const ValueRange& range)
{
    return "IS OUTSIDE " + shownValue(range.low) + " TO " + shownValue(range.high);
}

std::string rangeRule(const ValueRange& range)
{
    if (range.zeroIsDefault)
        return "IS NEITHER 0 (THE DEFAULT) NOR WITHIN " + shownValue(range.low) + " TO " + shownValue(range.high);
    return withinRule(range);
}

std::string rangeFault(const ValueRange& range, float value, std::string_view written)
{
    std::string message = std::string(range.name) + " " + shownValue(value, written);
    if (!range.unit.empty())
        message += " " + std::string(range.unit);
    return message + " " + rangeRule(range);
}

std::optional<SetFault> setFault(const InputContext& input, std::string_view text, int firstColumn,
                                 std::string_view name, std::string_view rule,
                                 const std::optional<input_rules::WordsOutside>& outside)
{
    if (!outside)
        return std::nullopt;
    const std::string_view written = input_rules::wordsSpan(text, outside->first, outside->last);
    return SetFault{input.whereColumns(outside->first.first + firstColumn - 1, outside->last.last + firstColumn - 1),
                    std::string(name) + " \"" + std::string(written) + "\" " + std::string(rule)};
}

char readAnswer(InputContext& input, std::string_view key, std::string_view owner, std::string_view name,
                bool check)
{
    const char answer = UPCASE(input.freeValue(key).firstChar(1));
    if (!check)
        return answer;
    constexpr int kValueColumn = 11;
    const std::string value = fixedText(input.line, kValueColumn, kFreadLineLength);
    if (const std::optional<SetFault> fault = setFault(input, value, kValueColumn, std::string(name) + " ANSWER",
                                                       "IS NONE OF YES AND NO", input_rules::answerOutsideSet(value)))
        reportValueError(input, fault->where, owner, fault->message);
    return answer;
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
                float value, std::string_view written)
{
    if (range.holds(value))
        return true;
    reportValueError(input, where, owner, rangeFault(range, value, written));
    return false;
}

bool checkValue(InputContext& input, std::string_view owner, const ValueRange& range, float value,
                std::string_view written)
{
    return range.holds(value) || checkValue(input, input.where(), owner, range, value, written);
}

}  // namespace tarv
