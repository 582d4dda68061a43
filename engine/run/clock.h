#pragma once

namespace tarv {

struct RunState;

// The simulation clock: runs the chosen period month by month, day by day and hour by hour,
// calling the load calculation every hour and at each day, month and year end.
void WETHER(RunState& run);

}  // namespace tarv
