#pragma once
#include "blocks/run_state.h"
#include "numerics/units.h"

namespace tarv {

// The report units of the run (ReportUnits, numerics/units.h).
inline ReportUnits reportUnitsOf(const RunState& run) { return ReportUnits{run.runctl.isSI()}; }

}  // namespace tarv
