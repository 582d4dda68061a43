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

void AreaResultsLink::showTable(results::TableView view)
{
    area_.showTable(view);
}

void AreaResultsLink::showGraph(results::GraphView view)
{
    area_.showGraph(view);
}

void AreaResultsLink::setViewKind(results::OutputViewKind kind)
{
    area_.state().outputViewKind = kind;
}

results::OutputViewKind AreaResultsLink::viewKind() const
{
    return area_.state().outputViewKind;
}

void AreaResultsLink::showRetrieveDialog(results::TableView table, results::GraphView graph)
{
    if (table != results::TableView::None)
        area_.state().tableChoice = table;
    if (graph != results::GraphView::None)
        area_.state().graphChoice = graph;
    area_.showRetrieveDialog();
}

void AreaResultsLink::showSaveOutputDialog(const SaveOutputRequest& request)
{
    results::SaveDialogSetup setup;
    setup.runAnywayEnabled = request.runAnywayEnabled;
    setup.message = request.message;
    setup.then = request.endsProgram ? results::AfterSave::EndProgram : results::AfterSave::Nothing;
    if (request.thenCommand) {
        setup.then = results::AfterSave::Command;
        setup.command = request.thenCommand;
    }
    if (!request.listPattern.empty())
        setup.pattern = request.listPattern;
    area_.ShowSaveOutputDialog(setup);
}

void AreaResultsLink::setHourlyOutput(bool hourlyOutput)
{
    area_.state().hourlyOutput = hourlyOutput;
}

void AreaResultsLink::resetForNewProject()
{
    area_.resetForNewProject();
}

}  // namespace haldrix
