#pragma once
// One simulation run as two short changes of the project with the engine running between them:
// prepareRun checks the run dialog's entries and writes the engine's input and run parameters
// (or says why not); the caller has the results file's front matter written, runs the engine and
// hands its end to finishRun, which judges the run and keeps or puts back the outputs. Nothing
// here touches a window or shows a message: each step returns what to tell the user.
#include "model/files/prior_run_outputs.h"
#include "model/files/run_parameter_file.h"
#include "model/project/results_in_temp.h"
#include "model/project/run_settings.h"
#include "platform/engine_process.h"

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace haldrix {

struct ProjectModel;

// What the run dialog holds when the run starts.
struct RunEntries {
    std::string firstDay = "1-Jan";
    std::string lastDay = "31-Dec";
    std::string year;
    std::array<bool, 12> skipMonth{};
    bool recordedWeather = false;
    bool repeatWeatherSequence = false;
    bool hourlyOutput = false;
    std::array<std::string, 3> designTemps;   // summer dry bulb, coincident wet bulb, winter dry bulb
    std::string lowerLimit;
    std::string upperLimit;
};

// A message box for the user (title, text, exclamation icon, OK), with a beep before it or not.
struct RunMessage {
    std::string title;
    std::string text;
    bool beep = false;
};

// What a prepared run keeps until it is finished.
struct RunPlan {
    std::string enginePath;      // the engine program of the application folder
    std::string workingFolder;   // the temp folder it runs in
    bool hourlyOutput = false;
    // What the results file's front matter says of the run.
    int weatherSource = 0;       // 0 synthetic, 1 to 4 a recorded layout
    std::string firstDay;        // as typed
    std::string lastDay;
    std::vector<std::string> skippedMonths;
    int firstWeekday = 1;
    std::string evaluationYear;

    // What a failed run puts back.
    struct Before {
        int lastRunType = 0;
        bool resultsUnsaved = false;
        bool designTempsValid = false;
        std::array<std::string, 4> designTemps;
        std::string weatherSeedText;
        int inputFormatNumber = 4;
        RunSettings run;
        ResultsInTemp tempResults;
    } before;
    PriorRunOutputs prior{""};
    std::chrono::steady_clock::time_point started;
};

struct PreparedRun {
    std::optional<RunPlan> plan;    // the engine may start
    RunMessage refusal;             // else why not: an entry refused, or a file that could not be written
    bool failed = false;            // ... the latter
    std::string yearText;           // the four-digit year for the year box (empty when not reached)
};

// The days a run covers, as the run dialog's period and year boxes give them: the year box's
// number (from 0 to 99: in this century; empty or no number: no year), and the first and last day of
// the period in that year (1 to 365, or 366). `fault` tells why there is no period: a day text
// that is no day of that year (or a year that is no whole year of the calendar), or a first day
// after the last. prepareRun refuses a run by the same rule.
struct RunPeriod {
    enum class Fault { None, NotDates, EndsBeforeItBegins };
    double year = 0;
    int firstDay = 0;
    int lastDay = 0;
    int daysInYear = 365;
    Fault fault = Fault::None;
    bool wholeYear() const { return fault == Fault::None && firstDay == 1 && lastDay == daysInYear; }
    int dayCount() const { return fault == Fault::None ? lastDay - firstDay + 1 : 0; }
};
RunPeriod runPeriodOf(const std::string& firstDay, const std::string& lastDay, const std::string& year);

// Checks the entries (the recorded weather's period and file, the year, design temperatures and
// comfort limits as numbers, the period's dates, at least one month simulated), the project's
// numbers as Project Information judges them (with the run's year) and every zone as its own OK
// judges it (zone_checks.h, naming the zone, the value and the range), and, when they hold, writes the
// engine input and the run-parameter file into temp after moving the outputs of the run before
// aside, and records the run in the model (period, year, which the project takes as its evaluation
// year, skipped months, limits, seed, results unsaved). A refusal changes nothing (the year box
// shows the year normalised, `yearText`); a file that cannot be written puts everything back but
// the year.
PreparedRun prepareRun(ProjectModel& model, const RunEntries& entries);

// The front matter could not be written: the run is given up and the run before put back.
void abandonRun(ProjectModel& model, RunPlan& plan);

struct RunFinish {
    bool complete = false;
    bool stopped = false;           // the user stopped the engine
    std::string status;             // the run dialog's status (two lines joined by CR)
    RunMessage failure;             // after a failed or stopped run: why, the engine's error lines,
                                    // which of its files are kept where, and whether results of a
                                    // run before are in temp again
    std::vector<std::string> errorLines;
    std::string failedRunFolder;    // where the failed run's log, reports and inputs are kept
    double elapsedSeconds = 0;
};

// The engine has ended: judges the run by its end and progress log. A complete run keeps its
// outputs; a failed or stopped one is kept in the failed-run folder of temp and the run before
// comes back (its outputs and its words in the model).
RunFinish finishRun(ProjectModel& model, RunPlan& plan, const ProcessEnd& ended);

// Review Results has joined the engine's reports: the results are present and not saved, the
// input counts as changed, and no run is being prepared.
void markResultsReviewed(ProjectModel& model);

// "Simulation Completed at 3:45:12 PM", CR, "Total time = 4.25 Sec."
std::string completionStatus(const std::string& timeOfDay, double elapsedSeconds);
// The time of day as the run dialog shows it ("3:45:12 PM").
std::string timeOfDayText();

}  // namespace haldrix
