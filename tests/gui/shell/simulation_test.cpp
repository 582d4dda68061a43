#include "shell/simulation.h"

#include "common/project_document.h"
#include "gui/support/app_copy.h"
#include "gui/support/qt_application.h"
#include "gui/support/stand_in_engine.h"
#include "model/files/project_open.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"
#include "platform/qt/qt_engine_process.h"
#include "paths/file_path.h"
#include "shell/results_link.h"
#include "support/scoped_services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace haldrix {
namespace {

// The results area's part of a run: a front matter of one line.
class FrontMatterOnly : public ResultsLink {
public:
    explicit FrontMatterOnly(const ProjectModel& model) : model_(model) {}
    // The period, skipped months and weekday are recorded before written is looked at, so they can
    // be checked even when the front matter stops the run; a run with firstDay "1-Jan", lastDay
    // "31-Dec" and year "2019" records "1-Jan to 31-Dec 2019".
    FrontMatterWritten writeFrontMatter(const results::FrontMatterRun& run) override
    {
        periodAtFrontMatter = run.firstDay + " to " + run.lastDay + " " + run.evaluationYear;
        skippedAtFrontMatter = run.skippedMonths;
        weekdayAtFrontMatter = run.firstWeekday;
        // Any other outcome is returned as it is and kcalc$.out is left untouched, which is what
        // lets a test make the front matter stop the run.
        if (written != FrontMatterWritten::Yes)
            return written;
        // The results file then holds only this line, because appendEngineReports does nothing
        // here.
        replaceFileAtomically(paths::appFile(model_.appPath, "\\temp\\kcalc$.out"), "FRONT MATTER\r\n");
        return written;
    }
    void appendEngineReports() override {}
    void showEnergyBreakdown() override {}
    void showSpaceComfortTable() override {}
    void showTable(results::TableView) override {}
    void showGraph(results::GraphView) override {}
    void setViewKind(results::OutputViewKind) override {}
    results::OutputViewKind viewKind() const override { return results::OutputViewKind::None; }
    void showRetrieveDialog(results::TableView, results::GraphView) override {}
    void showSaveOutputDialog(const SaveOutputRequest&) override {}
    // Stores 1 or 0 so the initial -1 shows whether the run ever set hourly output at all.
    void setHourlyOutput(bool hourly) override { hourlyOutput = hourly ? 1 : 0; }
    void resetForNewProject() override {}

    FrontMatterWritten written = FrontMatterWritten::Yes;
    std::string periodAtFrontMatter;
    std::vector<std::string> skippedAtFrontMatter;
    int weekdayAtFrontMatter = 0;
    int hourlyOutput = -1;

private:
    // Must outlive this link; in SimulationTest the document that owns the model is declared, and
    // so built, before results.
    const ProjectModel& model_;
};

class SimulationTest : public ::testing::Test {
protected:
    // Members are built in declaration order, not in this list's order: services and app come
    // before document, so app.path() names an existing copy when the sample is opened.
    SimulationTest() : document(opened(app.path())), model(document.model()), results(model)
    {
        test::qtApplication();
        // Heating and cooling is the run type written to temp/Kcalc$.tmp as "Run type  :  3" in
        // the first test.
        edit([](ProjectModel& m) { m.session.runType = RunType::HeatingAndCooling; });
    }
    static std::unique_ptr<ProjectModel> opened(const std::string& appPath)
    {
        auto m = std::make_unique<ProjectModel>();
        m->appPath = appPath;
        // The sample is opened as ProjectSource::Sample from the copy's own sample folder.
        OpenProject(*m, ProjectSource::Sample, appPath + "/sample/Office-Miami.inp");
        return m;
    }
    template <typename Change>
    void edit(Change&& change)
    {
        document.edit(wholeProject, std::forward<Change>(change));
    }

