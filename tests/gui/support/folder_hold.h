#pragma once
// What a test reads of a program it started: whether it holds an application folder, waited for
// while the test's own events go on.
#include <QTest>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace haldrix::test {

// Waits for `condition`, processing events; false when it never came within the patience that
// only keeps a broken test from hanging the suite.
template <typename Condition>
bool waitFor(Condition condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        QTest::qWait(10);
    }
    return true;
}

// Whether the process `pid` holds a lock on `folder`: one of its open files is the folder, and the
// system lists a lock on that opening.
inline bool holdsFolder(long long pid, const std::string& folder)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path wanted = fs::canonical(folder, error);
    const fs::path process = "/proc/" + std::to_string(pid);
    for (const auto& entry : fs::directory_iterator(process / "fd", error)) {
        if (fs::read_symlink(entry.path(), error) != wanted || error)
            continue;
        std::ifstream info(process / "fdinfo" / entry.path().filename());
        for (std::string line; std::getline(info, line);)
            if (line.rfind("lock:", 0) == 0)
                return true;
    }
    return false;
}

}  // namespace haldrix::test
