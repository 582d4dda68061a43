#pragma once

namespace tarv {

struct RunState;

// The month's lines of the month close, written from the closed month totals of the load state.

// Progress log: "  ckWh,TempSys,comphr,EERave = " with the month's cooling electricity, the
// building cooling capacity SYSCAP, the compressor hours and the average afternoon efficiency
// (no value when the month had no afternoon cooling hour: `averageEfficiency` false).
void writeMonthEfficiencyLine(const RunState& run, bool averageEfficiency);

// Printed report, section III: the month's row of 128 columns, in SI units when the units word
// is "SI". The cost per floor area has no value when FLAREA is 0.
void writeMonthlySummaryRow(const RunState& run, int month);

// Progress log: the month's name from column 33 and " Completed.".
void writeMonthCompleted(const RunState& run, int month);

}  // namespace tarv
