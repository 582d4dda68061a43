#pragma once
#include <string>

namespace tarv {

// Thrown to end the run at once: input that cannot be read, a missing required file, an index
// outside its table, or a recorded-weather failure. The main program writes the message to the
// progress log and the console and exits with the status.
struct EngineStop {
    int status;
    std::string message;
};

}  // namespace tarv
