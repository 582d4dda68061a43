#pragma once
// Stand-in engines for the run tests: small shell scripts put in place of the engine program of
// an application folder copy, writing given outputs and ending with a given status.
#include <filesystem>
#include <fstream>
#include <string>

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
