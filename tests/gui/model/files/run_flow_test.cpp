// The run's two steps around the engine, without a window or an engine process: what
// prepareRun refuses and writes, and what finishRun keeps or puts back.
#include "model/files/run_flow.h"

#include "gui/support/app_copy.h"
#include "gui/support/full_disk.h"
#include "model/files/project_file_writer.h"
#include "model/files/project_open.h"
#include "model/files/run_verdict.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"
#include "support/engine_process.h"
#include "support/scoped_services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace haldrix {
namespace {

class RunFlow : public ::testing::Test {
protected:
    RunFlow() : model(std::make_unique<ProjectModel>())
    {
        model->appPath = app.path();
        OpenProject(*model, ProjectSource::Sample, app.file("sample/Office-Miami.inp"));
        model->session.runType = RunType::HeatingAndCooling;
    }
    static RunEntries wholeYear()
    {
        RunEntries e;
        e.year = "2019";
        e.lowerLimit = "68";
        e.upperLimit = "79";
        e.designTemps = {"92", "78", "44"};
        return e;
    }
    // The same in degrees C, for an SI project.
    static RunEntries wholeYearSi()
    {
        RunEntries e = wholeYear();
        e.lowerLimit = "20";
        e.upperLimit = "26";
        e.designTemps = {"33", "26", "7"};
        return e;
    }
    bool exists(const std::string& relative) const { return std::filesystem::exists(app.file(relative)); }

