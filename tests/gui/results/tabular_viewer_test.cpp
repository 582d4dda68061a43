// The tabular viewer's sections, captions, paging and failures.
#include "gui/results/results_fixture.h"
#include "results/results_state.h"
#include "results/tabular_viewer.h"
#include "support/scoped_services.h"

#include <gtest/gtest.h>

#include <cstring>

namespace haldrix::test {
namespace {

using results::TableOutcome;
using results::TableView;

struct Viewer {
    ResultsApp app;
    ProjectModel model = reportableProject(app);
    results::ResultsState state;
    int resultsLost = 0;
    results::TabularViewer viewer{model, state, [this] { ++resultsLost; }};
};

TEST(TabularViewer, ShowsEverySectionWithItsCaption)
{
    Viewer v;
    ScopedServices services;
    v.state.hourlyOutput = 1;
    v.app.writeResults(v.model, sampleYear());
    struct Case {
        TableView view;
        const char* caption;
        const char* firstLine;
        const char* scratch;
    };
    const Case cases[] = {
        {TableView::ProjectData, "Project Data -- test.inp", "=====", "tabproj.txt"},
        {TableView::ZoneData, "Zone Data -- Test Office, Miami, Florida", "II.", "1.txt"},
        {TableView::MonthlySummary, "Monthly Summaries -- test.inp", "III.", "tabsum.txt"},
        {TableView::HvacDesign, "Design Data for HVAC Zones -- test.inp", "IV. ", "tabhvac.txt"},
        {TableView::PeakProfiles, "Peak Demand Profiles -- test.inp", "V. ", "tabprof.txt"},
        {TableView::CostAnalysis, "Cost Analysis -- Test Office, Miami, Florida", "VII.", "tabcost.txt"},
        {TableView::WeatherSummary, "Weather Summary -- test.inp", "VIII.", "1wth.txt"},
        {TableView::SpaceComfort, "Space Comfort Conditions -- test.inp", "IX.", "1.flt"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(v.viewer.showTable(c.view), TableOutcome::Shown) << c.caption << ": " << services.lastShown();
        EXPECT_EQ(v.viewer.caption(), std::string(c.caption) + "  .. Energy Code= 90.1-2016 (Latest Version)");
        EXPECT_EQ(v.viewer.text().compare(0, std::strlen(c.firstLine), c.firstLine), 0) << c.caption;
        EXPECT_EQ(v.viewer.text(), v.app.read(std::string("temp/") + c.scratch)) << c.caption;
    }
    EXPECT_TRUE(services.messages.shown.empty());
    EXPECT_EQ(v.resultsLost, 0);
}

TEST(TabularViewer, PagesThroughZonesWeatherAndComfort)
{
    Viewer v;
    ScopedServices services;
    v.model = projectWithZones(v.app, 10);
    EngineReport report = sampleYear();
    report.comfortPages = 2;
    v.app.writeResults(v.model, report);

    ASSERT_EQ(v.viewer.sectionClicked(1), TableOutcome::Shown);
    EXPECT_FALSE(v.viewer.summaryEnabled(1));
    EXPECT_FALSE(v.viewer.summaryEnabled(results::TabularViewer::hourlyButton));
    EXPECT_TRUE(v.viewer.moreEnabled());
    EXPECT_FALSE(v.viewer.previousEnabled());
    v.viewer.pageClicked(1);
    v.viewer.pageClicked(1);
    EXPECT_EQ(v.state.zonePage, 3);
    EXPECT_FALSE(v.viewer.moreEnabled());
    EXPECT_TRUE(v.viewer.previousEnabled());
    EXPECT_NE(v.viewer.text().find("ZONE  1-10"), std::string::npos);
    // The pages are cut once: a second visit shows the page left.
    ASSERT_EQ(v.viewer.showTable(TableView::ZoneData), TableOutcome::Shown);
    EXPECT_EQ(v.state.zonePage, 3);

    ASSERT_EQ(v.viewer.sectionClicked(6), TableOutcome::Shown);
    EXPECT_TRUE(v.viewer.moreEnabled());
    v.viewer.pageClicked(1);
    EXPECT_EQ(v.viewer.text().substr(0, 34), " DAILY WEATHER SUMMARIES FOR JUL\r\n");
    EXPECT_FALSE(v.viewer.moreEnabled());
    EXPECT_TRUE(v.viewer.previousEnabled());
    v.viewer.pageClicked(2);
    EXPECT_EQ(v.viewer.text().substr(0, 5), "VIII.");

    ASSERT_EQ(v.viewer.sectionClicked(10), TableOutcome::Shown);
    EXPECT_EQ(v.state.comfortZoneCount, 2);
    EXPECT_TRUE(v.viewer.moreEnabled());
    v.viewer.pageClicked(1);
    EXPECT_EQ(v.state.comfortPage, 1);
    EXPECT_EQ(v.viewer.text().substr(0, 12), "*** PROJECT:");
    EXPECT_FALSE(v.viewer.moreEnabled());
    v.viewer.pageClicked(2);
    EXPECT_EQ(v.viewer.text().substr(0, 3), "IX.");
    EXPECT_FALSE(v.viewer.previousEnabled());
    EXPECT_TRUE(services.messages.shown.empty()) << services.lastShown();
}

TEST(TabularViewer, FailuresKeepTheTextShown)
{
    Viewer v;
    ScopedServices services;
    v.app.writeResults(v.model, sampleYear());
    ASSERT_EQ(v.viewer.showTable(TableView::ProjectData), TableOutcome::Shown);
    const std::string shown = v.viewer.text();

    // A run that stopped after its input: the front matter and the input messages only.
    std::vector<std::string> lines = results::frontMatterLines(v.model, ResultsApp::run());
    lines.push_back("  ***END OF INPUT PROCESSING FOR Test Office");
    v.app.write("temp/kcalc$.out", crLfJoined(lines));
    for (TableView view : {TableView::ZoneData, TableView::MonthlySummary, TableView::WeatherSummary,
                           TableView::SpaceComfort}) {
        services.messages.shown.clear();
        v.state.zonePagesReady = false;
        EXPECT_EQ(v.viewer.showTable(view), TableOutcome::NoSimulation);
        ASSERT_EQ(services.messages.shown.size(), 1u);
        EXPECT_EQ(services.messages.shown[0].title, "No Simulation Results");
        EXPECT_EQ(v.viewer.text(), shown);
    }
    EXPECT_EQ(v.resultsLost, 0);
    // Without section IX.
    v.app.write("temp/kcalc$.out", "III.\r\nno comfort report\r\n");
    services.messages.shown.clear();
    EXPECT_EQ(v.viewer.showTable(TableView::SpaceComfort), TableOutcome::Failed);
    EXPECT_EQ(services.lastShown(), "No space temperature file available or corrupt file.");

    // A damaged results file: the common message, and the results count as lost.
    v.app.write("temp/kcalc$.out", "III.\r\nnothing more\r\n");
    services.messages.shown.clear();
    EXPECT_EQ(v.viewer.showTable(TableView::HvacDesign), TableOutcome::Failed);
    EXPECT_EQ(services.messages.shown.at(0).title, "Haldrix Error #  62");
    EXPECT_EQ(v.resultsLost, 1);
}

}  // namespace
}  // namespace haldrix::test
