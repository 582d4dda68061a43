#pragma once
// The four load category charts (peak heating, peak cooling, annual heating, annual cooling):
// the nine load categories of the central plant's loads, read from the load category table of
// report section III, as the chart shows them.
#include "results/result_views.h"

#include <array>
#include <string>

namespace haldrix::results {

struct LoadCategoryChart {
    GraphView view = GraphView::PeakHeating;
    int unitSystem = 1;
    std::string location;                    // the engine report's location field
    std::string title;                       // "Peak Cooling Loads"
    // Categories 1 to 9 (index 0 unused): the texts taken, their numbers and the value labels.
    std::array<std::string, 10> valueTexts;
    std::array<double, 10> values{};
    std::array<std::string, 10> valueLabels;
    std::string totalText;                   // the central plant's field, as taken
    std::string designTemperatureText;       // peak charts: outdoor design dry bulb field
    std::string peakDateText;                // peak charts: day, month, hour and A.M./P.M.
    std::string unitLabel;                   // "kBtuh", " kW ", "MBtu" or "GJoules"
    std::string totalLine;                   // "Total Peak Cooling Loads = ..."
    float chartScale = 0;                    // the load of a bar of full height
    std::array<std::string, 3> plusLabels;   // 1: half scale, 2: full scale
    std::array<std::string, 3> minusLabels;
    std::array<TwipRect, 10> bars{};         // bar c spans its rectangle (heights may pass the frame)
};

// The chart geometry in twips.
namespace load_chart {
constexpr int baseline = 3500;
constexpr int fullBar = 1900;
constexpr int frameLeft = 1425, frameRight = 8400;
constexpr int barWidth = 400, barPitch = 800, firstBarLeft = 1500;
}  // namespace load_chart

// The category labels under the bars.
extern const std::array<const char*, 9> loadCategoryLabels;
// The colour of category 1 to 9 as 0xRRGGBB.
extern const std::array<unsigned, 9> loadCategoryColours;

// Reads the chart of `view` (PeakHeating to AnnualCooling) from the results file; throws
// FileError when the file cannot be read or holds no such table.
LoadCategoryChart readLoadCategoryChart(const std::string& resultsPath, GraphView view);

}  // namespace haldrix::results
