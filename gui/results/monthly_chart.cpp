#include "results/monthly_chart.h"

#include "model/project/project_model.h"
#include "model/text/text_layer.h"
#include "results/chart_scale.h"
#include "results/report_reader.h"

#include <optional>

namespace haldrix::results {

namespace {

constexpr std::array<const char*, 12> monthNames = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                     "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

int monthIndex(const std::string& row)
{
    const std::string name = leftText(row, 3);
    for (std::size_t i = 0; i < monthNames.size(); ++i)
        if (name == monthNames[i])
            return static_cast<int>(i);
    return 0;
}

// Where a row's value sits: each field whole, the heating energy with its decimal digit.
struct Field {
    std::size_t first, last;
};
constexpr Field heatingField{4, 12};
constexpr Field coolingField{31, 39};
constexpr Field gasCostField{80, 87};
constexpr Field electricCostField{104, 112};
constexpr Field totalCostField{113, 121};

std::string take(const std::string& row, Field f)
{
    return columns(row, f.first, f.last);
}

}  // namespace

MonthlyChart readMonthlyChart(const std::string& resultsPath, GraphView view)
{
    const bool energy = view == GraphView::MonthlyEnergy;
    if (!energy && view != GraphView::UtilityCost)
        throw FileError(5, "not a monthly chart");
    MonthlyChart chart;
    chart.view = view;
    ReportCursor report = ReportCursor::open(resultsPath);
    chart.unitSystem = readReportUnits(report);
    requireSimulation(report);
    chart.location = readReportLocation(report);
    const bool si = chart.unitSystem != UnitSystem::IP;

    report.nextStartingWith("MON");
    report.skip(4);
    const std::string* row = &report.next();
    const int f = monthIndex(*row);
    chart.firstMonth = f;
    int last = f;
    const std::array<Field, 3> fields = energy ? std::array<Field, 3>{heatingField, coolingField, Field{0, 0}}
                                               : std::array<Field, 3>{gasCostField, electricCostField, totalCostField};
    const int curveCount = energy ? 2 : 3;
    while (!startsWith(*row, "=")) {
        ++last;
        if (last > 12)
            throw FileError(9, "the monthly table of the results file has more than 12 month rows");
        for (int c = 0; c < curveCount; ++c)
            chart.texts[static_cast<std::size_t>(c)][static_cast<std::size_t>(last)] = take(*row, fields[static_cast<std::size_t>(c)]);
        row = &report.next();
    }
    chart.lastMonth = last;
    const std::string& totals = report.next();
    // The year's heating and cooling energy as the report prints them (218.3, not "218."): the
    // heating of the annual row, and the cooling energy of the end-use line, which the breakdown
    // shows too, rather than the cooling electricity converted here.
    std::string heatingTotal, coolingTotal;
    if (energy) {
        heatingTotal = trimmed(take(totals, heatingField));
        coolingTotal = siteEnergyText(report.nextStartingWith("Site"), 3);
    } else {
        const std::string& costs = report.next();
        for (int c = 0; c < curveCount; ++c)
            chart.texts[static_cast<std::size_t>(c)][static_cast<std::size_t>(last + 1)] = take(costs, fields[static_cast<std::size_t>(c)]);
    }

    // kWh of cooling electricity in the report's energy unit.
    const double coolingFactor = si ? 3.6 / 1e3 : 3413 / 1e6;
    static constexpr unsigned colours[] = {0xFF0000, 0x0000C0, 0x004000};
    chart.curves.resize(static_cast<std::size_t>(curveCount));
    float largest = 0;
    for (int c = 0; c < curveCount; ++c) {
        MonthlyCurve& curve = chart.curves[static_cast<std::size_t>(c)];
        curve.colour = colours[c];
        for (int m = f + 1; m <= last; ++m) {
            const std::string& text = chart.texts[static_cast<std::size_t>(c)][static_cast<std::size_t>(m)];
            const std::optional<double> given = wellFormedNumberOf(text);
            double v = given.value_or(0);
            if (energy && c == 1)
                v *= coolingFactor;
            curve.values[static_cast<std::size_t>(m)] = v;
            curve.given[static_cast<std::size_t>(m)] = given.has_value();
            // The energy chart scales to both curves, the cost chart to the total.
            if ((energy || c == 2) && v > largest)
                largest = static_cast<float>(v);
        }
    }
    if (largest <= 0)
        largest = 1;
    chart.chartScale = monthlyScale(largest);
    const double k = 3500 / static_cast<double>(chart.chartScale);
    const float step = chart.chartScale / 4;
    for (int j = 1; j <= 4; ++j)
        chart.axisLabels[static_cast<std::size_t>(j)] = (energy ? "" : "$") + signedText(j * step);

    const char* unit = si ? "GJoules" : "MBtu";
    if (energy) {
        chart.title = "Monthly Heating and Cooling Energy";
        chart.unitLabel = unit;
        chart.legends = {"Heating Energy", "Cooling Energy"};
        chart.totalNames = {"Total Heating Energy", "Total Cooling Energy"};
        chart.firstTotal = heatingTotal + "  " + unit;
        chart.secondTotal = coolingTotal + "  " + unit;
    } else {
        const auto& annual = [&](int c) -> const std::string& {
            return chart.texts[static_cast<std::size_t>(c)][static_cast<std::size_t>(last + 1)];
        };
        chart.title = "Monthly Utility Costs";
        chart.legends = {"Gas Cost", "Elec. Cost"};
        chart.totalNames = {"Total Gas Costs", "Total Elec. Costs"};
        chart.firstTotal = " $ " + annual(0);
        chart.secondTotal = " $ " + annual(1);
        chart.costTotal = "Total Costs = $ " + annual(2);
    }

    // Month m (1 to 12) stands at x = firstMonthX + monthPitch * (m - 1).
    for (MonthlyCurve& curve : chart.curves) {
        const auto given = [&](int m) { return m > f && m <= last && curve.given[static_cast<std::size_t>(m)]; };
        const auto point = [&](int m) {
            return TwipPoint{static_cast<double>(monthly_chart::firstMonthX + monthly_chart::monthPitch * (m - 1)),
                             monthly_chart::baseline - curve.values[static_cast<std::size_t>(m)] * k};
        };
        for (int m = f + 1; m <= last; ++m) {
            if (!given(m))
                continue;
            if (given(m + 1)) {
                const TwipPoint from = point(m), to = point(m + 1);
                curve.segments.push_back({from.x, from.y, to.x, to.y});
            } else if (!given(m - 1)) {
                curve.marks.push_back(point(m));
            }
        }
    }
    return chart;
}

}  // namespace haldrix::results
