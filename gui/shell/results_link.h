#pragma once
// What the shell asks of the results area: the front matter written before each run, the engine's
// reports joined after it, the views of the View Output menu, and the output-set dialogs. The
// program's link is the results area itself (AreaResultsLink); the shell's tests put a recording
// one in its place.
#include "results/front_matter.h"
#include "results/result_views.h"

#include <functional>
#include <string>

namespace haldrix {

// How the run, the exit dialog, the save dialog or the retrieve command open the output save
// dialog.
struct SaveOutputRequest {
    bool runAnywayEnabled = true;  // the "Run Anyway" button
    std::string message;           // its message box; empty keeps the dialog's own text
    std::string listPattern;       // "*.ot*", "*.fl*", or empty for the dialog's own
    bool endsProgram = false;      // the exit dialog's: a save ends the program, Cancel stays
    // A command that had the results offered first (another project opened or started) goes on
    // after the save; Cancel stays.
    std::function<void()> thenCommand;
};

enum class FrontMatterWritten { Yes, Failed, ZoneError };

class ResultsLink {
public:
    virtual ~ResultsLink() = default;
    // Writes the results file's front matter before the engine starts. Every failure has been
    // told to the user; after ZoneError the run form goes and the main menu comes back.
    virtual FrontMatterWritten writeFrontMatter(const results::FrontMatterRun& run) = 0;
    // Review Results: the engine's printed, weather and comfort reports joined to the results
    // file; throws FileError (the results file is then as it was).
    virtual void appendEngineReports() = 0;
    // The first view after Review Results; a view that cannot open says why and the main menu
    // comes back.
    virtual void showEnergyBreakdown() = 0;
    virtual void showSpaceComfortTable() = 0;
    // The View Output menu's tables and graphs with results loaded.
    virtual void showTable(results::TableView view) = 0;
    virtual void showGraph(results::GraphView view) = 0;
    // The view the main menu last asked for.
    virtual void setViewKind(results::OutputViewKind kind) = 0;
    virtual results::OutputViewKind viewKind() const = 0;
    // The retrieve dialog, to open `table` or `graph` (None for neither) when a set is loaded.
    virtual void showRetrieveDialog(results::TableView table, results::GraphView graph) = 0;
    virtual void showSaveOutputDialog(const SaveOutputRequest& request) = 0;
    // Whether the results in temp have their hourly files.
    virtual void setHourlyOutput(bool hourlyOutput) = 0;
    // New project or a project read: no output set is current.
    virtual void resetForNewProject() = 0;
};

}  // namespace haldrix
