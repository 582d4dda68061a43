#include "results/load_category_chart.h"

#include "model/project/project_model.h"
#include "model/text/text_layer.h"
#include "results/chart_scale.h"
#include "results/report_reader.h"

#include <cmath>

namespace haldrix::results {

const std::array<const char*, 9> loadCategoryLabels = {
    "Roof", "Walls", "Window Trans.", "Window Solar", "Lights/ Equip.",
    "People Sens.", "People Latent", "Infil./ Vent.", "Mass Effect"};

const std::array<unsigned, 9> loadCategoryColours = {
    0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xFF0000, 0x808080, 0x0000FF};

namespace {

struct ViewColumns {
    const char* title;
    std::size_t first, last;  // the value field of the load category table
    bool peak;
    bool cooling;
};

ViewColumns columnsOf(GraphView view)
{
    switch (view) {
    case GraphView::PeakHeating: return {"Peak Heating Loads", 26, 36, true, false};
    case GraphView::PeakCooling: return {"Peak Cooling Loads", 43, 53, true, true};
    case GraphView::AnnualHeating: return {"Annual Heating Loads", 97, 107, false, false};
    case GraphView::AnnualCooling: return {"Annual Cooling Loads", 114, 124, false, true};
    default: throw FileError(5, "not a load category chart");
    }
}

}  // namespace

LoadCategoryChart readLoadCategoryChart(const std::string& resultsPath, GraphView view)
{
    const ViewColumns vc = columnsOf(view);
    LoadCategoryChart chart;
    chart.view = view;
    chart.title = vc.title;

    ReportCursor report = ReportCursor::open(resultsPath);
    chart.unitSystem = readReportUnits(report);
    requireSimulation(report);
    chart.location = readReportLocation(report);
    const bool si = chart.unitSystem != UnitSystem::IP;

    // Rows 1 to 14 of the table; row 13 is a rule of dashes.
    std::array<std::string, 15> texts;
    const std::string* row = &report.nextStartingWith("ROOF");
    for (int r = 1; r <= 14; ++r) {
        if (r != 13)
            texts[static_cast<std::size_t>(r)] = columns(*row, vc.first, vc.last);
        if (r < 14)
            row = &report.next();
    }
    if (vc.peak) {
        const std::string& design = report.nextStartingWith("  OUTDOOR DESIGN DB");
        chart.designTemperatureText = vc.cooling ? columns(design, 46, 60) : columns(design, 30, 44);
        const std::string& date = report.nextStartingWith("  PEAK LOAD DATE/TIME");
        // The whole date group: the SI layout starts it one column further left.
        chart.peakDateText = vc.cooling ? columns(date, 46, 63) : columns(date, 29, 45);
    }

    // Ventilation and infiltration, sensible and latent, make one category.
    double merged = numberOf(texts[8]);
    for (int i = 9; i <= 11; ++i)
        merged += numberOf(texts[static_cast<std::size_t>(i)]);
    texts[8] = signedText(merged, Precision::Double);
    texts[9] = texts[12];
    chart.totalText = texts[14];

    double largest = 0, smallest = 0;
    for (std::size_t c = 1; c <= 9; ++c) {
        chart.valueTexts[c] = texts[c];
        const double v = numberOf(texts[c]);
        chart.values[c] = v;
        chart.valueLabels[c] = generalForm(v);
        if (v > 0 && v > largest)
            largest = v;
        if (v < 0 && v < smallest)
            smallest = v;
    }
    const float m = static_cast<float>(largest > -smallest ? largest : -smallest);
    chart.chartScale = loadCategoryScale(m);
    for (int k = 1; k <= 2; ++k) {
        chart.plusLabels[static_cast<std::size_t>(k)] = signedText(k * (chart.chartScale / 2));
        chart.minusLabels[static_cast<std::size_t>(k)] = signedText(k * (-chart.chartScale / 2));
    }

    if (vc.peak) {
        chart.unitLabel = si ? " kW " : "kBtuh";
        chart.totalLine = std::string("Total ") + vc.title + " = " + chart.totalText +
                          (si ? " kW @ " : " kBtuh @ ") + chart.designTemperatureText + " on" +
                          chart.peakDateText;
    } else {
        chart.unitLabel = si ? "GJoules" : "MBtu";
        chart.totalLine = std::string("Total ") + vc.title + " = " + chart.totalText +
                          (si ? " GJoules." : " MBtu.");
    }

    int x = load_chart::firstBarLeft;
    for (std::size_t c = 1; c <= 9; ++c) {
        const int h = static_cast<int>(std::lround(chart.values[c] * load_chart::fullBar / chart.chartScale));
        const int top = load_chart::baseline - h;
        chart.bars[c] = {x, std::min(top, load_chart::baseline), x + load_chart::barWidth,
                         std::max(top, load_chart::baseline)};
        x += load_chart::barPitch;
    }
    return chart;
}

}  // namespace haldrix::results
