#pragma once
// The results area as the shell's tests see it: records what the shell asks of it, begins the
// results file with one front-matter line, joins the engine's reports as the area does, and goes
// on to the run form from its output save dialog as that dialog's "Run Anyway" button does.
#include "paths/file_path.h"
#include "model/text/text_layer.h"
#include "shell/results_link.h"
#include "shell/shell.h"

#include <vector>

namespace haldrix::test {

class RecordingResults : public ResultsLink {
public:
    explicit RecordingResults(Shell& shell) : shell_(shell) {}
    FrontMatterWritten writeFrontMatter(const results::FrontMatterRun& run) override
    {
        frontMatters.push_back(run);
        replaceFileAtomically(file("kcalc$.out"), "REPORT FRONT MATTER\r\n");
        return frontMatterWritten;
    }
    void appendEngineReports() override
    {
        std::string joined = readFileBytes(file("kcalc$.out"));
        for (const char* report : {"Sim$.out", "Kcalc$.wth", "Kcalc$.flt"})
            for (const std::string& line : readTextLines(file(report)))
                joined += line + "\r\n";
        replaceFileAtomically(file("kcalc$.out"), joined);
    }
    void showEnergyBreakdown() override { ++breakdowns; }
    void showSpaceComfortTable() override { ++comfortPages; }
    void showTable(int view) override { tables.push_back(view); }
    void showGraph(int view) override { graphs.push_back(view); }
    void setViewKind(int kind) override { viewKind_ = kind; }
    int viewKind() const override { return viewKind_; }
    void showRetrieveDialog(int tableView, int graphView) override { retrieves.push_back({tableView, graphView}); }
    void showSaveOutputDialog(const SaveOutputRequest& request) override
    {
        saveRequests.push_back(request);
        if (request.runAnywayEnabled && runAnyway)
            shell_.showRunForm();
    }
    void setHourlyOutput(int hourly) override { hourlyOutput = hourly; }
    void resetForNewProject() override { ++resets; }

    FrontMatterWritten frontMatterWritten = FrontMatterWritten::Yes;
    bool runAnyway = true;
    std::vector<results::FrontMatterRun> frontMatters;
    int breakdowns = 0;
    int comfortPages = 0;
    std::vector<int> tables;
    std::vector<int> graphs;
    std::vector<std::pair<int, int>> retrieves;
    std::vector<SaveOutputRequest> saveRequests;
    int hourlyOutput = -1;
    int resets = 0;

private:
    std::string file(const char* name) const { return paths::appFile(shell_.model().appPath, std::string("\\temp\\") + name); }

    Shell& shell_;
    int viewKind_ = 0;
};

}  // namespace haldrix::test
