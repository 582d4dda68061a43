#pragma once
// The application shell: the program's context (project document, messages, desktop services,
// form registry) together with the main menu's state and its commands - the project file
// commands, the run, the output views and the help - and what only the shell uses: the engine
// process, the forms' pictures and the results area it composes. main owns it for the whole run;
// a test builds one with scripted services. The shell's forms are handed the context and reach
// the shell through Shell::of.
#include "common/app_context.h"
#include "common/project_document.h"
#include "model/files/project_open.h"
#include "platform/engine_process.h"
#include "results/result_views.h"
#include "shell/main_menu_state.h"
#include "shell/save_project_form.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace haldrix {

namespace results {
class ResultsArea;
}
class MainMenuForm;
class ProgramStarter;
class ResultsLink;
class ShippedPictures;
class TextPrinter;
struct HelpTopic;
struct SaveOutputRequest;
struct StartupProblems;
enum class MessageAnswer;

class Shell : public AppContext {
public:
    // `engine` runs every simulation (the desktop's process runner when none is given).
    Shell(ProjectDocument& document, Messages& messages, ShellServices& desktop, FileChooser& files,
          std::unique_ptr<EngineProcess> engine = nullptr);
    ~Shell() override;

    // The shell of a context handed to a shell form.
    static Shell& of(AppContext& context);

    const ProjectModel& model() { return document().model(); }
    // Changes the project through the document (see ProjectDocument::edit).
    template <typename Change>
    decltype(auto) change(ProjectGroups groups, Change&& apply)
    {
        return document().edit(groups, std::forward<Change>(apply));
    }

    EngineProcess& engine() { return *engine_; }
    ResultsLink& results() { return *link_; }
    results::ResultsArea& resultsArea() { return *area_; }
    ShippedPictures& pictures() { return *pictures_; }
    MainMenuState& menuState() { return menuState_; }
    // Puts another link to the results in place of the results area (the shell's tests).
    void setResultsLink(std::unique_ptr<ResultsLink> link);

    // Starts the program: the results a run that never ended had set aside put back, the
    // start-up sequence, the main menu and weather form loaded without being shown, then the
    // start-up form shown. `year`, `month`, `day` are today's date.
    void start(int year, int month, int day);
    // Tells the user once about shipped files that could not be read.
    void reportStartupProblems(const StartupProblems& problems);

    // ---- The main menu ---------------------------------------------------------------------
    MainMenuForm& mainMenu();
    // Shows the main menu, brings its state up to date (its activation) and raises it.
    void showMainMenu();
    // The main menu's activation step, and showing whatever its state now holds.
    void refreshMainMenu();
    void showMenuState();

    // File.
    void newProject();                       // newitem_Click
    void openExistingProject();              // retrieveitem_Click
    void sampleProject();                    // Picture1_Click
    void saveProject();                      // saveinput_Click
    // Save Project File with what follows the save (SaveProjectForm::Then): the project is
    // refused as Save Project File refuses it (re-sketched, no weather, no sketch: told), else the
    // save dialog opens. True when it opened.
    bool saveProjectThen(SaveProjectForm::Then then);
    // ExitItem_Click. While the engine simulates, asks whether to stop it and leave: Yes stops the
    // engine, and Exit goes on once the run form has seen the run end (takeLeaveAfterRun).
    void exitProgram();
    // Whether Exit was chosen while the engine ran (asked once: the request is cleared).
    bool takeLeaveAfterRun();
    void showQuickPanel();                   // tool bar icon 0
    // Opens a project file or a sample for the open and sample dialogs (OpenProject); false (and
    // the project as it was) when it cannot be read, which has been told, or while a run is being
    // simulated (a beep).
    bool openProject(ProjectSource source, const std::string& path);
    // What the open and sample dialogs let go of: the project's input and the results in temp as
    // they stood when the dialog was shown, once its command had asked what would be lost.
    struct ProjectAsLeft {
        std::optional<std::string> input;
        unsigned long long results = 0;
    };
    ProjectAsLeft projectAsLeft();
    // The open and sample dialogs' OK (`action` as the command says it): never while a run is
    // being simulated (a beep); what changed since `asLeft` (the main menu may have been enabled
    // again beside the dialog) is asked about as the command asks: a run's unsaved results are
    // offered for saving (No goes on), changed input that would be lost is confirmed. True when
    // the project may be left now.
    bool mayStillLeaveProject(const ProjectAsLeft& asLeft, const std::string& action);
    // After the dialog has gone: the main menu in the loaded state, and the dialog's message (which
    // tells when the hourly files beside a project file could not be copied).
    void showOpenedProject(ProjectSource source);
    // The project was just read from or saved to its file: it counts as unsaved again only once
    // its input changes, and a project file of the user's own names the folder the open dialog
    // starts in, this session and the next.
    void projectStored();
    // The project's input differs from what was last read or saved (a project never saved
    // counts as unsaved).
    bool inputUnsaved();
    // Leaving the program once the project is saved or not to be saved (the exit dialog's No):
    // unsaved results are offered for saving first (Yes opens the output save dialog, whose save
    // ends the program; Cancel stays), then the zone files go and the program ends.
    void leaveProgram();
    // Run.
    void executeRun();                       // executerun_click
    void runWithoutChecks();                 // Image6_Click
    void runEnergy(int runType);             // runenergy_Click
    void showRunForm();
    // Zones.
    void zoneDescription();                  // zonedescription_Click
    // Output views.
    void graph(results::GraphView view);     // graph_Click
    void table(results::TableView view);     // Table_Click
    void view(results::OutputViewKind kind); // View_Click
    void showViewOutput();                   // tool bar icon 2
    // Help.
    void showHelp(const HelpTopic& topic);
    void helpClosed();                       // the help viewer's Back
    void showHelpContents();                 // contentitem_Click
    void orientation();                      // Text3_Click
    void checkForUpdates();                  // CheckUpdates_Click
    // Commands whose forms come with later versions say so.
    void stepNotAvailable(const std::string& what);

