#pragma once

namespace tarv {

struct RunState;

// The load calculation's year close, called once by the year end after the last month's close.
// Each step converts the load state's year values in place into the report's units, in the order
// the report prints them, and leaves the printed values in run.yearEnd for the report writers.
// The steps run in this order: summary, zone design, peak days, season profiles, costs.

// Section III's closing lines: row values, costs (YGSCST, YBILL), site and source energy,
// emissions, the load categories with the mass storage remainder (category 12) and their
// percents, the plant peak values. Divisions without a value stay empty.
void closeYearSummary(RunState& run);

// Section IV: every zone's design values per floor (PKHTG, PKCLG in kBtu/h or kW, HTGCFM and
// CFMMAX in cfm or L/s) and the totals; gathers the first costs BLTCST, BHVCST and BMTCST.
void closeZoneDesign(RunState& run);

// Section V: the peak-day gas profiles in MJ per hour in SI runs.
void closePeakDays(RunState& run);

// Section VI: the seasonal heating and hot-water profiles in kW in SI runs.
void closeSeasonProfiles(RunState& run);

// Section VII: first costs and present worth, escalated from the run year to the construction
// year (BLTCST, BHVCST, BMTCST, YGSCST, YELCST change in place).
void closeLifeCycleCosts(RunState& run);

}  // namespace tarv
