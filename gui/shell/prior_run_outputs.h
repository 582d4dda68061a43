#pragma once
// The outputs of the last run - the engine's reports, progress log and hourly files, the results
// file and the comfort pages cut from it - are moved aside into "temp/prior-run" before a new run
// starts, so that the engine starts without old outputs and a failed run can never be mistaken
// for a complete one. A failed run's outputs are removed and the earlier ones put back; a
// complete run drops them.
#include <string>
#include <vector>

namespace haldrix {

// True for a file of the temp folder that a run produces (names compared without regard to case).
bool isRunOutputName(const std::string& fileName);

class PriorRunOutputs {
public:
    explicit PriorRunOutputs(std::string tempFolder);

    // Moves every run output of the temp folder aside (an older set left there is dropped first).
    // Throws FileError (the files then stay where they were).
    void moveAside();
    // Removes the outputs now in the temp folder and puts the moved ones back.
    void restore();
    // Drops the moved outputs.
    void discard();

private:
    std::string temp_;
    std::string aside_;
};

}  // namespace haldrix
