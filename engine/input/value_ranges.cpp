#include "input/value_ranges.h"

#include "input/input_context.h"
#include "io/fixed_record.h"
#include "io/fortran_line.h"
#include "io/free_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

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
    return quotedAsWritten(shownValue(value), value, written);
}

std::optional<double> numberWritten(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return std::nullopt;
    std::string number(text.substr(first, text.find_last_not_of(" \t") - first + 1));
    for (char& c : number)
        if (c == 'D' || c == 'd')
            c = 'E';
    if (number[0] == '+')
        number.erase(0, 1);
    double read = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), read);
    if (result.ec != std::errc() || result.ptr != number.data() + number.size())
        return std::nullopt;
    return read;
}

namespace {

// A message's name of a value ("NATURAL VENTILATION") as a refusal of an unreadable line names it.
std::string lowerCase(std::string_view name)
{
    std::string lower(name);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}  // namespace

std::string quotedAsWritten(const std::string& shown, float value, std::string_view written)
{
    const std::optional<double> writtenNumber = numberWritten(written);
    const std::optional<double> shownNumber = numberWritten(shown);
    if (!writtenNumber || !shownNumber || *shownNumber == *writtenNumber)
        return shown;
    // The value read stands for the number written within single precision, however it was built.
    constexpr double kSinglePrecisionShare = 1.0e-5;
    if (!(std::fabs(static_cast<double>(value) - *writtenNumber) <= kSinglePrecisionShare * std::fabs(*writtenNumber)))
        return shown;
    const std::size_t first = written.find_first_not_of(" \t");
    return std::string(written.substr(first, written.find_last_not_of(" \t") - first + 1));
}

std::string shownField(int width, int decimals, float value, std::string_view written)
{
    const std::string field = formatF(width, decimals, value);
    const std::string quoted = quotedAsWritten(field, value, written);
    if (quoted == field)
        return field;
    return std::string(static_cast<std::size_t>(std::max(width - 1 - static_cast<int>(quoted.size()), 0)), ' ') + " " +
           quoted;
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
    const std::string answerName = "the " + lowerCase(name) + " answer";
    const char answer = UPCASE(
        input.freeValue(key, [&](int number) { return codedValueNumberName(input, answerName, number); }).firstChar(1));
    if (!check)
        return answer;
    constexpr int kValueColumn = 11;
    const std::string value = fixedText(input.line, kValueColumn, kFreadLineLength);
    if (const std::optional<SetFault> fault = setFault(input, value, kValueColumn, std::string(name) + " ANSWER",
                                                       "IS NONE OF YES AND NO", input_rules::answerOutsideSet(value)))
        reportValueError(input, fault->where, owner, fault->message);
    return answer;
}

std::string codedValueNumberName(const InputContext& input, const std::string& name, int number)
{
    constexpr std::size_t kValueStart = 10;  // column 11
    const std::string_view line(input.line);
    std::size_t first = kValueStart;
    while (first < line.size() && static_cast<unsigned char>(line[first]) <= ' ')
        ++first;
    const bool inItsPlace = number == 1 && first < line.size() &&
                            std::string_view("0123456789+-.").find(line[first]) != std::string_view::npos;
    return inItsPlace ? name : "a number after " + name;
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
