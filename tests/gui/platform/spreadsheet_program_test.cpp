// Finding the spreadsheet program on the search path, and starting a program with its arguments
// passed whole.
#include "platform/spreadsheet_program.h"
#include "support/scoped_services.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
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

    // A folder of the path named from the current folder (an empty one is the current folder) is
    // named whole, so that the program found is the one run from the temp folder.
    {
        const testsupport::CurrentFolder here(f.root);
        EXPECT_EQ(findSpreadsheetProgram("c").program, office + "/libreoffice");
    }
    const testsupport::CurrentFolder here(gnumeric);
    EXPECT_EQ(findSpreadsheetProgram(notRunnable + "::" + opener).program, gnumeric + "/gnumeric");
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

// A program started as the hourly files are opened, its folder, its argument and its working
// folder named with blanks, and in Latin-1 bytes as another program may name them (made here byte
// for byte): each reaches the program exactly as given, the argument as one. A program that
// cannot be started is told.
TEST(DetachedProgramStarter, TheProgramItsArgumentsAndFolderReachTheSystemAsTheirBytes)
{
    Folders f;
    for (const std::string& name : {std::string("haldrix hourly"), std::string("caf\xE9 hourly \xE9t\xE9")}) {
        SCOPED_TRACE(name);
        const fs::path folder = f.root / name;
        fs::create_directories(folder / "temp");
        const fs::path script = folder / "show args";
        // The arguments and the working folder are written beside, then renamed: the test reads
        // them once they are all there.
        std::ofstream(script) << "#!/bin/sh\nd=\"$(dirname \"$0\")\"\n"
                                 "{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"$d/args.part\"\n"
                                 "mv \"$d/args.part\" \"$d/args.txt\"\n";
        fs::permissions(script, fs::perms::owner_all);
        DetachedProgramStarter starter;
        const std::string file = (folder / "temp" / ("kcalc$ " + name + ".hry")).string();
        ASSERT_TRUE(starter.startDetached(script.string(), {file}, (folder / "temp").string()));
        const fs::path args = folder / "args.txt";
        // The patience only keeps a broken test from hanging.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (!fs::exists(args) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(args);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        EXPECT_EQ(lines, (std::vector<std::string>{(folder / "temp").string(), file}));
    }
    DetachedProgramStarter starter;
    EXPECT_FALSE(starter.startDetached((f.root / "no such program").string(), {}, f.root.string()));
    EXPECT_FALSE(starter.startDetached("/bin/sh", {}, (f.root / "no such folder").string()));
}

}  // namespace
}  // namespace haldrix
