#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// A fixture file the test needs is not there. The test fails with this message, which names the
// file, instead of going on with nothing read.
class MissingFixture : public std::runtime_error {
public:
    explicit MissingFixture(const std::filesystem::path& file);
};

// The path of a file that must exist; throws MissingFixture otherwise.
std::filesystem::path requireFile(const std::filesystem::path& file);

// A real weather or statistics file below tests/fixtures/realdata (its README says where each
// comes from); throws MissingFixture when it is missing.
std::filesystem::path realDataFile(std::string_view name);

// A small fixture below tests/fixtures; throws MissingFixture when it is missing.
std::filesystem::path fixtureFile(std::string_view relative);

// The whole content of a file, byte for byte; empty when there is no such file (an output the
// program under test did not write).
std::string readFile(const std::filesystem::path& file);

// The lines of a text without their line ends (CR LF or LF).
std::vector<std::string> linesOf(const std::string& text);

// Columns first..last (counted from 1) of a report line, blanks where the line is shorter.
std::string columns(const std::string& line, int first, int last);

}  // namespace testsupport
