#include "model/files/run_verdict.h"

#include "model/project/project_model.h"
#include "model/text/text_layer.h"
#include "paths/file_path.h"

#include <algorithm>
#include <vector>

namespace haldrix {

namespace {

// The error total of the input check ("      3 ERRORS EXIST IN INPUT DATA."), the largest
// when the log holds several.
int inputErrorTotal(const std::string& monitorText)
{
    int total = 0;
    for (const std::string& line : splitLines(monitorText)) {
        const std::size_t at = line.find("ERRORS EXIST IN INPUT DATA");
        if (at != std::string::npos)
            total = std::max(total, static_cast<int>(numberOf(line.substr(0, at))));
    }
    return total;
}

// The status the engine wrote in its log when it stopped ("*** Exit status  2500"), which may
// be larger than the system can pass on; and its reason ("*** ENGINE STOPPED: ...").
int loggedExitStatus(const std::string& monitorText)
{
    int status = 0;
    for (const std::string& line : splitLines(monitorText))
        if (line.rfind("*** Exit status", 0) == 0)
            status = static_cast<int>(numberOf(line.substr(15)));
    return status;
}

std::string loggedStopReason(const std::string& monitorText)
{
    std::string reason;
    for (const std::string& line : splitLines(monitorText))
        if (line.rfind("*** ENGINE STOPPED:", 0) == 0)
            reason = trimmed(line.substr(19));
    return reason;
}

// A reason as a sentence: with its full stop, one only (the engine ends some of its own).
std::string asSentence(const std::string& reason)
{
    return reason.back() == '.' ? reason : reason + ".";
}

// The engine's status when it ends on errors in its input.
constexpr int inputErrorStatus = 5;

std::string meaningOfStatus(int status)
{
    switch (status) {
    case 2500:
        return "a record of the recorded weather file could not be read";
    case 3030:
        return "the dates of the recorded weather file do not match the simulation period";
    case 2:
        return "the engine could not read its input";
    case 3:
        return "an output file could not be written (is the disk full?)";
    case 4:
        return "the run gave a result that cannot be (no number, a negative energy use or an impossible "
               "temperature or humidity), so it was not reported as complete";
    case inputErrorStatus:
        return "the engine found errors in the project input";
    default:
        return {};
    }
}

}  // namespace

std::vector<std::string> engineErrorLines(const std::string& monitorText, const std::string& reportText,
                                          std::size_t most)
{
    std::vector<std::string> found;
    for (const std::string* text : {&monitorText, &reportText})
        for (const std::string& line : splitLines(*text)) {
            const std::string shown = trimmed(line);
            const bool error = shown.find("** ERROR") != std::string::npos;
            if (error && found.size() < most && std::find(found.begin(), found.end(), shown) == found.end())
                found.push_back(shown);
        }
    return found;
}

namespace {

// "input (Kcalc$.inp, Kcalc$.tmp)"
std::string filesPart(const char* what, const std::vector<std::string>& names)
{
    std::string part = std::string(what) + " (";
    for (std::size_t i = 0; i < names.size(); ++i)
        part += (i ? ", " : "") + names[i];
    return part + ")";
}

}  // namespace

std::string failedRunFilesSentence(const std::string& whose, const FailedRunFolder& kept)
{
    if (kept.folder.empty())
        return {};
    const KeptRunFiles files = keptRunFiles(kept.folder);
    std::vector<std::string> parts;
    for (const auto& [what, names] : {std::pair{"input", &files.input}, std::pair{"progress log", &files.progressLog},
                                      std::pair{"reports", &files.reports}})
        if (!names->empty())
            parts.push_back("its " + filesPart(what, *names));
    const std::string folder = paths::pathText(kept.folder);
    std::string text;
    if (!parts.empty())
        text = whose + " files are kept in " + folder + ": " + listedInProse(parts) + ".";
    if (!kept.notCopied.empty()) {
        const std::string input = filesPart("input", kept.notCopied);
        const std::string why = kept.whyNotCopied.empty() ? std::string() : ": " + kept.whyNotCopied;
        if (text.empty())
            text = whose + " files could not be kept: its " + input + " could not be copied to " + folder + why + ".";
        else
            text += "  Its " + input + " could not be copied there" + why + ".";
    }
    return text;
}

std::string resultsBeforeSentence(const ResultsInTemp& before)
{
    const bool someBefore = before.owner != ResultsInTemp::Owner::None || before.ofEarlierProject;
    if (!someBefore)
        return {};
    if (before.retrieved) {
        const std::string set = before.savedAs.empty() ? before.identity.fileTitle : paths::pathText(before.savedAs);
        return "The results of the output set " + set + ", retrieved before this run, are kept as they were.";
    }
    if (before.owner == ResultsInTemp::Owner::OpenProjectRun)
        return "The results of the previous run are kept as they were.";
    return "The results of the previous run, of " + before.identity.projectName +
           " (no longer the open project), are kept as they were.";
}

RunVerdict judgeEngineRun(int runType, const ProcessEnd& exit, const std::string& monitorText)
{
    RunVerdict verdict;
    if (!exit.started) {
        verdict.summary = "The simulation engine could not be started.";
        verdict.detail = "The simulation engine could not be started" +
                         (exit.error.empty() ? std::string(".") : ": " + exit.error + ".");
        return verdict;
    }
    if (exit.stopped) {
        verdict.summary = "The simulation was stopped.";
        verdict.detail = "The simulation was stopped before it ended: this run has no results.";
        return verdict;
    }
    if (exit.crashed) {
        verdict.summary = "The simulation engine stopped abnormally.";
        verdict.detail = verdict.summary;
        return verdict;
    }
    const int errors = inputErrorTotal(monitorText);
    if (exit.exitStatus == 0 && trimmed(monitorText).empty()) {
        verdict.summary = "The simulation engine left no progress log.";
        verdict.detail = verdict.summary;
        return verdict;
    }
    const auto foundErrors = [&verdict, errors] {
        verdict.summary = "The engine found " + std::to_string(errors) + " error" + (errors == 1 ? "" : "s") +
                          " in the project input.";
        verdict.detail = verdict.summary;
        return verdict;
    };
    if (exit.exitStatus != 0) {
        const int logged = loggedExitStatus(monitorText);
        const int status = logged != 0 ? logged : exit.exitStatus;
        // The status of input errors is for shells: the user is told how many the log counts.
        if (status == inputErrorStatus && errors > 0)
            return foundErrors();
        verdict.summary = "The simulation engine ended with exit status " + std::to_string(status) + ".";
        verdict.detail = verdict.summary;
        const std::string meaning = meaningOfStatus(status);
        const std::string reason = loggedStopReason(monitorText);
        if (!reason.empty())
            verdict.detail += "\r\nThe engine reports: " + asSentence(reason);
        else if (!meaning.empty())
            verdict.detail += "\r\nThis means that " + meaning + ".";
        return verdict;
    }
    if (errors > 0)
        return foundErrors();
    if (runType != RunType::InputCheck && monitorText.find(engineSuccessLine) == std::string::npos) {
        verdict.summary = "The simulation engine did not report a complete run.";
        verdict.detail = verdict.summary;
        return verdict;
    }
    verdict.complete = true;
    return verdict;
}

}  // namespace haldrix
