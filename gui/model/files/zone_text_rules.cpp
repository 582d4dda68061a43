#include "model/files/zone_text_rules.h"

#include "model/project/window_sizer_boxes.h"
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
        if (c != ' ')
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
    return surfaceKindLabel(wallType) + " " + signedText(wallType);
}

std::string exposureCellText(int exposure)
{
    return signedText(exposure) + " " + exposureLabel(exposure);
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

bool shadingIsValid(std::string_view text)
{
    int devices = 0;
    for (std::string_view word : blankSeparatedWords(text)) {
        // A one-character word closing the text is no device, but the engine reads it as a word of
        // the line: a code letter alone or "0" (no device), never a digit of another value, which
        // the engine would take for a fourth device, nor a lone point.
        if (word.size() == 1 && word.data() + 1 == text.data() + text.size())
            return std::string_view("LFRTN0").find(word.front()) != std::string_view::npos && devices == 3;
        const char code = word.front();
        if (code != 'L' && code != 'F' && code != 'R' && code != 'T' && code != 'N')
            return false;
        // Its size, if any, a number as the engine reads it: digits with at most one point ("R1,5"
        // and "T." are none). The size of N, no device, is not used.
        const std::string_view size = word.substr(1);
        if (size.empty()) {
            ++devices;
            continue;
        }
        const std::optional<double> value =
            size.find_first_not_of(".0123456789") == std::string_view::npos ? plainDecimalOf(size) : std::nullopt;
        // Fractions and fins lie within 0 and 1; an overhang may project further than its window is
        // high, up to the deepest the engine takes.
        const float limit = code == 'T' ? static_cast<float>(maximumProjectionFactor) : 1.0f;
        if (!value || (code != 'N' && static_cast<float>(*value) > limit))
            return false;
        ++devices;
    }
    return devices == 3;
}

bool exposureIsValid(std::string_view cell)
{
    const double number = numberOf(cell);
    if (number != std::trunc(number) || !(std::fabs(number) < 1000))
        return false;
    const int code = static_cast<int>(number);
    return (code >= SurfaceExposure::GroundCoverFirst && code <= SurfaceExposure::SlabEdge) ||
           (code >= SurfaceExposure::BelowGradeFirst && code <= SurfaceExposure::BelowGradeLast);
}

bool seasonIsValid(std::string_view cell)
{
    for (std::string_view word : blankSeparatedWords(cell))
        for (char c : word)
            if (std::string_view("SWBswb").find(c) == std::string_view::npos)
                return false;
    return true;
}

bool blindIsValid(std::string_view cell)
{
    const double blind = numberOf(cell);
    return blind == 0 || blind == 1 || blind == 5;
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
