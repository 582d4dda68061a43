#pragma once

namespace tarv {

struct RunState;

// The weather reports of the simulation clock: the weather report Kcalc$.wth, the hourly weather
// file Kweth$.hry, section VIII of Sim$.out, the weather summary table of Kweth$.sum and the start
// line of Monitor.txt. They print the sums of the simulated weather (ClockState) that
// the weather steps keep; values are held in inch-pound units and an "SI" units word converts
// them as printed.

// Clock set-up: the start line, the detailed weather summary and (hourly output on) the hourly
// file's heading. Takes the clock's starting time of day.
void writeWeatherStart(const RunState& run);

// The daily-summary heading at the start of month `month`.
void writeDailyHeading(const RunState& run, int month);

// One line of the hourly weather file (hourly output on).
void writeHourlyWeatherLine(const RunState& run);

// The day's summary line, and the week separator after a Saturday unless `lastPass` (the day is
// the last pass of the month's day loop).
void writeDaySummaryLine(const RunState& run, bool lastPass);

// The month's report: mean solar, the validation of the weather statistics, degree days,
// sunshine and the average day.
void writeMonthReport(const RunState& run, int month);

// Section VIII (after the load calculation's year end) with its page header in the progress log,
// and the weather summary table.
void writeYearReports(const RunState& run);

}  // namespace tarv
