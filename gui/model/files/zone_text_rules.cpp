#include "model/files/zone_text_rules.h"

#include "input_rules/coded_values.h"
#include "input_rules/shading_devices.h"
#include "model/files/engine_input_limits.h"
#include "model/text/text_layer.h"

#include <cctype>
#include <cmath>

namespace haldrix {

namespace {

bool isLetter(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

OutdoorAir parseOutdoorAir(std::string_view text)
{
    std::string packed;
    for (char c : text)
        if (!input_rules::isWordSeparator(c))
            packed += c;
    OutdoorAir value;
    std::size_t letters = 0;
    while (letters < packed.size() && isLetter(packed[letters]))
        value.code += static_cast<char>(std::toupper(static_cast<unsigned char>(packed[letters++])));
    value.rateText = packed.substr(letters);
    value.rate = numberOf(value.rateText);
    return value;
}

std::string wallIdCellText(int wallType)
{
    return wallIdCellText(wallType, signedText(wallType));
}

std::string wallIdCellText(int wallType, const std::string& written)
{
    return surfaceKindLabel(wallType) + " " + written;
}

std::string exposureCellText(int exposure)
{
    return exposureCellText(exposure, signedText(exposure));
}

std::string exposureCellText(int exposure, const std::string& written)
{
    return written + " " + exposureLabel(exposure);
}

std::string cellNumberText(std::string_view cell, int column)
{
    if (column == WallIdColumn) {
        if (const auto type = surfaceTypeNumber(cell)) {
            const std::string kind = surfaceKindLabel(*type) + " ";
            if (cell.substr(0, kind.size()) == kind)
                return std::string(cell.substr(kind.size()));
        }
    } else if (column == ExposureColumn) {
        const std::string name = " " + exposureLabel(integerOf(numberOf(cell)).value_or(0));
        if (cell.size() >= name.size() && cell.substr(cell.size() - name.size()) == name)
            return std::string(cell.substr(0, cell.size() - name.size()));
    }
    return std::string(cell);
}

std::optional<int> surfaceTypeNumber(std::string_view cell)
{
    std::size_t start = 0;
    while (start < cell.size() && (isLetter(cell[start]) || cell[start] == ' '))
        ++start;
    const auto number = strictNumberOf(cell.substr(start));
    if (!number)
        return std::nullopt;
    return integerOf(*number);
}

bool isDoorCell(std::string_view cell)
{
    return surfaceTypeNumber(cell) == doorWallType;
}

bool isBlank(std::string_view cell)
{
    return cell.find_first_not_of(' ') == std::string_view::npos;
}

namespace {

std::string quotedWord(std::string_view text, const input_rules::Word& word)
{
    return "\"" + std::string(input_rules::wordText(text, word)) + "\"";
}

}  // namespace

std::string shadingFault(std::string_view text, bool judged)
{
    const input_rules::ShadingDevices read = input_rules::readShadingDevices(text);
    if (read.unreadable)
        return quotedWord(text, *read.unreadable) + " is not a letter and a number";
    if (read.beyondRange)
        return quotedWord(text, *read.beyondRange) + " is beyond the range of numbers the simulation reads";
    if (read.pastLine)
        return "it runs past the " + std::to_string(input_rules::kFreeFormWidth) + " characters the simulation reads";
    const auto device = judged ? read.firstFault() : std::nullopt;
    if (!device)
        return {};
    const std::string word = quotedWord(text, device->word);
    if (device->word.index > 3)
        return "a surface takes three shading devices, and the simulation would drop " + word;
    if (input_rules::deviceFault(*device) == input_rules::DeviceFault::Letter)
        return "the letter of " + word + " is none of N, F, T, L and R";
    const EngineValue range = device->letter == 'T' ? EngineValue::OverhangProjectionFactor : EngineValue::ShadingFraction;
    return word + " is outside " + engineRangeText(range, UnitSystem::IP);
}

bool shadingIsValid(std::string_view text)
{
    return shadingFault(text).empty();
}

bool exposureIsValid(std::string_view cell)
{
    const double number = numberOf(cell);
    return number == std::trunc(number) && std::fabs(number) < 1000 &&
           input_rules::isExposureCode(static_cast<float>(number));
}

bool seasonIsValid(std::string_view cell)
{
    return !input_rules::seasonOutsideSet(cell);
}

bool blindIsValid(std::string_view cell)
{
    const double blind = numberOf(cell);
    return blind == std::trunc(blind) && std::fabs(blind) < 1000 && input_rules::isBlindSetting(static_cast<int>(blind));
}

bool isPlainNumber(std::string_view text)
{
    const std::string t = trimmed(text);
    int points = 0, digits = 0;
    for (char c : t) {
        if (c == '.')
            ++points;
        else if (c >= '0' && c <= '9')
            ++digits;
        else
            return false;
    }
    return digits > 0 && points <= 1 && singleNumberFault(t).empty();
}

}  // namespace haldrix
