// A run can always be stopped and the program left: the run form's Cancel (and its title-bar
// close) asks whether to stop the simulation, and every way out of the program asks whether to
// stop it and leave; Yes ends the engine and everything it started, the run's files go where a
// failed run's go and the results of the run before are kept. Meanwhile the commands that would
// change the project, its run options or its results wait. Walked as a user does, with stand-in
// engines that do not end by themselves.
#include "definition/economics_form.h"
#include "gui/support/main_menu_roads.h"
#include "gui/support/stand_in_engine.h"
#include "results/breakdown_form.h"
#include "shell/exit_form.h"
#include "shell/quick_panel_form.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace haldrix {
namespace {

constexpr const char* office = "Office-Miami.inp";

// An engine that does not end by itself: it starts a child and waits for it, writing both their
// process numbers into temp first, each whole.
std::string hangingEngine()
{
    return "printf '**** Processing Input For ZONES\\r\\n' > Monitor.txt\n"
           "sleep 120 &\n" +
           test::writeWhole("child.pid", "$!") + test::writeWhole("engine.pid", "$$") + "wait";
}

// An engine that completes once the test has done what it does during the run.
std::string engineCompletingWhenReleased()
{
    return test::heldEngine(test::completingEngine());
}

class StoppingARun : public test::MainMenuRoads {
protected:
    // The number a stand-in engine wrote into temp, once its line is whole.
    long processNumber(const char* file)
    {
        const std::string line = test::wholeLineOf(app.file(std::string("temp/") + file), [] { QTest::qWait(10); });
        return line.empty() ? 0 : std::stol(line);
    }
    // Whether the process is gone (a zombie left to be reaped counts as gone), waiting for it to go
    // with the patience that only keeps a broken test from hanging.
    static bool ended(long pid)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        for (;;) {
            std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
            std::string line;
            if (!std::getline(stat, line))
                return true;
            const std::size_t close = line.rfind(')');
            if (close != std::string::npos && close + 2 < line.size() &&
                (line[close + 2] == 'Z' || line[close + 2] == 'X'))
                return true;
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            QTest::qWait(10);
        }
    }
    // The stand-in engine's process and its child, once both are running.
    std::vector<long> engineProcesses() { return {processNumber("engine.pid"), processNumber("child.pid")}; }
    void expectEnded(const std::vector<long>& processes)
    {
        for (long pid : processes) {
            ASSERT_GT(pid, 0);
            EXPECT_TRUE(ended(pid)) << "process " << pid << " still runs";
        }
    }
    // The office run by the engine and reviewed, then left for the main menu without saving.
    void officeRunBefore()
    {
        runAndReviewResults();
        messages.answers = {MessageAnswer::No};  // not saved
        control<QPushButton>(shell->forms().form<results::BreakdownForm>(), "Command1").click();
        messages.shown.clear();
    }
    bool asked(const std::string& title) const
    {
        return std::any_of(messages.shown.begin(), messages.shown.end(),
                           [&](const auto& shown) { return shown.title == title; });
    }
};

