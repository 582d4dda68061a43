#include "input_rules/coded_values.h"

#include "input_rules/number_rules.h"

#include <cmath>

namespace input_rules {

char upperCase(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

namespace {

std::string upperCased(std::string_view word)
{
    std::string upper;
    for (char c : word)
        upper += upperCase(c);
    return upper;
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

bool isExposureCode(float value)
{
    return value == std::trunc(value) && ((value >= 1.0f && value <= 7.0f) || (value >= 71.0f && value <= 76.0f));
}

bool isBlindSetting(int value)
{
    return value == 0 || value == 1 || value == kLightShelfBlind;
}

bool isLampType(int value)
{
    return value >= 0 && value <= kLastLampType;
}

bool isSeasonWord(std::string_view word)
{
    return !word.empty() && upperCased(word).find_first_not_of("SWB") == std::string::npos;
}

bool isAnswerWord(std::string_view word)
{
    const std::string upper = upperCased(word);
    return upper == "Y" || upper == "YES" || upper == "N" || upper == "NO";
}

std::optional<WordsOutside> wordsOutsideSet(std::string_view text, bool (*isMember)(std::string_view), int maxWords)
{
    bool outside = false;
    int count = 0;
    std::optional<Word> first, last;
    findWord(text, [&](std::string_view word, const Word& at) {
        if (!first)
            first = at;
        last = at;
        ++count;
        outside = outside || !isMember(word) || count > maxWords;
        return false;
    });
    if (!outside)
        return std::nullopt;
    return WordsOutside{*first, *last};
}

std::optional<WordsOutside> seasonOutsideSet(std::string_view text)
{
    return wordsOutsideSet(text, isSeasonWord, kSeasonWords);
}

std::optional<WordsOutside> answerOutsideSet(std::string_view text)
{
    return wordsOutsideSet(text, isAnswerWord, 1);
}

OutdoorAirBasis outdoorAirBasisOf(std::string_view code)
{
    if (code == "CP " || code == "   ")
        return OutdoorAirBasis::PerPerson;
    if (code == "CS ")
        return OutdoorAirBasis::PerArea;
    if (code == "PA ")
        return OutdoorAirBasis::PercentOfSupply;
    return OutdoorAirBasis::None;
}

OutdoorAirValue readOutdoorAirValue(std::string_view text)
{
    OutdoorAirValue value;
    std::size_t start = 0;
    while (start < text.size() && text[start] == ' ')
        ++start;
    std::size_t rates = start;  // after the code, the words that must be numbers
    while (rates < text.size() && isLetter(text[rates]))
        ++rates;
    value.letters = text.substr(start, rates - start);
    value.code = std::string(value.letters.substr(0, 3));
    value.code.resize(3, ' ');
    value.basis = outdoorAirBasisOf(value.code);
    const std::string_view after = text.substr(std::min(rates, text.size()));
    int numbers = 0;
    value.notANumber = findWord(after, [&](std::string_view word, const Word&) {
        if (!isNumbers(word))
            return true;
        if (numbers == 0) {
            value.rate = freeNumber(word);
            value.rateText = word.substr(0, numberLength(word, true));
        }
        numbers += numberCount(word);
        return false;
    });
    if (value.notANumber) {  // columns of the whole text
        const int shift = static_cast<int>(rates);
        value.notANumber->first += shift;
        value.notANumber->last += shift;
    }
    value.numbers = numbers;
    value.moreThanOneRate = numbers > 1;
    value.beyondRange = !std::isfinite(value.rate);
    return value;
}

std::optional<ZoneNumber> readZoneNumber(std::string_view text)
{
    constexpr double largest = 32767;  // the engine holds both in 16 bits
    const std::vector<std::string_view> values = freeValues(text);
    if (values.size() != 2)
        return std::nullopt;
    int numbers[2] = {};
    for (std::size_t k = 0; k < values.size(); ++k) {
        const double number = std::fabs(freeNumber(values[k]));
        if (!isNumbers(values[k]) || !(number <= largest) || number != std::trunc(number))
            return std::nullopt;
        numbers[k] = static_cast<int>(number);
    }
    return ZoneNumber{numbers[0], numbers[1]};
}

}  // namespace input_rules
