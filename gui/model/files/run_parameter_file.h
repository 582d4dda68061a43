#pragma once
// The run-parameter file "Kcalc$.tmp" that the engine reads before every run: nine keyed lines,
// each a twelve-character key followed by its value in the columns the engine reads.
#include <string>
#include <vector>

namespace haldrix {

struct RunParameters {
    int runType = 0;               // 3 with heating and cooling, 4 passive
    int recordedWeatherFormat = 0; // 0 synthetic weather, 1 to 4 a recorded weather layout
    int firstWeekday = 1;          // weekday of 1 January, 1 = Sunday
    int firstDay = 1;              // day of the year
    int lastDay = 365;
    int hourlyOutput = 0;
    int energyCode = 0;
    std::vector<int> skippedMonths;  // month numbers in calendar order
    float comfortLower = 0;
    float comfortUpper = 0;
};

// The nine lines, without line ends.
std::vector<std::string> runParameterLines(const RunParameters& parameters);

// The weekday (1 Sunday to 7 Saturday) of 1 January of `year`, as the run-parameter file gives
// it; right for the years 1978 to 2100.
int firstWeekday(int year);

// Seconds in the "####.##" picture: no leading zeros, at most two decimals, always the point
// (3.456 -> "3.46", 5 -> "5.", 0.25 -> ".25").
std::string elapsedSecondsText(double seconds);

}  // namespace haldrix
