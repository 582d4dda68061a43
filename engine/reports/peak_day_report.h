#pragma once

namespace tarv {

struct RunState;

// Section V of Sim$.out on a new page: the 24 hourly electric and gas demands of the summer and
// winter peak days, listed and drawn as a character plot (A summer electric, B summer gas,
// C winter electric, D winter gas; the electric and the gas curves each on their own scale).
void writePeakDayReport(const RunState& run);

// The row of the plot (0..30) that a demand reaches on a scale; 31 beyond the plot, 0 for no number.
int plotRow(float scale, float value);

}  // namespace tarv
