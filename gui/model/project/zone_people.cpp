#include "model/project/zone_people.h"

#include "model/text/rounding.h"
#include "model/text/text_layer.h"

#include <algorithm>

namespace haldrix {

namespace {

// The decimals a number is written with ("150.67": 2).
int decimalsOf(const std::string& text)
{
    const std::string number = trimmed(text);
    const std::size_t point = number.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(number.size() - point - 1);
}

bool isBlankText(const std::string& text)
{
    return text.find_first_not_of(' ') == std::string::npos;
}

// `people` on `areaBefore` in proportion on `area`: to a tenth, or to a hundredth where the tenth,
// drawn back on `areaBefore` as the zone step would then read it, would not give back `people`.
std::string peopleInProportion(const std::string& people, float areaBefore, float area)
{
    const double had = numberOf(people);
    const int hadDecimals = std::max(1, decimalsOf(people));
    std::string text;
    for (int decimals = 1; decimals <= 2; ++decimals) {
        text = decimalText(RoundTo(had * area / areaBefore, decimals));
        if (RoundTo(numberOf(text) * areaBefore / area, hadDecimals) == RoundTo(had, hadDecimals))
            break;
    }
    return text;
}

}  // namespace

std::optional<float> peopleOfArea(double floorArea, double areaPerPerson)
{
    if (!(areaPerPerson > 0))
        return std::nullopt;
    return RoundTo(floorArea / areaPerPerson, 0);
}

std::optional<std::string> resketchedPeople(const ZoneRecord& zone, float defaultAreaPerPerson)
{
    const float perPerson = zone.areaPerPerson > 0 ? zone.areaPerPerson : defaultAreaPerPerson;
    if (zone.floorAreaBefore > 0 && zone.floorArea > 0 && numberOf(zone.fields[ZoneField::People]) > 0)
        return peopleInProportion(zone.fields[ZoneField::People], zone.floorAreaBefore, zone.floorArea);
    if (isBlankText(zone.fields[ZoneField::People])) {
        const auto people = peopleOfArea(zone.floorArea, perPerson);
        if (!people)
            return std::nullopt;
        return decimalText(*people);
    }
    if (!(perPerson > 0))
        return std::nullopt;
    return decimalText(RoundTo(zone.floorArea / perPerson, 1));
}

}  // namespace haldrix
