#pragma once
// Output sets: a run's results saved under a name of the user's ("trial.ot1"), and copied back
// into the temp folder to be viewed again. A set holds the results report ("trial.ot1"), the
// comfort report ("trial-ot1.flt") and, when the run wrote them, the three hourly files
// ("trial-ot1-Energy.hry", "trial-ot1-Temp.hry", "trial-ot1-Weth.hry").
#include <optional>
#include <string>
#include <vector>

namespace haldrix {
struct ProjectModel;
}

namespace haldrix::results {

// A name of an output set: it ends in ".ot" and a digit, in any case ("trial.ot1", "trial.OT2").
bool isOutputSetName(const std::string& name);
// The output set a file stands for in the output-set lists, no value for any other file: a set's
// results report ("trial.ot1") for itself; in a list of sets by their comfort report (after a
// passive run, `byComfortReport`), a set's comfort report ("trial-ot1.flt") for its set
// ("trial.ot1"), and no results report. A list shows only these, and a pick names that set.
std::optional<std::string> listedOutputSet(const std::string& fileName, bool byComfortReport);
// Whether a list of `pattern` lists the sets by their comfort report ("*.fl*", after a passive run).
bool listsByComfortReport(const std::string& pattern);
// The output set a name typed in the save or the retrieve dialog names: the user's whole text
// ("trial v1.2", "trial.fl3"), ".ot1" added unless it is an output set's name already.
std::string outputSetFileName(const std::string& typed);

// The file name the save dialog offers: a retrieved set's own name; else the project file's name
// with "ot1" for its last three characters when the project came from a file or a sample, else
// the current output set's name, else "New_Project.ot1".
std::string defaultSaveName(const ProjectModel& model, const std::string& savedOutputName, bool retrievedSet);
// The caption of the save dialog's name box says whose output is saved.
std::string saveNameCaption(bool retrievedSet);
// The file name of a path: what follows its last "/".
std::string fileNameOf(const std::string& path);
// The folder of a path ("/" for a file at the root), empty when it names none.
std::string folderOf(const std::string& path);
// The folder the output dialogs show first: the project file's folder when the project has a file
// of its own, else the user's projects folder (a sample's results never go into the sample folder).
std::string outputFolder(const ProjectModel& model);

struct OutputSetMembers {
    std::string results;      // the set's own name: base ".ot" digit, its letters as stored
    std::string comfort;      // base "-" tag ".flt"
    std::string energy;       // base "-" tag "-Energy.hry"
    std::string temperature;  // base "-" tag "-Temp.hry"
    std::string weather;      // base "-" tag "-Weth.hry"
    std::vector<std::string> all() const { return {results, comfort, energy, temperature, weather}; }
};
// The members of the set at `path`, the path of its results report as the file system holds it or
// as typed (outputSetFileName): every member takes the set's base and its tag ("ot" and the digit)
// as that name spells them ("Y.OT1": "Y-OT1.flt", "Y-OT1-Energy.hry"), so that a set is one
// spelling on every road, saved or retrieved.
OutputSetMembers outputSetMembers(const std::string& path);

// The files of the set that are there (a link, a dangling one too, counts), named as the file system
// holds them, in the order of all().
std::vector<std::string> existingMembers(const OutputSetMembers& members);
// What a save asks before it replaces files of the set, naming what is there: the set, when its
// results report is there, else each member that is ("The file .../lone-ot1.flt already exists.
// Do you want to replace it?"). Empty when no file of the set exists.
std::string replaceQuestion(const OutputSetMembers& members);
// Copies the run's files out of temp into the set. Either every member is written, or every file
// of the set is left as it was (a member that cannot be replaced puts back those replaced before
// it, and its error says so); hourly members of an earlier set of the same name are removed when
// `withHourly` is false. Throws FileError (53 when a file of the run is missing; 323, naming the
// file and the line it ends on, when the results report is not whole, as before Review Results has
// joined the engine's reports to it).
void saveOutputSet(const std::string& appPath, const OutputSetMembers& members, bool withHourly);

// The energy code, project name and building type of a results report, from its project and
// weather page and its first page header.
struct ReportIdentity {
    int energyCode = 0;
    std::string energyCodeCaption;  // ".. Energy Code= " and the code's name
    std::string projectName;        // the page header's project name with its location
    int buildingType = 0;           // 0 when the report names none of the 40 types
};
ReportIdentity readReportIdentity(const std::vector<std::string>& report, const ProjectModel& model);

// Where a set's results report ends before its end, and what was expected there.
struct ReportCut {
    std::size_t line = 0;  // 1-based: the last line the file holds
    std::string expected;
};
// A whole report ends with its last section, the space temperature report (section IX): after a
// simulation with the comfort averages of the run's last month (the last month row of section III),
// after an input check with the rule under the section's title. Blank lines after the end are
// allowed, and the line end of the last line may be missing (nothing is lost without it). A last
// block of averages whole but for a heading that is none is not cut short (comfortHeadingFault).
std::optional<ReportCut> reportCutShort(const std::vector<std::string>& report);

// A line of a set's results report where another was expected.
struct ReportLineFault {
    std::size_t line = 0;  // 1-based
    std::string expected;
    std::string found;     // the line as it reads
    std::size_t damagedAt = 0;  // where it departs from what was expected (0-based)
};
// A line of a fault as its message quotes it: its first 40 characters, or, where the line departs
// from what was expected further on, up to 20 characters past that place, so that the quote shows
// the damage.
std::string quotedReportLine(const ReportLineFault& fault);
// Where a heading of the comfort averages of section IX (" AVERAGE Indoor Comfort Conditions For
// All Zones Through" and a month with its colon) the program reads, the first one, by which the
// run's first month is known, or the last one, by which the report's end is, is none: each block of
// averages is found by the line after its heading ("  Cumulative Hours This Year:"), so that a
// damaged heading is named where it stands.
std::optional<ReportLineFault> comfortHeadingFault(const std::vector<std::string>& report);
// Where the month rows of section III, as the monthly charts take them (from the fifth line after
// the "MON" heading up to the rule under them), are not one row for each month of the run in turn,
// from the month of the first comfort averages of section IX.
std::optional<ReportLineFault> monthRowOutOfPlace(const std::vector<std::string>& report);

struct RetrievedSet {
    ReportIdentity identity;
    bool hourlyFiles = false;  // all three hourly files were copied
};
// Copies a saved set back into temp: its results report (throws FileError and changes nothing
// when the report cannot be read, is not one, is cut short, has its units line out of place
// (readReportUnits), a month row out of place or a row of section III whose figures are not in
// their columns (summary_rows.h): damagedOutputSetError naming the file and the line it ends on
// or the line), its three hourly files when it has them all (else the hourly files of temp go,
// being another run's; one there that cannot be read throws and changes nothing), and the comfort
// report rebuilt from the report's section IX. These files of temp are replaced together or not at
// all.
RetrievedSet retrieveOutputSet(const std::string& appPath, const std::string& path, const ProjectModel& model);

}  // namespace haldrix::results
