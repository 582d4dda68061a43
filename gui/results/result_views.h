#pragma once
// The numbers by which the main menu, the result forms and the retrieve dialog name the result
// views.
namespace haldrix::results {

enum class GraphView : int {
    None = 0,
    PeakHeating = 1,
    PeakCooling = 2,
    AnnualHeating = 3,
    AnnualCooling = 4,
    MonthlyEnergy = 5,
    UtilityCost = 6,
    EnergyBreakdown = 7,
};

enum class TableView : int {
    None = 0,
    ProjectData = 1,
    ZoneData = 2,
    MonthlySummary = 3,
    HvacDesign = 4,
    PeakProfiles = 5,
    CostAnalysis = 6,
    WeatherSummary = 7,
    SpaceComfort = 8,
};

// What the main menu's View Output command opened the retrieve dialog for.
enum class OutputViewKind : int {
    None = 0,
    Tabular = 6,
    Graphical = 10,
    Retrieve = 12,
};

// A rectangle or line in twips (1/1440 inch), x to the right and y downward.
struct TwipRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};
struct TwipLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
struct TwipPoint {
    double x = 0, y = 0;
};

}  // namespace haldrix::results
