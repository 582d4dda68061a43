#pragma once

namespace tarv {

struct RunState;

// Opens a simulated hour: the hour's values (hour, day, use flag, outdoor water, infiltration
// factor, evaporative temperature, history slot, water mains), the month change with its hour
// weight and zeroed month sums, the outside film values, and zeroed hour and zone sums.
void startHour(RunState& run, int month, float dayFactor, int dayType);

}  // namespace tarv
