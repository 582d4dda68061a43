#pragma once

namespace tarv {

struct RunState;

// The guard behind the input's ranges: a run whose results cannot be does not end as a success.
// The clock checks every simulated hour and every month's totals and the year's printed figures
// once the year is closed; the first result that cannot be is kept in RunState::impossible.
// Results that cannot be: a value that is no number (NaN, infinite), a negative energy use, cost
// or running time, a zone temperature outside the band the engine allows (-150 to 212 F: colder
// than any outdoor air the engine reads, warmer than water boils), a zone dew point above its
// temperature or a relative humidity outside 0 to 100 %.

// After an hour: every zone's temperature, dew point and humidity, the building's energy uses
// and loads of the hour.
void checkHourResults(RunState& run);

// After the month's row of section III: the month's totals, and every value of the load state.
void checkMonthResults(RunState& run, int month);

// After the year's close: the year's printed figures and every value of the load state. When
// any result of the run cannot be, the run ends (EngineStop, kExitImpossibleResult) with a
// message naming the quantity, the month and the zone, and no success is written. Where the
// result is no number and a surface of the zone shows why, the message names that surface and
// its wall or window assembly as well (for a figure of the whole building, the zone first).
void endRunOnImpossibleResults(RunState& run);

}  // namespace tarv
