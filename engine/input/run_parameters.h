#pragma once

namespace tarv {

struct RunState;

// The run parameter file "Kcalc$.tmp" on channel 3: nine lines taken by position. The main
// program writes the title of the comfort report between lines 7 and 8.

// Lines 1 to 7: run type, weather source, weekday of 1 January, run period, hourly output and
// energy code. A run type other than 1, 3 and 4, a weather source other than 0 to 4, an hourly
// output answer other than 0 and 1 or an energy code other than 0 to 3 ends the run
// (EngineStop); the weekday is replaced by the evaluation year's and the period is fitted into
// the year later.
void readRunParameters(RunState& run);

// Lines 8 and 9: the months whose use-profile gains are switched off and the comfort band. Closes
// the file and reports it read in the progress log.
void readSkippedMonthsAndComfortBand(RunState& run);

// The comfort band of line 9 in the project's units, known once the engine input's header has
// named them (IP or SI; a header that names none is an input error, and the band is not judged):
// an upper limit of 0 asks for the default band; otherwise both limits lie within 32 to 120 F (0 to
// 48.9 C in an SI run) and the lower is not above the upper, or the run ends (EngineStop).
void checkComfortBand(const RunState& run);

}  // namespace tarv
