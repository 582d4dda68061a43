#include "model/project/zone_people.h"

#include "model/text/following_values.h"
#include "model/text/rounding.h"
#include "model/text/text_layer.h"

#include <algorithm>

namespace haldrix {

namespace {

bool isBlankText(const std::string& text)
{
    return text.find_first_not_of(' ') == std::string::npos;
}

// `people` on `areaBefore` in proportion on `area`, to a tenth or as much finer as gives them
// back, however many floor areas the zone is drawn at on the way (following_values.h).
std::string peopleInProportion(const std::string& people, float areaBefore, float area)
{
    return decimalText(followingLength(static_cast<float>(numberOf(people)), area / static_cast<double>(areaBefore), 1));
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
    const std::string& before = zone.peopleBefore.empty() ? zone.fields[ZoneField::People] : zone.peopleBefore;
    if (zone.floorAreaBefore > 0 && zone.floorArea > 0 && numberOf(before) > 0)
        return peopleInProportion(before, zone.floorAreaBefore, zone.floorArea);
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

std::string peopleHeld(const ZoneRecord& zone, float defaultAreaPerPerson, bool awaitingZoneStep)
{
    if (awaitingZoneStep && zone.floorAreaResketched)
        if (const auto people = resketchedPeople(zone, defaultAreaPerPerson))
            return *people;
    return zone.fields[ZoneField::People];
}

PeopleOnArea peopleFollowed(const ZoneRecord& zone, const ZoneRecord* filed, bool awaitingZoneStep)
{
    const std::string& people = zone.fields[ZoneField::People];
    if (awaitingZoneStep && zone.floorAreaResketched)
        return {zone.floorAreaBefore > 0 && !zone.peopleBefore.empty() ? zone.peopleBefore : people, zone.floorAreaBefore};
    if (filed && filed->floorArea > 0 && zone.floorArea > 0 && numberOf(filed->fields[ZoneField::People]) > 0 &&
        numberOf(people) == numberOf(peopleInProportion(filed->fields[ZoneField::People], filed->floorArea, zone.floorArea)))
        return {filed->fields[ZoneField::People], filed->floorArea};
    return {people, zone.floorArea};
}

}  // namespace haldrix
