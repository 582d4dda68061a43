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
    WrittenResults w(sampleYear());
    const auto chart = results::readBreakdownChart(w.path);
    ASSERT_TRUE(chart.hasSimulation);
    EXPECT_EQ(chart.location, "Miami, Florida");
    EXPECT_EQ(chart.endUseTexts[1], "     123.");
    EXPECT_DOUBLE_EQ(chart.endUseValues[1], 123);
    EXPECT_DOUBLE_EQ(chart.endUseValues[3], 56);
    EXPECT_EQ(chart.endUseTexts[5], "     234");  // lighting without its point
    EXPECT_EQ(chart.electricTexts[3], "( 16407 )");  // 56 MBtu in kWh
    EXPECT_EQ(chart.electricUnit, "kWh");
    EXPECT_FLOAT_EQ(chart.siteEui, 74.4f);
    EXPECT_FLOAT_EQ(chart.sourceEui, 206.8f);
    EXPECT_EQ(chart.sourceEuiText, " 206.8 kBtu/sq.ft.");
    EXPECT_FLOAT_EQ(chart.chartScale, 300);
    EXPECT_EQ(chart.axisLabels[1], " 75");
    EXPECT_EQ(chart.energyUnit, "MBtu");
    EXPECT_EQ(chart.bars[1].top, 5000 - static_cast<int>(std::lround(123 * 3500 / 300.0)));
}

TEST(BreakdownChart, SiReportsAndLargeEndUses)
{
    EngineReport report = sampleYear(true);
    report.siteEndUses = {0, 1234567.8, 3.6, 3.6, 3.6, 3.6, 4.2};
    WrittenResults w(report);
    const auto chart = results::readBreakdownChart(w.path);
    EXPECT_DOUBLE_EQ(chart.endUseValues[1], 1234567);  // a million or more keeps its digits
    EXPECT_EQ(chart.energyUnit, "GJoules");
    // 4.2 GJ of equipment is 1111 kWh: the row is in MWh.
    EXPECT_EQ(chart.electricUnit, "MWh");
    EXPECT_EQ(chart.electricTexts[6], "( 1 )");
    EXPECT_EQ(chart.electricTexts[3], "( 0 )");
    EXPECT_EQ(chart.sourceEuiText, " 206.8 MJ/sq.m.");
}

TEST(BreakdownChart, NoSimulationAndNoEnergy)
{
    ResultsApp app;
    ProjectModel m = reportableProject(app);
    std::vector<std::string> lines = results::frontMatterLines(m, ResultsApp::run());
    lines.push_back("  ***END OF INPUT PROCESSING FOR Test Office");
    app.write("temp/kcalc$.out", crLfJoined(lines));
    EXPECT_FALSE(results::readBreakdownChart(app.resultsPath()).hasSimulation);

    EngineReport report = sampleYear();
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

    auto c = results::compareEui(m, 26, UnitSystem::IP, 74.4f, 160);
    EXPECT_EQ(c.verdict, results::EuiComparison::Verdict::BelowTypical);
    EXPECT_NE(c.text.find("Your Office Building performance is:\n**Site Line EUI = 74.4 kBtu/sq.ft.\n"), std::string::npos);
    EXPECT_NE(c.text.find("**For Office Building Buildings (Type 26):\n  Site Line EUI = 93 kBtu/sq.ft. or \n"
                          "  Source Line EUI = 200 kBtu/sq.ft."),
              std::string::npos);
    EXPECT_NE(c.text.find("Congratulations!\n[Site Line Consumption is 20 % less than typical.]"), std::string::npos);

    c = results::compareEui(m, 26, UnitSystem::IP, 93, 160);
    EXPECT_EQ(c.verdict, results::EuiComparison::Verdict::AboveTypical);
    EXPECT_NE(c.text.find("NOTE: Site Line EUI above typical group!"), std::string::npos);

    // A bank: the branch bank's 87 is the larger typical value.
    c = results::compareEui(m, 3, UnitSystem::IP, 80, 160);
    EXPECT_EQ(c.verdict, results::EuiComparison::Verdict::BelowTypical);
    EXPECT_NE(c.text.find("**For Main bank Buildings (Type 3):"), std::string::npos);
    EXPECT_NE(c.text.find("**For Branch bank Buildings (Type 3):\n  Site Line EUI = 87 kBtu/sq.ft. or Source Line EUI "
                          "= 252 kBtu/sq.ft.\n"),
              std::string::npos);
    EXPECT_NE(c.text.find("8 % less"), std::string::npos);

    c = results::compareEui(m, 3, UnitSystem::SI, 800, 1600);
    EXPECT_NE(c.text.find("Site Line EUI = 852 MJ/sq.m."), std::string::npos);  // 75 x 11.36
    EXPECT_NE(c.text.find("Site Line EUI = 988 MJ/sq.m. or Source Line EUI = 2863 MJ/sq.m."), std::string::npos);

    for (int type : {0, 41, 99}) {
        c = results::compareEui(m, type, UnitSystem::IP, 80, 160);
        EXPECT_EQ(c.verdict, results::EuiComparison::Verdict::Unknown) << type;
        EXPECT_EQ(c.text.find("Typical EUI values"), std::string::npos) << type;
    }
}

}  // namespace
}  // namespace haldrix::test
