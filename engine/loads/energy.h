#pragma once

namespace tarv {

struct RunState;

// The load calculation's entries at each day, month and year end, called by the simulation
// clock. The main program sets the calculation up before the clock starts (loads/energy_setup.h);
// the simulated hour, ENERGY, runs the zone and air-side steps too and lives with them
// (systems/energy.h).
void ENDDAY(RunState& run, int month);
void ENDMON(RunState& run, int month);
void ENDYR(RunState& run);

}  // namespace tarv
