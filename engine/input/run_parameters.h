#pragma once

namespace tarv {

struct RunState;

// The run parameter file "Kcalc$.tmp" on channel 3: nine lines taken by position. The main
// program writes the title of the comfort report between lines 7 and 8.

// Lines 1 to 7: run type, weather source, weekday of 1 January, run period, hourly output and
// energy code.
void readRunParameters(RunState& run);

// Lines 8 and 9: the months whose use-profile gains are switched off and the comfort band. Closes
// the file and reports it read in the progress log.
void readSkippedMonthsAndComfortBand(RunState& run);

}  // namespace tarv