    // Workflow steps and the energy code (workflow_commands.cpp).
    void codeStatus();                       // CodeStatus_Click
    void showCodeOptions();                  // Code_Click
    void ashraeCode();                       // ashraecode
    void energyStandard(int index);          // EnergyStandard_Click
    void weatherChange();                    // weatherChange
    void weatherData();                      // weatherdata_Click
    void projectInformation();               // projectinformation_Click
    void economicsData();                    // economicsdata_Click
    void buildingSketch();                   // buildingsketch_Click
    // The catalogs: a CatalogKind shows the construction catalog (walls, windows) or the HVAC
    // catalog; the tool bar's materials icon shows the chooser of the two construction catalogs.
    void databaseCatalog(int kind);          // dbase_Click
    void showMaterialsChooser();             // tool bar icon 3

    // Whether the engine is simulating the open project (ProjectDocument::simulating): nothing
    // but the run form, the help and the ways out acts meanwhile.
    bool runUnderWay();
    // runUnderWay, told by a beep: the main menu's commands wait for the run's end, as the
    // commands of every bound window do (common/project_binding.h).
    bool refusedDuringRun();

    // Ends the program with status 0 (the caller has discarded what it had to).
    void endProgram();
    bool ended() const { return ended_; }

private:
    // Before another project takes the open one's place (`action` says what the command does: "open
    // another project"): never while a run is being simulated (a beep); unsaved results of the
    // open project's run are offered for saving first (Yes saves them and the command goes on
    // after the save; No leaves them unsaved for good; Cancel stays), then, when input changes
    // would be lost, the user confirms. True when the command may go on now.
    bool mayLeaveProject(int lastStep, const std::string& action, const std::function<void()>& command);
    // "The last simulation results have not been saved ..." (Yes, No, Cancel): Yes opens the output
    // save dialog for `request`, No is kept with the run.
    MessageAnswer offerUnsavedResultsBeforeLeaving(const SaveOutputRequest& request);
    // The same before another project is opened or started: a save goes on with `command` (when
    // given) and lists the output sets.
    MessageAnswer offerUnsavedResultsBeforeLeavingProject(const std::function<void()>& command);
    bool confirmDataLoss(int lastStep, const std::string& action);
    // The input as a save would write it now; no value when it cannot be formed.
    std::optional<std::string> inputText();
    // inputUnsaved for the input as a save would write it now (`now`, from inputText).
    bool inputUnsavedAsOf(const std::optional<std::string>& now);
    // Whether the run asks to save the input `now`: it is unsaved and the user has not yet chosen
    // to run it as it stands (inputRunUnsaved_).
    bool runAsksToSaveInput(const std::optional<std::string>& now);
    void startBlankSketch(StartupProblems& problems);
    void putBackInterruptedRun();
    void offerUnsavedResults();
    void connectResultsArea();
    void connectRunState();
    void connectDefinitionForms();

    std::unique_ptr<EngineProcess> engine_;
    std::unique_ptr<ShippedPictures> pictures_;
    std::unique_ptr<ProgramStarter> programs_;
    std::unique_ptr<TextPrinter> printer_;
    std::unique_ptr<results::ResultsArea> area_;
    std::unique_ptr<ResultsLink> link_;
    MainMenuState menuState_;
    // The input as last read or saved, and as the user last chose to run it without saving.
    std::optional<std::string> storedInput_;
    std::optional<std::string> inputRunUnsaved_;
    bool ended_ = false;
    bool leaveAfterRun_ = false;
    bool weatherNoticeUnreadableTold_ = false;
    // Why the hourly files beside the project last opened could not be copied, for its message.
    std::string hourlyFilesFailure_;
};

}  // namespace haldrix
