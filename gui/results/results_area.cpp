/*
 * Carries out the shell's results operations over the project document: model changes go through
 * document().edit with the groups they touch, forms come from the form registry, and each request
 * for the main menu or the run is a signal for the shell to act on. Chart views read the results
 * file on each call and, on failure, show the error and send the form back to the main menu. The
 * temp serial in the model decides whether a view's results can still be saved.
 */
#include "results/results_area.h"

#include "common/app_context.h"
#include "common/form_registry.h"
#include "common/project_document.h"
#include "model/text/error_messages.h"
#include "model/text/text_layer.h"
#include "platform/messages.h"
#include "results/breakdown_form.h"
#include "results/hourly_form.h"
#include "results/load_category_form.h"
#include "results/monthly_form.h"
#include "results/output_set_forms.h"
#include "results/report_reader.h"
#include "results/results_files.h"
#include "results/tabular_form.h"

#include <stdexcept>

namespace haldrix::results {

ResultsArea::ResultsArea(AppContext& context, ProgramStarter& programs, TextPrinter& printer)
    : context_(context), programs_(programs), printer_(printer)
{
    // Registering with the context is what lets of() find this area; the destructor detaches it
    // again.
    context_.attach(*this);
}

ResultsArea::~ResultsArea()
{
    context_.detach(*this);
}

ResultsArea& ResultsArea::of(AppContext& context)
{
    ResultsArea* area = context.find<ResultsArea>();
    if (!area)
        throw std::logic_error("no results area was made for this application context");
    return *area;
}

const ProjectModel& ResultsArea::model() const
{
    return context_.document().model();
}

// ---- The run ------------------------------------------------------------------------------------

FrontMatterOutcome ResultsArea::WriteResultsFrontMatter(const FrontMatterRun& run)
{
    // A copy is stamped, so the caller's run keeps its empty date.
    FrontMatterRun stamped = run;
    if (stamped.runDate.empty())
        stampRunClock(stamped);
    // The front matter is written inside an edit of the Zoning and Sketch groups, and the edit
    // passes its outcome back.
    FrontMatterOutcome outcome = context_.document().edit(
        ProjectGroup::Zoning | ProjectGroup::Sketch,
        [&stamped](ProjectModel& m) { return results::WriteResultsFrontMatter(m, stamped); });
    if (outcome.status == FrontMatterOutcome::Status::Written)
        state_.zonePagesReady = false;
    return outcome;
}

void ResultsArea::appendEngineReports()
{
    const std::string& appPath = model().appPath;
    // The whole file is built in memory first: the results file, then sim$.out, kcalc$.wth and
    // kcalc$.flt in that order, each joined with CR LF, so a read failure throws before anything
    // is replaced.
    std::string joined = readFileBytes(resultsFilePath(appPath));
    for (const char* name : {"sim$.out", "kcalc$.wth", "kcalc$.flt"})
        joined += crLfJoined(readTextLines(tempFilePath(appPath, name)));
    replaceFileAtomically(resultsFilePath(appPath), joined);
}

// ---- Views --------------------------------------------------------------------------------------

namespace {

void clearResultsLoaded(AppContext& context)
{
    // Session edit that sets resultsLoaded to 0 after the results file could not be read.
    context.document().edit(ProjectGroup::Session, [](ProjectModel& m) { m.session.resultsLoaded = 0; });
}

}  // namespace

void ResultsArea::ShowEnergyBreakdownGraph()
{
    BreakdownForm& form = context_.forms().form<BreakdownForm>();
    BreakdownChart chart;
    try {
        // The chart is read before the main menu is closed, so on either failure the main menu
        // only has to be shown again.
        chart = readBreakdownChart(resultsFilePath(model().appPath));
    } catch (const FileError& error) {
        ShowErrorMessage(error);
        clearResultsLoaded(context_);
        form.leaveForm();
        showMainMenu();
        return;
    }
    // Without a simulation, resultsLoaded is left as it is; only a file error clears it.
    if (!chart.hasSimulation) {
        ShowNoSimulationMessage();
        form.leaveForm();
        showMainMenu();
        return;
    }
    form.showChart(chart);
    closeMainMenu();
}

namespace {

// Reads a chart and shows it on its form; a failure is told, the form goes and the main menu
// comes back.
template <typename Form, typename Read>
void showChartOn(ResultsArea& area, Form& form, Read read)
{
    try {
        // NoSimulation and FileError are the only failures caught here; any other exception
        // reaches the caller. Only FileError clears resultsLoaded.
        form.showChart(read());
    } catch (const NoSimulation&) {
        ShowNoSimulationMessage();
        form.hide();
        area.showMainMenu();
    } catch (const FileError& error) {
        ShowErrorMessage(error);
        clearResultsLoaded(area.context());
        form.hide();
        area.showMainMenu();
    }
}

}  // namespace

void ResultsArea::showLoadCategoryGraph(GraphView view)
{
    LoadCategoryForm& form = context_.forms().form<LoadCategoryForm>();
    // The main menu closes before the read, so a failure's showMainMenu brings it back; the
    // monthly view closes nothing here.
    closeMainMenu();
    const std::string path = resultsFilePath(model().appPath);
    showChartOn(*this, form, [&] { return readLoadCategoryChart(path, view); });
}

void ResultsArea::showMonthlyGraph(GraphView view)
{
    const std::string path = resultsFilePath(model().appPath);
    showChartOn(*this, context_.forms().form<MonthlyForm>(), [&] { return readMonthlyChart(path, view); });
}

void ResultsArea::showGraph(GraphView view)
{
    switch (view) {
    case GraphView::PeakHeating:
    case GraphView::PeakCooling:
    case GraphView::AnnualHeating:
    case GraphView::AnnualCooling: showLoadCategoryGraph(view); break;
    case GraphView::MonthlyEnergy:
    case GraphView::UtilityCost: showMonthlyGraph(view); break;
    case GraphView::EnergyBreakdown: ShowEnergyBreakdownGraph(); break;
    case GraphView::None: break;
    }
}

void ResultsArea::showTable(TableView view)
{
    TabularForm& form = context_.forms().form<TabularForm>();
    // extract cuts the section into the form and reports how it went; the switch covers all three
    // outcomes.
    switch (form.extract(view)) {
    case TableOutcome::Shown: form.showViewer(); break;
    case TableOutcome::NoSimulation: form.leaveWithoutSimulation(); break;
    case TableOutcome::Failed:
        // After a failure the viewer is shown only when it holds a section to look at.
        if (form.hasText())
            form.showViewer();
        else
            showMainMenu();
        break;
    }
}

// ---- Output sets --------------------------------------------------------------------------------

void ResultsArea::ShowSaveOutputDialog(const SaveDialogSetup& setup)
{
    context_.forms().form<SaveOutputForm>().open(setup);
}

void ResultsArea::showSaveDialogFromResults(AfterSave then)
{
    SaveDialogSetup setup;
    // The pattern keeps its default *.ot* and the message stays empty.
    setup.runAnywayEnabled = false;
    setup.then = then;
    ShowSaveOutputDialog(setup);
}

unsigned long long ResultsArea::resultsInTemp() const
{
    return model().tempResults.filesSerial;
}

bool ResultsArea::saveShownResults(unsigned long long shown, AfterSave then)
{
    // A view that noted serial 4 while temp now holds 5 gets the message and false, and no dialog
    // opens.
    if (!showsResultsInTemp(shown)) {
        context_.messages().box("The results this view shows are no longer those in the temp folder: another run or a "
                                "retrieved output set took their place.  Nothing was saved.",
                                "Save Output", MessageButtons::Ok, MessageIcon::Exclamation);
        enableResultButtons();
        return false;
    }
    showSaveDialogFromResults(then);
    return true;
}

void ResultsArea::showRetrieveDialog()
{
    context_.forms().form<SelectViewForm>().open();
}

namespace {

// Does `act` to each result view that has been loaded (none is loaded for a save before a run).
template <typename Act>
void forEachLoadedResultView(FormRegistry& forms, Act act)
{
    // Each form is checked with isLoaded before form<>() is used, so the loop reaches only views
    // already loaded, in a fixed order: load category, monthly, breakdown, tabular.
    if (forms.isLoaded<LoadCategoryForm>())
        act(forms.form<LoadCategoryForm>());
    if (forms.isLoaded<MonthlyForm>())
        act(forms.form<MonthlyForm>());
    if (forms.isLoaded<BreakdownForm>())
        act(forms.form<BreakdownForm>());
    if (forms.isLoaded<TabularForm>())
        act(forms.form<TabularForm>());
}

}  // namespace

void ResultsArea::refreshOutputNames()
{
    forEachLoadedResultView(context_.forms(), [](auto& view) { view.showOutputName(); });
}

void ResultsArea::enableResultButtons()
{
    forEachLoadedResultView(context_.forms(), [](auto& view) { view.enableLeaveAndSave(); });
}

void ResultsArea::leaveResultViewsForMainMenu()
{
    bool left = false;
    // left records whether any visible view went; each such view's goToMainMenu already asks for
    // the main menu.
    forEachLoadedResultView(context_.forms(), [&left](auto& view) {
        if (view.isVisible()) {
            view.goToMainMenu();
            left = true;
        }
    });
    // The user may have closed or left the view while the dialog was open: the main menu still.
    if (!left)
        showMainMenu();
}

void ResultsArea::closeViewsForRun()
{
    forEachLoadedResultView(context_.forms(), [](auto& view) { view.hide(); });
    // EuiForm is not among the result views but is hidden for the run too, again only when loaded.
    if (context_.forms().isLoaded<EuiForm>())
        context_.forms().form<EuiForm>().hide();
}

// ---- What the shell does -----------------------------------------------------------------------

void ResultsArea::showMainMenu()
{
    // These methods only emit; what follows is up to the slots the shell connected.
    emit mainMenuWanted();
}

void ResultsArea::closeMainMenu()
{
    emit mainMenuClosing();
}

void ResultsArea::enableStepsAfterResults()
{
    emit stepsAfterResultsWanted();
}

void ResultsArea::enableViewOutputItems()
{
    emit viewOutputItemsWanted();
}

void ResultsArea::continueRun()
{
    emit runContinuing();
}

void ResultsArea::endProgramAfterSave()
{
    emit programEndingAfterSave();
}

void ResultsArea::holdMainMenu(bool held)
{
    emit mainMenuHeld(held);
}

// ---- New projects -------------------------------------------------------------------------------

void ResultsArea::resetForNewProject()
{
    // savedOutputName goes back to outputNotSavedText and the zone pages must be built again; the
    // other fields of state_ keep their values.
    state_.savedOutputName = outputNotSavedText;
    state_.zonePagesReady = false;
}

}  // namespace haldrix::results
