/*
 * Checks what each of the two project starts, a new project and reading a project file, does to
 * the session flags, and what the model's start functions empty. A helper fills every flag, array,
 * count and run type with one value; each start is then applied to one copy filled with false and
 * one filled with true. A flag that follows its starting value is kept, and one that lands on the
 * same value from both is cleared or set. The second test fills a model with one project's texts,
 * copies it, and compares what startReadProject and startNewProject leave in each.
 */
#include "model/project/project_model.h"
#include "model/project/session_flags.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace haldrix {
namespace {

// Every yes/no flag set to `value` and the counts and run types to 7, so that what a start sets
// shows against what it keeps.
SessionFlags allFlags(bool value)
{
    SessionFlags f;
    // Each bool the table below checks has to be in this list: one left out keeps its default, so
    // in the pass from true it would read as cleared even when the start keeps it.
    for (bool* flag : {&f.projectFromFile, &f.projectFromSample, &f.inputSaved, &f.daylightingUsed,
                       &f.designTempsValid, &f.weatherDataSet, &f.weatherLoaded, &f.weatherToProjectInfo,
                       &f.weatherJustChosen,
                       &f.recordedWeatherPicked, &f.typeDefaultsApplied, &f.codeEnvelopeLoaded, &f.resketched,
                       &f.resultsLoaded, &f.resultsUnsaved, &f.outputSaved, &f.floorAreaChanged,
                       &f.weatherYearChecked, &f.orientationChanged, &f.projectInfoVisited, &f.savedSinceEdit})
        *flag = value;
    // Arrays are filled whole, so whichever index a case picks, 0, 1, 5, 6 or 7, starts at the
    // pass's value.
    f.workflowSteps.fill(value);
    f.profileKindInUse.fill(value);
    f.profileKindDefined.fill(value);
    f.envelopeTableOpened.fill(value);
    // 7 differs from what a start writes into these, so one a start keeps still reads 7
    // afterwards.
    f.sketchVisits = 7;
    f.runType = 7;
    f.lastRunType = 7;
    return f;
}

// Cleared expects false and Set expects true whatever came before; Kept expects the value the flag
// had before the start.
enum class After { Cleared, Set, Kept };

// What each start does to a flag: clears it, sets it or keeps it, seen from a start with every
// flag set and from one with every flag cleared.
TEST(SessionFlags, EachStartSetsItsFlagsAndKeepsTheRest)
{
    using F = const SessionFlags&;
    // One row per flag: its name for the failure message, a getter reading it from the flags after
    // a start, and its outcome after New Project and after reading a file.
    const struct {
        const char* flag;
        // A getter rather than a member pointer, since some rows read one index of an array.
        std::function<bool(F)> value;
        After afterNewProject;
        After afterRead;
    } cases[] = {
        {"projectFromFile", [](F f) { return f.projectFromFile; }, After::Cleared, After::Set},
        {"projectFromSample", [](F f) { return f.projectFromSample; }, After::Cleared, After::Cleared},
        {"codeEnvelopeLoaded", [](F f) { return f.codeEnvelopeLoaded; }, After::Cleared, After::Set},
        {"weatherLoaded", [](F f) { return f.weatherLoaded; }, After::Cleared, After::Set},
        {"profileKindInUse(1)", [](F f) { return f.profileKindInUse[1]; }, After::Cleared, After::Set},
        {"profileKindInUse(7)", [](F f) { return f.profileKindInUse[7]; }, After::Cleared, After::Set},
        {"profileKindDefined(1)", [](F f) { return f.profileKindDefined[1]; }, After::Cleared, After::Set},
        {"profileKindDefined(7)", [](F f) { return f.profileKindDefined[7]; }, After::Cleared, After::Set},
        {"weatherToProjectInfo", [](F f) { return f.weatherToProjectInfo; }, After::Cleared, After::Cleared},
        {"weatherJustChosen", [](F f) { return f.weatherJustChosen; }, After::Cleared, After::Cleared},
        {"resketched", [](F f) { return f.resketched; }, After::Cleared, After::Cleared},
        {"resultsLoaded", [](F f) { return f.resultsLoaded; }, After::Cleared, After::Cleared},
        {"inputSaved", [](F f) { return f.inputSaved; }, After::Cleared, After::Cleared},
        {"daylightingUsed", [](F f) { return f.daylightingUsed; }, After::Cleared, After::Cleared},
        {"recordedWeatherPicked", [](F f) { return f.recordedWeatherPicked; }, After::Cleared, After::Cleared},
        {"designTempsValid", [](F f) { return f.designTempsValid; }, After::Cleared, After::Cleared},
        {"workflowSteps(1)", [](F f) { return f.workflowSteps[1]; }, After::Kept, After::Set},
        {"workflowSteps(5)", [](F f) { return f.workflowSteps[5]; }, After::Kept, After::Cleared},
        {"workflowSteps(6)", [](F f) { return f.workflowSteps[6]; }, After::Kept, After::Set},
        {"typeDefaultsApplied", [](F f) { return f.typeDefaultsApplied; }, After::Kept, After::Set},
        {"resultsUnsaved", [](F f) { return f.resultsUnsaved; }, After::Cleared, After::Kept},
        {"floorAreaChanged", [](F f) { return f.floorAreaChanged; }, After::Cleared, After::Kept},
        {"envelopeTableOpened(1)", [](F f) { return f.envelopeTableOpened[1]; }, After::Cleared, After::Kept},
        {"envelopeTableOpened(2)", [](F f) { return f.envelopeTableOpened[2]; }, After::Cleared, After::Kept},
        // The project before's weather, rotation change, visit and save are not the new one's.
        {"weatherDataSet", [](F f) { return f.weatherDataSet; }, After::Cleared, After::Kept},
        {"weatherYearChecked", [](F f) { return f.weatherYearChecked; }, After::Cleared, After::Kept},
        {"orientationChanged", [](F f) { return f.orientationChanged; }, After::Cleared, After::Kept},
        {"projectInfoVisited", [](F f) { return f.projectInfoVisited; }, After::Cleared, After::Kept},
        {"savedSinceEdit", [](F f) { return f.savedSinceEdit; }, After::Cleared, After::Kept},
        {"outputSaved", [](F f) { return f.outputSaved; }, After::Kept, After::Kept},
        {"profileKindInUse(0)", [](F f) { return f.profileKindInUse[0]; }, After::Kept, After::Kept},
    };
    // Two passes are needed: from one starting value alone a kept flag could not be told apart
    // from a cleared or set one.
    for (bool before : {false, true}) {
        SessionFlags newProject = allFlags(before);
        // Each start works on its own copy, so the two results are compared against the same
        // starting flags.
        newProject.reset(ProjectStart::NewProject);
        SessionFlags read = allFlags(before);
        read.reset(ProjectStart::ReadFromFile);
        // With before true, Kept gives true, Set true and Cleared false; with before false, Kept
        // gives false, so only Set reads true.
        auto expected = [before](After after) { return after == After::Kept ? before : after == After::Set; };
        for (const auto& c : cases) {
            EXPECT_EQ(c.value(newProject), expected(c.afterNewProject)) << c.flag << " after New Project";
            EXPECT_EQ(c.value(read), expected(c.afterRead)) << c.flag << " after reading a project file";
        }
        // Counts and run types: a new project clears the sketch visits; both clear the run type
        // being prepared and keep the last one.
        EXPECT_EQ(newProject.sketchVisits, 0);
        // Reading a file keeps the sketch visits at 7, unlike a new project.
        EXPECT_EQ(read.sketchVisits, 7);
        EXPECT_EQ(newProject.runType, RunType::None);
        EXPECT_EQ(read.runType, RunType::None);
        EXPECT_EQ(newProject.lastRunType, 7);
        EXPECT_EQ(read.lastRunType, 7);
    }
}

TEST(ProjectStarts, NewProjectEmptiesTheProjectTextsAndReadEmptiesWhatTheFileRefills)
{
    auto model = std::make_unique<ProjectModel>();
    ProjectModel& m = *model;
    m.identity.projectFilePath = "/home/user/office.inp";
    m.identity.projectInfo[ProjectInfoField::ProjectName] = "Office";
    m.weather.designTemps[1] = " 91.6";
    // A demand step of two texts; the reset has to empty its kW increment.
    m.economy.demandSteps[1] = {.kwIncrement = "100", .charge = "5.5"};
    m.profiles.projectProfiles[3][2].slotNumber = " 2";
    m.zoning.zones[4].opened = 1;

    // The read start works on a copy, so m still holds every text for the new-project half of the
    // test.
    auto read = std::make_unique<ProjectModel>(m);
    read->startReadProject();
    EXPECT_TRUE(read->session.projectFromFile);
    // Reading empties the design temperatures, demand steps and profile slots before the file
    // fills them in again.
    EXPECT_TRUE(read->weather.designTemps[1].empty());
    EXPECT_TRUE(read->economy.demandSteps[1].kwIncrement.empty());
    EXPECT_TRUE(read->profiles.projectProfiles[3][2].slotNumber.empty());
    // The file refills the project texts; until it does they stay.
    EXPECT_EQ(read->identity.projectInfo[ProjectInfoField::ProjectName], "Office");
    // The path stays as it was, like the project name: reading does not clear what the file itself
    // sets.
    EXPECT_EQ(read->identity.projectFilePath, "/home/user/office.inp");

    // The new-project start runs on the original, which still holds the texts the copy was taken
    // from.
    m.startNewProject();
    EXPECT_FALSE(m.session.projectFromFile);
    // The path goes back to the default name a fresh model holds.
    EXPECT_EQ(m.identity.projectFilePath, "New_Project.inp");
    EXPECT_TRUE(m.identity.projectInfo[ProjectInfoField::ProjectName].empty());
    EXPECT_TRUE(m.weather.designTemps[1].empty());
    // The opened mark of a zone goes back to 0 on a new project.
    EXPECT_EQ(m.zoning.zones[4].opened, 0);
    // Nor does it keep the demand steps or the profile slots of the project before.
    EXPECT_TRUE(m.economy.demandSteps[1].kwIncrement.empty());
    EXPECT_TRUE(m.profiles.projectProfiles[3][2].slotNumber.empty());
}

}  // namespace
}  // namespace haldrix
