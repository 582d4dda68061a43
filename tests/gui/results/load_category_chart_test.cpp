// The values the load category charts take from a results file.
#include "gui/results/results_fixture.h"
#include "gui/support/app_copy.h"
#include "gui/support/sample_program.h"
#include "model/project/project_model.h"
#include "results/load_category_chart.h"
#include "results/report_reader.h"

#include <gtest/gtest.h>

namespace haldrix::test {
namespace {

using results::GraphView;

// ---- Load category charts ----------------------------------------------------------------------

TEST(LoadCategoryChart, TakesTheWholeFieldOfEveryCategory)
{
    // The sample year is edited field by field before it is written, so each check below reads
    // back one value placed at the edge of its printed column.
    EngineReport report = sampleYear();
    report.categories[1].peakCooling = 1234.56;     // the field's last digit counts
    report.categories[2].annualHeating = -123456.78; // more than eight columns
    report.categories[3].annualCooling = 40000.5;    // beyond a 16-bit whole number
    // The edited report is written out as a results file, and every chart below is read back from
    // that file's path.
    WrittenResults w(report);

    const auto peak = results::readLoadCategoryChart(w.path, GraphView::PeakCooling);
    EXPECT_EQ(peak.valueTexts[1], "    1234.56");
    EXPECT_DOUBLE_EQ(peak.values[1], 1234.56);
    EXPECT_EQ(peak.valueLabels[1], "1234.56");
    // Ventilation and infiltration: rows 8 to 11 added (20 x (8 + 9 + 10 + 11) kBtuh).
    EXPECT_DOUBLE_EQ(peak.values[8], 760);
    // The text keeps the field's leading space, while the parsed value drops it.
    EXPECT_EQ(peak.valueTexts[8], " 760");
    EXPECT_DOUBLE_EQ(peak.values[9], 240);  // the mass effect row
    EXPECT_EQ(peak.unitLabel, "kBtuh");
    EXPECT_EQ(peak.totalLine, "Total Peak Cooling Loads =      320.50 kBtuh @     91.6  DEG F on  21 JUL  3 P.M.");
    // The largest value here, 1234.56, takes a scale of 2000. The labels checked show plus label 2
    // at the full scale and minus label 1 at half of it.
    EXPECT_FLOAT_EQ(peak.chartScale, 2000);
    EXPECT_EQ(peak.plusLabels[2], " 2000");
    EXPECT_EQ(peak.minusLabels[1], "-1000");

    // The same file is read once for each view, and each view takes its own field, unit and scale.
    const auto heating = results::readLoadCategoryChart(w.path, GraphView::AnnualHeating);
    EXPECT_DOUBLE_EQ(heating.values[2], -123456.78);
    EXPECT_EQ(heating.totalLine, "Total Annual Heating Loads =      -98.75 MBtu.");
    EXPECT_FLOAT_EQ(heating.chartScale, 200000);
    // A loss hangs below the baseline.
    EXPECT_EQ(heating.bars[2].top, results::load_chart::baseline);
    // A full-scale bar spans 1900 twips. The loss of 123456.78 on a scale of 200000 is 0.617 of
    // that, so its bar runs 1173 twips down from the baseline.
    EXPECT_EQ(heating.bars[2].bottom, results::load_chart::baseline + 1173);

    const auto cooling = results::readLoadCategoryChart(w.path, GraphView::AnnualCooling);
    EXPECT_DOUBLE_EQ(cooling.values[3], 40000.5);
    EXPECT_FLOAT_EQ(cooling.chartScale, 50000);
    // For 40000.5 on a scale of 50000, 0.8 x 1900 gives a bar that rises 1520 twips. Category 3
    // starts two 800-twip steps right of 1500.
    EXPECT_EQ(cooling.bars[3].top, results::load_chart::baseline - 1520);
    EXPECT_EQ(cooling.bars[3].left, 1500 + 2 * 800);
}

// The heating and cooling peaks take different days and hours, so each date text is checked to
// come from its own view's peak.
TEST(LoadCategoryChart, ReadsTheUnitsAndPeakDatesOfAnSiReport)
{
    EngineReport report = sampleYear(true);
    report.heatingDay = 5;
    report.coolingDay = 30;
    report.coolingHour = 12;
    WrittenResults w(report);
    const auto chart = results::readLoadCategoryChart(w.path, GraphView::PeakHeating);
    EXPECT_EQ(chart.unitSystem, UnitSystem::SI);
    EXPECT_EQ(chart.unitLabel, " kW ");
    // Dates keep their fixed-width padding, day and hour right-aligned, because the total line
    // embeds them as printed.
    EXPECT_EQ(chart.peakDateText, "  5 JAN   7 A.M. ");
    EXPECT_EQ(chart.totalLine, "Total Peak Heating Loads =     -150.25 kW @    47.3  DEG C  on  5 JAN   7 A.M. ");
    const auto cooling = results::readLoadCategoryChart(w.path, GraphView::PeakCooling);
    EXPECT_EQ(cooling.peakDateText, " 30 JUL  12 P.M.");
    EXPECT_EQ(results::readLoadCategoryChart(w.path, GraphView::AnnualCooling).unitLabel, "GJoules");
}

TEST(LoadCategoryChart, AllZeroValuesGiveTheSmallestScale)
{
    EngineReport report = sampleYear();
    for (auto& row : report.categories)
        row = {};
    WrittenResults w(report);
    const auto chart = results::readLoadCategoryChart(w.path, GraphView::PeakHeating);
    EXPECT_FLOAT_EQ(chart.chartScale, 0.1f);
    EXPECT_EQ(chart.plusLabels[1], " .05");
    EXPECT_EQ(chart.minusLabels[2], "-.1");
    for (std::size_t c = 1; c <= 9; ++c)
        EXPECT_EQ(chart.bars[c].top, chart.bars[c].bottom);
}

// The three checks run in order on the same path. They cover a front matter alone, then the same
// file with a section III heading appended, then no file at all, and each gives its own error.
TEST(LoadCategoryChart, AFileWithoutTheTableIsOfTheWrongFormat)
{
    ResultsApp app;
    ProjectModel m = reportableProject(app);
    std::vector<std::string> lines = results::frontMatterLines(m, ResultsApp::run());
    app.write("temp/kcalc$.out", crLfJoined(lines));
    EXPECT_THROW(results::readLoadCategoryChart(app.resultsPath(), GraphView::PeakHeating), results::NoSimulation)
        << "a front matter alone holds no simulation";
    lines.push_back("III.  M O N T H L Y   S U M M A R I E S   O F   ");
    app.write("temp/kcalc$.out", crLfJoined(lines));
    try {
        results::readLoadCategoryChart(app.resultsPath(), GraphView::PeakHeating);
        FAIL() << "a section III without its load table";
    } catch (const FileError& error) {
        EXPECT_EQ(error.number, error_number::pastEndOfFile);
    }
    // The file is removed only after the past-end check, so the last read finds nothing at the
    // path.
    std::filesystem::remove(app.resultsPath());
    try {
        results::readLoadCategoryChart(app.resultsPath(), GraphView::PeakHeating);
        FAIL() << "no results file";
    } catch (const FileError& error) {
        EXPECT_EQ(error.number, error_number::fileNotFound);
    }
}

// The shipped samples run through the engine as the desktop program runs them: every chart shows
// rows that add up to the total it prints (the mass effect is the total less every other category,
// gains at a heating peak among them).
TEST(LoadCategoryChart, TheRowsOfARunAddUpToTheTotalItPrints)
{
    // Each sample is run through the engine in its own copy of the application, so the charts read
    // that run's own results file.
    for (const char* sample : {"Office-Miami.inp", "School-Minneapolis.inp"}) {
        AppCopy app;
        const auto [output, status] = runSampleProgram(app.path(), sample);
        ASSERT_EQ(status, 0) << output;
        for (GraphView view : {GraphView::PeakHeating, GraphView::PeakCooling, GraphView::AnnualHeating,
                               GraphView::AnnualCooling}) {
            const auto chart = results::readLoadCategoryChart(app.file("temp/kcalc$.out"), view);
            // The sum is taken over the printed labels rather than the parsed values, so the check
            // holds at the precision the user reads.
            double rows = 0;
            for (std::size_t c = 1; c <= 9; ++c)
                rows += numberOf(chart.valueLabels[c]);
            EXPECT_NEAR(rows, numberOf(chart.totalText), 1e-9) << sample << " " << chart.totalLine;
        }
    }
}

}  // namespace
}  // namespace haldrix::test
