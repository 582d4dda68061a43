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
    void showTable(results::TableView view) override { tables.push_back(static_cast<int>(view)); }
    void showGraph(results::GraphView view) override { graphs.push_back(static_cast<int>(view)); }
    void setViewKind(results::OutputViewKind kind) override { viewKind_ = kind; }
    results::OutputViewKind viewKind() const override { return viewKind_; }
    void showRetrieveDialog(results::TableView table, results::GraphView graph) override
    {
        retrieves.push_back({static_cast<int>(table), static_cast<int>(graph)});
    }
    void showSaveOutputDialog(const SaveOutputRequest& request) override
    {
        saveRequests.push_back(request);
        if (request.runAnywayEnabled && runAnyway)
            shell_.showRunForm();
    }
    void setHourlyOutput(bool hourly) override { hourlyOutput = hourly ? 1 : 0; }
    void resetForNewProject() override { ++resets; }

    FrontMatterWritten frontMatterWritten = FrontMatterWritten::Yes;
    bool runAnyway = true;
    std::vector<results::FrontMatterRun> frontMatters;
    int breakdowns = 0;
    int comfortPages = 0;
    std::vector<int> tables;   // the views' numbers
    std::vector<int> graphs;
    std::vector<std::pair<int, int>> retrieves;
    std::vector<SaveOutputRequest> saveRequests;
    int hourlyOutput = -1;
    int resets = 0;

private:
    std::string file(const char* name) const { return paths::appFile(shell_.model().appPath, std::string("\\temp\\") + name); }

    Shell& shell_;
    results::OutputViewKind viewKind_ = results::OutputViewKind::None;
};

}  // namespace haldrix::test
