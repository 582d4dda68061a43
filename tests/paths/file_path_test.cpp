#include "paths/file_path.h"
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

    EXPECT_EQ(paths::resolvePath(base + "\\codes\\htfuel.TXT"), base + "/Codes/HTfuel.txt");
    EXPECT_EQ(paths::resolvePath(base + "/Codes/HTfuel.txt"), base + "/Codes/HTfuel.txt");
    EXPECT_EQ(paths::resolvePath(base + "\\codes\\New.txt"), base + "/Codes/New.txt");
    EXPECT_EQ(paths::resolvePath(base + "/Other/New.txt"), base + "/Other/New.txt");
}

TEST(AppFile, JoinsTheApplicationFolderAndAProgramNameWithAnyCase)
{
    const testsupport::ScratchFolder scratch("app-file-path");
    const fs::path& root = scratch.path();
    fs::create_directories(root / "temp");
    std::ofstream(root / "temp" / "Kcalc$.inp") << "x";
    const std::string base = root.string();

    EXPECT_EQ(paths::appFile(base, "\\temp\\kcalc$.INP"), base + "/temp/Kcalc$.inp");
    EXPECT_EQ(paths::appFile(base + "/", "temp\\New.txt"), base + "/temp/New.txt");
    EXPECT_EQ(paths::appFile("", "\\Codes\\x.txt"), "./Codes/x.txt");
}
