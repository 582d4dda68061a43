#include "platform/program_folder.h"

#include <filesystem>
#include <system_error>

namespace haldrix {

std::string programFolder(const std::string& startedAs)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error || program.empty()) {
        error.clear();
        program = fs::absolute(startedAs, error);
        if (error || startedAs.empty())
            return {};
    }
    return program.lexically_normal().parent_path().string();
}

}  // namespace haldrix
