#pragma once
// A throw-away copy of the built application folder (both programs and the shipped data), so
// that a test can run the real program road without touching the build.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace haldrix::test {

class AppCopy {
public:
    AppCopy()
    {
        namespace fs = std::filesystem;
        static std::atomic<int> counter{0};
        path_ = fs::temp_directory_path() /
                ("haldrix-app-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(path_);
        fs::copy(APP_DIR, path_, fs::copy_options::recursive);
    }
    ~AppCopy()
    {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    AppCopy(const AppCopy&) = delete;
    AppCopy& operator=(const AppCopy&) = delete;

    std::string path() const { return path_.string(); }
    std::string file(const std::string& relative) const { return (path_ / relative).string(); }
    bool exists(const std::string& relative) const { return std::filesystem::exists(path_ / relative); }
    std::string read(const std::string& relative) const
    {
        std::ifstream in(path_ / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void write(const std::string& relative, const std::string& bytes) const
    {
        std::ofstream out(path_ / relative, std::ios::binary);
        out << bytes;
    }

private:
    std::filesystem::path path_;
};

}  // namespace haldrix::test
