#pragma once
// The rules of a zone's texts that the zone list and the zone editor share: the outdoor-air value
// the zone keeps and the number of people from the floor area. The rules of the texts as the zone's
// check judges them (the cells of a surface row, the shading devices, the outdoor air taken apart)
// and the glass of a window fraction (surface_glass.h) are the model's. Plain C++ over the model.
#include "model/files/zone_text_rules.h"
#include "model/project/project_model.h"
#include "model/project/surface_glass.h"
#include "model/project/zone_people.h"

#include <optional>
#include <string>
#include <string_view>

namespace haldrix::zones {

// ---- Outdoor air -------------------------------------------------------------------------------

// The outdoor-air value the zone keeps: its basis code and the rate as number text ("CS .085").
// A value without a basis code is a rate per person ("CP"), as the project file takes it; a rate
// of 0 becomes the building type's code rate per floor area ("CS"; times 5.08 in SI units).
std::string normalisedOutdoorAir(std::string_view text, const ProjectModel& model);
// Whether a zone's stored outdoor air is kept as written until it is edited: a value the engine
// reads with one rate other than 0, whatever its code ("CS.43", as a save in the other units writes
// it, "CP 20.0", " CS .085", "15", which the engine takes per person, or a code it takes for none,
// which the run names). A value without a rate takes the building type's code rate.
bool outdoorAirKeptAsWritten(std::string_view text);

}  // namespace haldrix::zones
