#pragma once

namespace tarv {

struct RunState;

// ENERGY: one simulated hour of the load calculation, called by the clock after WXHOUR holds
// the hour's weather, with the month (1-12), the month's day factor and the day type (1 weekday,
// 2 Saturday, 3 Sunday). It opens the hour (loads), walks every surface (loads), runs the zone
// air and air-side steps of every zone (zone_air, systems) and closes the building's totals
// (loads). Everything it computes stays in the load state for the reports.
void ENERGY(RunState& run, int month, float dayFactor, int dayType);

}  // namespace tarv
