#pragma once
// The outputs of the last run - the engine's reports, progress log and hourly files, the results
// file and the comfort pages cut from it - are moved aside into "temp/prior-run" before a new run
// starts, so that the engine starts without old outputs and a failed run can never be mistaken
// for a complete one. A failed run's outputs go into "temp/failed-run", with a copy of the
// inputs it was given, and the earlier ones come back; a complete run drops them.
//
// A program ended from outside during a run (or a crash) leaves them aside: the next start, and
// the next run before it moves anything, put them back (putBackInterruptedRun). The folder's name
// says how far a move had come: "prior-run" holds a whole set, and the run outputs in temp are
// the interrupted run's; "prior-run.part" holds files of a set being moved, whose other files are
// in temp, so that an end at any moment loses nothing.
#include <string>
#include <vector>

namespace haldrix {

// True for a file of the temp folder that a run produces (names compared without regard to case).
bool isRunOutputName(const std::string& fileName);

// The files of a failed run's folder by what they are, each group sorted by name. An empty file
// (an output the engine opened and never wrote) keeps nothing and is not counted.
struct KeptRunFiles {
    std::vector<std::string> input;        // "Kcalc$.inp", "Kcalc$.tmp"
    std::vector<std::string> progressLog;  // "Monitor.txt"
    std::vector<std::string> reports;      // the other outputs
};
KeptRunFiles keptRunFiles(const std::string& folder);

// What putting back the outputs of a run that never ended found.
struct InterruptedRun {
    bool found = false;        // outputs of the run before one that never ended were aside
    std::string keptIn;        // the folder they are still in when they could not be put back
};

// The inputs a run is given, which a failed run's folder keeps copies of.
constexpr const char* runInputNames[] = {"Kcalc$.inp", "Kcalc$.tmp"};

// What a failed run left in its folder.
struct FailedRunFolder {
    std::string folder;                  // empty when it could not be made
    std::vector<std::string> notCopied;  // inputs whose copy failed (nothing of them is left there)
    std::string whyNotCopied;            // the first failure, as the system tells it
};

class PriorRunOutputs {
public:
    explicit PriorRunOutputs(std::string tempFolder);

    // Moves every run output of the temp folder aside (a set left aside by a run that never ended
    // is put back first). Throws FileError (the files then stay where they were).
    void moveAside();
    // Puts the moved outputs back; the outputs now in the temp folder are dropped.
    void restore();
    // The same after a failed run: its outputs and a copy of its inputs ("Kcalc$.inp",
    // "Kcalc$.tmp") go into "temp/failed-run" (an older failed run's are dropped first), where
    // the user can read why it failed. A copy that fails (a full disk) leaves nothing of itself
    // there and is told. The folder is empty when it could not be made (the failed run's outputs
    // are then dropped as by restore).
    FailedRunFolder restoreKeepingFailedRun();
    // Drops the moved outputs.
    void discard();
    // The outputs a run that never ended had moved aside come back, in place of whatever that run
    // left in temp; nothing else in temp changes. Nothing is found after a run that ended.
    InterruptedRun putBackInterruptedRun();

private:
    // The set aside comes back in place of the run outputs in temp; false when a file could not
    // be moved.
    bool putBack();

    std::string temp_;
    std::string aside_;
    std::string moving_;
    std::string dropped_;
    std::string failed_;
};

}  // namespace haldrix
