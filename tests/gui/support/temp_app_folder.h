/*
 * Makes a uniquely named folder under the system temp directory with the program's five
 * subfolders, and removes it with everything in it when the object goes. Tests write, copy and
 * read files in it by paths relative to its root, all as raw bytes.
 */
#pragma once
// A throw-away application folder with the program's folders, for the tests of the shipped-file
// readers and of the project file writers and reader.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace haldrix::test {

class TempAppFolder {
public:
    TempAppFolder()
    {
        // The process id together with a counter shared by every instance keeps the names apart,
        // both between test processes running at once and between folders made within one process.
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("haldrix-readers-" + std::to_string(::getpid()) + "-" +
                 std::to_string(counter++));
        // Clears anything left under the same name by an earlier process that had the same id, so
        // the folders start empty.
        std::filesystem::remove_all(path_);
        for (const char* folder : {"profiles", "Codes", "Bldg-Prop", "sketch", "temp"})
            std::filesystem::create_directories(path_ / folder);
    }
    ~TempAppFolder()
    {
        // Uses the error_code overload, so a removal that fails cannot throw from the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // Copies are deleted because two objects would each remove the same folder.
    TempAppFolder(const TempAppFolder&) = delete;
    TempAppFolder& operator=(const TempAppFolder&) = delete;

    std::string path() const { return path_.string(); }
    std::string file(const std::string& relative) const { return (path_ / relative).string(); }

    void write(const std::string& relative, const std::string& bytes) const
    {
        std::ofstream out(path_ / relative, std::ios::binary);
        out << bytes;
    }
    void copyFixture(const std::string& fixture, const std::string& relative) const
    {
        // Overwrites, so a fixture can replace a file that a test wrote there earlier.
        std::filesystem::copy_file(std::string(FIXTURE_DIR) + "/gui-readers/" + fixture,
                                   path_ / relative,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    std::string read(const std::string& relative) const
    {
        std::ifstream in(path_ / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::filesystem::path path_;
};

}  // namespace haldrix::test
