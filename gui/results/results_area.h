#pragma once
// The results area as the shell sees it: the report front matter written before each run, the
// result views, the tabular viewer, printing, the hourly files and the output-set dialogs. The
// shell makes one ResultsArea for the application context, calls these operations and connects
// the signals by which the results ask the main menu and the run to act; the results forms reach
// the area through the context (ResultsArea::of).
#include "results/front_matter.h"
#include "results/result_views.h"
#include "results/results_state.h"
#include "results/tabular_viewer.h"

#include <QObject>

#include <functional>
#include <string>

namespace haldrix {
class AppContext;
class ProgramStarter;
class TextPrinter;
struct ProjectModel;
}

namespace haldrix::results {

// What follows a save, for the one opening of the save dialog that asked for it (its Cancel and
// close drop it): nothing more, the end of the program (the exit dialog's; "Run Anyway" off), the
// way from the result views to the main menu (their "Main Menu" answered Yes), or the command
// that had the run's results saved first (another project opened or started).
enum class AfterSave { Nothing, EndProgram, MainMenu, Command };

// How the save dialog is opened by the run command, the exit dialog, the project save dialog, the
// retrieve command and the result views.
struct SaveDialogSetup {
    bool runAnywayEnabled = false;   // the "Run Anyway" button
    std::string message;             // the dialog's message area
    std::string pattern = "*.ot*";   // the file list's pattern ("*.fl*" after a passive run)
    AfterSave then = AfterSave::Nothing;
    std::function<void()> command;   // the command that goes on (AfterSave::Command)
};

class ResultsArea : public QObject {
    Q_OBJECT

public:
    // The services are the desktop's (or a test's); all must outlive the area.
    ResultsArea(AppContext& context, ProgramStarter& programs, TextPrinter& printer);
    ~ResultsArea() override;
    ResultsArea(const ResultsArea&) = delete;
    ResultsArea& operator=(const ResultsArea&) = delete;

    // The area of a context; throws std::logic_error when none was made for it.
    static ResultsArea& of(AppContext& context);

    ResultsState& state() { return state_; }
    AppContext& context() { return context_; }
    ProgramStarter& programs() { return programs_; }
    TextPrinter& printer() { return printer_; }
    const ProjectModel& model() const;

    // ---- The run -----------------------------------------------------------------------------
    // Before the engine starts (the run form's Simulate): writes the front matter of the results
    // file, dated now unless the run gives a date. The engine may start only when the status is
    // Written. Every failure has been shown to the user; after a ZoneError the caller shows the
    // main menu and unloads the run form.
    FrontMatterOutcome WriteResultsFrontMatter(const FrontMatterRun& run);
    // Review Results: joins the engine's printed report, weather report and comfort report to
    // the results file (throws FileError; the results file is unchanged then).
    void appendEngineReports();

    // ---- Result views (each reads the results file afresh; a failure is shown and the main
    // menu comes back) ------------------------------------------------------------------------
    void ShowEnergyBreakdownGraph();
    void ShowPeakHeatingGraph() { showLoadCategoryGraph(GraphView::PeakHeating); }
    void ShowPeakCoolingGraph() { showLoadCategoryGraph(GraphView::PeakCooling); }
    void ShowAnnualHeatingGraph() { showLoadCategoryGraph(GraphView::AnnualHeating); }
    void ShowAnnualCoolingGraph() { showLoadCategoryGraph(GraphView::AnnualCooling); }
    void ShowMonthlyEnergyGraph() { showMonthlyGraph(GraphView::MonthlyEnergy); }
    void ShowUtilityCostGraph() { showMonthlyGraph(GraphView::UtilityCost); }
    // A chart by its number (the main menu's graph command with results loaded).
    void showGraph(GraphView view);
    // A table by its number: its section cut and shown in the tabular viewer (the main menu's
    // table command with results loaded).
    void showTable(TableView view);

    // ---- Output sets -------------------------------------------------------------------------
    // ShowSaveOutputDialog with the opener's settings.
    void ShowSaveOutputDialog(const SaveDialogSetup& setup);
    // The save dialog as the result forms open it ("Run Anyway" disabled), for their "Save
    // Output" or for their "Main Menu" answered Yes (`then` MainMenu).
    void showSaveDialogFromResults(AfterSave then = AfterSave::Nothing);
    // The number of the results the files in temp hold (ResultsInTemp::filesSerial): a result view
    // keeps it with what it shows.
    unsigned long long resultsInTemp() const;
    // Whether the results numbered `shown` are those in temp now.
    bool showsResultsInTemp(unsigned long long shown) const { return shown == resultsInTemp(); }
    // A result view's "Save Output" for the results it shows, numbered `shown`: the save dialog as
    // showSaveDialogFromResults opens it, or, when other results have taken their place in temp,
    // a message that says so; nothing is saved then and the view's buttons work again. True when
    // the dialog opened.
    bool saveShownResults(unsigned long long shown, AfterSave then = AfterSave::Nothing);
    // The retrieve dialog ("View Output"), for state().outputViewKind and the choices in state().
    void showRetrieveDialog();

    // After a save or a retrieval: every result form shows the current output set's name.
    void refreshOutputNames();
    // The save dialog has saved or was cancelled: the save and main-menu buttons of the result
    // forms work again.
    void enableResultButtons();
    // A save asked for by a result view's "Main Menu", or any save cancelled: every result view
    // on the screen goes to the main menu as if the question had been answered No, and the main
    // menu shows alone.
    void leaveResultViewsForMainMenu();
    // A run begins: every result view on the screen goes, without a question and without the
    // main menu (the results it read are set aside for the run, and it holds nothing typed).
    void closeViewsForRun();

    // ---- New projects ------------------------------------------------------------------------
    // New project, or a project read from a file: no output set is current.
    void resetForNewProject();

    // ---- What the results ask of the shell (each emits its signal) --------------------------
    void showMainMenu();
    void closeMainMenu();
    void enableStepsAfterResults();
    void enableViewOutputItems();
    void continueRun();
    void endProgramAfterSave();
    void holdMainMenu(bool held);

signals:
    // Show the main menu (loading it when needed).
    void mainMenuWanted();
    // A result form takes the screen: close the main menu.
    void mainMenuClosing();
    // The results were left for the main menu: enable the workflow labels "3. Project
    // Information" and "6. Zone Description Parameters" with their icons, and show toolbar
    // images 3 and 4.
    void stepsAfterResultsWanted();
    // An output set was retrieved: enable the View Output items 6, 8, 10 and 12.
    void viewOutputItemsWanted();
    // Go on with the run being prepared (read the project header, show the run form): the
    // previous output was saved, or the user chose Run Anyway.
    void runContinuing();
    // The output was saved on the way out: discard the zone scratch files and end the program.
    void programEndingAfterSave();
    // While the output save on the way out is open, the main menu takes no command (held), and
    // takes them again when it has gone.
    void mainMenuHeld(bool held);

private:
    void showLoadCategoryGraph(GraphView view);
    void showMonthlyGraph(GraphView view);

    AppContext& context_;
    ProgramStarter& programs_;
    TextPrinter& printer_;
    ResultsState state_;
};

}  // namespace haldrix::results
