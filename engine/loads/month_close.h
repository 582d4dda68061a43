#pragma once

namespace tarv {

struct ECON;
struct RunState;

// The load calculation's close of a simulated month. The run layer calls these in order around
// the month's report lines: closeMonthTotals, (the month's lines), carryMonthIntoYear,
// closeSeasonIfEnding, addComfortAverages.

// The demand charge of a month's peak demand `peak` (kW) over the cumulative step limits DSTEP
// and rates DRATE: each step prices the part of the peak within it, and the last step's rate
// also applies above its limit. 0 when there are no steps.
float demandCharge(const ECON& econ, float peak);

// Turns the month's accumulators into report units (MBtu, kWh) and prices the month: MDEMCH
// (added to YDEMCH), MGSCST, MELCST, MBILL, MCSTPA, the solar heating fraction MSHF, the average
// afternoon efficiency EERSUM (EERCNT cleared) and MCLKWH rounded to whole kWh. MCMPHR and
// MSYSHR keep their fractions (the month's row prints them truncated).
// A division without a value leaves 0: MCSTPA when FLAREA is 0, EERSUM when EERCNT is 0.
// Returns whether the month's average efficiency has a value (EERCNT above 0).
bool closeMonthTotals(RunState& run);

// Adds the month's closed totals into the year's sums (YHTLD .. YPKSUM) and clears EERSUM, whose
// average has been written. MCLKWH joins nothing: YCLKWH holds the hourly cooling electricity.
void carryMonthIntoYear(RunState& run);

// At the end of a season (month 3, 6, 9, 12) or of the run, turns the season's hourly sums of
// SEASPR into averages per day (kinds 1-2 kBtu/h, kinds 3-4 kW) and restarts NHSEAS.
void closeSeasonIfEnding(RunState& run, int month);

// Adds every zone's comfort counters of the month, each divided by NZONE, into the year's
// cumulative averages AVCLDH .. AVDISD.
void addComfortAverages(RunState& run);

}  // namespace tarv
