#pragma once
// The results area as the shell's tests see it: records what the shell asks of it, begins the
// results file with one front-matter line, and goes on to the run dialog from its output save
// dialog as that dialog's "Run Anyway" button does.
#include "model/text/text_layer.h"
#include "shell/results_assembly.h"
#include "shell/results_link.h"
#include "shell/shell.h"

#include <vector>

namespace haldrix::test {

class RecordingResults : public ResultsLink {
public:
    explicit RecordingResults(Shell& shell) : shell_(shell) {}
    bool writeFrontMatter() override
    {
        ++frontMatters;
        replaceFileAtomically(resultsFilePath(shell_.model()), "REPORT FRONT MATTER\r\n");
        return true;
    }
    bool showEnergyBreakdown() override
    {
        ++breakdowns;
        return true;
    }
    bool showSpaceComfortTable() override
    {
        ++comfortPages;
        return true;
    }
    void showTable(int view) override { tables.push_back(view); }
    void showGraph(int view) override { graphs.push_back(view); }
    void showSaveOutputDialog(const SaveOutputRequest& request) override
    {
        saveRequests.push_back(request);
        if (request.runAnywayEnabled && runAnyway)
            shell_.showRunDialog();
    }
    void showRetrieveDialog() override { ++retrieves; }

    bool runAnyway = true;
    int frontMatters = 0;
    int breakdowns = 0;
    int comfortPages = 0;
    int retrieves = 0;
    std::vector<int> tables;
    std::vector<int> graphs;
    std::vector<SaveOutputRequest> saveRequests;

private:
    Shell& shell_;
};

}  // namespace haldrix::test
