#pragma once

namespace tarv {

struct InputContext;
struct RUNCTL;

// Reads the engine input from the header line through the economics and demand charges:
// project texts, site and monthly weather statistics, economics; seeds the random sequence,
// puts the run period into the year and frames input sections 1 to 3 in the progress log.
void readProjectWeatherEconomics(InputContext& input);

// Weekday of 1 January of a year, 1 = Sunday, counting every fourth year as a leap year.
int weekdayOfFirstJanuary(int year);

// Puts the run period into the year (after the header line) and completes it for the
// evaluation year (after the "Con. Year " line).
void fitRunPeriod(RUNCTL& runctl);
void applyEvaluationYear(RUNCTL& runctl, float evaluationYear);

}  // namespace tarv
