#pragma once

namespace tarv {

struct RunState;

// The month's part of the space temperature and comfort report (section IX, the comfort report
// file), written at the month close after the month's comfort counters are complete.

// Months 1, 4, 7 and 10 only: a form feed before every month but January, the page header, the
// headings and the " Time=" line, then one block per zone with the hottest and the coldest day's
// hourly rows and the month's cold, comfortable and hot occupied hours. Temperatures print in
// degC in SI runs; the stored rows stay degF. A zone without occupied hours prints no percents.
void writeComfortZoneBlocks(const RunState& run, int month);

// Every month: the cumulative average hours and degree-hours of all zones (AVCLDH .. AVDISD),
// degree-hours divided by 1.8 in SI runs.
void writeComfortAverages(const RunState& run, int month);

// Whether the month's comfort report holds zone blocks: 1, 4, 7 and 10.
constexpr bool isComfortReportMonth(int month) { return (month + 2) % 3 == 0; }

}  // namespace tarv
