#pragma once

namespace tarv {

struct RunState;

// The sums of the simulated weather in ClockState, for the weather report and section VIII
// (blocks/clock_state.h). The weather steps call these; the reports read the results.

// The hour's values added to the day's and the month's sums; the year's lowest hourly dry bulb
// and highest hourly total horizontal irradiance.
void addHourToSums(RunState& run, int hour);

// A simulated day starts: its sums are emptied; the month counts the day and its possible sunshine.
void startDaySums(RunState& run);

// A simulated day ends (TDAY set): degree days of the year at the 20 bases and of the month at
// 65 F (18 C in SI runs), the year's highest maximum, the month's sunshine, the day's means, and
// the day's values weighted by the day factor into the month's sums.
void finishDaySums(RunState& run);

// A month ends: its statistics kept for the weather summary, its sunshine and total horizontal
// radiation added to the year's.
void finishMonthSums(RunState& run, int month);

}  // namespace tarv
