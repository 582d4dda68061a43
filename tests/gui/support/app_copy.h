#pragma once
// A throw-away copy of the built application folder (both programs and the shipped data), so
// that a test can run the real program road without touching the build.
#include "support/files.h"
#include "support/scratch_folder.h"

#include <filesystem>
#include <string>

namespace haldrix::test {

class AppCopy {
public:
    AppCopy() { std::filesystem::copy(APP_DIR, folder_.path(), std::filesystem::copy_options::recursive); }

    std::string path() const { return folder_.path().string(); }
    std::string file(const std::string& relative) const { return (folder_ / relative).string(); }
    bool exists(const std::string& relative) const { return std::filesystem::exists(folder_ / relative); }
    std::string read(const std::string& relative) const { return testsupport::readFile(folder_ / relative); }
    void write(const std::string& relative, const std::string& bytes) const { folder_.write(relative, bytes); }

private:
    testsupport::ScratchFolder folder_{"haldrix-app"};
};

}  // namespace haldrix::test
