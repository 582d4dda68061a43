#pragma once

namespace tarv {

struct RunState;

// ENDYR: the year end, called by the clock once after the last month's close and before section
// VIII. Closes section III of Sim$.out and writes sections IV, IV(a), V, VI (energy runs only)
// and VII, each on a new page: every step of the load calculation's year close converts the load
// state in place and the report section after it prints what that step left.
void ENDYR(RunState& run);

}  // namespace tarv
