// The values the energy breakdown chart takes from a results file, and the comparison with
// typical buildings.
#include "gui/results/results_fixture.h"
#include "model/project/project_model.h"
#include "results/breakdown_chart.h"

#include <gtest/gtest.h>

#include <cmath>

namespace haldrix::test {
namespace {

using results::GraphView;

// ---- Energy breakdown --------------------------------------------------------------------------

TEST(BreakdownChart, EndUsesElectricityAndIntensities)
{
    // The sample year's largest end use is 234.5 MBtu. So this chart's scale, its axis and its
    // bars all follow from that one figure.
    WrittenResults w(sampleYear());
    const auto chart = results::readBreakdownChart(w.path);
    ASSERT_TRUE(chart.hasSimulation);
    EXPECT_EQ(chart.location, "Miami, Florida");
    EXPECT_FLOAT_EQ(chart.siteEui, 74.4f);
    EXPECT_FLOAT_EQ(chart.sourceEui, 206.8f);
    EXPECT_EQ(chart.sourceEuiText, " 206.8 kBtu/sq.ft.");
    // breakdownScale rounds 234.5 up by its leading digit, from 2 to 3, which gives 300.
    EXPECT_FLOAT_EQ(chart.chartScale, 300);
    // The first axis label is a quarter of the 300 scale: 75, printed after a blank.
    EXPECT_EQ(chart.axisLabels[1], " 75");
    EXPECT_EQ(chart.energyUnit, "MBtu");
    // 123.4 x 3500 / 300 = 1439.67, which rounds to 1440. The first bar's top therefore sits at
    // 3560 on a baseline of 5000.
    EXPECT_EQ(chart.bars[1].top, 5000 - static_cast<int>(std::lround(123.4 * 3500 / 300.0)));
}

// The chart shows the figures the report prints, at the report's precision: the site energy of
// each end use with its decimal, and the electricity in the report's whole kWh (cooling and fans
// from the annual row; lights and receptacles sharing the row's kWh in the ratio of their site
// energy), in either unit system.
TEST(BreakdownChart, ShowsTheReportsFiguresAtItsPrecision)
{
    // Both unit systems must show the same figures. Only the unit names and the EUI text change
    // with `si`.
    for (bool si : {false, true}) {
        EngineReport report = sampleYear(si);
        report.siteEndUses = {0, 107.3, 45.6, 58.8, 17.4, 72.4, 50.1};
        report.totals.coolingKwh = 17221;
        report.totals.fanKwh = 5102;
        report.totals.lightKwh = 35900;
        // A source EUI of exactly 110 checks that the printed text keeps its trailing ".0" rather
        // than showing 110.
        report.sourceEui = 110.0;
        WrittenResults w(report);
        const auto chart = results::readBreakdownChart(w.path);
        // Index 0 is unused. End uses are numbered 1 to 6, as in the report's site energy line.
        const std::array<const char*, 7> shown = {"", "107.3", "45.6", "58.8", "17.4", "72.4", "50.1"};
        for (std::size_t use = 1; use <= 6; ++use) {
            EXPECT_EQ(chart.endUseTexts[use], shown[use]) << "SI " << si << ", end use " << use;
            EXPECT_DOUBLE_EQ(chart.endUseValues[use], report.siteEndUses[use]) << "SI " << si << ", end use " << use;
        }
        EXPECT_EQ(chart.electricTexts[3], "( 17221 )") << si;
        EXPECT_EQ(chart.electricTexts[4], "( 5102 )") << si;
        EXPECT_EQ(chart.electricTexts[5], "( 21218 )") << si;  // 35900 x 72.4 / 122.5
        EXPECT_EQ(chart.electricTexts[6], "( 14682 )") << si;  // the rest of the row's 35900
        EXPECT_EQ(chart.electricUnit, "kWh") << si;
        EXPECT_EQ(chart.energyUnit, si ? "GJoules" : "MBtu");
        // The site EUI keeps the sample year's 74.4, since only the source EUI was changed above.
        EXPECT_EQ(chart.siteEuiPrinted, "74.4");
        EXPECT_EQ(chart.sourceEuiPrinted, "110.0");
        EXPECT_EQ(chart.sourceEuiText, si ? " 110.0 MJ/sq.m." : " 110.0 kBtu/sq.ft.");
    }
}

TEST(BreakdownChart, LargeAndEmptyEndUses)
{
    EngineReport report = sampleYear(true);
    report.siteEndUses = {0, 1234567.8, 3.6, 0, 0, 0, 0};
    // The row's light kWh is zero and so are both site energies. The share of lights then comes
    // from 0 kWh over a 0 + 0 sum.
    report.totals.lightKwh = 0;
    WrittenResults w(report);
    const auto chart = results::readBreakdownChart(w.path);
    EXPECT_EQ(chart.endUseTexts[1], "1234567.8");
    EXPECT_DOUBLE_EQ(chart.endUseValues[1], 1234567.8);
    // Without lights and receptacles, neither has any electricity.
    EXPECT_EQ(chart.electricTexts[5], "( 0 )");
    EXPECT_EQ(chart.electricTexts[6], "( 0 )");
}

TEST(BreakdownChart, NoSimulationAndNoEnergy)
{
    ResultsApp app;
    ProjectModel m = reportableProject(app);
    // The front matter ends right after input processing and no engine report follows. The results
    // file therefore holds no simulation for the chart to read.
    std::vector<std::string> lines = results::frontMatterLines(m, ResultsApp::run());
    lines.push_back("  ***END OF INPUT PROCESSING FOR Test Office");
    app.write("temp/kcalc$.out", crLfJoined(lines));
    EXPECT_FALSE(results::readBreakdownChart(app.resultsPath()).hasSimulation);

    EngineReport report = sampleYear();
    // With every end use at zero, breakdownScale(0) gives 1. That keeps the scale non-zero and
    // leaves every bar on its baseline.
    report.siteEndUses = {};
    WrittenResults w(report);
    const auto chart = results::readBreakdownChart(w.path);
    EXPECT_FLOAT_EQ(chart.chartScale, 1);
    EXPECT_EQ(chart.bars[1].top, 5000);
}

// ---- The comparison with typical buildings -----------------------------------------------------

TEST(EuiComparison, VerdictAgainstTheLargerTypicalSiteValue)
{
    ProjectModel m;
    m.catalog.buildingTypeNames[26] = "Office Building";
    m.catalog.buildingTypes[26].siteEuiBenchmark = 93;
    m.catalog.buildingTypes[26].sourceEuiBenchmark = 200;
    m.catalog.buildingTypeNames[3] = "Bank/Financial";
    m.catalog.buildingTypes[3].siteEuiBenchmark = 75;
    m.catalog.buildingTypes[3].sourceEuiBenchmark = 180;

    // 74.4 against the typical 93: (93 - 74.4) / 93 = 0.2, which is printed as 20 % less.
    auto c = results::compareEui(m, 26, UnitSystem::IP, "74.4", "160.0");
    EXPECT_EQ(c.verdict, results::EuiComparison::Verdict::BelowTypical);
    EXPECT_NE(c.text.find("Your Office Building performance is:\n**Site Line EUI = 74.4 kBtu/sq.ft.\n"), std::string::npos);
    EXPECT_NE(c.text.find("**For Office Buildings (Type 26):\n  Site Line EUI = 93 kBtu/sq.ft. or \n"
                          "  Source Line EUI = 200 kBtu/sq.ft."),
              std::string::npos);
    EXPECT_NE(c.text.find("Congratulations!\n[Site Line Consumption is 20 % less than typical.]"), std::string::npos);

    // A site EUI equal to the typical value already counts as above typical. Only a strictly
    // smaller value is below.
    c = results::compareEui(m, 26, UnitSystem::IP, "93.0", "160.0");
    EXPECT_EQ(c.verdict, results::EuiComparison::Verdict::AboveTypical);
    EXPECT_NE(c.text.find("NOTE: Site Line EUI above typical group!"), std::string::npos);

    // A bank: the branch bank's 87 is the larger typical value.
    c = results::compareEui(m, 3, UnitSystem::IP, "80.0", "160.0");
    EXPECT_EQ(c.verdict, results::EuiComparison::Verdict::BelowTypical);
    EXPECT_NE(c.text.find("**For Main bank Buildings (Type 3):"), std::string::npos);
    EXPECT_NE(c.text.find("**For Branch bank Buildings (Type 3):\n  Site Line EUI = 87 kBtu/sq.ft. or Source Line EUI "
                          "= 252 kBtu/sq.ft.\n"),
              std::string::npos);
    // (87 - 80) / 87 = 0.08, which is printed as 8 %. The branch bank's 87 is used, not the
    // catalog's 75.
    EXPECT_NE(c.text.find("8 % less"), std::string::npos);

    c = results::compareEui(m, 3, UnitSystem::SI, "800.0", "1600.0");
    EXPECT_NE(c.text.find("Site Line EUI = 852 MJ/sq.m."), std::string::npos);  // 75 x 11.36
    // The branch bank's figures converted the same way: 87 x 11.36 = 988.3 and 252 x 11.36 =
    // 2862.7, which round to 988 and 2863.
    EXPECT_NE(c.text.find("Site Line EUI = 988 MJ/sq.m. or Source Line EUI = 2863 MJ/sq.m."), std::string::npos);

    // None of these types has a name or benchmark set in this model. Each gives no verdict and
    // prints no table of typical values.
    for (int type : {0, 41, 99}) {
        c = results::compareEui(m, type, UnitSystem::IP, "80.0", "160.0");
        EXPECT_EQ(c.verdict, results::EuiComparison::Verdict::Unknown) << type;
        EXPECT_EQ(c.text.find("Typical EUI values"), std::string::npos) << type;
    }
}

// The comparison names the group of buildings once: a type whose name already says "Building"
// is not followed by the word again.
TEST(EuiComparison, NamesTheGroupOfBuildingsOnce)
{
    // The group printed is not always the catalog name with "Buildings" added. Type 35 is named
    // School/University but is printed as the K-12 school group.
    const struct {
        int type;
        const char* name;
        const char* group;
    } cases[] = {
        {26, "Office Building", "**For Office Buildings (Type 26):"},
        {1, "Auditorium", "**For Auditorium Buildings (Type 1):"},
        {12, "Exercise/Rec Buildings", "**For Exercise/Rec Buildings (Type 12):"},
        {35, "School/University", "**For K-12 school Buildings (Type 35):"},
    };
    ProjectModel m;
    for (const auto& c : cases) {
        m.catalog.buildingTypeNames[static_cast<std::size_t>(c.type)] = c.name;
        // A site benchmark of 50 gives each type a typical value, so the comparison text names its
        // group.
        m.catalog.buildingTypes[static_cast<std::size_t>(c.type)].siteEuiBenchmark = 50;
        const std::string text = results::compareEui(m, c.type, UnitSystem::IP, "40.0", "90.0").text;
        EXPECT_NE(text.find(c.group), std::string::npos) << text;
        EXPECT_EQ(text.find("Building Buildings"), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace haldrix::test
