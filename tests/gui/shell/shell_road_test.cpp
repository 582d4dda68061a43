// The main road through the program, clicked as a user would: units, Begin, a sample project, the
// run options, Execute Run and Review Results; then a second run whose engine fails.
#include "shell/shell.h"

#include "gui/support/shell_fixture.h"
#include "gui/support/stand_in_engine.h"
#include "model/text/text_layer.h"
#include "results/breakdown_form.h"
#include "shell/main_menu_form.h"
#include "shell/open_project_form.h"
#include "shell/sample_project_form.h"
#include "shell/save_project_form.h"
#include "shell/run_form.h"
#include "shell/exit_form.h"
#include "shell/quick_panel_form.h"
#include "shell/run_options_form.h"
#include "shell/view_output_form.h"
#include "shell/startup_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace haldrix {
namespace {

class ShellRoad : public test::ShellFixture {};

TEST_F(ShellRoad, SampleProjectSimulatedAndReviewedThenAFailedRun)
{
    test::RecordingResults& recording = recordResults();
    test::RecordingResults* results = &recording;
    shell->start(2026, 3, 7);
    FormRegistry& forms = shell->forms();
    StartupForm& startup = forms.form<StartupForm>();
    ASSERT_TRUE(startup.isVisible());
    EXPECT_FALSE(shell->mainMenu().isVisible());
    // Nothing is announced at start: a missing spreadsheet program is told when hourly data are
    // asked for; the release note is a note, not an entry.
    for (const auto& shown : messages.shown)
        EXPECT_NE(shown.title, "Spreadsheet Alert!");
    EXPECT_NE(startup.findChild<QLabel*>("Text2"), nullptr);

    // Units: I-P, not kept as the default; then Begin.
    messages.answers.push_back(MessageAnswer::No);
    control<QRadioButton>(startup, "unitnum_1").click();
    EXPECT_EQ(lastTitle(), "Set Units");
    EXPECT_FALSE(app.exists("temp/kcalc$.unt"));
    control<QPushButton>(startup, "continue").click();
    MainMenuForm& menu = shell->mainMenu();
    ASSERT_TRUE(menu.isVisible());
    EXPECT_FALSE(startup.isVisible());  // its part done, the start-up window goes
    EXPECT_FALSE(startup.isEnabled());
    EXPECT_EQ(menu.windowTitle(), "HALDRIX 10 Project:... New Project .. Energy Code = Energy code not selected.");
    EXPECT_EQ(control<QLabel>(menu, "Label13").text(), "Project Units = IP");
    EXPECT_FALSE(control<QLabel>(menu, "executerun").isEnabled());

    // The sample project.
    clickLabel(menu, "Picture1");
    SampleProjectForm& samples = forms.form<SampleProjectForm>();
    ASSERT_TRUE(samples.isVisible());
    EXPECT_FALSE(menu.isEnabled());
    QListWidget& list = control<QListWidget>(samples, "File1");
    const auto found = list.findItems("Office-Miami.inp", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(found[0]).center());
    EXPECT_EQ(control<QLineEdit>(samples, "retrievefile").text(), "Office-Miami.inp");
    control<QPushButton>(samples, "okbutton").click();
    ASSERT_EQ(lastTitle(), "Sample Project Retrieved") << messages.shown.back().text;
    EXPECT_FALSE(samples.isVisible());
    EXPECT_TRUE(menu.isEnabled());
    EXPECT_TRUE(control<QLabel>(menu, "executerun").isEnabled());
    EXPECT_EQ(shell->model().identity.energyCode, EnergyCode::Ashrae901_2016);

    // Step 7: the sample as shipped has nothing to save; a run with heating and air conditioning.
    messages.shown.clear();
    clickLabel(menu, "executerun");
    RunOptionsForm& options = forms.form<RunOptionsForm>();
    ASSERT_TRUE(options.isVisible());
    control<QPushButton>(options, "Command1").click();
    EXPECT_TRUE(messages.shown.empty()) << lastTitle();
    RunForm& run = forms.form<RunForm>();
    ASSERT_TRUE(run.isVisible()) << lastTitle();
    EXPECT_FALSE(options.isVisible());
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(control<QLineEdit>(run, "Text1_0").text(), "1-Jan");
    EXPECT_EQ(control<QLineEdit>(run, "Text1_1").text(), "31-Dec");
    EXPECT_EQ(control<QLineEdit>(run, "Tlower").text(), "68");
    QPushButton& execute = control<QPushButton>(run, "Command1");
    QPushButton& review = control<QPushButton>(run, "Command3");
    QPushButton& cancel = control<QPushButton>(run, "Command2");
    EXPECT_FALSE(review.isEnabled());

    QTest::mouseClick(&execute, Qt::LeftButton);
    ASSERT_TRUE(review.isEnabled()) << messages.shown.back().text;
    EXPECT_FALSE(execute.isEnabled());
    EXPECT_FALSE(cancel.isEnabled());
    EXPECT_TRUE(control<QLabel>(run, "runstatus").text().startsWith("Simulation Completed at "));
    EXPECT_EQ(results->frontMatters.size(), 1u);
    const std::string report = app.read("temp/Sim$.out");
    EXPECT_NE(report.find("III.  M O N T H L Y   S U M M A R I E S"), std::string::npos);

    // Review Results joins the engine's reports to the results file and opens the breakdown.
    const std::string frontMatter = app.read("temp/kcalc$.out");
    review.click();
    EXPECT_FALSE(run.isVisible());
    EXPECT_EQ(results->breakdowns, 1);
    const std::string joined = app.read("temp/kcalc$.out");
    EXPECT_EQ(joined.substr(0, frontMatter.size()), frontMatter);
    EXPECT_NE(joined.find("III.  M O N T H L Y   S U M M A R I E S"), std::string::npos);
    EXPECT_NE(joined.find("IX.   S P A C E   T E M P E R A T U R E S"), std::string::npos);
    EXPECT_EQ(shell->model().session.resultsLoaded, 1);
    EXPECT_EQ(shell->model().session.resultsUnsaved, 1);

    // A second run whose engine stops on a weather record (status 2500).
    test::installStandInEngine(app.path(), test::weatherFailureEngine());
    shell->showMainMenu();
    messages.shown.clear();
    clickLabel(menu, "executerun");
    control<QPushButton>(options, "Command1").click();
    // The input is as it was read: only the unsaved results of the first run are offered for
    // saving first; "Run Anyway" goes on.
    EXPECT_TRUE(messages.shown.empty()) << lastTitle();
    ASSERT_EQ(results->saveRequests.size(), 1u);
    EXPECT_TRUE(results->saveRequests[0].runAnywayEnabled);
    EXPECT_EQ(results->saveRequests[0].listPattern, "*.ot*");
    ASSERT_TRUE(run.isVisible());
    EXPECT_TRUE(execute.isEnabled());  // loaded afresh

    QTest::mouseClick(&execute, Qt::LeftButton);
    EXPECT_EQ(lastTitle(), "Simulation failed");
    EXPECT_NE(messages.shown.back().text.find("2500"), std::string::npos) << messages.shown.back().text;
    EXPECT_FALSE(review.isEnabled());
    EXPECT_TRUE(cancel.isEnabled());
    EXPECT_TRUE(control<QLabel>(run, "runstatus").text().startsWith("Simulation failed at "));
    // The first run's results stay whole and loaded; the failed run's report is nowhere.
    EXPECT_EQ(app.read("temp/kcalc$.out"), joined);
    EXPECT_EQ(app.read("temp/Sim$.out"), report);
    EXPECT_EQ(shell->model().session.resultsLoaded, 1);
    cancel.click();
    EXPECT_FALSE(run.isVisible());
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(results->breakdowns, 1);
}

// The line of the engine's report that starts with `start`, if there is one.
std::optional<std::string> reportLine(const std::string& report, const std::string& start)
{
    for (const std::string& line : splitLines(report))
        if (line.rfind(start, 0) == 0)
            return line;
    return std::nullopt;
}

TEST_F(ShellRoad, ReviewResultsShowsTheBreakdownOfTheEnginesReport)
{
    RunForm& run = openRunFormOnSample("Office-Miami.inp");
    ASSERT_TRUE(run.isVisible()) << lastText();
    QTest::mouseClick(&control<QPushButton>(run, "Command1"), Qt::LeftButton);
    QPushButton& review = control<QPushButton>(run, "Command3");
    ASSERT_TRUE(review.isEnabled()) << lastText();
    messages.shown.clear();
    review.click();

    results::BreakdownForm& breakdown = shell->forms().form<results::BreakdownForm>();
    const std::string report = app.read("temp/Sim$.out");
    const std::optional<std::string> site = reportLine(report, "Site MBtus =");
    ASSERT_TRUE(site) << "the engine's report has no \"Site MBtus =\" line";
    ASSERT_TRUE(breakdown.isVisible()) << lastTitle() << ": " << lastText();
    EXPECT_FALSE(shell->mainMenu().isVisible());
    EXPECT_TRUE(messages.shown.empty()) << lastTitle() << ": " << lastText();
    // Site energy of heating, hot water, cooling, fans, lights and receptacles: 10-column fields
    // with one decimal from column 16 of the report's "Site MBtus =" line; the bars are labelled
    // with them as the report prints them.
    for (int use = 1; use <= 6; ++use) {
        const std::string reported = trimmed(columns(*site, 16 + 10 * (use - 1), 25 + 10 * (use - 1)));
        const QString shown = control<QLabel>(breakdown, ("Label3_" + std::to_string(use - 1)).c_str()).text();
        EXPECT_EQ(shown.toStdString(), reported) << "end use " << use;
    }
}

}  // namespace
}  // namespace haldrix
