#pragma once

namespace tarv {

struct RunState;

// The load calculation's year close, called once by the year end after the last month's close.
// Each step reads the load state's year values, which it leaves as they are, and fills the
// printed values of its section in run.yearEnd in the report's units (ReportUnits). The steps
// run in this order: summary, zone design, peak days, season profiles, costs.

// Section III's closing lines: row values, costs (gas cost and the bill), site and source energy,
// emissions, the load categories with the mass storage remainder (category 12) and their
// percents, the plant peak values. Divisions without a value stay empty.
void closeYearSummary(RunState& run);

// Section IV: every zone's design values per floor (PKHTG, PKCLG in kBtu/h or kW, HTGCFM and
// CFMMAX in cfm or L/s) and the totals; gathers the first costs of lighting and HVAC.
void closeZoneDesign(RunState& run);

// Section V: the peak-day profiles, gas in MJ per hour in SI runs.
void closePeakDays(RunState& run);

// Section VI: the seasonal profiles, heating and hot water in kW in SI runs.
void closeSeasonProfiles(RunState& run);

// Section VII: first costs and present worth, escalated from the run year to the construction
// year (after the summary and the zone design, whose costs it escalates).
void closeLifeCycleCosts(RunState& run);

}  // namespace tarv
