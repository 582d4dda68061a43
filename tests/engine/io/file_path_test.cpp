/*
 * resolvePath takes backslashes as separators and matches each component that exists to its name
 * on disk regardless of case. A component that does not exist, and everything after it, keeps the
 * spelling given.
 */
#include "io/file_path.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TEST(ResolvePath, MatchesEachComponentWithoutCaseAndKeepsNewNames)
{
    const testsupport::ScratchFolder scratch("engine-resolve-path");
    const fs::path& root = scratch.path();
    fs::create_directories(root / "Codes");
    std::ofstream(root / "Codes" / "HTfuel.txt") << "x";
    const std::string base = root.string();

    EXPECT_EQ(tarv::resolvePath(base + "\\codes\\htfuel.TXT"), base + "/Codes/HTfuel.txt");
    EXPECT_EQ(tarv::resolvePath(base + "/Codes/HTfuel.txt"), base + "/Codes/HTfuel.txt");
    EXPECT_EQ(tarv::resolvePath(base + "\\codes\\New.txt"), base + "/Codes/New.txt");
    EXPECT_EQ(tarv::resolvePath(base + "/Other/New.txt"), base + "/Other/New.txt");
}
