#pragma once
// The monthly charts: heating and cooling energy, or gas, electricity and total utility costs,
// month by month, from the monthly table of report section III.
#include "results/result_views.h"

#include <array>
#include <string>
#include <vector>

namespace haldrix::results {

// A curve is drawn through the months whose value the report gives as a number: a line from each
// such month to the next, and a mark at a month that has no such neighbour (a run of one month,
// or a month between two whose fields hold no number, as an over-wide value printed as "*").
struct MonthlyCurve {
    unsigned colour = 0;                 // 0xRRGGBB
    std::array<double, 14> values{};     // by month 1 to 12 (cooling: converted to MBtu or GJ)
    std::array<bool, 14> given{};        // by month: the report gives its value as a number
    std::vector<TwipLine> segments;      // from the first simulated month to the last
    std::vector<TwipPoint> marks;        // the months standing alone
};

struct MonthlyChart {
    GraphView view = GraphView::MonthlyEnergy;
    int unitSystem = 1;
    std::string location;                // the engine report's location field
    int firstMonth = 0;                  // f: the first row's month index 0 (JAN) to 11
    int lastMonth = 0;                   // L: the last row's month number
    // The texts taken from the rows, by curve and month (index L + 1: the annual cost row).
    std::array<std::array<std::string, 14>, 3> texts;
    std::vector<MonthlyCurve> curves;    // two (energy) or three (costs)
    float chartScale = 0;
    std::array<std::string, 5> axisLabels;   // Label3 1 to 4
    std::string unitLabel;               // Label4 0
    std::array<std::string, 2> legends;  // Label6 0 and 1
    std::array<std::string, 2> totalNames;  // Label7 0 and 1
    std::string firstTotal;              // Totheat
    std::string secondTotal;             // totcool
    std::string costTotal;               // Label8 (costs only)
    std::string title;                   // "Monthly Heating and Cooling Energy"
};

namespace monthly_chart {
constexpr int baseline = 5000, plotTop = 1500, leftAxis = 1440, rightEdge = 8050;
constexpr int firstMonthX = 1450, monthPitch = 600;
}  // namespace monthly_chart

// Reads the chart of `view` (MonthlyEnergy or UtilityCost); throws FileError when the file
// cannot be read or holds no monthly table.
MonthlyChart readMonthlyChart(const std::string& resultsPath, GraphView view);

}  // namespace haldrix::results
