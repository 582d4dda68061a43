// The results area as the shell uses it: the front matter before a run, the engine's reports
// joined after it, every result view on a results file showing the report's values, and a view
// that fails saying so and bringing the main menu back.
#include "gui/results/results_forms_fixture.h"
#include "model/project/results_in_temp.h"
#include "results/breakdown_form.h"
#include "results/hourly_form.h"
#include "results/monthly_chart.h"
#include "results/result_form.h"
#include "results/tabular_form.h"

#include <QImage>
#include <QTextEdit>

#include <functional>
#include <stdexcept>

#include <QScreen>

#include <gtest/gtest.h>

namespace haldrix::test {
namespace {

// The breakdown opened on the results the ResultsForms fixture sets up. Its labels hold the
// report's values as formatted text, so leading spaces and parentheses are part of each
// comparison. The main menu is hidden while the chart shows, and the window title joins the
// project name to the energy code caption.
TEST(ResultViews, TheBreakdownShowsTheEndUsesAndComparesTheIntensities)
{
    ResultsForms f;
    f.area.ShowEnergyBreakdownGraph();
    // No label is read unless the "source" form is visible; on failure the last message shown is
    // printed to explain why.
    ASSERT_TRUE(f.visible("source")) << f.services.lastShown();
    EXPECT_FALSE(f.host.mainMenuVisible);
    EXPECT_EQ(f.text("source", "Label3_0"), "123.4");
    EXPECT_EQ(f.text("source", "Label3_4"), "234.5");
    EXPECT_EQ(f.text("source", "kwh_0"), "( 78000 )");
    EXPECT_EQ(f.text("source", "kwh_4"), "kWh");
    EXPECT_EQ(f.text("source", "Label2_6"), "MBtu");
    EXPECT_EQ(f.text("source", "euf"), " 206.8 kBtu/sq.ft.");
    EXPECT_EQ(f.text("source", "proloc"), "Miami, Florida");
    EXPECT_EQ(f.text("source", "Label4_4"), " 300");
    EXPECT_EQ(f.text("source", "Label11"), "Output results not yet saved");
    EXPECT_EQ(f.form("source")->windowTitle(), "Breakdown of Annual Energy:... Test Office, Miami, Florida  .. Energy Code= 90.1-2016 (Latest Version)");

    // The cast relies on the "source" form being a BreakdownForm; showComparison opens the "EUI"
    // form beside it with the comparison text.
    auto* breakdown = static_cast<results::BreakdownForm*>(f.form("source"));
    breakdown->showComparison();
    ASSERT_TRUE(f.visible("EUI"));
    const QString comparison = f.form("EUI")->findChild<QTextEdit*>("Text1")->toPlainText();
    EXPECT_TRUE(comparison.contains("Your Office Building performance is:")) << comparison.toStdString();
    EXPECT_TRUE(comparison.contains("Congratulations!"));
    // isVisibleTo checks each label's own visibility inside the EUI form. For these results Plus
    // shows and Minus stays hidden.
    EXPECT_TRUE(f.form("EUI")->findChild<QLabel*>("Plus")->isVisibleTo(f.form("EUI")));
    EXPECT_FALSE(f.form("EUI")->findChild<QLabel*>("Minus")->isVisibleTo(f.form("EUI")));
    // Beside the chart it explains, not over it, wherever the screen has room for both.
    const QRect screen = f.form("source")->screen()->availableGeometry();
    // The overlap check runs only where the screen is wide enough for the EUI frame plus the
    // chart's smallest width. On a narrower screen the two may overlap and nothing is asserted.
    if (screen.width() >= f.form("EUI")->frameGeometry().width() + f.form("source")->minimumSizeHint().width()) {
        EXPECT_FALSE(f.form("EUI")->frameGeometry().intersects(f.form("source")->frameGeometry()))
        << "EUI " << f.form("EUI")->frameGeometry().x() << "+" << f.form("EUI")->frameGeometry().width()
        << ", chart " << f.form("source")->frameGeometry().x() << "+" << f.form("source")->frameGeometry().width();
    }

    // With resultsUnsaved left as the fixture sets it, no question is asked. Leaving closes both
    // the chart and its comparison and enables the steps again, so stepsEnabled reads 1.
    f.button("source", "Command1")->click();  // nothing unsaved: straight to the main menu
    EXPECT_FALSE(f.visible("source"));
    EXPECT_FALSE(f.visible("EUI"));
    EXPECT_TRUE(f.host.mainMenuVisible);
    EXPECT_EQ(f.host.stepsEnabled, 1);
}

// The comparison beside a breakdown is that of the results the breakdown shows: other results
// taking their place in temp (a set of another building type retrieved) change neither the
// building type nor the intensities it compares.
TEST(ResultViews, TheComparisonSpeaksOfTheResultsTheBreakdownShows)
{
    ResultsForms f;
    f.area.ShowEnergyBreakdownGraph();
    auto& breakdown = *static_cast<results::BreakdownForm*>(f.form("source"));
    breakdown.showComparison();
    const QString before = f.form("EUI")->findChild<QTextEdit*>("Text1")->toPlainText();
    ASSERT_TRUE(before.contains("Your Office Building performance is:")) << before.toStdString();

    // The session is given the identity of another building type (10) and project name, recorded
    // as the results in temp, as a retrieved set of another building would be.
    f.document.edit(ProjectGroup::Session, [](ProjectModel& m) {
        ResultsIdentity school = resultsIdentity(m);
        school.buildingType = 10;
        school.projectName = "Another school";
        ownResultsBySet(m, school);
    });
    // Asking again must give exactly the earlier text. The comparison keeps the identity of the
    // results the breakdown was opened on rather than taking the one now in the model.
    breakdown.showComparison();
    EXPECT_EQ(f.form("EUI")->findChild<QTextEdit*>("Text1")->toPlainText().toStdString(), before.toStdString());
}

// The chart narrowed to make room for the comparison beside it takes its own size and place
// again when the comparison closes, by its title bar or with the chart.
TEST(ResultViews, TheBreakdownTakesItsWidthBackWhenTheComparisonCloses)
{
    // Each way of closing gets a fresh fixture, so the geometry left by the first case cannot
    // reach the second.
    for (bool withTheChart : {false, true}) {
        ResultsForms f;
        f.area.ShowEnergyBreakdownGraph();
        QWidget& chart = *f.form("source");
        const QRect before = chart.geometry();
        static_cast<results::BreakdownForm&>(chart).showComparison();
        ASSERT_TRUE(f.visible("EUI"));
        // If showComparison did not narrow the chart, there is nothing to restore. GTEST_SKIP
        // leaves the whole test body, so the remaining case is skipped as well.
        if (chart.width() == before.width())
            GTEST_SKIP() << "this screen has room for the comparison beside the chart";
        if (withTheChart) {
            // Leaving the chart and opening it again must close the comparison and bring back the
            // geometry recorded before the comparison was shown.
            static_cast<results::BreakdownForm&>(chart).leaveForm();
            f.area.ShowEnergyBreakdownGraph();
        } else {
            f.form("EUI")->close();
        }
        EXPECT_FALSE(f.visible("EUI"));
        EXPECT_EQ(chart.geometry(), before) << (withTheChart ? "shown again" : "comparison closed");
    }
}

// A monthly chart of one month shows, on the screen, each curve's value as a mark of the curve's
// colour where the month stands, in the energy and the cost chart.
TEST(ResultViews, AMonthlyChartOfOneMonthShowsItsValuesAsMarks)
{
    // Each chart gets its own fixture built from a year cut down to its December entry, so every
    // curve carries exactly one mark.
    for (const results::GraphView view : {results::GraphView::MonthlyEnergy, results::GraphView::UtilityCost}) {
        EngineReport report = sampleYear();
        report.months = {report.months[11]};  // December
        ResultsForms f(report);
        if (view == results::GraphView::MonthlyEnergy)
            f.area.ShowMonthlyEnergyGraph();
        else
            f.area.ShowUtilityCostGraph();
        ASSERT_TRUE(f.visible("monthly")) << f.services.lastShown();
        // grab renders the canvas into an image, so the pixels checked are the colours actually
        // drawn.
        auto& canvas = static_cast<results::ResultForm*>(f.form("monthly"))->canvas();
        const QImage shown = canvas.grab().toImage();
        // The chart is read back from the results file to learn where each curve's mark stands and
        // in what colour.
        const results::MonthlyChart chart = results::readMonthlyChart(f.app.resultsPath(), view);
        for (const results::MonthlyCurve& curve : chart.curves) {
            ASSERT_EQ(curve.marks.size(), 1u);
            // widgetPoint maps the chart's data coordinates to canvas pixels, the same mapping the
            // drawing uses.
            const QPoint at = canvas.widgetPoint(QPointF(curve.marks[0].x, curve.marks[0].y)).toPoint();
            // The curves' values differ: each mark is seen whole about its point.
            int ofCurve = 0;
            // A 5 by 5 block centred on the mark is counted, and all 25 pixels must have the
            // curve's colour. A mark only 3 pixels wide would give 9 and fail.
            for (int dx = -2; dx <= 2; ++dx)
                for (int dy = -2; dy <= 2; ++dy)
                    ofCurve += shown.pixelColor(at + QPoint(dx, dy)) == results::rgbColour(curve.colour);
            EXPECT_EQ(ofCurve, 25) << curve.colour;
        }
    }
}

TEST(ResultViews, LoadCategoryAndMonthlyViewsInBothUnits)
{
    // The same report numbers are expected in both unit systems; only the unit labels differ.
    for (bool si : {false, true}) {
        ResultsForms f(sampleYear(si));
        // The breakdown is shown first, so the peak view is opened from the state Review Results
        // leaves.
        f.area.ShowEnergyBreakdownGraph();  // as Review Results opens it
        f.area.ShowPeakCoolingGraph();
        ASSERT_TRUE(f.visible("peak")) << f.services.lastShown();
        EXPECT_EQ(f.text("peak", "valcat_0"), "20");
        EXPECT_EQ(f.text("peak", "valcat_7"), "760");
        EXPECT_EQ(f.text("peak", "Label4"), si ? " kW " : "kBtuh");
        EXPECT_TRUE(f.text("peak", "Totheat").startsWith("Total Peak Cooling Loads =      320.50"));
        EXPECT_EQ(f.text("peak", "pluslb_2"), " 800");
        // The button of the view on show is disabled and the other is enabled, so the current view
        // cannot be asked for again.
        EXPECT_FALSE(f.button("peak", "peakcool")->isEnabled());
        EXPECT_TRUE(f.button("peak", "peakheat")->isEnabled());
        EXPECT_EQ(f.text("peak", "proloc"), "Miami, Florida");

        // annucool switches the same form to annual cooling. The category values change, and the
        // unit label becomes an energy unit instead of a load unit.
        f.button("peak", "annucool")->click();
        EXPECT_EQ(f.text("peak", "valcat_8"), "39");
        EXPECT_EQ(f.text("peak", "Label4"), si ? "GJoules" : "MBtu");

        // monenergy replaces the peak form with the monthly form rather than opening both.
        f.button("peak", "monenergy")->click();
        EXPECT_FALSE(f.visible("peak"));
        ASSERT_TRUE(f.visible("monthly"));
        EXPECT_EQ(f.text("monthly", "Label4_0"), si ? "GJoules" : "MBtu");
        EXPECT_EQ(f.text("monthly", "Totheat"), si ? "1284.0  GJoules" : "1284.0  MBtu");
        EXPECT_EQ(f.text("monthly", "totcool"), si ? "56.7  GJoules" : "56.7  MBtu");
        EXPECT_EQ(f.text("monthly", "Label6_0"), "Heating Energy");
        // utility switches the monthly form to costs, after which its own button is disabled.
        f.button("monthly", "utility")->click();
        EXPECT_EQ(f.text("monthly", "Label8"), "Total Costs = $     8580.");
        EXPECT_EQ(f.text("monthly", "Label3_4"), "$ 2000");
        EXPECT_FALSE(f.button("monthly", "utility")->isEnabled());
        // The whole walk, in either unit system, shows no message.
        EXPECT_TRUE(f.services.messages.shown.empty()) << f.services.lastShown();
    }
}

// Every chart shows the location of the results it shows, read from them: after a breakdown of
// results in Miami, the charts of results in Phoenix say Phoenix, whichever chart comes first.
TEST(ResultViews, EveryChartShowsTheLocationOfTheResultsItShows)
{
    ResultsForms f;
    f.area.ShowEnergyBreakdownGraph();
    // The location first comes from the fixture's results.
    ASSERT_EQ(f.text("source", "proloc").toStdString(), "Miami, Florida");
    EngineReport phoenix = sampleYear();
    phoenix.location = "Phoenix, Arizona";
    // The results file is rewritten with the same year in another location. No chart is reopened
    // yet, and the breakdown still showing Miami stays open.
    f.writeResults(phoenix);
    const std::pair<results::GraphView, const char*> views[] = {
        {results::GraphView::PeakHeating, "peak"},     {results::GraphView::PeakCooling, "peak"},
        {results::GraphView::AnnualHeating, "peak"},   {results::GraphView::AnnualCooling, "peak"},
        {results::GraphView::MonthlyEnergy, "monthly"}, {results::GraphView::UtilityCost, "monthly"},
        {results::GraphView::EnergyBreakdown, "source"}};
    // Four views share the "peak" form and two share the "monthly" form. A reused form must read
    // the location again rather than keep what it last showed. The breakdown comes last, so its
    // already open form must also change.
    for (const auto& [view, form] : views) {
        f.area.showGraph(view);
        ASSERT_TRUE(f.visible(form)) << f.services.lastShown();
        EXPECT_EQ(f.text(form, "proloc").toStdString(), "Phoenix, Arizona") << "view " << static_cast<int>(view);
    }
}

// A run that stopped after its input (input errors, or an input check) has no section III: every
// view of the simulation says so in one message, shows no form and brings the main menu back.
TEST(ResultViews, EveryViewOfARunWithoutSimulationSaysSoAndReturnsToTheMainMenu)
{
    using results::GraphView;
    using results::TableView;
    ResultsForms f;
    ProjectModel copy = f.model();
    // The results file holds the front matter of a copy of the model followed by the end-of-input
    // line and nothing more. It stands for a run that stopped after its input.
    std::vector<std::string> lines = results::frontMatterLines(copy, ResultsApp::run());
    lines.push_back("  ***END OF INPUT PROCESSING FOR Test Office");
    f.app.write("temp/kcalc$.out", crLfJoined(lines));
    // graph and table wrap a view into a callable on the area, so graphs, tables and the button
    // case below can share one table of cases.
    auto graph = [](GraphView view) { return [view](results::ResultsArea& a) { a.showGraph(view); }; };
    auto table = [](TableView view) { return [view](results::ResultsArea& a) { a.showTable(view); }; };
    struct Case {
        const char* view;
        std::function<void(results::ResultsArea&)> open;
        const char* form;
    };
    const Case cases[] = {
        {"peak heating", graph(GraphView::PeakHeating), "peak"},
        {"peak cooling", graph(GraphView::PeakCooling), "peak"},
        {"annual heating", graph(GraphView::AnnualHeating), "peak"},
        {"annual cooling", graph(GraphView::AnnualCooling), "peak"},
        {"monthly energy", graph(GraphView::MonthlyEnergy), "monthly"},
        {"utility costs", graph(GraphView::UtilityCost), "monthly"},
        {"breakdown", graph(GraphView::EnergyBreakdown), "source"},
        {"zone data", table(TableView::ZoneData), "tabular"},
        {"monthly summaries", table(TableView::MonthlySummary), "tabular"},
        {"HVAC design", table(TableView::HvacDesign), "tabular"},
        {"peak profiles", table(TableView::PeakProfiles), "tabular"},
        {"cost analysis", table(TableView::CostAnalysis), "tabular"},
        {"weather summary", table(TableView::WeatherSummary), "tabular"},
        {"space comfort", table(TableView::SpaceComfort), "tabular"},
        {"the viewer's Summaries button",
         [&f](results::ResultsArea& a) {
             // Project Data still opens, since the front matter is in the file. The Summaries
             // button then asks for the simulation part.
             a.showTable(TableView::ProjectData);  // the front matter is there
             ASSERT_TRUE(f.visible("tabular"));
             f.button("tabular", "Summary_2")->click();
         },
         "tabular"},
    };
    // Messages are cleared and the main menu closed before each case. titles then lists only this
    // case's message, and mainMenuVisible shows that this case brought the menu back.
    for (const Case& c : cases) {
        f.services.messages.shown.clear();
        f.host.closeMainMenu();
        c.open(f.area);
        EXPECT_EQ(f.titles(), std::vector<std::string>{"No Simulation Results"}) << c.view;
        EXPECT_FALSE(f.visible(c.form)) << c.view;
        EXPECT_TRUE(f.host.mainMenuVisible) << c.view;
        // resultsLoaded stays 1: a run without simulation still leaves its results loaded, unlike
        // the removed file below.
        EXPECT_EQ(f.model().session.resultsLoaded, 1) << c.view;
    }
}

TEST(ResultViews, FailuresAreToldAndTheMainMenuComesBack)
{
    ResultsForms f;
    // No results file at all: every chart says so, and the results are not loaded any more.
    std::filesystem::remove(f.app.resultsPath());
    for (auto view : {results::GraphView::PeakHeating, results::GraphView::UtilityCost, results::GraphView::EnergyBreakdown}) {
        f.services.messages.shown.clear();
        f.host.closeMainMenu();
        f.area.showGraph(view);
        EXPECT_EQ(f.titles(), std::vector<std::string>{"Haldrix Error #  53"});
        EXPECT_TRUE(f.host.mainMenuVisible);
        EXPECT_EQ(f.model().session.resultsLoaded, 0);
    }
    // No chart form is left open by any of the failures.
    EXPECT_FALSE(f.visible("peak"));
    EXPECT_FALSE(f.visible("monthly"));

    // From a chart form's button: the form goes and the main menu comes back.
    f.writeResults(sampleYear());
    f.area.ShowPeakHeatingGraph();
    ASSERT_TRUE(f.visible("peak"));
    std::filesystem::remove(f.app.resultsPath());
    f.services.messages.shown.clear();
    f.button("peak", "utility")->click();
    EXPECT_FALSE(f.visible("peak"));
    EXPECT_FALSE(f.visible("monthly"));
    EXPECT_TRUE(f.host.mainMenuVisible);
}

TEST(ResultViews, LeavingUnsavedResultsAsksFirst)
{
    ResultsForms f;
    // With resultsUnsaved at 1, Command1 asks a Yes/No/Cancel question. The queued answers are
    // used one per click, in order.
    f.document.edit(ProjectGroup::Session, [](ProjectModel& m) { m.session.resultsUnsaved = 1; });
    f.area.ShowEnergyBreakdownGraph();
    f.services.messages.answers = {MessageAnswer::Cancel, MessageAnswer::Yes, MessageAnswer::No};
    // Cancel keeps the chart, and the steps stay disabled.
    f.button("source", "Command1")->click();
    EXPECT_TRUE(f.visible("source"));
    EXPECT_EQ(f.services.messages.shown.back().buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(f.host.stepsEnabled, 0);
    // Yes opens the save form beside the chart with its nosave button disabled, and the steps are
    // enabled again.
    f.button("source", "Command1")->click();
    EXPECT_TRUE(f.visible("source"));
    EXPECT_TRUE(f.visible("saveoutform"));
    EXPECT_FALSE(f.button("saveoutform", "nosave")->isEnabled());
    EXPECT_EQ(f.host.stepsEnabled, 1);
    // No leaves without saving and brings the main menu back.
    f.button("source", "Command1")->click();
    EXPECT_FALSE(f.visible("source"));
    EXPECT_TRUE(f.host.mainMenuVisible);
}

TEST(ResultsArea, EachContextReachesItsOwnArea)
{
    // Each fixture builds its own context and registers its own area in it.
    ResultsForms first;
    ResultsForms second;
    EXPECT_EQ(&results::ResultsArea::of(first.context), &first.area);
    EXPECT_EQ(&results::ResultsArea::of(second.context), &second.area);
    // Building a second area on a context that already has one throws, and the first area stays
    // registered.
    EXPECT_THROW(results::ResultsArea(first.context, first.programs, first.printer), std::logic_error);
    EXPECT_EQ(&results::ResultsArea::of(first.context), &first.area);
    {
        // This context shares the document and services but has no area, so of throws until one is
        // built on it. That area is registered only for this inner scope.
        AppContext bare{first.document, first.services.messages, first.services.shell, first.services.files};
        EXPECT_THROW(results::ResultsArea::of(bare), std::logic_error);
        const results::ResultsArea area(bare, first.programs, first.printer);
        EXPECT_EQ(&results::ResultsArea::of(bare), &area);
    }
}

TEST(ResultsArea, WritesTheFrontMatterAndJoinsTheEngineReports)
{
    ResultsForms f;
    // Only changes signalled for the Zoning group are counted.
    int zoningChanges = 0;
    QObject::connect(&f.document, &ProjectDocument::changed, [&](ProjectGroups groups) {
        zoningChanges += groups.testFlag(ProjectGroup::Zoning) ? 1 : 0;
    });
    // Writing the front matter signals one zoning change and leaves zone 1 with a floor multiplier
    // of 1.
    const auto outcome = f.area.WriteResultsFrontMatter(ResultsApp::run());
    EXPECT_EQ(outcome.status, results::FrontMatterOutcome::Status::Written);
    EXPECT_EQ(zoningChanges, 1);
    EXPECT_EQ(f.model().zoning.zones[1].floorMultiplier, 1);
    const std::string front = f.app.read("temp/kcalc$.out");
    // The fixed run date is printed in this form, with the minute 5 padded by a space.
    EXPECT_NE(front.find(" DATE:          2 MAR 1999, 10: 5"), std::string::npos);
    results::FrontMatterRun undated = ResultsApp::run();
    undated.runDate.clear();
    // With runDate cleared, the front matter is dated at the time of writing, so the fixed date
    // must not appear.
    f.area.WriteResultsFrontMatter(undated);
    EXPECT_EQ(f.app.read("temp/kcalc$.out").find(" DATE:          2 MAR 1999"), std::string::npos)
        << "a run without a date is dated now";
    // The front matter is written again with the fixed date, so the file once more equals `front`
    // before the reports are joined.
    f.area.WriteResultsFrontMatter(ResultsApp::run());

    // The three engine files are appended in order after the front matter. The weather file's LF
    // ending becomes CRLF in the joined file, as the expected text shows.
    f.app.write("temp/Sim$.out", "III.  report\r\n");
    f.app.write("temp/Kcalc$.wth", "weather\n");
    f.app.write("temp/Kcalc$.flt", "IX.   comfort\r\n");
    f.area.appendEngineReports();
    EXPECT_EQ(f.app.read("temp/kcalc$.out"), front + "III.  report\r\nweather\r\nIX.   comfort\r\n");

    // With the weather file removed, appending throws FileError and the results file is left
    // exactly as it was.
    std::filesystem::remove(f.app.file("temp/Kcalc$.wth"));
    EXPECT_THROW(f.area.appendEngineReports(), FileError);
    EXPECT_EQ(f.app.read("temp/kcalc$.out"), front + "III.  report\r\nweather\r\nIX.   comfort\r\n");
}

TEST(ResultsArea, TheTabularViewerLeadsToTheHourlyFilesTheChartsAndTheMainMenu)
{
    ResultsForms f;
    // hourlyOutput set to 1 makes the hourly files reachable from the viewer.
    f.area.state().hourlyOutput = 1;
    f.area.showTable(results::TableView::HvacDesign);
    ASSERT_TRUE(f.visible("tabular"));
    EXPECT_TRUE(f.form("tabular")->windowTitle().startsWith("Design Data for HVAC Zones -- test.inp"));

    // Summary_9 replaces the viewer with the Hourly form, and Action_1 brings the viewer back.
    f.button("tabular", "Summary_9")->click();
    EXPECT_FALSE(f.visible("tabular"));
    ASSERT_TRUE(f.visible("Hourly"));
    EXPECT_EQ(f.form("Hourly")->windowTitle(), "HALDRIX Hourly Data Output -- test.inp");
    f.button("Hourly", "Action_1")->click();
    EXPECT_FALSE(f.visible("Hourly"));
    EXPECT_TRUE(f.visible("tabular"));

    // Summary_4 changes the view inside the same viewer and disables its own button.
    f.button("tabular", "Summary_4")->click();
    EXPECT_FALSE(f.button("tabular", "Summary_4")->isEnabled());
    EXPECT_TRUE(f.form("tabular")->windowTitle().startsWith("Peak Demand Profiles"));

    // graphical replaces the viewer with the breakdown chart.
    f.button("tabular", "graphical")->click();
    EXPECT_FALSE(f.visible("tabular"));
    EXPECT_TRUE(f.visible("source"));

    f.area.showTable(results::TableView::ProjectData);
    // With unsaved results, Summary_8 asks first. Cancel keeps the viewer and the button, while No
    // leaves to the main menu with the steps enabled.
    f.document.edit(ProjectGroup::Session, [](ProjectModel& m) { m.session.resultsUnsaved = 1; });
    f.services.messages.answers = {MessageAnswer::Cancel};
    f.button("tabular", "Summary_8")->click();
    EXPECT_TRUE(f.visible("tabular"));
    EXPECT_TRUE(f.button("tabular", "Summary_8")->isEnabled());
    f.services.messages.answers = {MessageAnswer::No};
    f.button("tabular", "Summary_8")->click();
    EXPECT_FALSE(f.visible("tabular"));
    EXPECT_TRUE(f.host.mainMenuVisible);
    EXPECT_EQ(f.host.stepsEnabled, 1);
}

TEST(ResultsArea, ATableThatCannotBeShownLeavesNoEmptyViewer)
{
    // With the results file removed, the cost table never shows its viewer, reports the same error
    // as the charts, and unloads the results.
    ResultsForms f;
    std::filesystem::remove(f.app.resultsPath());
    f.host.closeMainMenu();
    f.area.showTable(results::TableView::CostAnalysis);
    EXPECT_FALSE(f.visible("tabular"));
    EXPECT_TRUE(f.host.mainMenuVisible);
    EXPECT_EQ(f.titles(), std::vector<std::string>{"Haldrix Error #  53"});
    EXPECT_EQ(f.model().session.resultsLoaded, 0);
}

}  // namespace
}  // namespace haldrix::test
