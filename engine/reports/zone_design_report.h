#pragma once

namespace tarv {

struct RunState;

// Section IV of Sim$.out on a new page (IPAGE as the year end advanced it): the design data of
// every HVAC zone per floor, the totals of all zones and their notes. Prints the values the year
// close left in run.yearEnd.zones (loads/year_close.h), with the zones' sensible heat ratios and
// economizer hours from the load state.
void writeZoneDesignReport(const RunState& run);

// Section IV(a) on a new page: every zone's peak heating and cooling load over all its floors.
// Reads the same values as section IV.
void writeZonePeakLoads(const RunState& run);

}  // namespace tarv
