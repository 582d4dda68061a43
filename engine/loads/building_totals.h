#pragma once

namespace tarv {

struct RunState;

// Closes the simulated hour for the whole building: the mean zone temperature, the seasonal
// profiles, the electric demand, the month and year peaks, the day profiles, the month sums,
// the load component snapshot and the recognition of the summer and winter peak hours.
void closeHourTotals(RunState& run);

}  // namespace tarv
