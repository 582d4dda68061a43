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

bool isExposureCode(float value)
{
    return value == std::trunc(value) && ((value >= 1.0f && value <= 7.0f) || (value >= 71.0f && value <= 76.0f));
}

namespace {

std::string upperCase(std::string_view word)
{
    std::string upper;
    for (char c : word)
        upper += UPCASE(c);
    return upper;
}

}  // namespace

bool isAnswerWord(std::string_view word)
{
    const std::string upper = upperCase(word);
    return upper == "Y" || upper == "YES" || upper == "N" || upper == "NO";
}

bool isSeasonWord(std::string_view word)
{
    return !word.empty() && upperCase(word).find_first_not_of("SWB") == std::string::npos;
}

std::optional<SetFault> wordsOutsideSet(const InputContext& input, std::string_view text, int firstColumn,
                                        std::string_view name, std::string_view rule,
                                        bool (*isMember)(std::string_view), int maxWords)
{
    bool outside = false;
    int count = 0;
    std::optional<FreeWord> first, last;
    for (std::optional<FreeWord> word = wordAt(text, 1); word; word = wordAt(text, word->index + 1)) {
        if (!first)
            first = word;
        last = word;
        ++count;
        outside = outside || !isMember(wordText(text, *word)) || count > maxWords;
    }
    if (!outside)
        return std::nullopt;
    const std::string_view written =
        text.substr(static_cast<std::size_t>(first->first - 1), static_cast<std::size_t>(last->last - first->first + 1));
    return SetFault{input.whereColumns(first->first + firstColumn - 1, last->last + firstColumn - 1),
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
    if (const std::optional<SetFault> fault = wordsOutsideSet(input, value, kValueColumn, std::string(name) + " ANSWER",
                                                              "IS NONE OF YES AND NO", isAnswerWord, 1))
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
