#pragma once

namespace tarv {

struct RunState;

// The weather side of the simulation clock: what WETHER asks of the weather at the start of the
// run, of each month, of each simulated day and of each hour. Recorded weather (weather sources
// 1 to 4) or synthetic weather (0) fills WXHOUR; the sun is computed for both. Each step also
// adds to the sums of the simulated weather (weather/weather_sums.h).

// True when the run's weather comes from a recorded file.
bool recordedWeather(const RunState& run);

// Before the first month: the calendar of the run (February, the hour extremes, the first month
// with a daily-summary heading), the synthetic weather's start values from the project's
// statistics, the station pressure, the year's sums, the header of a TMY2 or IWEC file (which
// replaces the station and the site values) and then the sun's site constants.
void weatherSetUp(RunState& run);

// Every month from January on, the clock's month, the days before it and its day count set:
// the synthetic weather's month table, the month's mean clearness, the long-term solar sum; the
// month's sums start.
void weatherMonthStart(RunState& run, int month, int monthDays);

// Every simulated day, day of year and day type set: the synthetic day (lastPassOfMonth: the
// last pass of the month's day loop), the sun's daily values and, for synthetic weather, the
// day's sky. The day's sums start.
void weatherDayStart(RunState& run, bool lastPassOfMonth);

// Every hour ih (1 .. 24) of a simulated day, the clock's hour set: the sun's position, the hour
// of the recorded file (checked against the clock's date) or of the synthetic day, the
// psychrometric values of WXHOUR, the hour extremes of recorded weather and the hour's sums.
// firstPassOfMonth: the day is the first pass of the month's day loop.
void weatherHour(RunState& run, int ih, bool firstPassOfMonth);

// After the day's hours and ENDDAY: the day's extremes and mean dry bulb TDAY, and the day's sums
// added to the month's and the year's.
void weatherDayEnd(RunState& run);

// After the month's last simulated day: the month's statistics kept for the weather summary.
void weatherMonthEnd(RunState& run, int month);

}  // namespace tarv
