#pragma once

namespace tarv {

struct RunState;

// The closing lines of section III in Sim$.out, right below the last month row: the rule that
// ends the month rows, the annual total and cost rows, the end-use disaggregation, the
// whole-building site and source energy, the emissions of the fuel options, the peak and annual
// loads by load category, the central plant's peak conditions and the peak dates. Prints the
// values the year close left in run.yearEnd.summary (loads/year_close.h).
void writeYearEndSummary(const RunState& run);

}  // namespace tarv
