#pragma once
// The zone editor's HVAC, heating and lighting menus: each choice fills its box and the boxes that
// follow from it out of the program's tables, as one change that Undo gives up whole.
//
// The HVAC system fills the fan static pressure, the cooling and heating efficiencies and the
// first and maintenance costs from its record of the project's HVAC efficiency table
// (hvac_table.h: the table edited in the HVAC catalog when there is one); the heating type fills
// the heating efficiency from the heating fuel table; the lamp type scales the building type's
// code lighting power by the efficacy of the type's default lamp over that of the chosen lamp.
//
// Gas heat and the costs. A zone heated by gas pays a surcharge of 200 $/ton on its first cost,
// unless its system heats by itself or needs no gas heater (the packaged heat pumps 8 and 9, the
// window unit 14 and the evaporative cooler 15); a surcharged first cost brings a maintenance
// cost of the first cost times the system's maintenance factor. The costs are those of the
// system's table record under that rule, whatever order the system and the heating type were
// chosen in: the HVAC choice takes them from the table for the zone's heating type, and the
// heating choice takes them from the table again when it puts the surcharge on or off (a heating
// choice that leaves the surcharge as it was leaves the costs, typed ones included, as they are).
//
// A table that is missing, short or damaged refuses the choice with the box of a file that could
// not be read: which file, what was not chosen, then the line of a damaged table. A lamp whose
// efficacy is 0 refuses it with a message naming the file. A choice that would fill a box with a
// value the zone's OK refuses (a static pressure or a cost of a table row beyond its range) refuses
// it naming the zone, the value and the range (zone_checks.h). Nothing changes then.
#include "zones/zone_editor_state.h"

#include <string>

namespace haldrix {
struct LampTypeRecord;
}

namespace haldrix::zones {

constexpr double gasHeatSurcharge = 200;  // dollars per ton of cooling

// The yearly maintenance cost as a fraction of the first cost: 0.037 for systems below 4, 0.04
// for system 4, 0.045 above.
double maintenanceFactor(int system);
// Whether a zone of that HVAC system and heating type pays the gas-heat surcharge.
bool paysGasSurcharge(int system, int heatingType);
// The maintenance cost of a surcharged first cost: the number text of the cost times the factor,
// rounded to cents, right-aligned in five characters ("   63", " 112.5").
std::string maintenanceCostText(double firstCost, int system);

// The lamp menu's caption of lamp type `n` from the shipped lamp table ("4. LED:  130 Lum/watt").
std::string lampMenuCaption(int n, const LampTypeRecord& lamp);

// The choices. Each shows its own messages (the water-cooled condenser notice, a refusal) and
// applies the boxes it fills to the editor; false when it was refused.
bool chooseHvacSystem(ZoneEditorState& editor, const ProjectModel& model, int system);
bool chooseHeatingType(ZoneEditorState& editor, const ProjectModel& model, int heatingType);
bool chooseLampType(ZoneEditorState& editor, const ProjectModel& model, int lamp);

}  // namespace haldrix::zones
