#pragma once

namespace tarv {

struct RunState;

// The hourly files: the hourly energy file Kcalc$.hry, the hourly temperature file Ktemp$.hry
// and the debug trace Kcalc$.tst. What each gets is chosen by the detail level DetailLevel
// (detail.hry, read by the load set-up) and by the hourly-output flag IHRLY:
//   level 0: with IHRLY 1, the tab-separated rows of the energy file and the temperature file;
//   1-4: with IHRLY 1, the "#" layout of the energy file: per hour an empty line, a weather line,
//        one line per zone and an energy line;
//   5: the energy line (IHRLY 1) and three balance lines per zone in the debug trace;
//   6 and above: a thermostat line per zone in the energy file (also with IHRLY 0), the energy
//        line (IHRLY 1), and in the debug trace a weather line, two lines per surface and a load
//        line per zone;
//   below 0: the energy line only (IHRLY 1).
// Values are inch-pound and converted per column when the units word is "SI".

// The headings, once after the load set-up: the energy file's (tab layout at level 0, "#" layout
// with the key of the zones and values otherwise) and, at level 0, the temperature file's column
// headings below the three lines the main program wrote. Nothing without hourly output.
void writeHourlyHeadings(const RunState& run);

// The lines of one simulated hour, written after ENERGY from the hour's values in the load state
// (ZHOUR, SHOUR, the hour sums) and WXHOUR.
void writeHourlyOutput(const RunState& run);

}  // namespace tarv
