#pragma once
// Whether an engine run completed, judged from how the engine process ended and from its
// progress log: a run with heating and cooling or a passive run is complete when the engine
// ended with status 0 and its log holds "$$ Program ended successfully $$"; an input check (run
// type 1) never writes that line and is complete when it ended with status 0 and found no error.
#include "model/files/prior_run_outputs.h"
#include "platform/engine_process.h"

#include <cstddef>
#include <string>
#include <vector>

namespace haldrix {

struct RunVerdict {
    bool complete = false;
    // One line for the run dialog's status and a fuller text for the message box.
    std::string summary;
    std::string detail;
};

constexpr const char* engineSuccessLine = "$$ Program ended successfully $$";

// `monitorText` is the whole progress log ("Monitor.txt"), empty when there is none.
RunVerdict judgeEngineRun(int runType, const ProcessEnd& exit, const std::string& monitorText);

// The engine's error lines ("** ERROR **  HVAC SYSTEM TYPE  99 IN ZONE1-1 IS OUTSIDE 1 TO 20.") of
// its progress log, then of its printed report, trimmed, each once, at most `most` of them. (Why
// the engine stopped, when it did, is the verdict's own.)
std::vector<std::string> engineErrorLines(const std::string& monitorText, const std::string& reportText,
                                          std::size_t most = 12);

struct ResultsInTemp;

// What a failed or stopped run's message says of the files it kept: "The failed run's files are
// kept in <folder>: its input (Kcalc$.inp, Kcalc$.tmp), its progress log (Monitor.txt) and its
// reports (Sim$.out, kcalc$.out)." (`whose` being "The failed run's"), naming only the files that
// are there and hold something; an input whose copy failed is told as not kept, with why. Empty
// when the folder could not be made.
std::string failedRunFilesSentence(const std::string& whose, const FailedRunFolder& kept);

// What a failed run's message says of the results that were in temp before it, which are there
// again (`before`): a retrieved output set's as that set's, a run's as the previous run's (of the
// project open before, when it is no longer open); empty when this session had none.
std::string resultsBeforeSentence(const ResultsInTemp& before);

}  // namespace haldrix
