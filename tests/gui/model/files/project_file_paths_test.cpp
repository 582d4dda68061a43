#include "model/files/project_file_paths.h"

#include "gui/support/temp_app_folder.h"
#include "model/project/project_model.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace haldrix {
namespace {

TEST(ProjectDialogRules, OpenPath)
{
    const struct {
        const char* folder;
        const char* typed;
        const char* path;
    } cases[] = {
        {"/jobs", "office", "/jobs/office.inp"},
        {"/jobs", "office.inp", "/jobs/office.inp"},
        {"/jobs", "office.INP", "/jobs/office.INP"},
        {"/jobs", "office.Inp", "/jobs/office.Inp.inp"},
        {"/", "office", "/office.inp"},                       // the root folder: one separator
        {"/jobs", "/other/office.txt", "/other/office.txt"},  // a typed full path is taken as typed
        {"/jobs", "", "/jobs/.inp"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(openDialogPath(c.folder, c.typed), c.path) << c.typed;
}

TEST(ProjectDialogRules, SampleNamesStayInTheSampleFolder)
{
    EXPECT_EQ(sampleDialogPath("/app/sample", "Office-Miami.inp"), "/app/sample/Office-Miami.inp");
    EXPECT_EQ(sampleDialogPath("/app/sample", "Office-Miami"), "/app/sample/Office-Miami");  // no extension added
    for (const char* outside : {"../Codes/HTfuel.txt", "/etc/passwd", "sub/x.inp", "..", ".", "", "a\\b.inp"})
        EXPECT_FALSE(sampleDialogPath("/app/sample", outside).has_value()) << outside;
}

TEST(ProjectDialogRules, SavePath)
{
    const struct {
        const char* folder;
        const char* typed;
        const char* path;
    } cases[] = {
        {"/jobs", "office", "/jobs/office.inp"},
        {"/", "office", "/office.inp"},
        {"/x", "/x/plan.txt", "/x/plan.inp"},
        {"/jobs", "plan.INP", "/jobs/plan.INP"},
        {"/jobs", "plan.inp", "/jobs/plan.inp"},
        {"/jobs", "plan.Inp", "/jobs/plan.inp"},
        {"/my.projects", "plan", "/my.projects/plan.inp"},  // a point in the folder is not an extension
        {"/jobs", "my.plan.txt", "/jobs/my.plan.inp"},      // only the last extension is replaced
        {"/jobs", "v2.1", "/jobs/v2.inp"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(saveDialogPath(c.folder, c.typed), c.path) << c.typed;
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

}  // namespace
}  // namespace haldrix
