#pragma once
// One simulation run, from the run dialog's entries to the engine's end: the checks of the
// period and the weather choice, the engine input, the run-parameter file and the results file's
// front matter, the engine process and the verdict on its outputs. The run dialog shows what it
// reports; nothing here touches a widget.
#include "shell/run_verdict.h"

#include <array>
#include <functional>
#include <string>

namespace haldrix {

struct ProjectModel;
class Messages;
class ShellServices;
class EngineProcess;
class ResultsLink;

// What the run dialog holds when the run starts.
struct RunEntries {
    std::string firstDay = "1-Jan";
    std::string lastDay = "31-Dec";
    std::string year;
    std::array<bool, 12> skipMonth{};
    bool recordedWeather = false;
    bool repeatWeatherSequence = false;
    bool hourlyOutput = false;
    std::array<std::string, 3> designTemps;   // winter dry bulb, summer dry bulb, summer wet bulb
    std::string lowerLimit;
    std::string upperLimit;
};

enum class RunEnd {
    Refused,     // an entry was refused before anything was written
    Failed,      // files could not be written, the front matter stopped it, or the engine failed
    Completed,
};

struct RunReport {
    RunEnd end = RunEnd::Refused;
    std::string yearText;     // the four-digit year for the year box (empty when not reached)
    std::string status;       // the status line once the engine has been started
    double elapsedSeconds = 0;
    bool zoneError = false;   // the front matter found a zone it cannot report: the run form goes
};

extern const char* const monthNames[12];

// The engine program in the application folder.
std::string enginePath(const ProjectModel& model);

class SimulationRun {
public:
    SimulationRun(ProjectModel& model, Messages& messages, ShellServices& desktop, EngineProcess& engine,
                  ResultsLink& results)
        : model_(model), messages_(messages), desktop_(desktop), engine_(engine), results_(results)
    {
    }
    // Makes the run; `onTick` is called while the engine works. Every refusal and failure has been
    // told to the user through the messages when this returns; after a failure the outputs and
    // result flags of the run before are as they were.
    RunReport run(const RunEntries& entries, const std::function<void()>& onTick);

    // Ticks of the wait while the engine works, in milliseconds.
    static constexpr int tickMs = 100;

private:
    ProjectModel& model_;
    Messages& messages_;
    ShellServices& desktop_;
    EngineProcess& engine_;
    ResultsLink& results_;
};

// "Simulation Completed at 3:45:12 PM", CR, "Total time = 4.25 Sec."
std::string completionStatus(const std::string& timeOfDay, double elapsedSeconds);
// The time of day as the run dialog shows it ("3:45:12 PM").
std::string timeOfDayText();

}  // namespace haldrix
