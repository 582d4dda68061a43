#pragma once
// Starting the simulation engine, waiting for it to end, and stopping it.
#include <functional>
#include <string>

namespace haldrix {

// How a program that was run ended.
struct ProcessEnd {
    bool started = false;
    bool crashed = false;   // ended by a signal
    bool stopped = false;   // ended by stop(), at the user's request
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
    // Ends the program runToEnd waits for, with whatever it started; runToEnd then returns with
    // `stopped` set. Does nothing when no program runs (or it has ended by itself meanwhile).
    virtual void stop() = 0;
};

}  // namespace haldrix
