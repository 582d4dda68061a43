#pragma once
// What the last run was made with: its period, year, skipped months, comfort limits and output
// choices. The run dialog writes them when a run starts; the report front matter and the run
// dialog of the next run read them.
#include <array>
#include <string>

namespace haldrix {

struct RunSettings {
    std::string evaluationYear;              // the four-digit year of the run
    std::string firstDay;                    // the first and last day as typed ("1-Jan"), shown
    std::string lastDay;                     // again by the run dialog while the results are unsaved
    float comfortLowerLimit = 0;
    float comfortUpperLimit = 0;
    int firstWeekday = 0;                    // weekday of 1 January, 1 = Sunday
    std::array<std::string, 12> skippedMonths;  // names of the skipped months, 1 to skippedMonthCount
    int skippedMonthCount = 0;
    int recordedWeatherFormat = 0;           // layout of the recorded weather file: 1 TMY2 to 4 IWEC
};

}  // namespace haldrix
