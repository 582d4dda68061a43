#pragma once

namespace tarv {

struct InputContext;
struct RUNCTL;

// Input section 1, from the header line through the design temperatures: the units word and the
// seed of the random sequence (which it starts), the project texts and values, the site and the
// monthly weather statistics. Puts the run period into the year and echoes the weather title
// and captions into the weather summary. Each value outside its range (input/value_ranges.h) is
// an input error; a comfort band of the run parameters outside its range ends the run.
void readProjectAndWeather(InputContext& input);

// Input section 2: the eleven economics values and the demand charge answer, on a new page, each
// value checked against its range. Returns true when demand charges are on (the answer begins
// with "Y").
bool readEconomics(InputContext& input);

// Input section 3, read only when demand charges are on: the demand rate steps, pairs of kW
// increment and charge per kW, each checked against its range.
void readDemandSteps(InputContext& input);

// Weekday of 1 January of a year, 1 = Sunday, counting every fourth year as a leap year.
int weekdayOfFirstJanuary(int year);

// Puts the run period into the year (after the header line) and completes it for the
// evaluation year (after the "Con. Year " line). A period whose first day comes after its last
// day, or after the year's last day, ends the run (EngineStop).
void fitRunPeriod(RUNCTL& runctl);
void applyEvaluationYear(RUNCTL& runctl, float evaluationYear);

}  // namespace tarv
