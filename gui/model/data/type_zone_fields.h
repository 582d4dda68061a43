#pragma once
// The zone data a building type gives: the zone texts every zone of a new project takes from the
// type's shipped defaults, its HVAC system's record and the energy code, and the whole record a
// zone new to a project starts from.
#include "model/data/hvac_table.h"
#include "model/project/project_model.h"

#include <array>
#include <string>

namespace haldrix {

// The heating type (HeatingType 1 fuel, 2 electric resistance, 3 heat pump) of an HVAC system
// type: 2 for systems 1, 3, 5 and 14, 3 for 6, 8, 9 and 13, 1 for every other one.
int heatingTypeOfSystem(int hvacSystemType);

// The outdoor air per unit of floor area of a type ("CS" rate): the per-person rate times the
// occupant density (people per 1000 units of floor area) over 1000, to 3 decimals; below 100
// people per 1000 the per-area rate is added.
float typeOutdoorAirRate(double density, double perArea, double perPerson);

// The zone texts a type gives every zone, by ZoneField 4 to 30 (5, the people, and 10, the spare,
// stay empty): from the type's nineteen values (`values`[1..19], inch-pound), its HVAC system's
// record (its inch-pound static pressure, SEER, costs and heating COP) and the energy code,
// converted when the project is SI. The lighting power (13) is the code's; with
// no energy code it keeps `previous`[13].
using ZoneFieldTexts = std::array<std::string, zoneFieldCount + 1>;
ZoneFieldTexts typeZoneFields(const std::array<float, typeDefaultCount + 2>& values, const HvacSystemRecord& hvac,
                              int energyCode, int unitSystem, const ZoneFieldTexts& previous);

// The record a zone new to the project starts from, as every zone of a new project does: the zone
// texts of the project's building type (its system's record read from the project's HVAC table),
// the type's area per person and Yes/No answers, the economizer default and the window sizer's
// ratios as window fractions. Number, name, floor area, floors and people are left to the zone's
// maker. Without a building type the zone texts are those the last type choice gave. Throws
// FileError naming the HVAC table when it cannot be read.
ZoneRecord typeDefaultZone(const ProjectModel& model);

}  // namespace haldrix
