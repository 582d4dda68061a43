#pragma once
// The program's link to the results area: each request is the area's own operation.
#include "shell/results_link.h"

namespace haldrix {

namespace results {
class ResultsArea;
}

class AreaResultsLink : public ResultsLink {
public:
    explicit AreaResultsLink(results::ResultsArea& area) : area_(area) {}
    FrontMatterWritten writeFrontMatter(const results::FrontMatterRun& run) override;
    void appendEngineReports() override;
    void showEnergyBreakdown() override;
    void showSpaceComfortTable() override;
    void showTable(int tableView) override;
    void showGraph(int graphView) override;
    void setViewKind(int outputViewKind) override;
    int viewKind() const override;
    void showRetrieveDialog(int tableView, int graphView) override;
    void showSaveOutputDialog(const SaveOutputRequest& request) override;
    void setHourlyOutput(int hourlyOutput) override;
    void resetForNewProject() override;

private:
    results::ResultsArea& area_;
};

}  // namespace haldrix
