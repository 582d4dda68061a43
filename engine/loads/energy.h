#pragma once

namespace tarv {

struct RunState;

// The load calculation's entries, called by the main program (set-up: the first call of a run)
// and by the simulation clock (every hour, and at each day, month and year end).
void ENERGY(RunState& run, int month, float dayFactor, int dayType);
void ENDDAY(RunState& run, int month);
void ENDMON(RunState& run, int month);
void ENDYR(RunState& run);

}  // namespace tarv
