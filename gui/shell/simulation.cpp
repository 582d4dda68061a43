/*
 * Runs one simulation from the run entries to the engine's end and reports how it ended. The app
 * folder is held first. The project is then prepared in one edit, the results file's front matter
 * is written, the engine is waited on, and the outcome is recorded in a second edit; each edit
 * goes through the document with runGroups. SimulationUnderWay marks the document as simulating
 * from before the front matter until the outcome is recorded, and its destructor ends the mark on
 * any early exit.
 */
#include "shell/simulation.h"

#include "common/project_document.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"
#include "platform/engine_process.h"
#include "platform/messages.h"
#include "platform/shell_services.h"
#include "results/front_matter.h"
#include "shell/folder_in_use.h"
#include "shell/results_link.h"

namespace haldrix {

namespace {

// What a run changes of the project.
constexpr ProjectGroups runGroups =
    ProjectGroup::Identity | ProjectGroup::Weather | ProjectGroup::Zoning | ProjectGroup::Session | ProjectGroup::Run;

// Copies the plan's weather and calendar fields, then stamps the record with the run clock.
results::FrontMatterRun frontMatterOf(const RunPlan& plan)
{
    results::FrontMatterRun run;
    run.weatherSource = plan.weatherSource;
    run.firstDay = plan.firstDay;
    run.lastDay = plan.lastDay;
    run.skippedMonths = plan.skippedMonths;
    run.firstWeekday = plan.firstWeekday;
    run.evaluationYear = plan.evaluationYear;
    results::stampRunClock(run);
    return run;
}

// From the run's files written to its end the document tells every window that the engine
// simulates the project; the run ends however the sequence is left.
class SimulationUnderWay {
public:
    explicit SimulationUnderWay(ProjectDocument& document) : document_(document) { document_.beginSimulation(); }
    ~SimulationUnderWay() { end(); }
    SimulationUnderWay(const SimulationUnderWay&) = delete;
    SimulationUnderWay& operator=(const SimulationUnderWay&) = delete;
    // Checking simulating() first lets an explicit end() and the later destructor both run while
    // the mark is ended only once.
    void end()
    {
        if (document_.simulating())
            document_.endSimulation();
    }

private:
    ProjectDocument& document_;
};

void tell(const RunServices& services, const RunMessage& message)
{
    if (message.beep)
        services.desktop.beep();
    services.messages.box(message.text, message.title, MessageButtons::Ok, MessageIcon::Exclamation);
}

}  // namespace

RunReport simulate(const RunServices& services, const RunEntries& entries, const std::function<void()>& onTick)
{
    RunReport report;
    // The run writes into the folder's temp from its first step: another program working there
    // keeps its files, and this run is not made.
    const std::string& appPath = services.document.model().appPath;
    const AppFolderHold folder = AppFolderHold::take(appPath);
    // Nothing is prepared or written yet, so the report keeps its default end, Refused.
    if (!folder.held()) {
        tell(services, {"Simulation not started", folderInUseAtRunText(appPath), true});
        return report;
    }
    PreparedRun prepared = services.document.edit(runGroups, [&](ProjectModel& m) { return prepareRun(m, entries); });
    report.yearText = prepared.yearText;
    if (!prepared.plan) {
        tell(services, prepared.refusal);
        // No plan means either an entry was refused or preparing failed; prepared.failed tells
        // which.
        report.end = prepared.failed ? RunEnd::Failed : RunEnd::Refused;
        return report;
    }
    RunPlan& plan = *prepared.plan;
    SimulationUnderWay underWay(services.document);
    const FrontMatterWritten written = services.results.writeFrontMatter(frontMatterOf(plan));
    if (written != FrontMatterWritten::Yes) {
        // The prepared run is abandoned in a third edit, and the mark is ended before returning.
        services.document.edit(runGroups, [&](ProjectModel& m) { abandonRun(m, plan); });
        underWay.end();
        report.zoneError = written == FrontMatterWritten::ZoneError;
        report.end = RunEnd::Failed;
        return report;
    }

    const ProcessEnd ended = services.engine.runToEnd(plan.enginePath, plan.workingFolder, onTick, runTickMs);

    const RunFinish finish = services.document.edit(runGroups, [&](ProjectModel& m) { return finishRun(m, plan, ended); });
    // The mark ends before the beep and any message, so the user reads the outcome with the
    // document no longer simulating.
    underWay.end();
    services.desktop.beep();
    report.status = finish.status;
    if (!finish.complete) {
        tell(services, finish.failure);
        report.failedRunFolder = finish.failedRunFolder;
        report.end = finish.stopped ? RunEnd::Stopped : RunEnd::Failed;
        return report;
    }
    // Only a complete run hands its hourly output to the results link.
    services.results.setHourlyOutput(plan.hourlyOutput);
    report.end = RunEnd::Completed;
    return report;
}

void joinRunReports(ProjectDocument& document, ResultsLink& results)
{
    try {
        results.appendEngineReports();
    } catch (const FileError&) {
        // A failed append leaves the results counted as not loaded before the error goes on. The
        // reviewed mark is set only after a successful append.
        document.edit(ProjectGroup::Session, [](ProjectModel& m) { m.session.resultsLoaded = false; });
        throw;
    }
    document.edit(ProjectGroup::Session | ProjectGroup::Identity, [](ProjectModel& m) { markResultsReviewed(m); });
}

}  // namespace haldrix
