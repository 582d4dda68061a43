#pragma once
// What the shell asks of the results area: the front matter written before each run, the first
// view after Review Results, the table and graph views of the View Output menu, and the dialogs
// that save and retrieve output sets.
#include <string>

namespace haldrix {

// How the run, the exit dialog or the retrieve command prepare the output save dialog.
struct SaveOutputRequest {
    bool runAnywayEnabled = true;  // the "Run Anyway" button
    std::string message;           // its message box; empty keeps the dialog's own text
    std::string listPattern;       // "*.ot*", "*.fl*", or empty for the dialog's own
};

class ResultsLink {
public:
    virtual ~ResultsLink() = default;
    // Writes the results file's front matter before the engine starts. False when it stopped the
    // run (a zone names a use profile that is missing); it has then told the user why.
    virtual bool writeFrontMatter() = 0;
    // The first view after Review Results: the breakdown of annual energy, or after a passive run
    // the space comfort pages. False when the view could not open (it has said why).
    virtual bool showEnergyBreakdown() = 0;
    virtual bool showSpaceComfortTable() = 0;
    // The View Output menu's tables (1 to 8) and graphs (1 to 7).
    virtual void showTable(int tableView) = 0;
    virtual void showGraph(int graphView) = 0;
    virtual void showSaveOutputDialog(const SaveOutputRequest& request) = 0;
    virtual void showRetrieveDialog() = 0;
};

}  // namespace haldrix
