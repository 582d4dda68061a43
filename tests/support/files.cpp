/*
 * Helpers that let tests find fixture files, read files byte for byte and take lines and fixed
 * columns out of report text; the fixture lookups throw MissingFixture when the file is absent.
 */
#include "support/files.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

namespace testsupport {

namespace fs = std::filesystem;

MissingFixture::MissingFixture(const fs::path& file)
    : std::runtime_error("the test fixture " + file.string() + " is missing")
{
}

fs::path requireFile(const fs::path& file)
{
    std::error_code ec;
    // With the error_code form, a path that cannot be examined counts as missing instead of
    // throwing a filesystem error.
    if (!fs::is_regular_file(file, ec))
        throw MissingFixture(file);
    return file;
}

fs::path realDataFile(std::string_view name)
{
    return requireFile(fs::path(REALDATA_DIR) / name);
}

fs::path fixtureFile(std::string_view relative)
{
    return requireFile(fs::path(FIXTURE_DIR) / relative);
}

std::string readFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string columns(const std::string& line, int first, int last)
{
    std::string padded = line;
    if (padded.size() < static_cast<std::size_t>(last))
        padded.resize(static_cast<std::size_t>(last), ' ');
    // For example, "abc" with first 2 and last 5 is padded to "abc  " and gives "bc  ".
    return padded.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
}

}  // namespace testsupport
