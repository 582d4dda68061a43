#pragma once

namespace tarv {

struct RunState;
struct RecordDate;

// The clock's own reports: the weather report Kcalc$.wth, the hourly weather file Kweth$.hry,
// section VIII of Sim$.out, the weather summary table of Kweth$.sum and the start and end lines
// of Monitor.txt. Values are held in inch-pound units; an "SI" units word converts as printed.

// Clock set-up: the start line, the detailed weather summary and (hourly output on) the hourly
// file's heading. Takes the clock's starting time of day.
void writeWeatherStart(RunState& run);

// The daily-summary heading at the start of month `month`.
void writeDailyHeading(RunState& run, int month);

// "## Problem in Weather Data" with the clock's date and the record's.
void writeDateMismatch(RunState& run, const RecordDate& record);

// One line of the hourly weather file (hourly output on).
void writeHourlyWeatherLine(RunState& run);

// The hour's sums of the day and the month, and the year's highest hourly total horizontal.
void addHourToReports(RunState& run, int hour);

// The day's end: degree days, highest maximum, summary line, week separator, month's sums.
// `lastPass` tells whether the day is the last pass of the month's day loop.
void finishReportDay(RunState& run, bool lastPass);

// The month's report and the values kept for the weather summary table.
void finishReportMonth(RunState& run, int month);

// Section VIII (after the load calculation's year end), the weather summary table and the end
// lines of the progress log.
void finishReportYear(RunState& run);

}  // namespace tarv
