// The stored defaults: the units and the folder of the last project share one file, each written
// without losing the other, and a file of one line as earlier versions wrote it still reads.
#include "shell/stored_defaults.h"

#include "gui/support/temp_app_folder.h"
#include "model/files/project_file_paths.h"
#include "model/project/project_model.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace haldrix {
namespace {

class StoredDefaults : public ::testing::Test {
protected:
    StoredDefaults() { model->appPath = app.path(); }

    test::TempAppFolder app;
    std::unique_ptr<ProjectModel> model = std::make_unique<ProjectModel>();
};

TEST_F(StoredDefaults, EachLineReadsWhateverTheFileHolds)
{
    struct Case {
        const char* file;  // nullptr: no file
        std::optional<int> units;
        const char* folder;
    };
    const Case cases[] = {
        {nullptr, std::nullopt, ""},
        {"1\r\n", UnitSystem::IP, ""},                        // as earlier versions wrote it
        {"2", UnitSystem::SI, ""},
        {"2\r\n/work/jobs\r\n", UnitSystem::SI, "/work/jobs"},
        {"0\r\n/work/my jobs\r\n", std::nullopt, "/work/my jobs"},  // a folder kept without units
        {"7\r\n/work/jobs\r\n", std::nullopt, "/work/jobs"},
        {"", std::nullopt, ""},
        {" 2 \r\n", UnitSystem::SI, ""},
        // A damaged units line is ignored, as a missing file is: "1 0" is no 1, nor "2.5" a 2.
        {"1 0\r\n/work/jobs\r\n", std::nullopt, "/work/jobs"},
        {"2.5\r\n", std::nullopt, ""},
        {"1,2\r\n", std::nullopt, ""},
        {"2e0\r\n", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(app.file("temp/kcalc$.unt"));
        if (c.file)
            app.write("temp/kcalc$.unt", c.file);
        EXPECT_EQ(readUnitsDefault(*model), c.units) << (c.file ? c.file : "no file");
        EXPECT_EQ(readLastProjectFolder(*model), c.folder) << (c.file ? c.file : "no file");
    }
}

TEST_F(StoredDefaults, EachWriterKeepsWhatTheOtherWrote)
{
    writeLastProjectFolder(*model, "/work/jobs");
    EXPECT_EQ(app.read("temp/kcalc$.unt"), "0\r\n/work/jobs\r\n");
    EXPECT_FALSE(readUnitsDefault(*model).has_value());
    writeUnitsDefault(*model, UnitSystem::SI);
    EXPECT_EQ(app.read("temp/kcalc$.unt"), "2\r\n/work/jobs\r\n");
    writeLastProjectFolder(*model, "/work/other jobs");
    EXPECT_EQ(app.read("temp/kcalc$.unt"), "2\r\n/work/other jobs\r\n");
    EXPECT_EQ(readUnitsDefault(*model), UnitSystem::SI);
    std::filesystem::remove(app.file("temp/kcalc$.unt"));
    writeUnitsDefault(*model, UnitSystem::IP);
    EXPECT_EQ(app.read("temp/kcalc$.unt"), "1\r\n");
}

TEST_F(StoredDefaults, TheOpenDialogStartsInTheLastProjectsFolderElseInTheProjectsFolder)
{
    const std::string projects = projectsFolder(*model);
    EXPECT_EQ(openDialogStartFolder(*model), projects);  // nothing kept yet
    const std::string jobs = app.file("jobs");
    std::filesystem::create_directories(jobs);
    writeLastProjectFolder(*model, jobs);
    EXPECT_EQ(openDialogStartFolder(*model), jobs);
    std::filesystem::remove_all(jobs);  // gone since: the projects folder
    EXPECT_EQ(openDialogStartFolder(*model), projects);

    // A folder is the one of its own name, a backslash in it as any other character; one whose name
    // holds a line end, which the file cannot keep on its line, is not kept, so that the dialog
    // never starts in the folder "a" for the folder "a\nb".
    for (const char* name : {"jobs\\2026", "a\nb", "a\rb", "a\r\nb"}) {
        SCOPED_TRACE(name);
        const std::string folder = app.file(name);
        std::filesystem::create_directories(folder);
        std::filesystem::create_directories(app.file("a"));
        writeUnitsDefault(*model, UnitSystem::SI);
        writeLastProjectFolder(*model, folder);
        const bool kept = std::string(name).find_first_of("\r\n") == std::string::npos;
        EXPECT_EQ(openDialogStartFolder(*model), kept ? folder : projects);
        EXPECT_EQ(readUnitsDefault(*model), UnitSystem::SI);
    }
}

}  // namespace
}  // namespace haldrix
