#include "model/files/project_file_paths.h"

#include "gui/support/temp_app_folder.h"
#include "model/project/project_model.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace haldrix {
namespace {

// The open, sample and save dialogs read a typed name one way: the user's whole text, ".inp"
// added unless it ends in it in any case, in the dialog's folder unless it is a full path.
TEST(ProjectDialogRules, ATypedNameIsTheWholeTextWithItsExtension)
{
    const struct {
        const char* folder;
        const char* typed;
        const char* path;
    } cases[] = {
        {"/jobs", "office", "/jobs/office.inp"},
        {"/jobs", "office.inp", "/jobs/office.inp"},
        {"/jobs", "office.INP", "/jobs/office.INP"},
        {"/jobs", "office.Inp", "/jobs/office.Inp"},
        {"/", "office", "/office.inp"},                           // the root folder: one separator
        {"/jobs", "/other/office.txt", "/other/office.txt.inp"},  // a typed full path, in its own folder
        {"/jobs", "/x/plan.inp", "/x/plan.inp"},
        {"/my.projects", "plan", "/my.projects/plan.inp"},       // a point in the folder is not an extension
        {"/jobs", "my.plan.txt", "/jobs/my.plan.txt.inp"},        // nor one in the name
        {"/jobs", "Office v1.2 final", "/jobs/Office v1.2 final.inp"},
        {"/jobs", "my.office (v2) O'Brien's plan", "/jobs/my.office (v2) O'Brien's plan.inp"},
        {"/jobs", "v2.1", "/jobs/v2.1.inp"},
        {"/jobs", "x\\y", "/jobs/x\\y.inp"},                  // "\" is a character of a name
        {"/a\\b", "p.inp", "/a\\b/p.inp"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(projectDialogPath(c.folder, c.typed), c.path) << c.typed;
}

TEST(ProjectDialogRules, SampleNamesStayInTheSampleFolder)
{
    EXPECT_EQ(sampleDialogPath("/app/sample", "Office-Miami.inp"), "/app/sample/Office-Miami.inp");
    EXPECT_EQ(sampleDialogPath("/app/sample", "Office-Miami"), "/app/sample/Office-Miami.inp");
    for (const char* outside : {"../Codes/HTfuel.txt", "/etc/passwd", "sub/x.inp", "..", ".", ""})
        EXPECT_FALSE(sampleDialogPath("/app/sample", outside).has_value()) << outside;
    // "\" is a character of a file's name, as the file system has it.
    EXPECT_EQ(sampleDialogPath("/app/sample", "a\\b"), "/app/sample/a\\b.inp");
}

// A printout's PDF file: a name of the project and what is printed, with no character a file
// name cannot hold; beside the project's own file, else in the projects folder.
TEST(ProjectDialogRules, PdfFileOfAPrintout)
{
    test::TempAppFolder app;
    ProjectModel m;
    m.appPath = app.path();
    EXPECT_EQ(pdfFileOffer(m, "Heating/Cooling: Peaks").name, "Heating-Cooling- Peaks.pdf");
    EXPECT_EQ(pdfFileOffer(m, "3D View").folder, app.file("projects"));
    std::filesystem::create_directories(app.file("jobs"));
    m.identity.projectFilePath = app.file("jobs/Tower.inp");
    m.session.projectFromFile = true;
    EXPECT_EQ(pdfFileOffer(m, "3D View").name, "Tower - 3D View.pdf");
    EXPECT_EQ(pdfFileOffer(m, "3D View").folder, app.file("jobs"));
    m.identity.projectFilePath = app.file("gone/Tower.inp");  // its folder was removed since
    EXPECT_EQ(pdfFileOffer(m, "3D View").folder, app.file("projects"));
}

// A printout of the results in temp is named and placed by whose the results are, whatever project
// is open: a run by its project's file, a retrieved set by the set's file.
TEST(ProjectDialogRules, PdfFileOfTheResultsIsTheirOwners)
{
    test::TempAppFolder app;
    std::filesystem::create_directories(app.file("jobs/A"));
    std::filesystem::create_directories(app.file("jobs/B"));
    const struct {
        const char* owner;
        const char* project;  // the project of the run, "" for a new one
        bool sample;
        const char* set;      // the set retrieved afterwards, "" for none
        std::string folder;
        const char* name;
    } cases[] = {
        {"a run of the user's project", "jobs/B/SchoolB.inp", false, "", app.file("jobs/B"), "SchoolB - Monthly Summaries.pdf"},
        {"a run of a sample", "sample/Office-Miami.inp", true, "", app.file("projects"), "Office-Miami - Monthly Summaries.pdf"},
        {"a run of a new project", "", false, "", app.file("projects"), "Monthly Summaries.pdf"},
        {"a set retrieved while B is open", "jobs/B/SchoolB.inp", false, "jobs/A/OfficeA.ot1", app.file("jobs/A"),
         "OfficeA.ot1 - Monthly Summaries.pdf"},
        {"a set whose folder is gone", "jobs/B/SchoolB.inp", false, "gone/OfficeA.ot1", app.file("projects"),
         "OfficeA.ot1 - Monthly Summaries.pdf"},
    };
    for (const auto& c : cases) {
        ProjectModel m;
        m.appPath = app.path();
        m.identity.projectFilePath = *c.project ? app.file(c.project) : "New_Project.inp";
        m.session.projectFromFile = *c.project != 0;
        m.session.projectFromSample = c.sample;
        ownResultsByRun(m);
        if (*c.set) {
            ResultsIdentity set;
            set.printName = std::filesystem::path(c.set).filename().string();
            set.printFolder = std::filesystem::path(app.file(c.set)).parent_path().string();
            ownResultsBySet(m, set);
        }
        const PdfFileOffer offer = resultsPdfFileOffer(m, "Monthly Summaries");
        EXPECT_EQ(offer.folder, c.folder) << c.owner;
        EXPECT_EQ(offer.name, c.name) << c.owner;
    }
}

// The hourly files beside a project come into temp all three or none: a project saved without them
// (one missing) has none, without a word, while one that is there but cannot be read (a folder of
// its name) is told, and temp keeps the hourly files it had.
TEST(HourlyFilesBesideAProject, AreCopiedAllThreeOrNoneAndOneThatCannotBeReadIsTold)
{
    namespace fs = std::filesystem;
    const char* const beside[] = {"x\\office-inp-Energy.hry", "x\\office-inp-Temp.hry", "x\\office-inp-Weth.hry"};
    const char* const inTemp[] = {"temp/kcalc$.hry", "temp/ktemp$.hry", "temp/kweth$.hry"};
    enum class Made { Whole, Missing, Folder };
    for (const Made made : {Made::Whole, Made::Missing, Made::Folder})
        for (std::size_t odd = 0; odd < 3; ++odd) {
            SCOPED_TRACE(std::to_string(static_cast<int>(made)) + ", " + beside[odd]);
            test::TempAppFolder app;
            fs::create_directories(app.file("temp"));
            for (std::size_t k = 0; k < 3; ++k) {
                app.write(inTemp[k], "the last run's");
                if (k != odd || made == Made::Whole)
                    app.write(beside[k], std::string("beside ") + beside[k]);
                else if (made == Made::Folder)
                    fs::create_directories(app.file(beside[k]));
            }
            const HourlyFilesCopy copy = copyHourlyFiles(app.path(), app.file("x\\office.inp"));
            EXPECT_EQ(copy.copied, made == Made::Whole);
            EXPECT_EQ(copy.failure, made != Made::Folder ? ""
                                                         : app.file(beside[odd]) +
                                                               " is a folder, not a file. Every file of the hourly "
                                                               "results in the temp folder was left as it was.");
            for (std::size_t k = 0; k < 3; ++k)
                EXPECT_EQ(app.read(inTemp[k]), made == Made::Whole ? std::string("beside ") + beside[k] : "the last run's");
        }
}

}  // namespace
}  // namespace haldrix
