#pragma once

namespace tarv {

struct RunState;

// Reads the run parameter file "Kcalc$.tmp" on channel 3 (nine lines taken by position), writes
// the title of the comfort report between lines 7 and 8, and closes the file.
void readRunParameters(RunState& run);

}  // namespace tarv
