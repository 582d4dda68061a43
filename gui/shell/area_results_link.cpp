#include "shell/area_results_link.h"

#include "results/results_area.h"

namespace haldrix {

FrontMatterWritten AreaResultsLink::writeFrontMatter(const results::FrontMatterRun& run)
{
    using Status = results::FrontMatterOutcome::Status;
    switch (area_.WriteResultsFrontMatter(run).status) {
    case Status::Written: return FrontMatterWritten::Yes;
    case Status::ZoneError: return FrontMatterWritten::ZoneError;
    case Status::Failed: break;
    }
    return FrontMatterWritten::Failed;
}

void AreaResultsLink::appendEngineReports()
{
    area_.appendEngineReports();
}

void AreaResultsLink::showEnergyBreakdown()
{
    area_.ShowEnergyBreakdownGraph();
}

void AreaResultsLink::showSpaceComfortTable()
{
    area_.showTable(results::TableView::SpaceComfort);
}

void AreaResultsLink::showTable(int tableView)
{
    area_.showTable(static_cast<results::TableView>(tableView));
}

void AreaResultsLink::showGraph(int graphView)
{
    area_.showGraph(static_cast<results::GraphView>(graphView));
}

void AreaResultsLink::setViewKind(int outputViewKind)
{
    area_.state().outputViewKind = static_cast<results::OutputViewKind>(outputViewKind);
}

int AreaResultsLink::viewKind() const
{
    return static_cast<int>(area_.state().outputViewKind);
}

void AreaResultsLink::showRetrieveDialog(int tableView, int graphView)
{
    if (tableView != 0)
        area_.state().tableChoice = static_cast<results::TableView>(tableView);
    if (graphView != 0)
        area_.state().graphChoice = static_cast<results::GraphView>(graphView);
    area_.showRetrieveDialog();
}

void AreaResultsLink::showSaveOutputDialog(const SaveOutputRequest& request)
{
    results::SaveDialogSetup setup;
    setup.runAnywayEnabled = request.runAnywayEnabled;
    setup.message = request.message;
    if (!request.listPattern.empty())
        setup.pattern = request.listPattern;
    area_.ShowSaveOutputDialog(setup);
}

void AreaResultsLink::setHourlyOutput(int hourlyOutput)
{
    area_.state().hourlyOutput = hourlyOutput;
}

void AreaResultsLink::resetForNewProject()
{
    area_.resetForNewProject();
}

}  // namespace haldrix
