// Finding the spreadsheet program on the search path.
#include "platform/spreadsheet_program.h"
#include "support/scoped_services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace haldrix {
namespace {

namespace fs = std::filesystem;

struct Folders {
    fs::path root = fs::temp_directory_path() / ("haldrix-path-" + std::to_string(::getpid()));
    Folders() { fs::create_directories(root); }
    ~Folders()
    {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    std::string folder(const std::string& name, std::initializer_list<const char*> programs, bool executable = true)
    {
        const fs::path path = root / name;
        fs::create_directories(path);
        for (const char* program : programs) {
            std::ofstream(path / program) << "#!/bin/sh\n";
            fs::permissions(path / program, executable ? fs::perms::owner_all : fs::perms::owner_read);
        }
        return path.string();
    }
};

TEST(SpreadsheetProgram, TheFirstKnownProgramOnThePath)
{
    Folders f;
    const std::string opener = f.folder("a", {"xdg-open"});
    const std::string gnumeric = f.folder("b", {"gnumeric"});
    const std::string office = f.folder("c", {"libreoffice", "localc"});
    const std::string notRunnable = f.folder("d", {"libreoffice"}, false);

    SpreadsheetProgram found = findSpreadsheetProgram(opener + ":" + gnumeric + ":" + office);
    EXPECT_EQ(found.program, office + "/libreoffice");
    EXPECT_EQ(found.leadingArguments, std::vector<std::string>{"--calc"});
    found = findSpreadsheetProgram(notRunnable + ":" + opener + ":" + gnumeric);
    EXPECT_EQ(found.program, gnumeric + "/gnumeric");
    EXPECT_TRUE(found.leadingArguments.empty());
    EXPECT_EQ(findSpreadsheetProgram(opener).program, opener + "/xdg-open");
    EXPECT_FALSE(findSpreadsheetProgram(notRunnable + ":" + (f.root / "none").string()).found());
    EXPECT_FALSE(findSpreadsheetProgram("").found());
}

TEST(SpreadsheetProgram, NoneFoundIsToldOnce)
{
    test::ScopedServices services;
    const char* saved = std::getenv("PATH");
    const std::string path = saved ? saved : "";
    ::setenv("PATH", "/nonexistent-folder", 1);
    const SpreadsheetProgram found = LocateExcel();
    ::setenv("PATH", path.c_str(), 1);
    EXPECT_FALSE(found.found());
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].title, "Spreadsheet Alert!");
    EXPECT_EQ(services.messages.shown[0].text.find("Excel"), std::string::npos) << services.messages.shown[0].text;
}

}  // namespace
}  // namespace haldrix
