#pragma once

namespace tarv {

struct RunState;

// ENDDAY: the load calculation's close of a simulated day, called by the clock after the day's
// 24th hour with the month (peak-day profiles, outdoor lighting, the month's use flag).
void ENDDAY(RunState& run, int month);

// ENDMON: the close of a simulated month, called by the clock after the month's last simulated
// day. Closes the month's totals and prices them, writes the efficiency line and the month's
// completion into the progress log and the month's row of section III into the printed report,
// carries the month into the year's sums, closes a season that ends, and writes the month's part
// of the comfort report after adding the month to the cumulative comfort averages.
void ENDMON(RunState& run, int month);

}  // namespace tarv
