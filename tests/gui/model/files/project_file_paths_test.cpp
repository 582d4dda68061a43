#include "model/files/project_file_paths.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace haldrix
