#pragma once

namespace tarv {

struct RunState;

// The load calculation's entries at each day and month end, called by the simulation clock. The
// main program sets the calculation up before the clock starts (loads/energy_setup.h); the
// simulated hour, ENERGY, runs the zone and air-side steps too and lives with them
// (systems/energy.h); the year end, ENDYR, lives with the clock (run/year_close.h).
void ENDDAY(RunState& run, int month);
void ENDMON(RunState& run, int month);

}  // namespace tarv
