// The values the monthly charts take from a results file.
#include "gui/results/results_fixture.h"
#include "model/project/project_model.h"
#include "results/monthly_chart.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace haldrix::test {
namespace {

using results::GraphView;

// ---- Monthly charts ----------------------------------------------------------------------------

TEST(MonthlyChart, EnergyOfEveryMonth)
{
    WrittenResults w(sampleYear());
    const auto chart = results::readMonthlyChart(w.path, GraphView::MonthlyEnergy);
    EXPECT_EQ(chart.firstMonth, 0);
    EXPECT_EQ(chart.lastMonth, 12);
    EXPECT_EQ(chart.texts[0][1], "    101.5");  // heating with its decimal digit
    EXPECT_DOUBLE_EQ(chart.curves[0].values[12], 112.5);
    EXPECT_DOUBLE_EQ(chart.curves[1].values[12], 12000 * 3413 / 1e6);
    EXPECT_EQ(chart.firstTotal, "1284.0  MBtu");
    EXPECT_EQ(chart.secondTotal, "56.7  MBtu");  // the end-use line's cooling energy
    EXPECT_FLOAT_EQ(chart.chartScale, 200);
    EXPECT_EQ(chart.axisLabels[1], " 50");
    EXPECT_EQ(chart.unitLabel, "MBtu");
    ASSERT_EQ(chart.curves[0].segments.size(), 11u);
    EXPECT_DOUBLE_EQ(chart.curves[0].segments[0].x1, 1450);
    EXPECT_DOUBLE_EQ(chart.curves[0].segments[10].x2, 8050);
    EXPECT_DOUBLE_EQ(chart.curves[0].segments[0].y1, 5000 - 101.5 * 3500 / 200.0);
}

// The year's totals are the report's figures at the report's precision, as the breakdown shows
// them: "218." MBtu was a heating of 218.3, and the cooling converted from kWh here could differ
// from the report's in its last digit.
TEST(MonthlyChart, TotalsAreTheReportsFigures)
{
    struct Case {
        bool si;
        double heating, coolingKwh, siteCooling;
        const char* heatingTotal;
        const char* coolingTotal;
    };
    const Case cases[] = {
        {true, 218.3, 73333, 264.0, "218.3  GJoules", "264.0  GJoules"},
        {true, 487.1, 34506, 124.3, "487.1  GJoules", "124.3  GJoules"},  // 34506 x 0.0036 is 124.2
        {false, 5.4, 79663, 271.9, "5.4  MBtu", "271.9  MBtu"},
        {false, 0.0, 0, 0.0, "0.0  MBtu", "0.0  MBtu"},
    };
    for (const Case& c : cases) {
        EngineReport report = sampleYear(c.si);
        report.totals.heating = c.heating;
        report.totals.coolingKwh = c.coolingKwh;
        report.siteEndUses[3] = c.siteCooling;
        WrittenResults w(report);
        const auto chart = results::readMonthlyChart(w.path, GraphView::MonthlyEnergy);
        EXPECT_EQ(chart.firstTotal, c.heatingTotal);
        EXPECT_EQ(chart.secondTotal, c.coolingTotal);
    }
}

TEST(MonthlyChart, PartOfAYear)
{
    EngineReport report = sampleYear(true);
    report.months.erase(report.months.begin(), report.months.begin() + 2);  // from March
    WrittenResults w(report);
    auto chart = results::readMonthlyChart(w.path, GraphView::MonthlyEnergy);
    EXPECT_EQ(chart.firstMonth, 2);
    EXPECT_EQ(chart.unitLabel, "GJoules");
    EXPECT_DOUBLE_EQ(chart.curves[1].values[3], 3000 * 3.6 / 1e3);
    ASSERT_EQ(chart.curves[0].segments.size(), 9u);
    EXPECT_DOUBLE_EQ(chart.curves[0].segments[0].x1, 2650);

    EXPECT_TRUE(chart.curves[0].marks.empty());
}

// Where month m (1 to 12) of a curve stands on the chart of scale `scale`.
results::TwipPoint monthPoint(int m, double value, float scale)
{
    return {1450.0 + 600 * (m - 1), 5000 - value * 3500 / static_cast<double>(scale)};
}

// A chart of one month, whichever it is, shows each curve's value there as a mark, in the energy
// and the cost chart alike.
TEST(MonthlyChart, AMonthAloneIsAMarkOnEveryCurve)
{
    for (const GraphView view : {GraphView::MonthlyEnergy, GraphView::UtilityCost})
        for (int month = 1; month <= 12; ++month) {
            EngineReport report = sampleYear(month % 2 == 0);
            report.months = {report.months[static_cast<std::size_t>(month - 1)]};
            WrittenResults w(report);
            const auto chart = results::readMonthlyChart(w.path, view);
            ASSERT_EQ(chart.lastMonth, month);
            for (const results::MonthlyCurve& curve : chart.curves) {
                SCOPED_TRACE("month " + std::to_string(month) + ", curve " + std::to_string(curve.colour));
                EXPECT_TRUE(curve.segments.empty());
                ASSERT_EQ(curve.marks.size(), 1u);
                const results::TwipPoint at = monthPoint(month, curve.values[static_cast<std::size_t>(month)],
                                                         chart.chartScale);
                EXPECT_DOUBLE_EQ(curve.marks[0].x, at.x);
                EXPECT_DOUBLE_EQ(curve.marks[0].y, at.y);
                EXPECT_GT(curve.values[static_cast<std::size_t>(month)], 0);
            }
        }
}

// A month whose field holds no number (a value too wide for it, printed as "*") is no point of its
// curve: the line does not pass through a made-up 0 there, and a month left without a neighbour,
// at an end or between two such months, is a mark. The other curves are drawn whole.
TEST(MonthlyChart, MonthsWithoutANumberLeaveTheirNeighboursAsMarks)
{
    EngineReport report = sampleYear();
    for (int month : {2, 4, 11})
        report.months[static_cast<std::size_t>(month - 1)].heating = 1e9;
    WrittenResults w(report);
    const auto chart = results::readMonthlyChart(w.path, GraphView::MonthlyEnergy);
    EXPECT_EQ(chart.texts[0][2], "*********");
    const results::MonthlyCurve& heating = chart.curves[0];
    EXPECT_FALSE(heating.given[2]);
    EXPECT_TRUE(heating.given[3]);
    ASSERT_EQ(heating.marks.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const int month = std::array{1, 3, 12}[i];
        const results::TwipPoint at = monthPoint(month, 100.5 + month, chart.chartScale);
        EXPECT_DOUBLE_EQ(heating.marks[i].x, at.x) << month;
        EXPECT_DOUBLE_EQ(heating.marks[i].y, at.y) << month;
    }
    ASSERT_EQ(heating.segments.size(), 5u);  // May to October
    EXPECT_DOUBLE_EQ(heating.segments[0].x1, monthPoint(5, 0, 1).x);
    EXPECT_DOUBLE_EQ(heating.segments[4].x2, monthPoint(10, 0, 1).x);
    EXPECT_EQ(chart.curves[1].segments.size(), 11u);
    EXPECT_TRUE(chart.curves[1].marks.empty());
    EXPECT_FLOAT_EQ(chart.chartScale, 200);  // the scale of the values given
}

TEST(MonthlyChart, MonthsWithoutEnergyGiveAScaleOfOne)
{
    EngineReport report = sampleYear();
    for (MonthRow& m : report.months)
        m = MonthRow{m.month};
    WrittenResults w(report);
    const auto chart = results::readMonthlyChart(w.path, GraphView::MonthlyEnergy);
    EXPECT_FLOAT_EQ(chart.chartScale, 1);
    EXPECT_EQ(chart.axisLabels[1], " .25");
    EXPECT_EQ(chart.axisLabels[4], " 1");
}

TEST(MonthlyChart, CostsTakeTheirWholeFields)
{
    EngineReport report = sampleYear();
    // Fields filled to their width: the next field's first column must not join the value.
    report.months[0].electricCost = 12345678;
    report.months[0].totalBill = 99999999;
    report.months[0].perArea = 1234.56;
    WrittenResults w(report);
    const auto chart = results::readMonthlyChart(w.path, GraphView::UtilityCost);
    EXPECT_EQ(chart.texts[1][1], "12345678.");
    EXPECT_DOUBLE_EQ(chart.curves[1].values[1], 12345678);
    EXPECT_DOUBLE_EQ(chart.curves[2].values[1], 99999999);
    EXPECT_DOUBLE_EQ(chart.curves[0].values[2], 20);
    EXPECT_EQ(chart.firstTotal, " $     780.");
    EXPECT_EQ(chart.secondTotal, " $     7800.");
    EXPECT_EQ(chart.costTotal, "Total Costs = $     8580.");
    EXPECT_EQ(chart.axisLabels[4], "$ 200000000");
    ASSERT_EQ(chart.curves.size(), 3u);
}

}  // namespace
}  // namespace haldrix::test
