#include "model/project/project_model.h"
#include "model/project/session_flags.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace haldrix {
namespace {

// Every flag set to a value neither start gives, so a flag a start leaves alone shows as kept.
constexpr int untouched = 7;

SessionFlags allFlagsUntouched()
{
    SessionFlags f;
    for (int* flag : {&f.projectFromFile, &f.inputSaved, &f.daylightingUsed, &f.designTempsValid,
                      &f.weatherDataSet, &f.weatherLoaded, &f.weatherToProjectInfo, &f.weatherJustChosen,
                      &f.recordedWeatherPicked, &f.typeDefaultsApplied, &f.codeEnvelopeLoaded,
                      &f.resketched, &f.resultsLoaded, &f.resultsUnsaved, &f.outputSaved,
                      &f.floorAreaChanged, &f.sketchVisits, &f.runType, &f.lastRunType,
                      &f.exitAfterSave, &f.exitPending})
        *flag = untouched;
    f.workflowSteps.fill(untouched);
    f.profileKindInUse.fill(untouched);
    f.profileKindDefined.fill(untouched);
    f.envelopeTableOpened.fill(untouched);
    f.msgBoxAnswer = "6";
    return f;
}

// What each start sets: the value after a new project and after reading a project file
// (`untouched` where that start keeps the flag).
TEST(SessionFlags, EachStartSetsItsFlagsAndKeepsTheRest)
{
    const struct {
        const char* flag;
        std::function<int(const SessionFlags&)> value;
        int afterNewProject;
        int afterRead;
    } cases[] = {
        {"projectFromFile", [](const SessionFlags& f) { return f.projectFromFile; }, 0, 1},
        {"codeEnvelopeLoaded", [](const SessionFlags& f) { return f.codeEnvelopeLoaded; }, 0, 1},
        {"weatherLoaded", [](const SessionFlags& f) { return f.weatherLoaded; }, 0, 1},
        {"profileKindInUse(1)", [](const SessionFlags& f) { return f.profileKindInUse[1]; }, 0, 1},
        {"profileKindInUse(7)", [](const SessionFlags& f) { return f.profileKindInUse[7]; }, 0, 1},
        {"profileKindDefined(1)", [](const SessionFlags& f) { return f.profileKindDefined[1]; }, 0, 1},
        {"profileKindDefined(7)", [](const SessionFlags& f) { return f.profileKindDefined[7]; }, 0, 1},
        {"weatherToProjectInfo", [](const SessionFlags& f) { return f.weatherToProjectInfo; }, 0, 0},
        {"weatherJustChosen", [](const SessionFlags& f) { return f.weatherJustChosen; }, 0, 0},
        {"resketched", [](const SessionFlags& f) { return f.resketched; }, 0, 0},
        {"runType", [](const SessionFlags& f) { return f.runType; }, RunType::None, RunType::None},
        {"resultsLoaded", [](const SessionFlags& f) { return f.resultsLoaded; }, 0, 0},
        {"inputSaved", [](const SessionFlags& f) { return f.inputSaved; }, 0, 0},
        {"daylightingUsed", [](const SessionFlags& f) { return f.daylightingUsed; }, 0, 0},
        {"recordedWeatherPicked", [](const SessionFlags& f) { return f.recordedWeatherPicked; }, 0, 0},
        {"designTempsValid", [](const SessionFlags& f) { return f.designTempsValid; }, 0, 0},
        {"workflowSteps(1)", [](const SessionFlags& f) { return f.workflowSteps[1]; }, untouched, 1},
        {"workflowSteps(5)", [](const SessionFlags& f) { return f.workflowSteps[5]; }, untouched, 0},
        {"workflowSteps(6)", [](const SessionFlags& f) { return f.workflowSteps[6]; }, untouched, 1},
        {"typeDefaultsApplied", [](const SessionFlags& f) { return f.typeDefaultsApplied; }, untouched, 1},
        {"sketchVisits", [](const SessionFlags& f) { return f.sketchVisits; }, 0, untouched},
        {"resultsUnsaved", [](const SessionFlags& f) { return f.resultsUnsaved; }, 0, untouched},
        {"floorAreaChanged", [](const SessionFlags& f) { return f.floorAreaChanged; }, 0, untouched},
        {"envelopeTableOpened(1)", [](const SessionFlags& f) { return f.envelopeTableOpened[1]; }, 0, untouched},
        {"envelopeTableOpened(2)", [](const SessionFlags& f) { return f.envelopeTableOpened[2]; }, 0, untouched},
        {"weatherDataSet", [](const SessionFlags& f) { return f.weatherDataSet; }, untouched, untouched},
        {"outputSaved", [](const SessionFlags& f) { return f.outputSaved; }, untouched, untouched},
        {"lastRunType", [](const SessionFlags& f) { return f.lastRunType; }, untouched, untouched},
        {"exitAfterSave", [](const SessionFlags& f) { return f.exitAfterSave; }, untouched, untouched},
        {"exitPending", [](const SessionFlags& f) { return f.exitPending; }, untouched, untouched},
        {"profileKindInUse(0)", [](const SessionFlags& f) { return f.profileKindInUse[0]; }, untouched, untouched},
    };
    SessionFlags newProject = allFlagsUntouched();
    newProject.reset(ProjectStart::NewProject);
    SessionFlags read = allFlagsUntouched();
    read.reset(ProjectStart::ReadFromFile);
    for (const auto& c : cases) {
        EXPECT_EQ(c.value(newProject), c.afterNewProject) << c.flag << " after New Project";
        EXPECT_EQ(c.value(read), c.afterRead) << c.flag << " after reading a project file";
    }
    EXPECT_EQ(newProject.msgBoxAnswer, "6");
    EXPECT_EQ(read.msgBoxAnswer, "6");
}

TEST(ProjectStarts, NewProjectEmptiesTheProjectTextsAndReadEmptiesWhatTheFileRefills)
{
    auto model = std::make_unique<ProjectModel>();
    ProjectModel& m = *model;
    m.identity.projectFilePath = "/home/user/office.inp";
    m.identity.projectInfo[ProjectInfoField::ProjectName] = "Office";
    m.weather.designTemps[1] = " 91.6";
    m.economy.demandSteps[1] = {.kwIncrement = "100", .charge = "5.5"};
    m.profiles.projectProfiles[3][2].slotNumber = " 2";
    m.zoning.zones[4].opened = 1;

    auto read = std::make_unique<ProjectModel>(m);
    read->startReadProject();
    EXPECT_EQ(read->session.projectFromFile, 1);
    EXPECT_TRUE(read->weather.designTemps[1].empty());
    EXPECT_TRUE(read->economy.demandSteps[1].kwIncrement.empty());
    EXPECT_TRUE(read->profiles.projectProfiles[3][2].slotNumber.empty());
    // The file refills the project texts; until it does they stay.
    EXPECT_EQ(read->identity.projectInfo[ProjectInfoField::ProjectName], "Office");
    EXPECT_EQ(read->identity.projectFilePath, "/home/user/office.inp");

    m.startNewProject();
    EXPECT_EQ(m.session.projectFromFile, 0);
    EXPECT_EQ(m.identity.projectFilePath, "NewProject.inp");
    EXPECT_EQ(m.identity.savePromptPath, "/home/user/office.inp");
    EXPECT_TRUE(m.identity.projectInfo[ProjectInfoField::ProjectName].empty());
    EXPECT_TRUE(m.weather.designTemps[1].empty());
    EXPECT_EQ(m.zoning.zones[4].opened, 0);
    // A new project keeps the demand steps and profiles.
    EXPECT_EQ(m.economy.demandSteps[1].kwIncrement, "100");
    EXPECT_EQ(m.profiles.projectProfiles[3][2].slotNumber, " 2");
}

}  // namespace
}  // namespace haldrix
