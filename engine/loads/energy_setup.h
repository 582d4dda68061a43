#pragma once

namespace tarv {

struct RunState;

// The set-up of the load calculation, called once by the main program after the input is read
// and before the simulation clock: reads the detail level, finds every surface's assemblies and
// checks every zone's profile numbers, HVAC system and heating type, counting each fault in
// NERR, and gives PEAKS its start values.
void setUpLoads(RunState& run);

}  // namespace tarv
