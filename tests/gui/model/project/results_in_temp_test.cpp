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
