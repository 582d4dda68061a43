#pragma once
// The engine run in process on the office sample's engine input with one or more lines changed,
// as the desktop program starts it, in a scratch copy of the application folder.
#include "engine/loads/load_input.h"
#include "run/main_program.h"
#include "support/files.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarv::officeruns {

inline constexpr const char* kSuccess = "$$ Program ended successfully $$";

// `text` with its `occurrence`-th line (from 1) beginning with `prefix` replaced by `line`.
inline std::string withLine(const std::string& text, const std::string& prefix, int occurrence, const std::string& line)
{
    std::vector<std::string> lines = testsupport::linesOf(text);
    int seen = 0;
    for (std::string& l : lines) {
        if (l.compare(0, prefix.size(), prefix) == 0 && ++seen == occurrence) {
            l = line;
            std::string joined;
            for (const std::string& each : lines)
                joined += each + "\r\n";
            return joined;
        }
    }
    ADD_FAILURE() << "no line " << occurrence << " beginning " << prefix;
    return text;
}

struct EngineRun {
    int status = -1;
    std::string monitor;
    std::string report;
};

// The engine run in process in a scratch application folder, as the desktop program starts it.
inline EngineRun runOn(const std::string& input, const std::string& parameters, const std::string& weather = {})
{
    loadtest::ApplicationFolder app("input-ranges");
    app.write("Kcalc$.inp", input);
    app.write("Kcalc$.tmp", parameters);
    if (!weather.empty())
        app.write("Kcalc$.tmy", weather);
    EngineRun run;
    {
        testsupport::CurrentFolder here(app.temp());
        run.status = runEngine();
    }
    run.monitor = app.read("Monitor.txt");
    run.report = app.read("Sim$.out");
    return run;
}

// A case of a table of runs: the office input with one line changed, and what the run says of it.
struct ChangedLineCase {
    const char* name;
    const char* prefix;  // the beginning of the line changed
    int occurrence;      // which line with that beginning, from 1
    std::string line;    // the line put in its place
    std::string message;
};

// The office sample's engine input, as the desktop program writes it for a run.
inline std::string office()
{
    return testsupport::readFile(testsupport::fixtureFile("engine-loads/Office-Miami.inp"));
}

}  // namespace tarv::officeruns
