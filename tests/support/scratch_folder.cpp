/*
 * Creates and removes a temporary folder for each test, and switches the current folder for a
 * scope; a process-wide atomic counter keeps folder names distinct across threads.
 */
#include "support/scratch_folder.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <system_error>

namespace testsupport {

namespace fs = std::filesystem;

namespace {

std::atomic<int> folderCount{0};

}  // namespace

ScratchFolder::ScratchFolder(std::string_view purpose)
{
    path_ = fs::temp_directory_path() / (std::string(purpose) + "-" + std::to_string(::getpid()) + "-" +
                                         std::to_string(folderCount++));
    // A folder left behind by an earlier process with the same id and number is cleared first.
    fs::remove_all(path_);
    fs::create_directories(path_);
}

ScratchFolder::~ScratchFolder()
{
    // The error_code form keeps the destructor from throwing.
    std::error_code ec;
    fs::remove_all(path_, ec);
}

fs::path ScratchFolder::write(const fs::path& relative, std::string_view text) const
{
    const fs::path file = path_ / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    return file;
}

CurrentFolder::CurrentFolder(const fs::path& folder) : previous_(fs::current_path())
{
    fs::current_path(folder);
}

CurrentFolder::~CurrentFolder()
{
    std::error_code ec;
    fs::current_path(previous_, ec);
}

}  // namespace testsupport
