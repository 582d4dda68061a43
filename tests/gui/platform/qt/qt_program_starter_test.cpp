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
    std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"$(dirname \"$0\")/args.txt\"\n";
    fs::permissions(script, fs::perms::owner_all);
    QtProgramStarter starter;
    const std::string file = (folder / "temp" / "kcalc$.hry").string();
    ASSERT_TRUE(starter.startDetached(script.string(), {file}, (folder / "temp").string()));
    const fs::path args = folder / "args.txt";
    for (int i = 0; i < 200 && (!fs::exists(args) || fs::file_size(args) == 0); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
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
