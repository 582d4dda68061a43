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
    void showTable(results::TableView view) override;
    void showGraph(results::GraphView view) override;
    void setViewKind(results::OutputViewKind kind) override;
    results::OutputViewKind viewKind() const override;
    void showRetrieveDialog(results::TableView table, results::GraphView graph) override;
    void showSaveOutputDialog(const SaveOutputRequest& request) override;
    void setHourlyOutput(bool hourlyOutput) override;
    void resetForNewProject() override;

private:
    results::ResultsArea& area_;
};

}  // namespace haldrix
