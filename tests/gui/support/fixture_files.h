#pragma once
// Reading the files in tests/fixtures: a fixture that is missing fails its test with the file's
// name (an assertion, not an exception from deep inside the code under test).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace haldrix::test {

// The bytes of `name` below tests/fixtures/realdata, into `bytes`. Use it as
// ASSERT_TRUE(readRealData("12839.tm2", bytes)).
inline ::testing::AssertionResult readRealData(const std::string& name, std::string& bytes)
{
    const std::filesystem::path path = std::filesystem::path(REALDATA_DIR) / name;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return ::testing::AssertionFailure() << "the real-data fixture " << path.string()
                                             << " is missing or cannot be read";
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return ::testing::AssertionSuccess();
}

}  // namespace haldrix::test
