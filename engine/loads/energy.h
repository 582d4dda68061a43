#pragma once

namespace tarv {

struct RunState;

// The load calculation's entries, called by the simulation clock: ENERGY every simulated hour
// (after WXHOUR holds the hour's weather), ENDDAY, ENDMON and ENDYR at each day, month and year
// end. The main program sets the calculation up before the clock starts (loads/energy_setup.h).
void ENERGY(RunState& run, int month, float dayFactor, int dayType);
void ENDDAY(RunState& run, int month);
void ENDMON(RunState& run, int month);
void ENDYR(RunState& run);

}  // namespace tarv
