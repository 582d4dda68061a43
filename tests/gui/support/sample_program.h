#pragma once
// The program that runs a shipped sample project without a display, run on a copy of the
// application folder as ./run.sh runs it.
#include <cstdio>
#include <string>
#include <utility>

namespace haldrix::test {

// What the program prints on running `sample` (its default when empty) in `appFolder`, and its
// exit status.
inline std::pair<std::string, int> runSampleProgram(const std::string& appFolder, const std::string& sample = {})
{
    std::string command = std::string("'") + RUN_SAMPLE_PROGRAM + "' '" + appFolder + "'";
    if (!sample.empty())
        command += " '" + sample + "'";
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    std::string output;
    char buffer[4096];
    while (pipe && fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    const int status = pipe ? pclose(pipe) : -1;
    return {output, status};
}

}  // namespace haldrix::test