TEST_F(StoppingARun, CancelStopsTheEngineAndKeepsTheRunBefore)
{
    startIn(false);
    openSample(office);
    officeRunBefore();
    const std::string resultsBefore = app.read("temp/kcalc$.out");
    const ResultsInTemp::Owner ownerBefore = shell->model().tempResults.owner;

    test::installStandInEngine(app.path(), hangingEngine());
    std::vector<long> processes;
    bool cancelEnabled = false;
    std::string status;
    RunForm& run = runWhile([&] {
        processes = engineProcesses();
        // The status says the engine runs, also once the idle status's clock has ticked.
        bool ticked = false;
        QTimer& clock = *shell->forms().form<RunForm>().findChild<QTimer*>("Timer1");
        const QMetaObject::Connection tick = QObject::connect(&clock, &QTimer::timeout, [&] { ticked = true; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return ticked; }, 120000)) << "the run form's clock never ticked";
        QObject::disconnect(tick);
        status = control<QLabel>(shell->forms().form<RunForm>(), "runstatus").text().toStdString();
        QPushButton& cancel = control<QPushButton>(shell->forms().form<RunForm>(), "Command2");
        cancelEnabled = cancel.isEnabled();
        messages.answers = {MessageAnswer::Yes};
        cancel.click();
    });
    EXPECT_TRUE(cancelEnabled) << "Cancel is disabled while the engine runs";
    EXPECT_EQ(status.rfind("Simulation Started at ", 0), 0u) << status;
    ASSERT_GE(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text, "Stop the simulation?");
    EXPECT_EQ(messages.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(lastTitle(), "Simulation stopped");
    EXPECT_NE(lastText().find("The results of the previous run are kept as they were."), std::string::npos)
        << lastText();
    EXPECT_NE(lastText().find(app.file("temp/failed-run")), std::string::npos) << lastText();
    expectEnded(processes);

    // The run form has gone; the results of the run before are in temp as they were.
    EXPECT_FALSE(run.isVisible());
    EXPECT_TRUE(shell->mainMenu().isVisible());
    EXPECT_EQ(app.read("temp/kcalc$.out"), resultsBefore);
    EXPECT_EQ(shell->model().tempResults.owner, ownerBefore);
    EXPECT_TRUE(app.exists("temp/failed-run/Kcalc$.inp"));
    EXPECT_TRUE(app.exists("temp/failed-run/Monitor.txt"));
}

// No to the question, at the run form's Cancel, its title-bar close or File > Exit, lets the run
// go on to its end.
TEST_F(StoppingARun, NoLetsTheRunGoOn)
{
    test::installStandInEngine(app.path(), engineCompletingWhenReleased());
    startIn(false);
    openSample(office);
    openHelpContents();
    messages.shown.clear();
    RunForm& run = runWhile([&] {
        RunForm& form = shell->forms().form<RunForm>();
        messages.answers = {MessageAnswer::No, MessageAnswer::No, MessageAnswer::No};
        control<QPushButton>(form, "Command2").click();
        form.close();
        mainMenuFromHelp();
        menuCommand("exititem");
        test::releaseStandInEngine(app.path());
    });
    std::string said;
    for (const auto& shown : messages.shown)
        said += shown.title + ": " + shown.text + "\n";
    ASSERT_EQ(messages.shown.size(), 3u) << said;
    EXPECT_EQ(messages.shown[0].text, "Stop the simulation?");
    EXPECT_EQ(messages.shown[1].text, "Stop the simulation?");
    EXPECT_EQ(messages.shown[2].title, "Exit Warning");
    EXPECT_TRUE(control<QPushButton>(run, "Command3").isEnabled()) << "the run did not complete";
    EXPECT_FALSE(shell->ended());
}

// Every way out of the program during a run asks whether to stop the simulation and leave; Yes
// ends the engine and goes on as Exit does: the exit dialog, whose No ends the program.
struct WayOut {
    const char* name;
    std::function<void(Shell&)> take;
};

class LeavingDuringARun : public StoppingARun, public ::testing::WithParamInterface<WayOut> {};

TEST_P(LeavingDuringARun, StopsTheEngineThenGoesOnAsExitDoes)
{
    test::installStandInEngine(app.path(), hangingEngine());
    startIn(false);
    openSample(office);
    openHelpContents();
    messages.shown.clear();
    std::vector<long> processes;
    runWhile([&] {
        processes = engineProcesses();
        mainMenuFromHelp();
        messages.answers = {MessageAnswer::Yes};
        GetParam().take(*shell);
    });
    EXPECT_TRUE(asked("Exit Warning"));
    EXPECT_EQ(messages.shown.front().text, "The simulation is still running.  Do you want to stop it and exit "
                                           "HALDRIX-10?");
    EXPECT_TRUE(asked("Simulation stopped"));
    expectEnded(processes);
    ExitForm& exit = shell->forms().form<ExitForm>();
    ASSERT_TRUE(exit.isVisible()) << lastTitle() << ": " << lastText();
    EXPECT_FALSE(shell->forms().form<RunForm>().isVisible());
    // No run's results wait to be saved: No ends the program at once.
    messages.shown.clear();
    control<QPushButton>(exit, "Command1").click();
    EXPECT_TRUE(shell->ended());
    EXPECT_TRUE(messages.shown.empty()) << lastTitle() << ": " << lastText();
}

