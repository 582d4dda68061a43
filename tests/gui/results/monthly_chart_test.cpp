// The values the monthly charts take from a results file.
#include "gui/results/results_fixture.h"
#include "model/project/project_model.h"
#include "results/monthly_chart.h"

#include <gtest/gtest.h>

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

    report.months.resize(1);
    WrittenResults single(report);
    chart = results::readMonthlyChart(single.path, GraphView::MonthlyEnergy);
    EXPECT_TRUE(chart.curves[0].segments.empty());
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
