#pragma once
// The number of people of a zone as its floor area gives it: whole people at an area per person,
// and, after the sketch gave a zone another floor area, the people it had in proportion to it.
// The zone step gives a re-sketched zone its people by this rule, and the message after the
// sketch names them by the same rule.
#include "model/project/project_records.h"

#include <optional>
#include <string>

namespace haldrix {

// The number of people of a floor area at an area per person, rounded to a whole number; no value
// when there is no area per person to divide by.
std::optional<float> peopleOfArea(double floorArea, double areaPerPerson);

// The number of people of a zone after a re-sketch: its floor area over its area per person (the
// building type's when the zone has none), as plain text; no value when neither gives an area per
// person. A zone that had people keeps them in proportion to its floor area (to the floor area it
// had, `floorAreaBefore`), to a tenth or as much finer as gives them back (following_values.h): a
// floor area drawn back gives back the people it had (9.6 on 1920 sq.ft; 226 on 600 sq.m, 150.6667
// on two thirds of it); a new zone takes whole people, as the zones of a new project do.
std::optional<std::string> resketchedPeople(const ZoneRecord& zone, float defaultAreaPerPerson);

// The people a zone holds: its own, or where the last re-sketch gave it a floor area whose people
// the zone step has not given it yet (`awaitingZoneStep`: the sketch opened again before the
// zones), those the zone step will give it.
std::string peopleHeld(const ZoneRecord& zone, float defaultAreaPerPerson, bool awaitingZoneStep);

// The people a re-sketch of `zone` follows and the floor area they belong to: the project file's
// (`filed`, where the file holds the zone) where the zone's people are what following the file's to
// the zone's floor area gives (nothing typed since the save), so that a chain of sketches without a
// save follows the file's people each time and no rounding gathers; else the zone's own. A zone
// whose people the zone step has not yet given it (`awaitingZoneStep`) follows what the last
// re-sketch followed, so that sketching again before the zones are opened never scales the people
// it had by a floor area that was not theirs.
struct PeopleOnArea {
    std::string people;
    float floorArea = 0;
};
PeopleOnArea peopleFollowed(const ZoneRecord& zone, const ZoneRecord* filed, bool awaitingZoneStep = false);

}  // namespace haldrix
