#pragma once

namespace tarv {

struct RunState;

// The simulation clock: runs the chosen period month by month, day by day and hour by hour,
// calling the load calculation every hour and at each day, month and year end; after the year's
// reports it flushes every output and closes the progress log with the run's ending lines.
void WETHER(RunState& run);

}  // namespace tarv
