#pragma once
// The front matter of the results file, written before each run: the banner, the simulation
// period summary, the project and weather page, the economics and HVAC catalog page, the
// construction catalog page, the light-shelf listing and report sections I and II. The engine's
// reports are appended to it after the run.
#include <string>
#include <vector>

namespace haldrix {
struct ProjectModel;
}

namespace haldrix::results {

// What the run form has decided about the run when it asks for the front matter.
struct FrontMatterRun {
    int weatherSource = 0;                      // 0 generated weather, 1 to 4 a recorded file
    std::string firstDay;                       // the simulation period as typed ("1-Jan")
    std::string lastDay;                        // ("31-Dec")
    std::vector<std::string> skippedMonths;     // captions of the months switched off, in order
    int firstWeekday = 0;                       // of 1 January: 1 Sunday to 7 Saturday
    std::string evaluationYear;                 // four digits
    std::string runDate;                        // "14 DEC 2026,  8:12" (reportRunDate)
};

// The date and time of a run as every page of its report gives them, the desktop's pages as the
// engine's: the day in two columns, the month's three capitals, the year, ", ", then the hour and
// the minute in two columns each, blank-padded (8:05 in the morning is " 8: 5").
std::string reportRunDate(int year, int month, int day, int hour, int minute);
// Dates the run now.
void stampRunClock(FrontMatterRun& run);

struct FrontMatterOutcome {
    enum class Status {
        Written,    // the results file holds the whole front matter: the engine may start
        Failed,     // a file or value could not be used; the old results file is untouched
        ZoneError,  // a zone's profiles name no library slot; the user has been told which
    };
    Status status = Status::Written;
    // The caption of the project information form while the results are those of this run.
    std::string projectInfoCaption;
};

// Writes the whole front matter into "temp/kcalc$.out" below the application folder. The file
// appears only when everything was written; a failure leaves the previous results file as it
// was and has been reported to the user when this returns. Sets each zone's floor multiplier and
// the levels' floor counts and ceiling heights from the sketch file.
FrontMatterOutcome WriteResultsFrontMatter(ProjectModel& model, const FrontMatterRun& run);

// The lines of the front matter (no file is touched except the files it copies from); throws
// FileError for a failure and ZoneReportError for a zone whose profiles name no library slot.
std::vector<std::string> frontMatterLines(ProjectModel& model, const FrontMatterRun& run);

}  // namespace haldrix::results
