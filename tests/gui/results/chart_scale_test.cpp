// The full-scale rules of the result charts, and every chart's axis holding its largest value.
#include "gui/results/results_fixture.h"
#include "results/breakdown_chart.h"
#include "results/chart_scale.h"
#include "results/load_category_chart.h"
#include "results/monthly_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace haldrix::test {
namespace {

using results::GraphView;

// ---- Scale rules -------------------------------------------------------------------------------

// Values of 1 and more round up by their leading digit; a value below 1 rounds up at the place of
// its first digit that is not 0, so that its bar stays within the frame.
TEST(ChartScale, RoundsTheLargestValueUpByItsLeadingDigit)
{
    // Each case pairs one of the three scale rules with a largest value and the full scale
    // expected from it.
    struct Case {
        float (*rule)(float);
        float largest, scale;
    };
    // Values of exactly one leading digit stay as they are (7 and 1). Larger round values still
    // step up: 300 becomes 400, and 2000 and 3000 each step up one digit. At zero,
    // loadCategoryScale gives 0.1 but breakdownScale gives 1.
    const Case cases[] = {
        // Values of 1 and more.
        {results::loadCategoryScale, 0, 0.1f},      {results::loadCategoryScale, 7, 7},
        {results::loadCategoryScale, 7.5f, 8},      {results::loadCategoryScale, 95, 100},
        {results::loadCategoryScale, 300, 400},     {results::loadCategoryScale, 345.6f, 400},
        {results::loadCategoryScale, 40000.5f, 50000},
        {results::loadCategoryScale, 1, 1},         {results::loadCategoryScale, 1.2f, 2},
        {results::monthlyScale, 7, 7},              {results::monthlyScale, 7.5f, 8},
        {results::monthlyScale, 99, 100},           {results::monthlyScale, 1234.5f, 2000},
        {results::monthlyScale, 2000, 3000},        {results::monthlyScale, 1, 1},
        {results::breakdownScale, 845, 900},        {results::breakdownScale, 3000, 4000},
        {results::breakdownScale, 0, 1},            {results::breakdownScale, 1, 1},
        // Values below 1.
        {results::loadCategoryScale, 0.37f, 0.4f},  {results::loadCategoryScale, 0.6f, 0.7f},
        {results::loadCategoryScale, 0.95f, 1},     {results::loadCategoryScale, 0.05f, 0.1f},
        {results::loadCategoryScale, 0.01f, 0.1f},
        {results::monthlyScale, 0.45f, 0.5f},       {results::monthlyScale, 0.4437f, 0.5f},
        {results::monthlyScale, 0.045f, 0.05f},     {results::monthlyScale, 0.0999f, 0.1f},
        {results::breakdownScale, 0.9f, 1},         {results::breakdownScale, 0.3f, 0.4f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(c.rule(c.largest), c.scale) << "largest value " << c.largest;
}

TEST(ChartScale, EveryScaleHoldsItsLargestValue)
{
    // The values run from 0.0123 up past 1e6, each 1.37 times the last. That is some sixty values
    // per rule, covering every leading digit and decimal place.
    for (float (*rule)(float) : {results::loadCategoryScale, results::monthlyScale, results::breakdownScale})
        for (float largest = 0.0123f; largest < 2e6f; largest *= 1.37f)
            EXPECT_GE(rule(largest), largest) << "largest value " << largest;
}

// ---- The charts --------------------------------------------------------------------------------

// Every bar of the four load category charts, the monthly curves and the breakdown's bars lie
// within their frames, whatever the size of the largest value: below 1, exactly 1 or large.
TEST(ChartScale, EveryBarLiesWithinItsFrame)
{
    // These sets mix positive and negative loads below 1, exactly 1, and large values. The last
    // has a magnitude of 123456.78.
    const std::vector<std::vector<double>> valueSets = {
        {.37, -.60}, {.45, .05}, {-.02}, {1, -1}, {.95, -.3}, {7.4, -3}, {345.6, -12}, {-123456.78, 9}};
    for (const std::vector<double>& values : valueSets) {
        EngineReport report = sampleYear();
        // The set's values repeat by index modulo its size. With {.37, -.60}, odd indexes take
        // -.60 and even ones .37.
        const auto value = [&values](std::size_t k) { return values[k % values.size()]; };
        for (std::size_t k = 1; k <= 12; ++k)
            report.categories[k] = {value(k), value(k + 1), value(k + 2), value(k + 3)};
        for (std::size_t m = 0; m < report.months.size(); ++m) {
            report.months[m].heating = std::abs(value(m));
            // Cooling kWh is sized so that kWh x 3413 / 1e6 gives back the value in MBtu. The
            // monthly curve then meets the same magnitude as the heating.
            report.months[m].coolingKwh = std::round(std::abs(value(m + 1)) * 1e6 / 3413);
            report.months[m].gasCost = 0;
            // The electric cost and total bill are the value in dollars times 100. The gas cost is
            // left at zero.
            report.months[m].electricCost = report.months[m].totalBill = std::round(std::abs(value(m + 1)) * 100);
        }
        for (std::size_t use = 1; use <= 6; ++use)
            report.siteEndUses[use] = std::abs(value(use));
        WrittenResults w(report);
        const std::string set = "values " + ::testing::PrintToString(values);

        // All four load views read the same category rows, one field each: peak or annual, heating
        // or cooling.
        for (GraphView view : {GraphView::PeakHeating, GraphView::PeakCooling, GraphView::AnnualHeating,
                               GraphView::AnnualCooling}) {
            const auto chart = results::readLoadCategoryChart(w.path, view);
            for (std::size_t c = 1; c <= 9; ++c) {
                // Screen y grows downward. A positive bar's top may rise at most one full bar
                // above the baseline.
                EXPECT_GE(chart.bars[c].top, results::load_chart::baseline - results::load_chart::fullBar)
                    << set << ", view " << static_cast<int>(view) << ", category " << c << " of " << chart.values[c]
                    << " on a scale of " << chart.chartScale;
                // A negative load's bar hangs below the baseline and may reach at most one full
                // bar down.
                EXPECT_LE(chart.bars[c].bottom, results::load_chart::baseline + results::load_chart::fullBar)
                    << set << ", view " << static_cast<int>(view) << ", category " << c << " of " << chart.values[c]
                    << " on a scale of " << chart.chartScale;
            }
        }
        for (GraphView view : {GraphView::MonthlyEnergy, GraphView::UtilityCost}) {
            const auto chart = results::readMonthlyChart(w.path, view);
            for (const results::MonthlyCurve& curve : chart.curves)
                for (const results::TwipLine& segment : curve.segments)
                    for (double y : {segment.y1, segment.y2}) {
                        // Each curve point must lie between the plot's top and its baseline.
                        // Monthly values here are never negative, because the monthly values above
                        // were set from absolute values.
                        EXPECT_GE(y, results::monthly_chart::plotTop) << set << " on a scale of " << chart.chartScale;
                        EXPECT_LE(y, results::monthly_chart::baseline) << set;
                    }
        }
        const auto breakdown = results::readBreakdownChart(w.path);
        // Breakdown bars only rise from their baseline, so only their tops are checked against the
        // plot top.
        for (std::size_t use = 1; use <= 6; ++use)
            EXPECT_GE(breakdown.bars[use].top, results::breakdown_chart::plotTop)
                << set << ", end use " << use << " of " << breakdown.endUseValues[use] << " on a scale of "
                << breakdown.chartScale;
    }
}

// The medical office in Phoenix: annual heating loads of .37 and -.60 MBtu take an axis of .7, on
// which both bars stand within the frame.
TEST(ChartScale, AnnualHeatingLoadsBelowOneStandWithinTheFrame)
{
    EngineReport report = sampleYear();
    for (auto& row : report.categories)
        row.annualHeating = 0;
    report.categories[1].annualHeating = .37;
    report.categories[2].annualHeating = -.60;
    WrittenResults w(report);
    const auto chart = results::readLoadCategoryChart(w.path, GraphView::AnnualHeating);
    // The larger magnitude is .60. Its leading digit rounds up from 6 to 7, which gives a scale of
    // .7.
    EXPECT_FLOAT_EQ(chart.chartScale, 0.7f);
    // The labels mark half and the whole of the scale, printed without a leading zero.
    EXPECT_EQ(chart.plusLabels[1], " .35");
    EXPECT_EQ(chart.plusLabels[2], " .7");
    EXPECT_EQ(chart.minusLabels[2], "-.7");
    EXPECT_EQ(chart.bars[1].top, results::load_chart::baseline - 1004);  // .37 x 1900 / .7
    // .60 x 1900 / .7 = 1628.6, which rounds to 1629. The negative bar's bottom is that far below
    // the baseline.
    EXPECT_EQ(chart.bars[2].bottom, results::load_chart::baseline + 1629);
}

}  // namespace
}  // namespace haldrix::test
