#pragma once

namespace tarv {

struct RunState;

// The load calculation's entry at the year end, called by the simulation clock. The main program
// sets the calculation up before the clock starts (loads/energy_setup.h); the simulated hour,
// ENERGY, runs the zone and air-side steps too and lives with them (systems/energy.h); the day
// and month closes are composed by the run layer (run/day_month_close.h).
void ENDYR(RunState& run);

}  // namespace tarv
