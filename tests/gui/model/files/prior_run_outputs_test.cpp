/*
 * Tests how a run's output files in a temp folder are set aside before the engine runs and then
 * handled once it ends. isRunOutputName decides which names count as outputs. A PriorRunOutputs
 * over temp moves those files aside with moveAside. After the run, restore puts the earlier set
 * back, restoreKeepingFailedRun also keeps the failed run's files, and discard keeps the new ones.
 * putBackInterruptedRun, called on a fresh object, recovers a set that a program ending mid-run
 * left aside. Because of that, the aside set must be found from the folder alone.
 */
#include "model/files/prior_run_outputs.h"

#include "gui/support/temp_app_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace haldrix {
namespace {

TEST(PriorRunOutputs, WhichFilesARunMakes)
{
    // Names match in any case: "SIM$.OUT" and "kcalc$.out" count like "Sim$.out", and a zone's
    // ".flt" page counts whatever its number.
    for (const char* name : {"Sim$.out", "SIM$.OUT", "Monitor.txt", "Kcalc$.wth", "Kcalc$.flt", "kcalc$.out",
                             "Kcalc$.hry", "Kweth$.hry", "Ktemp$.hry", "Kweth$.sum", "Kcalc$.tst", "zone3.flt"})
        EXPECT_TRUE(isRunOutputName(name)) << name;
    // Inputs and setup files stay out, even those sharing the Kcalc$ stem, so moveAside never
    // takes what the next run reads.
    for (const char* name : {"Kcalc$.inp", "Kcalc$.tmp", "Kcalc$.tmy", "kcalc$.unt", "temp1-1.zon", "LTSHLF.DAT",
                             "wthChange.txt"})
        EXPECT_FALSE(isRunOutputName(name)) << name;
}

TEST(PriorRunOutputs, AFailedRunGetsTheEarlierOutputsBack)
{
    test::TempAppFolder app;
    app.write("temp/Sim$.out", "old report");
    app.write("temp/kcalc$.out", "old results");
    app.write("temp/zone1.flt", "old comfort page");
    app.write("temp/Kcalc$.inp", "input");
    // The calls follow a run's order: moveAside before the engine starts, then restore,
    // restoreKeepingFailedRun or discard once it ends.
    PriorRunOutputs prior(app.file("temp"));
    prior.moveAside();
    EXPECT_FALSE(std::filesystem::exists(app.file("temp/Sim$.out")));
    EXPECT_FALSE(std::filesystem::exists(app.file("temp/zone1.flt")));
    EXPECT_EQ(app.read("temp/Kcalc$.inp"), "input");  // inputs stay

    // These writes are the failed run's output. restore must remove Monitor.txt, which had no
    // earlier copy, rather than leave it beside the old report.
    app.write("temp/Sim$.out", "partial report of the failed run");
    app.write("temp/Monitor.txt", "failed");
    prior.restore();
    EXPECT_EQ(app.read("temp/Sim$.out"), "old report");
    EXPECT_EQ(app.read("temp/kcalc$.out"), "old results");
    EXPECT_EQ(app.read("temp/zone1.flt"), "old comfort page");
    EXPECT_FALSE(std::filesystem::exists(app.file("temp/Monitor.txt")));
    EXPECT_FALSE(std::filesystem::exists(app.file("temp/prior-run")));
}

TEST(PriorRunOutputs, AFailedRunIsKeptInItsOwnFolder)
{
    test::TempAppFolder app;
    app.write("temp/Sim$.out", "old report");
    // An older failure already in failed-run is replaced by the new one, as its Monitor.txt text
    // shows.
    std::filesystem::create_directories(app.file("temp/failed-run"));
    app.write("temp/failed-run/Monitor.txt", "an older failure");
    PriorRunOutputs prior(app.file("temp"));
    prior.moveAside();
    app.write("temp/Kcalc$.inp", "the failed run's input");
    app.write("temp/Monitor.txt", "** ERROR ** of the failed run");
    // The failed run's input goes with its outputs, so its folder holds all that is needed to read
    // the failure.
    EXPECT_EQ(prior.restoreKeepingFailedRun().folder, app.file("temp/failed-run"));
    EXPECT_EQ(app.read("temp/failed-run/Monitor.txt"), "** ERROR ** of the failed run");
    EXPECT_EQ(app.read("temp/failed-run/Kcalc$.inp"), "the failed run's input");
    EXPECT_FALSE(std::filesystem::exists(app.file("temp/failed-run/Sim$.out")));  // it wrote none
    EXPECT_EQ(app.read("temp/Sim$.out"), "old report");
    EXPECT_FALSE(std::filesystem::exists(app.file("temp/Monitor.txt")));
}

TEST(PriorRunOutputs, ACompleteRunDropsThem)
{
    test::TempAppFolder app;
    app.write("temp/Sim$.out", "old report");
    PriorRunOutputs prior(app.file("temp"));
    prior.moveAside();
    app.write("temp/Sim$.out", "new report");
    prior.discard();
    EXPECT_EQ(app.read("temp/Sim$.out"), "new report");
    EXPECT_FALSE(std::filesystem::exists(app.file("temp/prior-run")));
}

// A program ended from outside during a run leaves the results before it aside: putting them back
// gives temp the results as they were, without what the run that never ended wrote, and changes
// nothing else; a second look finds nothing.
TEST(PriorRunOutputs, ARunThatNeverEndedGivesTheResultsBeforeBack)
{
    test::TempAppFolder app;
    app.write("temp/Sim$.out", "old report");
    app.write("temp/kcalc$.out", "old results");
    std::filesystem::create_directories(app.file("temp/failed-run"));
    app.write("temp/failed-run/Monitor.txt", "an older failure");
    // A temporary object plays a program that moved the set aside and ended without restoring. The
    // later object has nothing but the folder to go on.
    PriorRunOutputs(app.file("temp")).moveAside();
    app.write("temp/Kcalc$.inp", "the interrupted run's input");
    app.write("temp/kcalc$.out", "front matter of the interrupted run");
    app.write("temp/Monitor.txt", "**** Processing Input For ZONES");

    const InterruptedRun found = PriorRunOutputs(app.file("temp")).putBackInterruptedRun();
    EXPECT_TRUE(found.found);
    // keptIn is empty: the interrupted run's files are dropped, not kept in failed-run, and the
    // older failure there stays.
    EXPECT_EQ(found.keptIn, "");
    EXPECT_EQ(app.read("temp/Sim$.out"), "old report");
    EXPECT_EQ(app.read("temp/kcalc$.out"), "old results");
    EXPECT_FALSE(std::filesystem::exists(app.file("temp/Monitor.txt")));
    EXPECT_FALSE(std::filesystem::exists(app.file("temp/prior-run")));
    EXPECT_EQ(app.read("temp/Kcalc$.inp"), "the interrupted run's input");
    EXPECT_EQ(app.read("temp/failed-run/Monitor.txt"), "an older failure");
    // Once put back, nothing is left aside, so a second look reports no interrupted run.
    EXPECT_FALSE(PriorRunOutputs(app.file("temp")).putBackInterruptedRun().found);
}

// A set half moved when the program ended (aside, or back) has its other files in temp: every
// file of it is put back and nothing of it is dropped.
TEST(PriorRunOutputs, ASetHalfMovedLosesNothing)
{
    test::TempAppFolder app;
    app.write("temp/Sim$.out", "old report");
    // Part of the set sits in prior-run.part and part in temp, and both halves must end up in
    // temp.
    std::filesystem::create_directories(app.file("temp/prior-run.part"));
    app.write("temp/prior-run.part/kcalc$.out", "old results");
    const InterruptedRun found = PriorRunOutputs(app.file("temp")).putBackInterruptedRun();
    EXPECT_TRUE(found.found);
    EXPECT_EQ(app.read("temp/Sim$.out"), "old report");
    EXPECT_EQ(app.read("temp/kcalc$.out"), "old results");
    EXPECT_FALSE(std::filesystem::exists(app.file("temp/prior-run.part")));
}

// The next run after one that never ended keeps the results before: should it fail, they come back.
TEST(PriorRunOutputs, TheNextRunKeepsTheResultsOfTheRunBefore)
{
    test::TempAppFolder app;
    app.write("temp/kcalc$.out", "old results");
    PriorRunOutputs(app.file("temp")).moveAside();
    app.write("temp/kcalc$.out", "front matter of the interrupted run");

    // The interrupted run's aside set is still there when the next run moves aside, and restore
    // returns the results from before both runs.
    PriorRunOutputs next(app.file("temp"));
    next.moveAside();
    app.write("temp/kcalc$.out", "front matter of the next run, which fails");
    next.restore();
    EXPECT_EQ(app.read("temp/kcalc$.out"), "old results");
}

}  // namespace
}  // namespace haldrix