INSTANTIATE_TEST_SUITE_P(
    Roads, LeavingDuringARun,
    ::testing::Values(
        WayOut{"FileExit", [](Shell& shell) { qobject_cast<QAction*>(shell.mainMenu().control("exititem"))->trigger(); }},
        WayOut{"HelpExitNow", [](Shell& shell) { qobject_cast<QAction*>(shell.mainMenu().control("GoNow"))->trigger(); }},
        WayOut{"MainWindowClose", [](Shell& shell) { shell.mainMenu().close(); }},
        WayOut{"ToolbarExit",
               [](Shell& shell) { qobject_cast<QToolButton*>(shell.mainMenu().control("Image7_8"))->click(); }},
        WayOut{"QuickPanelExit",
               [](Shell& shell) {
                   qobject_cast<QToolButton*>(shell.mainMenu().control("Image7_0"))->click();
                   QuickPanelForm& panel = shell.forms().form<QuickPanelForm>();
                   QTest::mouseClick(panel.findChild<QWidget*>("Label4"), Qt::LeftButton);
               }}),
    [](const ::testing::TestParamInfo<WayOut>& road) { return std::string(road.param.name); });

// While the engine runs, the commands that would change the project, its run options or its
// results wait: each beeps, opens nothing and asks nothing, with the main menu brought back beside
// the run form.
TEST_F(StoppingARun, CommandsThatChangeTheProjectWaitForTheRunsEnd)
{
    test::installStandInEngine(app.path(), engineCompletingWhenReleased());
    startIn(false);
    openSample(office);
    openHelpContents();
    const struct {
        const char* command;
        bool label;  // a step label of the main menu, else a menu entry
    } commands[] = {
        {"weatherdata", true},      {"projectinformation", true}, {"economicsdata", true}, {"buildingsketch", true},
        {"zonedescription", true},  {"executerun", true},         {"Image6", true},        {"runenergy_3", false},
        {"runenergy_4", false},     {"saveinput", false},         {"dbase_1", false},      {"dbase_3", false},
    };
    std::vector<std::string> waited;
    runWhile([&] {
        mainMenuFromHelp();
        messages.shown.clear();
        const std::vector<std::string> before = shownWindows();
        for (const auto& c : commands) {
            const int beeps = beepsOf([&] {
                if (c.label)
                    clickLabel(shell->mainMenu(), c.command);
                else
                    menuCommand(c.command);
            });
            if (beeps == 1 && shownWindows() == before && messages.shown.empty())
                waited.push_back(c.command);
            else
                ADD_FAILURE() << c.command << ": " << beeps << " beeps, " << lastTitle() << ": " << lastText();
            messages.shown.clear();
        }
        for (const char* icon : {"Image7_1", "Image7_3", "Image7_4"}) {
            const int beeps = beepsOf([&] { qobject_cast<QToolButton*>(shell->mainMenu().control(icon))->click(); });
            EXPECT_EQ(beeps, 1) << icon;
            EXPECT_EQ(shownWindows(), before) << icon;
        }
        test::releaseStandInEngine(app.path());
    });
    EXPECT_EQ(waited.size(), std::size(commands));
    EXPECT_FALSE(shell->forms().form<EconomicsForm>().isVisible());
    EXPECT_TRUE(control<QPushButton>(shell->forms().form<RunForm>(), "Command3").isEnabled())
        << lastTitle() << ": " << lastText();
}

}  // namespace
}  // namespace haldrix