    RunReport run(const RunEntries& entries)
    {
        // The tick callback only counts calls; the tests pass the same document, results link,
        // engine and services to every run.
        return simulate({document, results, engine, services.messages, services.shell}, entries, [this] { ++ticks; });
    }
    RunEntries wholeYear() const
    {
        RunEntries e;
        e.year = "2019";
        e.lowerLimit = "68";
        e.upperLimit = "79";
        e.designTemps = {"92", "78", "44"};
        return e;
    }
    bool exists(const std::string& relative) const { return std::filesystem::exists(app.file(relative)); }

    test::ScopedServices services;
    test::AppCopy app;
    ProjectDocument document;
    const ProjectModel& model;
    QtEngineProcess engine;
    FrontMatterOnly results;
    int ticks = 0;
};

TEST_F(SimulationTest, ACompleteRunWithTheEngine)
{
    RunEntries entries = wholeYear();
    // The indices are zero-based: 5 and 6 come out as months 6 and 7 in Kcalc$.tmp and as June and
    // July in the model.
    entries.skipMonth[5] = entries.skipMonth[6] = true;
    entries.hourlyOutput = true;
    entries.repeatWeatherSequence = true;
    const RunReport report = run(entries);
    ASSERT_EQ(report.end, RunEnd::Completed) << services.lastShown();
    EXPECT_EQ(report.status.rfind("Simulation Completed at ", 0), 0u) << report.status;
    EXPECT_NE(report.status.find("\rTotal time = "), std::string::npos);
    EXPECT_EQ(report.yearText, "2019");

    EXPECT_EQ(splitLines(app.read("temp/Kcalc$.tmp")),
              (std::vector<std::string>{"Run type  :  3", "Wthr type :  0", "1st day   :  3 ", "Run begin :  1",
                                        "Run end   :  365", "Hourly out:  1 ", "Code Num  :  2 ",
                                        "Skip month:  6   7  ", "Comfort   :  68        79 "}));
    // splitLines hides line endings, so this checks separately that the file's lines end with a
    // carriage return and line feed.
    EXPECT_NE(app.read("temp/Kcalc$.tmp").find("Run type  :  3\r\n"), std::string::npos);
    // The seed text on this line is the one the model keeps as weatherSeedText, checked below.
    EXPECT_EQ(splitLines(app.read("temp/Kcalc$.inp"))[0], "HALDRIX10 .83766422  4  IP");
    EXPECT_NE(app.read("temp/Monitor.txt").find("$$ Program ended successfully $$"), std::string::npos);
    EXPECT_EQ(app.read("temp/kcalc$.out"), "FRONT MATTER\r\n");

    const ProjectModel& m = model;
    EXPECT_TRUE(m.session.resultsUnsaved);
    EXPECT_EQ(m.session.lastRunType, RunType::HeatingAndCooling);
    EXPECT_EQ(m.run.firstDay, "1-Jan");
    EXPECT_EQ(m.run.lastDay, "31-Dec");
    EXPECT_EQ(m.run.firstWeekday, 3);
    EXPECT_EQ(m.run.skippedMonthCount, 2);
    // The model's list is read from index 1 here, while the front matter received a vector holding
    // just the two names.
    EXPECT_EQ(m.run.skippedMonths[1], "June");
    EXPECT_EQ(m.run.skippedMonths[2], "July");
    EXPECT_EQ(results.hourlyOutput, 1);
    EXPECT_EQ(results.skippedAtFrontMatter, (std::vector<std::string>{"June", "July"}));
    EXPECT_EQ(results.weekdayAtFrontMatter, 3);
    EXPECT_EQ(m.weather.designTemps[1], "92");
    EXPECT_EQ(m.identity.weatherSeedText, ".83766422");
    EXPECT_FALSE(exists("temp/prior-run"));
}

TEST_F(SimulationTest, AFailedEngineRunKeepsThePreviousRunsResults)
{
    test::installStandInEngine(app.path(), test::completingEngine());
    ASSERT_EQ(run(wholeYear()).end, RunEnd::Completed) << services.lastShown();
    // Stands in for Review Results joining the engine's report onto the front matter, giving the
    // results the failed run must leave alone.
    app.write("temp/kcalc$.out", "FRONT MATTER\r\nIII. STAND-IN REPORT\r\n");  // as Review Results joins it
    const std::string previousResults = app.read("temp/kcalc$.out");
    // The run type and the saved flag are changed so that a failed run which restored nothing
    // would show PassiveComfort and unsaved results.
    edit([](ProjectModel& m) {
        m.session.runType = RunType::PassiveComfort;
        m.session.resultsUnsaved = false;  // the first run's results were saved
    });
    const std::string seed = model.identity.weatherSeedText;

    test::installStandInEngine(app.path(), test::weatherFailureEngine());
    RunEntries entries = wholeYear();
    // A different first day makes it visible that the model's run period goes back to 1-Jan after
    // the failure.
    entries.firstDay = "1-Mar";
    const RunReport report = run(entries);
    EXPECT_EQ(report.end, RunEnd::Failed);
    EXPECT_EQ(report.status.rfind("Simulation failed at ", 0), 0u) << report.status;
    EXPECT_NE(report.status.find("exit status 2500"), std::string::npos) << report.status;
    ASSERT_FALSE(services.messages.shown.empty());
    EXPECT_EQ(services.messages.shown.back().title, "Simulation failed");
    EXPECT_NE(services.lastShown().find("record 12 of the recorded weather file cannot be read"), std::string::npos);
    EXPECT_EQ(report.failedRunFolder, app.file("temp/failed-run"));
    EXPECT_NE(services.lastShown().find(report.failedRunFolder), std::string::npos) << services.lastShown();

    // The earlier run's files and words are back; nothing of the failed run is joined, and the
    // failed run's log is kept where the message says.
    EXPECT_EQ(app.read("temp/kcalc$.out"), previousResults);
    EXPECT_EQ(app.read("temp/Sim$.out"), "III. STAND-IN REPORT\r\n");
    // The exit status line appears only in the failed run's log, kept under temp/failed-run as the
    // message names it.
    EXPECT_EQ(app.read("temp/Monitor.txt").find("Exit status"), std::string::npos);
    EXPECT_NE(app.read("temp/failed-run/Monitor.txt").find("Exit status  2500"), std::string::npos);
    EXPECT_FALSE(model.session.resultsUnsaved);
    EXPECT_EQ(model.session.lastRunType, RunType::HeatingAndCooling);
    EXPECT_EQ(model.run.firstDay, "1-Jan");
    EXPECT_EQ(model.identity.weatherSeedText, seed);
    EXPECT_FALSE(exists("temp/prior-run"));
}

TEST_F(SimulationTest, AnEngineThatCannotStartIsAFailedRun)
{
    // With tarv-10d gone from the copy the engine cannot be started, and that must end as a failed
    // run, not a refused one.
    std::filesystem::remove(app.file("tarv-10d"));
    const RunReport report = run(wholeYear());
    EXPECT_EQ(report.end, RunEnd::Failed);
    EXPECT_NE(services.lastShown().find("could not be started"), std::string::npos) << services.lastShown();
    EXPECT_FALSE(model.session.resultsUnsaved);
}

TEST_F(SimulationTest, AFrontMatterThatStopsTheRunStartsNoEngine)
{
    test::installStandInEngine(app.path(), "touch started; exit 0");
    for (const FrontMatterWritten written : {FrontMatterWritten::Failed, FrontMatterWritten::ZoneError}) {
        results.written = written;
        const RunReport report = run(wholeYear());
        EXPECT_EQ(report.end, RunEnd::Failed);
        // Only the ZoneError outcome sets zoneError; both outcomes fail the run and leave
        // resultsUnsaved false.
        EXPECT_EQ(report.zoneError, written == FrontMatterWritten::ZoneError);
        EXPECT_FALSE(exists("temp/started"));
        EXPECT_FALSE(model.session.resultsUnsaved);
    }
}

TEST_F(SimulationTest, EntriesRefusedBeforeAnythingIsWritten)
{
    test::installStandInEngine(app.path(), "touch started; exit 0");
    const std::string dateMessage =
        "Please check the dates of the simulation period and enter the dates in: dd-mmm format.  Example: 15-Oct";
    struct Case {
        const char* name;
        RunEntries entries;
        std::string message;
        std::string title;
    };
    RunEntries badDay = wholeYear();
    badDay.firstDay = "31-Feb";
    RunEntries reversed = wholeYear();
    reversed.firstDay = "1-Dec";
    reversed.lastDay = "1-Jun";
    RunEntries allSkipped = wholeYear();
    allSkipped.skipMonth.fill(true);
    RunEntries recordedEmpty = wholeYear();
    recordedEmpty.recordedWeather = true;
    // With recorded weather an empty last day gets its own message and title, not the dd-mmm date
    // error of the first two cases.
    recordedEmpty.lastDay = "";
    RunEntries recordedUnpicked = wholeYear();
    recordedUnpicked.recordedWeather = true;
    const Case cases[] = {
        {"bad day", badDay, dateMessage, "Error"},
        {"first after last", reversed,
         "The simulation period ends before it begins: the first day comes after the last day. " + dateMessage,
         "Error"},
        {"twelve months skipped", allSkipped,
         "All twelve months are marked to be skipped. Click at least one month again so that it is simulated.",
         "Error"},
        {"recorded, empty period", recordedEmpty,
         "Please enter the simulation period in: dd-mmm format.  Example: 15-Oct", "Simulation period"},
        {"recorded, no file", recordedUnpicked,
         "You will use recorded weather data but you have not picked the weather data file. Please click the "
         "Recorded Weather button and enter the correct weather data file. ",
         "Weather data file"},
    };
    // Each refusal must show exactly one message and write nothing: no Kcalc$.tmp, no engine start
    // and no last run type.
    for (const Case& c : cases) {
        services.messages.shown.clear();
        const RunReport report = run(c.entries);
        EXPECT_EQ(report.end, RunEnd::Refused) << c.name;
        ASSERT_EQ(services.messages.shown.size(), 1u) << c.name;
        EXPECT_EQ(services.messages.shown[0].text, c.message) << c.name;
        EXPECT_EQ(services.messages.shown[0].title, c.title) << c.name;
        EXPECT_FALSE(exists("temp/Kcalc$.tmp")) << c.name;
        EXPECT_FALSE(exists("temp/started")) << c.name;
        EXPECT_EQ(model.session.lastRunType, RunType::None) << c.name;
    }
}

TEST_F(SimulationTest, YearAndPeriodTexts)
{
    test::installStandInEngine(app.path(), test::completingEngine());
    const struct {
        const char* year;
        const char* first;
        const char* shown;
        const char* period1;
    } cases[] = {
        {"19", "1-Jan", "2019", "1-Jan-2019"},
        {"5", "1-Jan", "2005", "1-Jan-2005"},
        {"2021", "15-Mar-", "2021", "15-Mar-2021"},  // a trailing "-" is not doubled
    };
    for (const auto& c : cases) {
        RunEntries entries = wholeYear();
        entries.year = c.year;
        entries.firstDay = c.first;
        // A completed run leaves resultsUnsaved set, so each case starts with it cleared as the
        // first run did.
        edit([](ProjectModel& m) { m.session.resultsUnsaved = false; });
        const RunReport report = run(entries);
        ASSERT_EQ(report.end, RunEnd::Completed) << c.year << services.lastShown();
        EXPECT_EQ(report.yearText, c.shown);
        EXPECT_EQ(model.identity.projectInfo[ProjectInfoField::EvaluationYear], c.shown);
        EXPECT_EQ(model.run.firstDay, c.first);
        // The first day reaches the front matter as entered: "15-Mar-" with 2021 gives "15-Mar- to
        // 31-Dec 2021".
        EXPECT_EQ(results.periodAtFrontMatter, std::string(c.first) + " to 31-Dec " + c.shown);
    }
}

}  // namespace
}  // namespace haldrix
