#pragma once
// The results area's part of a run until its views are in place: the results file is begun
// empty, and the views and output-set dialogs say that they come with a later version.
#include "shell/results_link.h"

#include <string>

namespace haldrix {

class Shell;

class PendingResults : public ResultsLink {
public:
    explicit PendingResults(Shell& shell) : shell_(shell) {}
    bool writeFrontMatter() override;
    bool showEnergyBreakdown() override;
    bool showSpaceComfortTable() override;
    void showTable(int tableView) override;
    void showGraph(int graphView) override;
    void showSaveOutputDialog(const SaveOutputRequest& request) override;
    void showRetrieveDialog() override;

private:
    void notYet(const std::string& what);
    Shell& shell_;
};

}  // namespace haldrix
