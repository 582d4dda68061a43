#pragma once
// One simulation run from the run dialog's entries to the engine's end, and Review Results'
// joining of the reports: the run dialog and the headless sample run both go through these. The
// project changes in two short edits (prepareRun, finishRun); the results file's front matter is
// written and the engine runs between them, while the windows stay responsive. Nothing here
// touches a widget.
#include "model/files/run_flow.h"

#include <functional>
#include <string>

namespace haldrix {

class EngineProcess;
class Messages;
class ProjectDocument;
class ResultsLink;
class ShellServices;

enum class RunEnd {
    Refused,     // an entry was refused before anything was written
    Failed,      // files could not be written, the front matter stopped it, or the engine failed
    Stopped,     // the user stopped the engine
    Completed,
};

struct RunReport {
    RunEnd end = RunEnd::Refused;
    std::string yearText;     // the four-digit year for the year box (empty when not reached)
    std::string status;       // the status line once the engine has been started
    bool zoneError = false;   // the front matter found a zone it cannot report: the run form goes
    std::string failedRunFolder;  // where a failed or stopped run's files are kept
};

// What a run needs of the program.
struct RunServices {
    ProjectDocument& document;
    ResultsLink& results;
    EngineProcess& engine;
    Messages& messages;
    ShellServices& desktop;
};

// Ticks of the wait while the engine works, in milliseconds.
constexpr int runTickMs = 100;

// Makes the run; `onTick` is called while the engine works. Every refusal and failure has been
// told to the user through the messages when this returns; after a failure the outputs and
// result flags of the run before are as they were, and the failed run is kept in its folder.
RunReport simulate(const RunServices& services, const RunEntries& entries, const std::function<void()>& onTick);

// Review Results' join: the engine's reports appended to the results file and the results marked
// as reviewed. Throws FileError (the results then count as not loaded).
void joinRunReports(ProjectDocument& document, ResultsLink& results);

}  // namespace haldrix
