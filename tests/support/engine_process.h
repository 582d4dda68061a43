#pragma once
#include <chrono>
#include <filesystem>
#include <string>

namespace testsupport {

// How a run of the engine program ended.
struct EngineProcessResult {
    bool exited = false;    // it ended by itself, with `status`
    int status = -1;        // the exit status a parent sees (the low byte of the engine's status)
    bool timedOut = false;  // it was still running at the timeout and was killed
    int signal = 0;         // the signal that ended it (a crash, or the kill after the timeout)
    std::string console;    // what it wrote to its standard output and standard error
};

// Runs the engine program `engine` without arguments in `folder` (the application's temp folder
// of a run), as the desktop program does, and waits for it at most `timeout`; a run still going
// then is killed.
EngineProcessResult runEngineProcess(const std::filesystem::path& engine,
                                     const std::filesystem::path& folder,
                                     std::chrono::seconds timeout = std::chrono::seconds(120));

}  // namespace testsupport
