#include "model/project/results_in_temp.h"

#include "model/project/project_model.h"

#include <gtest/gtest.h>

#include <memory>

namespace haldrix {
namespace {

// An SI project of its own file that has just run: its results are its own, unsaved.
std::unique_ptr<ProjectModel> projectAfterARun()
{
    auto model = std::make_unique<ProjectModel>();
    ProjectModel& m = *model;
    m.identity.projectFilePath = "/home/user/projects/school.inp";
    m.identity.unitSystem = UnitSystem::SI;
    m.identity.projectInfo[ProjectInfoField::ProjectName] = "School";
    m.identity.projectInfo[ProjectInfoField::Location] = "Berlin, Germany";
    m.identity.energyCodeCaption = ".. Energy Code= 90.1-2016 (Latest Version)";
    m.identity.buildingType = 35;
    m.session.resultsUnsaved = true;
    ownResultsByRun(m);
    return model;
}

TEST(ResultsInTemp, ARunsResultsAreOfferedUntilSavedDeclinedOrAnotherProjectStarts)
{
    auto model = projectAfterARun();
    ProjectModel& m = *model;
    EXPECT_TRUE(resultsAwaitSaving(m));
    EXPECT_TRUE(lastRunIsOpenProjects(m));
    const ResultsIdentity named = resultsIdentity(m);
    EXPECT_EQ(named.projectName, "School, Berlin, Germany");
    EXPECT_EQ(named.fileTitle, "school.inp");
    EXPECT_EQ(named.buildingType, 35);

    declineSavingResults(m);
    EXPECT_FALSE(resultsAwaitSaving(m));
    EXPECT_TRUE(lastRunIsOpenProjects(m));  // declined, the run is still the project's last
    ownResultsByRun(m);                     // the next run is offered again
    EXPECT_TRUE(resultsAwaitSaving(m));

    // The project is saved with other units: the run's limits are not in the project's units.
    m.identity.unitSystem = UnitSystem::IP;
    EXPECT_FALSE(lastRunIsOpenProjects(m));
    m.identity.unitSystem = UnitSystem::SI;

    // Another project, read or new: the results are no project's and nothing is unsaved.
    for (const bool read : {true, false}) {
        auto other = projectAfterARun();
        read ? other->startReadProject() : other->startNewProject();
        EXPECT_FALSE(resultsAwaitSaving(*other)) << read;
        EXPECT_FALSE(lastRunIsOpenProjects(*other)) << read;
        EXPECT_EQ(other->tempResults.owner, ResultsInTemp::Owner::None) << read;
    }
}

TEST(ResultsInTemp, ARetrievedSetIsNamedAsItsOwnProject)
{
    auto model = projectAfterARun();
    ProjectModel& m = *model;
    m.session.resultsUnsaved = false;
    m.session.outputSaved = true;
    ownResultsBySet(m, {"Office, Miami, Florida", "A.ot1", ".. Energy Code= 189.1-2017 (Green Buildings)", 26, "A.ot1",
                       "/home/user/sets"});
    EXPECT_FALSE(resultsAwaitSaving(m));
    EXPECT_FALSE(lastRunIsOpenProjects(m));
    EXPECT_EQ(resultsIdentity(m).projectName, "Office, Miami, Florida");
    EXPECT_EQ(resultsIdentity(m).fileTitle, "A.ot1");
    EXPECT_EQ(m.identity.projectFilePath, "/home/user/projects/school.inp");  // the project keeps its own
}

// Every change of the results in temp takes a new serial, so that a window opened for some results
// can tell that others took their place; results whose project is no longer open keep its name.
TEST(ResultsInTemp, EachChangeOfTheResultsTakesANewSerialAndAnEarlierProjectsKeepTheirName)
{
    auto model = projectAfterARun();
    ProjectModel& m = *model;
    markResultsSaved(m, "/home/user/projects/school.ot1");
    const ResultsInTemp saved = m.tempResults;
    const struct {
        const char* change;
        void (*apply)(ProjectModel&, const ResultsInTemp&);
        ResultsInTemp::Owner owner;
        const char* savedAs;
        const char* projectName;
    } changes[] = {
        {"another run", [](ProjectModel& p, const ResultsInTemp&) { ownResultsByRun(p); }, ResultsInTemp::Owner::OpenProjectRun,
         "", "School, Berlin, Germany"},
        {"a failed run put back", [](ProjectModel& p, const ResultsInTemp& before) { putBackResults(p, before); },
         ResultsInTemp::Owner::OpenProjectRun, "/home/user/projects/school.ot1", "School, Berlin, Germany"},
        {"another project", [](ProjectModel& p, const ResultsInTemp&) { p.startNewProject(); }, ResultsInTemp::Owner::None,
         "/home/user/projects/school.ot1", "School, Berlin, Germany"},
        {"a retrieved set",
         [](ProjectModel& p, const ResultsInTemp&) { ownResultsBySet(p, {"Office, Miami, Florida", "A.ot1", "", 26, "A.ot1", "/sets"}); },
         ResultsInTemp::Owner::OutputSet, "", "Office, Miami, Florida"},
    };
    for (const auto& c : changes) {
        const unsigned long long before = m.tempResults.serial;
        c.apply(m, saved);
        EXPECT_GT(m.tempResults.serial, before) << c.change;
        EXPECT_GT(m.tempResults.serial, saved.serial) << c.change;
        EXPECT_EQ(m.tempResults.owner, c.owner) << c.change;
        EXPECT_EQ(m.tempResults.savedAs, c.savedAs) << c.change;
        EXPECT_EQ(resultsIdentity(m).projectName, c.projectName) << c.change;
        EXPECT_FALSE(resultsAwaitSaving(m) && c.owner == ResultsInTemp::Owner::None) << c.change;
    }
}

TEST(ResultsInTemp, ProjectAndFileTitles)
{
    EXPECT_EQ(projectTitleName("Office", "Miami, Florida"), "Office, Miami, Florida");
    EXPECT_EQ(projectTitleName("Office", "Miami,Florida"), "Office, Miami, Florida");
    EXPECT_EQ(projectTitleName("Office", "Berlin"), "Office, Berlin, ");
    EXPECT_EQ(projectTitleName("Office", ""), "Office");
    EXPECT_EQ(fileTitleOf("C:/jobs/a.inp"), "C:/jobs/a.inp");
    EXPECT_EQ(fileTitleOf("/home/user/projects/office.ot1"), "office.ot1");
}

}  // namespace
}  // namespace haldrix
