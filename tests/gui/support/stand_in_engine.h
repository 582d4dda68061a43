#pragma once
// Stand-in engines for the run tests: small shell scripts put in place of the engine program of
// an application folder copy, writing given outputs and ending with a given status. A test waits
// on a stand-in for what it reads, never for a time: a number the stand-in writes is written
// whole (beside, then renamed), and a stand-in that must run while the test acts goes on until the
// test releases it.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace haldrix::test {

// Replaces `<appPath>/tarv-10d` with a script running `body` in the temp folder.
inline void installStandInEngine(const std::string& appPath, const std::string& body)
{
    namespace fs = std::filesystem;
    const fs::path engine = fs::path(appPath) / "tarv-10d";
    fs::remove(engine);
    std::ofstream(engine) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(engine, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
}

// The shell line that writes the value of `expression` (a shell expression: "$$", "$!") into the
// file `name` of temp whole: a reader never sees the file before its line is complete.
inline std::string writeWhole(const std::string& name, const std::string& expression)
{
    return "echo " + expression + " > '" + name + ".part' && mv '" + name + ".part' '" + name + "'\n";
}

// A run that goes on until the test releases it (releaseStandInEngine), its process number
// written whole into "engine.pid" first; then it does `then`.
inline std::string heldEngine(const std::string& then)
{
    return writeWhole("engine.pid", "$$") + "while [ ! -e release ]; do sleep 0.05; done\nrm -f release\n" + then;
}

// Lets a held stand-in go on.
inline void releaseStandInEngine(const std::string& appPath)
{
    std::ofstream(std::filesystem::path(appPath) / "temp" / "release") << "go\n";
}

// The first line of `file` once it holds a whole one (ended by a line feed), waiting for it while
// `wait` processes what the test must go on doing; empty when the line never came within the
// patience that only keeps a broken test from hanging the suite.
template <typename Wait>
std::string wholeLineOf(const std::filesystem::path& file, Wait wait)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    for (;;) {
        std::ifstream in(file, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (const std::size_t end = text.find('\n'); end != std::string::npos)
            return text.substr(0, end);
        if (std::chrono::steady_clock::now() > deadline)
            return {};
        wait();
    }
}
inline std::string wholeLineOf(const std::filesystem::path& file)
{
    return wholeLineOf(file, [] { std::this_thread::sleep_for(std::chrono::milliseconds(10)); });
}

// A run that completes: the three reports and a progress log with the success line.
inline const char* completingEngine()
{
    return "printf 'III. STAND-IN REPORT\\r\\n' > 'Sim$.out'\n"
           "printf 'WEATHER\\r\\n' > 'Kcalc$.wth'\n"
           "printf 'IX. COMFORT\\r\\n' > 'Kcalc$.flt'\n"
           "printf '      0 ERRORS EXIST IN INPUT DATA.\\r\\n  $$ Program ended successfully $$\\r\\n' > Monitor.txt\n"
           "exit 0";
}

// A run that stops on an unreadable recorded weather record (status 2500, 196 as the system
// passes it on), leaving a partial report behind.
inline const char* weatherFailureEngine()
{
    return "printf 'III. PARTIAL\\r\\n' > 'Sim$.out'\n"
           "printf '*** ENGINE STOPPED: record 12 of the recorded weather file cannot be read\\r\\n"
           "*** Exit status  2500\\r\\n' > Monitor.txt\n"
           "exit 2500";
}

}  // namespace haldrix::test
