#pragma once
// Golden files of the sketch conversion: what a conversion wrote into the application folder
// (every zone file and the two list files of temp, and the sketch file) compared byte for byte
// with tests/fixtures/sketch-conversion/<case>/. Run the tests with HALDRIX_FREEZE_GOLDEN=1 to
// write the files of a case afresh, after checking them by hand.
#include "support/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace haldrix::test {

// The files a conversion writes, relative to the application folder, sorted.
inline std::vector<std::string> conversionFiles(const std::filesystem::path& root)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(root / "temp", ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".zon" || name == "zname.tmp" || name == "zarea.tmp")
            names.push_back("temp/" + name);
    }
    if (std::filesystem::exists(root / "sketch" / "bld_mtx.all"))
        names.push_back("sketch/bld_mtx.all");
    std::sort(names.begin(), names.end());
    return names;
}

inline void expectGoldenFiles(const std::filesystem::path& app, const std::string& name)
{
    const std::filesystem::path golden = std::filesystem::path(FIXTURE_DIR) / "sketch-conversion" / name;
    const std::vector<std::string> produced = conversionFiles(app);
    if (std::getenv("HALDRIX_FREEZE_GOLDEN")) {
        std::filesystem::remove_all(golden);
        for (const std::string& file : produced) {
            std::filesystem::create_directories((golden / file).parent_path());
            std::ofstream(golden / file, std::ios::binary) << testsupport::readFile(app / file);
        }
    }
    ASSERT_TRUE(std::filesystem::is_directory(golden)) << golden << " is missing";
    EXPECT_EQ(produced, conversionFiles(golden)) << "the files written differ from " << golden;
    for (const std::string& file : produced)
        EXPECT_TRUE(testsupport::readFile(app / file) == testsupport::readFile(golden / file))
            << file << " differs from " << (golden / file) << ":\n" << testsupport::readFile(app / file);
}

}  // namespace haldrix::test