    test::ScopedServices services;
    test::AppCopy app;
    std::unique_ptr<ProjectModel> model;
};

TEST_F(RunFlow, EntriesThatAreNotNumbersAreRefusedNamingTheirBox)
{
    const struct {
        const char* box;
        void (*spoil)(RunEntries&);
        const char* text;
    } cases[] = {
        {"year", [](RunEntries& e) { e.year = "abc"; },
         "The Year box holds \"abc\", which is not a number.  Please enter the year of the simulation, for example "
         "2019."},
        {"lower limit", [](RunEntries& e) { e.lowerLimit = "abc"; },
         "The Lower Limit box holds \"abc\", which is not a number.  Please enter the comfort limit in degrees "
         "Fahrenheit, for example 68."},
        {"upper limit", [](RunEntries& e) { e.upperLimit = " "; },
         "The Upper Limit box is empty.  Please enter the comfort limit in degrees Fahrenheit, for example 79."},
        {"design temperature", [](RunEntries& e) { e.designTemps[1] = "7 8x"; },
         "The Summer Wet-Bulb box holds \"7 8x\", which is not a number.  Please enter the design temperature in "
         "degrees Fahrenheit."},
        // A design temperature is written on a line of words, which the engine reads without an
        // exponent and splits at blanks.
        {"design temperature with a blank inside", [](RunEntries& e) { e.designTemps[0] = "92 .7"; },
         "The Summer Dry-Bulb box holds \"92 .7\", which is not a number.  Please enter the design temperature in "
         "degrees Fahrenheit."},
        {"design temperature with an exponent", [](RunEntries& e) { e.designTemps[2] = "4.4e1"; },
         "The Winter Dry-Bulb box holds \"4.4e1\", which is not a number.  Please enter the design temperature in "
         "degrees Fahrenheit."},
        {"infinite limit", [](RunEntries& e) { e.lowerLimit = "inf"; },
         "The Lower Limit box holds \"inf\", which is not a number.  Please enter the comfort limit in degrees "
         "Fahrenheit, for example 68."},
        // A blank or a tab inside a number made one number of two: "20 19" ran as 2019, "6 8" as 68.
        {"year with a blank inside", [](RunEntries& e) { e.year = "20 19"; },
         "The Year box holds \"20 19\", which is not a number.  Please enter the year of the simulation, for "
         "example 2019."},
        {"limit with a tab inside", [](RunEntries& e) { e.upperLimit = "7\t9"; },
         "The Upper Limit box holds \"7\t9\", which is not a number.  Please enter the comfort limit in degrees "
         "Fahrenheit, for example 79."},
        {"limit with a blank inside", [](RunEntries& e) { e.lowerLimit = "6 8"; },
         "The Lower Limit box holds \"6 8\", which is not a number.  Please enter the comfort limit in degrees "
         "Fahrenheit, for example 68."},
    };
    const ProjectModel before = *model;
    for (const auto& c : cases) {
        RunEntries entries = wholeYear();
        c.spoil(entries);
        const PreparedRun prepared = prepareRun(*model, entries);
        EXPECT_FALSE(prepared.plan) << c.box;
        EXPECT_FALSE(prepared.failed) << c.box;
        EXPECT_EQ(prepared.refusal.title, "Error") << c.box;
        EXPECT_EQ(prepared.refusal.text, c.text) << c.box;
        EXPECT_FALSE(exists("temp/Kcalc$.tmp")) << c.box;
        EXPECT_EQ(model->run.evaluationYear, before.run.evaluationYear) << c.box;
        EXPECT_EQ(model->session.lastRunType, before.session.lastRunType) << c.box;
    }
    // A year beyond the calendar is refused as any year the simulation does not take, and an empty
    // year is no year: the run is refused, where it ran as the year 2000 unsaid.
    RunEntries farYear = wholeYear();
    farYear.year = "1e12";
    const PreparedRun far = prepareRun(*model, farYear);
    EXPECT_FALSE(far.plan);
    EXPECT_EQ(far.refusal.text, "The Year box holds \"1e12\", outside the years 1900 to 2100 the simulation takes.  "
                                "Please enter the year of the simulation, for example 2019.");
    EXPECT_EQ(far.yearText, "") << "the box keeps the year as typed";
    RunEntries noYear = wholeYear();
    noYear.year = "";
    const PreparedRun none = prepareRun(*model, noYear);
    EXPECT_FALSE(none.plan);
    EXPECT_EQ(none.refusal.text, "The Year box is empty.  Please enter the year of the simulation, for example 2019.");
    EXPECT_EQ(model->run.evaluationYear, before.run.evaluationYear);
}

// A year as the simulation reads the project file's year line is that year, where "2025," was
// quoted as outside the years the simulation takes.
TEST_F(RunFlow, AYearAsTheSimulationReadsItIsThatYear)
{
    for (const char* year : {"2025,", "2025.", "2025 ", " 2025", "2025 ,", "2.025E3"}) {
        RunEntries entries = wholeYear();
        entries.year = year;
        PreparedRun prepared = prepareRun(*model, entries);
        EXPECT_TRUE(prepared.plan) << year << ": " << prepared.refusal.text;
        EXPECT_EQ(prepared.yearText, "2025") << year;
        if (prepared.plan)
            abandonRun(*model, *prepared.plan);
    }
}

// A run that is refused changes nothing of the project: not the year the run dialog's box holds (a
// year the simulation refuses, or any year beside a refused period), nor anything else a save would
// write; nothing is written into temp. A project the engine would refuse (an empty or blank Occ.
// Days, which a new project holds until a building type fills it) is refused before it starts, with
// the message Project Information gives.
// What a save of the project would write, or why it writes nothing.
std::string savedBody(const ProjectModel& model)
{
    try {
        return projectFileBody(model);
    } catch (const FileError& e) {
        return e.what();
    }
}

TEST_F(RunFlow, ARefusedRunLeavesTheProjectAsItWas)
{
    const std::string years = "outside the years 1900 to 2100 the simulation takes.";
    const std::string dates =
        "Please check the dates of the simulation period and enter the dates in: dd-mmm format.  Example: 15-Oct";
    const struct {
        const char* name;
        void (*spoil)(RunEntries&, ProjectModel&);
        const char* title;
        std::string text;
    } cases[] = {
        {"year 2150", [](RunEntries& e, ProjectModel&) { e.year = "2150"; }, "Error",
         "The Year box holds \"2150\", " + years + "  Please enter the year of the simulation, for example 2019."},
        {"year 1850", [](RunEntries& e, ProjectModel&) { e.year = "1850"; }, "Error",
         "The Year box holds \"1850\", " + years + "  Please enter the year of the simulation, for example 2019."},
        {"year 1899", [](RunEntries& e, ProjectModel&) { e.year = "1899"; }, "Error",
         "The Year box holds \"1899\", " + years + "  Please enter the year of the simulation, for example 2019."},
        {"a two-digit year beside a refused period",
         [](RunEntries& e, ProjectModel&) {
             e.year = "21";
             e.firstDay = "31-Feb";
         },
         "Error", dates},
        {"a period that ends before it begins",
         [](RunEntries& e, ProjectModel&) {
             e.year = "2030";
             e.firstDay = "1-Dec";
             e.lastDay = "1-Jun";
         },
         "Error",
         "The simulation period ends before it begins: the first day comes after the last day. " + dates},
        {"twelve months skipped",
         [](RunEntries& e, ProjectModel&) {
             e.year = "2030";
             e.skipMonth.fill(true);
         },
         "Error",
         "All twelve months are marked to be skipped. Click at least one month again so that it is simulated."},
        {"empty occupied days",
         [](RunEntries& e, ProjectModel& m) {
             e.year = "2030";
             m.identity.projectInfo[ProjectInfoField::OccupiedDays] = "";
         },
         "Project Information",
         "Occ. Days /week is not given: it must lie within 1 to 7 days a week.  Please give it in Project "
         "Information before the run."},
        {"blank occupied days",
         [](RunEntries& e, ProjectModel& m) {
             e.year = "2030";
             m.identity.projectInfo[ProjectInfoField::OccupiedDays] = " ";
         },
         "Project Information",
         "Occ. Days /week is not given: it must lie within 1 to 7 days a week.  Please give it in Project "
         "Information before the run."},
        {"occupied days outside their range",
         [](RunEntries&, ProjectModel& m) { m.identity.projectInfo[ProjectInfoField::OccupiedDays] = "0"; },
         "Project Information",
         "Occ. Days /week must lie within 1 to 7 days a week, not \"0\".  Please give it in Project Information "
         "before the run."},
        {"as many holidays as occupied days",
         [](RunEntries&, ProjectModel& m) {
             m.identity.projectInfo[ProjectInfoField::OccupiedDays] = "1";
             m.identity.projectInfo[ProjectInfoField::Holidays] = "52";
         },
         "Project Information",
         "Annual Holidays must be fewer than the 52 occupied days of the year, not \"52\".  Please give it in "
         "Project Information before the run."},
    };
    for (const auto& c : cases) {
        const auto project = std::make_unique<ProjectModel>(*model);
        RunEntries entries = wholeYear();
        c.spoil(entries, *project);
        const ProjectModel before = *project;
        const PreparedRun prepared = prepareRun(*project, entries);
        EXPECT_FALSE(prepared.plan) << c.name;
        EXPECT_FALSE(prepared.failed) << c.name;
        EXPECT_EQ(prepared.refusal.title, c.title) << c.name;
        EXPECT_EQ(prepared.refusal.text, c.text) << c.name;
        EXPECT_TRUE(savedBody(*project) == savedBody(before)) << c.name << ": a save would write another file";
        EXPECT_EQ(project->identity.projectInfo, before.identity.projectInfo) << c.name;
        EXPECT_EQ(project->run.evaluationYear, before.run.evaluationYear) << c.name;
        EXPECT_FALSE(exists("temp/Kcalc$.tmp")) << c.name;
        EXPECT_FALSE(exists("temp/Kcalc$.inp")) << c.name;
    }
}

// The run dialog shows each design temperature as a number: the run keeps the project's own text of
// one left as shown (a file converted from the other units holds "  5.8"), and takes one typed.
TEST_F(RunFlow, ADesignTemperatureLeftAsShownKeepsTheProjectsText)
{
    model->weather.designTemps = {"", "  92.70", " 78.0", "44 "};
    model->session.designTempsValid = true;
    RunEntries entries = wholeYear();
    entries.designTemps = {" 92.7", " 78", " 44"};
    ASSERT_TRUE(prepareRun(*model, entries).plan) << services.lastShown();
    EXPECT_EQ(model->weather.designTemps, (std::array<std::string, 4>{"", "  92.70", " 78.0", "44 "}));

    entries.designTemps = {"93", " 78", " 44"};
    ASSERT_TRUE(prepareRun(*model, entries).plan) << services.lastShown();
    EXPECT_EQ(model->weather.designTemps, (std::array<std::string, 4>{"", "93", " 78.0", "44 "}));
}

// The engine reads the 132 columns after "DesTemps: " of the line the design temperatures stand
// on: a line the run would write longer, typed or as the project holds it, is refused before the
// engine starts, where the engine read the winter design temperature of 44 as 4.
TEST_F(RunFlow, DesignTemperaturesPastTheColumnsTheEngineReadsAreRefused)
{
    const std::string summer = "92." + std::string(61, '0');     // 64 characters
    const std::string wetBulb = "78." + std::string(62, '0');    // 65 characters: "44" from column 142
    RunEntries entries = wholeYear();
    entries.designTemps = {summer, wetBulb, "44"};
    PreparedRun prepared = prepareRun(*model, entries);
    EXPECT_FALSE(prepared.plan);
    EXPECT_EQ(prepared.refusal.text, "The three design temperatures take 133 characters of their line, past the 132 the "
                                     "simulation reads.  Please enter the design temperatures with fewer digits.");
    EXPECT_FALSE(exists("temp/Kcalc$.tmp"));

    // Held so by the project, with the boxes showing their values.
    model->weather.designTemps = {"", summer, wetBulb, "44"};
    model->session.designTempsValid = true;
    entries.designTemps = {"92", "78", "44"};
    prepared = prepareRun(*model, entries);
    EXPECT_FALSE(prepared.plan);
    EXPECT_NE(prepared.refusal.text.find("take 133 characters"), std::string::npos) << prepared.refusal.text;

    // One digit fewer ends at column 142, and the engine reads it whole.
    model->weather.designTemps = {"", "90", "70", "40"};
    entries.designTemps = {summer, wetBulb.substr(0, wetBulb.size() - 1), "44"};
    ASSERT_TRUE(prepareRun(*model, entries).plan) << services.lastShown();
    const std::string input = app.read("temp/Kcalc$.inp");
    const std::size_t line = input.find("\nDesTemps: ") + 1;
    EXPECT_EQ(input.substr(line + 140, 3), "44 ");
}

TEST_F(RunFlow, AFailedRunIsKeptWithItsErrorLinesAndTheRunBeforeComesBack)
{
    app.write("temp/Sim$.out", "III. THE RUN BEFORE\r\n");
    app.write("temp/Monitor.txt", "$$ Program ended successfully $$\r\n");
    model->session.resultsUnsaved = false;
    model->session.lastRunType = RunType::PassiveComfort;
    ownResultsBySet(*model, {"Office, Miami, Florida", "A.ot1", "", 26, "A.ot1", "/home/user/sets"});  // a retrieved set in temp
    std::optional<RunPlan> plan = prepareRun(*model, wholeYear()).plan;
    ASSERT_TRUE(plan);
    EXPECT_TRUE(model->session.resultsUnsaved);
    EXPECT_EQ(model->tempResults.owner, ResultsInTemp::Owner::OpenProjectRun);
    EXPECT_FALSE(exists("temp/Sim$.out"));  // the engine starts without old outputs
    EXPECT_EQ(plan->enginePath, app.file("tarv-10d"));
    EXPECT_EQ(plan->workingFolder, app.file("temp"));

    // What an engine that found an HVAC type outside its table leaves behind.
    app.write("temp/Monitor.txt", "**** Processing Input For ZONES\r\n"
                                  "    ** ERROR **  HVAC SYSTEM TYPE  99 IN ZONE1-1 IS OUTSIDE 1 TO 20.\r\n"
                                  "      1 ERRORS EXIST IN INPUT DATA.\r\n");
    app.write("temp/Sim$.out", "    ** ERROR **  HVAC SYSTEM TYPE  99 IN ZONE1-1 IS OUTSIDE 1 TO 20.\r\n"
                               "***END OF INPUT PROCESSING FOR\r\n");
    ProcessEnd ended;
    ended.started = true;
    const RunFinish finish = finishRun(*model, *plan, ended);
    EXPECT_FALSE(finish.complete);
    EXPECT_EQ(finish.status.rfind("Simulation failed at ", 0), 0u) << finish.status;
    EXPECT_EQ(finish.errorLines,
              std::vector<std::string>{"** ERROR **  HVAC SYSTEM TYPE  99 IN ZONE1-1 IS OUTSIDE 1 TO 20."});
    EXPECT_EQ(finish.failedRunFolder, app.file("temp/failed-run"));
    EXPECT_EQ(finish.failure.title, "Simulation failed");
    for (const std::string& part : std::vector<std::string>{"The engine found 1 error in the project input.",
                                                            "HVAC SYSTEM TYPE  99 IN ZONE1-1 IS OUTSIDE 1 TO 20.",
                                                            "Monitor.txt", app.file("temp/failed-run")})
        EXPECT_NE(finish.failure.text.find(part), std::string::npos) << part << " in\n" << finish.failure.text;

    // The failed run's log, report and input are where the message says; the run before is back.
    EXPECT_NE(app.read("temp/failed-run/Monitor.txt").find("HVAC SYSTEM TYPE  99"), std::string::npos);
    EXPECT_NE(app.read("temp/failed-run/Sim$.out").find("END OF INPUT"), std::string::npos);
    EXPECT_EQ(app.read("temp/failed-run/Kcalc$.inp"), app.read("temp/Kcalc$.inp"));
    EXPECT_EQ(app.read("temp/Sim$.out"), "III. THE RUN BEFORE\r\n");
    EXPECT_EQ(app.read("temp/Monitor.txt"), "$$ Program ended successfully $$\r\n");
    EXPECT_FALSE(exists("temp/prior-run"));
    EXPECT_FALSE(model->session.resultsUnsaved);
    EXPECT_EQ(model->session.lastRunType, RunType::PassiveComfort);
    EXPECT_EQ(model->tempResults.owner, ResultsInTemp::Owner::OutputSet);
    EXPECT_EQ(resultsIdentity(*model).fileTitle, "A.ot1");
}

// A failed or stopped run's message names only the files kept in the failed-run folder, and
// speaks of results before the run only when there were some in this session.
TEST_F(RunFlow, AFailedRunNamesOnlyTheFilesItKeptAndResultsBeforeOnlyWhenThereWereSome)
{
    const std::string folder = app.file("temp/failed-run");
    const struct {
        const char* name;
        void (*before)(ProjectModel&);
        bool stopped;
        const char* left;  // what the engine left in temp
        std::vector<std::string> said;
        std::vector<std::string> unsaid;
    } cases[] = {
        {"no progress log, no run before", [](ProjectModel&) {}, false, nullptr,
         {"The simulation engine left no progress log.", "The failed run's files are kept in " + folder +
                                                             ": its input (Kcalc$.inp, Kcalc$.tmp)."},
         {"Monitor.txt", "reports", "previous run", "kept as they were"}},
        {"a log and a report after a run before", [](ProjectModel& m) { ownResultsByRun(m); }, false,
         "      2 ERRORS EXIST IN INPUT DATA.\r\n",
         {"The failed run's files are kept in " + folder +
              ": its input (Kcalc$.inp, Kcalc$.tmp), its progress log (Monitor.txt) and its reports (Sim$.out).",
          "The results of the previous run are kept as they were."},
         {}},
        {"stopped with a retrieved set before",
         [](ProjectModel& m) { ownResultsBySet(m, {"Office, Miami, Florida", "A.ot1", "", 26, "A.ot1", ""}); },
         true, "**** Processing Input For ZONES\r\n",
         {"The simulation was stopped before it ended: this run has no results.",
          "The stopped run's files are kept in " + folder +
              ": its input (Kcalc$.inp, Kcalc$.tmp), its progress log (Monitor.txt) and its reports (Sim$.out).",
          "The results of the output set A.ot1, retrieved before this run, are kept as they were."},
         {"previous run", "The failed run"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.before(*model);
        std::optional<RunPlan> plan = prepareRun(*model, wholeYear()).plan;
        ASSERT_TRUE(plan);
        if (c.left) {
            app.write("temp/Monitor.txt", c.left);
            app.write("temp/Sim$.out", "***END OF INPUT PROCESSING FOR\r\n");
        }
        ProcessEnd ended;
        ended.started = true;
        ended.stopped = c.stopped;
        const RunFinish finish = finishRun(*model, *plan, ended);
        EXPECT_FALSE(finish.complete);
        EXPECT_EQ(finish.stopped, c.stopped);
        EXPECT_EQ(finish.failure.title, c.stopped ? "Simulation stopped" : "Simulation failed");
        EXPECT_EQ(finish.status.rfind(c.stopped ? "Simulation stopped at " : "Simulation failed at ", 0), 0u)
            << finish.status;
        for (const std::string& part : c.said)
            EXPECT_NE(finish.failure.text.find(part), std::string::npos) << part << " in\n" << finish.failure.text;
        for (const std::string& part : c.unsaid)
            EXPECT_EQ(finish.failure.text.find(part), std::string::npos) << part << " in\n" << finish.failure.text;
    }
}

// The results in temp before a run that fails are told as what they are, also once another
// project was opened after them: a retrieved output set's as that set's, a run's as the run of the
// project that made it.
TEST_F(RunFlow, AFailedRunTellsTheResultsBeforeItAsWhatTheyAreAfterAnotherProjectOpened)
{
    const struct {
        const char* name;
        void (*before)(ProjectModel&);
        std::string said;
    } cases[] = {
        {"a retrieved set",
         [](ProjectModel& m) {
             ownResultsBySet(m, {"Office, Miami, Florida", "A.ot1", "", 26, "A.ot1", "/home/user/sets"});
             markResultsSaved(m, "/home/user/sets/A.ot1");
         },
         "The results of the output set /home/user/sets/A.ot1, retrieved before this run, are kept as they were."},
        {"a run of the project before", [](ProjectModel& m) { ownResultsByRun(m); },
         "The results of the previous run, of Two-storey office sample, Miami, Florida (no longer the open project), are "
         "kept as they were."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model = std::make_unique<ProjectModel>();
        model->appPath = app.path();
        OpenProject(*model, ProjectSource::Sample, app.file("sample/Office-Miami.inp"));
        c.before(*model);
        OpenProject(*model, ProjectSource::Sample, app.file("sample/School-Minneapolis.inp"));
        model->session.runType = RunType::HeatingAndCooling;
        std::optional<RunPlan> plan = prepareRun(*model, wholeYearSi()).plan;
        ASSERT_TRUE(plan);
        app.write("temp/Monitor.txt", "      1 ERRORS EXIST IN INPUT DATA.\r\n");
        ProcessEnd ended;
        ended.started = true;
        const RunFinish finish = finishRun(*model, *plan, ended);
        EXPECT_NE(finish.failure.text.find(c.said), std::string::npos) << finish.failure.text;
        EXPECT_EQ(finish.failure.text.find("are kept as they were"), finish.failure.text.rfind("are kept as they were"));
    }
}

// A failed run whose input cannot be copied into its folder (the disk fills up): the message tells
// the files kept there and names the input as not kept, with why; no copy cut short is left to be
// taken for the input, and a report the engine opened and never wrote is not told as kept.
TEST_F(RunFlow, AFailedRunNamesTheInputItCouldNotKeepAndNoEmptyFileAsKept)
{
    std::optional<RunPlan> plan = prepareRun(*model, wholeYear()).plan;
    ASSERT_TRUE(plan);
    ASSERT_GT(app.read("temp/Kcalc$.inp").size(), 2000u);
    ASSERT_LT(app.read("temp/Kcalc$.tmp").size(), 1000u);
    app.write("temp/Monitor.txt", "*** ENGINE STOPPED: the printed report could not be written\r\n"
                                  "*** Exit status  3\r\n");
    app.write("temp/Sim$.out", "");
    app.write("temp/Kcalc$.wth", "");
    ProcessEnd ended;
    ended.started = true;
    ended.exitStatus = 3;
    RunFinish finish;
    {
        test::FullDisk disk(1000);  // room for the run parameters, not for the engine input
        finish = finishRun(*model, *plan, ended);
    }
    const std::string folder = app.file("temp/failed-run");
    for (const std::string& part :
         {"The failed run's files are kept in " + folder + ": its input (Kcalc$.tmp) and its progress log (Monitor.txt).",
          std::string("Its input (Kcalc$.inp) could not be copied there: ")})
        EXPECT_NE(finish.failure.text.find(part), std::string::npos) << part << " in\n" << finish.failure.text;
    for (const char* unsaid : {"Sim$.out", "Kcalc$.wth", "Kcalc$.inp, Kcalc$.tmp"})
        EXPECT_EQ(finish.failure.text.find(unsaid), std::string::npos) << unsaid << " in\n" << finish.failure.text;
    EXPECT_FALSE(exists("temp/failed-run/Kcalc$.inp"));
    EXPECT_EQ(app.read("temp/failed-run/Kcalc$.tmp"), app.read("temp/Kcalc$.tmp"));

    // Nothing of the input kept at all: the message says so in the folder's name.
    const FailedRunFolder none{folder, {"Kcalc$.inp", "Kcalc$.tmp"}, "No space left on device"};
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    EXPECT_EQ(failedRunFilesSentence("The failed run's", none),
              "The failed run's files could not be kept: its input (Kcalc$.inp, Kcalc$.tmp) could not be copied to " +
                  folder + ": No space left on device.");
}

TEST_F(RunFlow, ACompleteRunKeepsItsOutputs)
{
    app.write("temp/Sim$.out", "III. THE RUN BEFORE\r\n");
    std::optional<RunPlan> plan = prepareRun(*model, wholeYear()).plan;
    ASSERT_TRUE(plan);
    app.write("temp/Sim$.out", "III. THIS RUN\r\n");
    app.write("temp/Monitor.txt", "      0 ERRORS EXIST IN INPUT DATA.\r\n $$ Program ended successfully $$\r\n");
    ProcessEnd ended;
    ended.started = true;
    const RunFinish finish = finishRun(*model, *plan, ended);
    EXPECT_TRUE(finish.complete);
    EXPECT_EQ(finish.status.rfind("Simulation Completed at ", 0), 0u) << finish.status;
    EXPECT_EQ(app.read("temp/Sim$.out"), "III. THIS RUN\r\n");
    EXPECT_FALSE(exists("temp/prior-run"));
    EXPECT_TRUE(model->session.resultsUnsaved);
    EXPECT_EQ(model->run.firstDay, "1-Jan");
    EXPECT_EQ(model->run.lastDay, "31-Dec");
}

// A run reads the HVAC system table of the project's energy code, the one the HVAC catalog edited
// when there is one. A table the catalog refuses is refused before the run with the catalog's own
// words; one spoiled while the run is prepared stops the engine, whose message names the table and
// its line in the failed run's message.
TEST_F(RunFlow, AnHvacTableTheCatalogRefusesIsNotRunOn)
{
    std::string table = app.read("Codes/HVAC-Eff-90.txt");
    const std::size_t seer = table.find(", 9.9, 2.90,");
    ASSERT_NE(seer, std::string::npos);
    table.replace(seer, 12, ", 0, 2.90,");  // system 4, line 7
    app.write("temp/HVAC-Eff-90.txt", table);

    const PreparedRun refused = prepareRun(*model, wholeYear());
    EXPECT_FALSE(refused.plan);
    EXPECT_FALSE(refused.failed);
    EXPECT_EQ(refused.refusal.title, "HVAC system table");
    for (const std::string& part :
         {app.file("temp/HVAC-Eff-90.txt") + ", line 7: System 4: Cooling SEER \"0\" must be above 0.",
          std::string("delete it"), app.file("Codes/HVAC-Eff-90.txt")})
        EXPECT_NE(refused.refusal.text.find(part), std::string::npos) << part << " in\n" << refused.refusal.text;
    EXPECT_FALSE(exists("temp/Kcalc$.tmp"));

    std::filesystem::remove(app.file("temp/HVAC-Eff-90.txt"));
    std::optional<RunPlan> plan = prepareRun(*model, wholeYear()).plan;
    ASSERT_TRUE(plan);
    app.write("temp/HVAC-Eff-90.txt", table);
    const testsupport::EngineProcessResult engine = testsupport::runEngineProcess(plan->enginePath, plan->workingFolder);
    ProcessEnd ended;
    ended.started = engine.exited;
    ended.exitStatus = engine.status;
    const RunFinish finish = finishRun(*model, *plan, ended);
    EXPECT_FALSE(finish.complete);
    EXPECT_NE(finish.failure.text.find("The engine reports: HVAC-Eff-90.txt line 7 (the table the HVAC catalog edited, "
                                       "in the temp folder): System 4: Cooling SEER \"0\" must be above 0."),
              std::string::npos)
        << finish.failure.text;
}

TEST(RunFlowResults, ReviewedResults)
{
    auto model = std::make_unique<ProjectModel>();
    model->identity.projectFilePath = "/jobs/office.inp";
    model->session.runType = RunType::HeatingAndCooling;
    model->session.inputSaved = true;
    model->session.outputSaved = true;
    markResultsReviewed(*model);
    EXPECT_TRUE(model->session.resultsLoaded);
    EXPECT_FALSE(model->session.outputSaved);
    EXPECT_FALSE(model->session.inputSaved);
    EXPECT_EQ(model->session.runType, RunType::None);
}

}  // namespace
}  // namespace haldrix
