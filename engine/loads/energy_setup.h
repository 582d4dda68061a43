#pragma once

namespace tarv {

struct RunState;

// The set-up of the load calculation (the first ENERGY call of a run): reads the detail level,
// finds every surface's assemblies and checks every zone's profile numbers, HVAC system and
// heating type, counting each fault in NERR, and gives PEAKS its start values.
void setUpLoads(RunState& run);

}  // namespace tarv
