// Starting a program with its arguments passed whole.
#include "platform/qt/qt_program_starter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace haldrix {
namespace {

TEST(QtProgramStarter, AnArgumentWithBlanksReachesTheProgramWhole)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("haldrix hourly " + std::to_string(::getpid()));
    fs::create_directories(folder / "temp");
    const fs::path script = folder / "show args";
    // The arguments are written beside, then renamed: the test reads them once they are all there.
    std::ofstream(script) << "#!/bin/sh\nd=\"$(dirname \"$0\")\"\n"
                             "for a in \"$@\"; do echo \"$a\"; done > \"$d/args.part\"\n"
                             "mv \"$d/args.part\" \"$d/args.txt\"\n";
    fs::permissions(script, fs::perms::owner_all);
    QtProgramStarter starter;
    const std::string file = (folder / "temp" / "kcalc$.hry").string();
    ASSERT_TRUE(starter.startDetached(script.string(), {file}, (folder / "temp").string()));
    const fs::path args = folder / "args.txt";
    // The patience only keeps a broken test from hanging.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!fs::exists(args) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(args);
    std::string line, all;
    int lines = 0;
    while (std::getline(in, line)) {
        all = line;
        ++lines;
    }
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(all, file);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

}  // namespace
}  // namespace haldrix
