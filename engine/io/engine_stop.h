#pragma once
#include <string>

namespace tarv {

// Exit statuses of the engine process. A process passes only the low 8 bits of its status to
// its parent: 2500 reaches a shell as 196 and 3030 as 214. The engine therefore also writes its
// full status into the progress log ("*** Exit status  2500"), and the desktop program takes the
// status from there.
constexpr int kExitNormal = 0;
constexpr int kExitUnreadableInput = 2;     // input that cannot be read, a missing file, an index out of range
constexpr int kExitWriteFailed = 3;         // an output file that cannot be written (a full disk)
constexpr int kExitImpossibleResult = 4;    // a result that cannot be (no number, a negative energy use)
constexpr int kExitInputErrors = 5;         // errors counted in the input or by the load set-up's checks
constexpr int kExitBadWeatherRecord = 2500; // a recorded weather record that cannot be read
constexpr int kExitDateMismatch = 3030;     // the twentieth weather date mismatch

// Thrown to end the run at once: input that cannot be read, a missing required file, an index
// outside its table, an output that cannot be written, a recorded-weather failure, or a year
// whose results cannot be. The main program writes the message to the progress log and the
// console and exits with the status. Input errors are not thrown (the whole input is checked
// first), but the main program tells their stop in the same way.
struct EngineStop {
    int status;
    std::string message;
};

}  // namespace tarv
