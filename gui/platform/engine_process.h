#pragma once
// Starting the simulation engine and waiting for it to end.
#include <functional>
#include <string>

namespace haldrix {

// How a program that was run ended.
struct ProcessEnd {
    bool started = false;
    bool crashed = false;   // ended by a signal
    int exitStatus = 0;     // as the system reports it (0 to 255)
    std::string error;      // why it could not be started
};

class EngineProcess {
public:
    virtual ~EngineProcess() = default;
    // Runs `program` without arguments in `workingFolder` and returns when it has ended. While it
    // runs, `onTick` is called about every `tickMs` milliseconds and the program's windows stay
    // responsive (their events are processed).
    virtual ProcessEnd runToEnd(const std::string& program, const std::string& workingFolder,
                                const std::function<void()>& onTick, int tickMs) = 0;
};

}  // namespace haldrix
