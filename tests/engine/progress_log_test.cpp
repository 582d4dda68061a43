#include "io/channel.h"
#include "reports/progress_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tarv {
namespace {

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Form, WritesSectionFrames)
{
    const auto dir = std::filesystem::temp_directory_path() / "engine-input-form";
    std::filesystem::create_directories(dir);
    const auto path = dir / "Monitor.txt";
    std::filesystem::remove(path);
    {
        Channel monitor;
        monitor.openExistingOrNew(path.string());
        FORM(monitor, kOpenFrame, kWallSection, 0);
        FORM(monitor, kCloseFrame, kZoneSection, 3);
    }
    EXPECT_EQ(readFile(path),
              "    **** Processing Input For Wall and Roof Assemblies \r\n"
              "         Input Completed for Zone Descriptions        \r\n"
              "              Results:     3 ERRORS DETECTED.\r\n"
              "\r\n");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tarv
