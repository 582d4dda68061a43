#pragma once
// The energy breakdown chart: the year's site energy by end use, the electricity of the electric
// end uses, and the building's site and source energy use intensities; and the comparison of
// those intensities with typical values for the building type.
#include "results/result_views.h"

#include <array>
#include <string>

namespace haldrix {
struct ProjectModel;
}

namespace haldrix::results {

struct BreakdownChart {
    // False when the results file holds no simulation (the engine stopped after its input):
    // nothing else is filled then.
    bool hasSimulation = false;
    int unitSystem = 1;
    std::string location;                    // the engine report's location field
    // End uses 1 to 6: space heating, water heating, space cooling, fan motors, lighting,
    // equipment (index 0 unused): the report's site energy as it prints it ("107.3").
    std::array<std::string, 7> endUseTexts;
    std::array<double, 7> endUseValues{};
    // The electricity of end uses 3 to 6 in whole kWh ("( 17221 )") and the unit of that row.
    std::array<std::string, 7> electricTexts;
    std::string electricUnit;                // "kWh"
    float siteEui = 0;
    float sourceEui = 0;
    std::string siteEuiPrinted;              // the intensities as the report prints them ("110.0")
    std::string sourceEuiPrinted;
    std::string energyUnit;                  // "MBtu" or "GJoules"
    std::string sourceEuiText;               // euf: " 106.4 kBtu/sq.ft."
    float chartScale = 0;
    std::array<std::string, 5> axisLabels;   // Label4 1 to 4
    std::array<TwipRect, 7> bars{};
};

namespace breakdown_chart {
constexpr int baseline = 5000, plotTop = 1500, frameLeft = 1750, frameRight = 7750;
constexpr int firstBarLeft = 2000, barWidth = 500, barPitch = 1000;
}  // namespace breakdown_chart

extern const std::array<const char*, 6> endUseNames;
extern const std::array<unsigned, 6> endUseColours;

// Reads the chart from the results file; throws FileError when the file cannot be read or its
// section III holds no end-use lines.
BreakdownChart readBreakdownChart(const std::string& resultsPath);

// The comparison with typical buildings of the building type.
struct EuiComparison {
    enum class Verdict { BelowTypical, AboveTypical, Unknown };
    std::string text;
    Verdict verdict = Verdict::Unknown;
};
// `buildingType` is that of the report (1 to 40); a type outside the table gets a text without
// typical values and no verdict. The intensities are shown as the report prints them.
EuiComparison compareEui(const ProjectModel& model, int buildingType, int unitSystem, const std::string& siteEui,
                         const std::string& sourceEui);

}  // namespace haldrix::results
