#pragma once
// The application shell: the program's context (project document, messages, desktop services,
// form registry) together with the main menu's state and its commands - the project file
// commands, the run, the output views and the help - and the services only the shell uses (the
// engine process, the forms' pictures, the link to the results area). main owns it for the
// whole run; a test builds one with scripted services. The shell's forms are handed the context
// and reach the shell through Shell::of.
#include "common/app_context.h"
#include "common/project_document.h"
#include "platform/engine_process.h"
#include "shell/main_menu_state.h"

#include <memory>
#include <string>

namespace haldrix {

class ResultsLink;
class ShippedPictures;
class MainMenuForm;
struct StartupProblems;
struct HelpTopic;

class Shell : public AppContext {
public:
    // `engine` is used for every run (the desktop's process runner when none is given).
    Shell(ProjectDocument& document, Messages& messages, ShellServices& desktop,
          std::unique_ptr<EngineProcess> engine = nullptr);
    ~Shell();

    // The shell of a context handed to a shell form.
    static Shell& of(AppContext& context);

    const ProjectModel& model() { return document().model(); }
    // Changes the project through the document (see ProjectDocument::edit).
    template <typename Change>
    decltype(auto) change(ProjectGroups parts, Change&& apply)
    {
        return document().edit(parts, std::forward<Change>(apply));
    }

    EngineProcess& engine() { return *engine_; }
    ResultsLink& results() { return *results_; }
    ShippedPictures& pictures() { return *pictures_; }
    MainMenuState& menuState() { return menuState_; }
    // Replaces the link to the results area (tests; the results area's own link once built).
    void setResultsLink(std::unique_ptr<ResultsLink> link);

    // Starts the program: the start-up sequence, the main menu and the weather form loaded without
    // being shown, then the start-up form shown. `year`, `month`, `day` are today's date.
    void start(int year, int month, int day);
    // Tells the user once about shipped files that could not be read.
    void reportStartupProblems(const StartupProblems& problems);

    // ---- The main menu ---------------------------------------------------------------------
    MainMenuForm& mainMenu();
    // Shows the main menu, brings its state up to date (activation) and raises it.
    void showMainMenu();
    // The main menu's activation step, and showing whatever its state now holds.
    void refreshMainMenu();
    void showMenuState();

    // File.
    void newProject();                       // newitem_Click
    void openExistingProject();              // retrieveitem_Click
    void sampleProject();                    // Picture1_Click
    void saveProject();                      // saveinput_Click
    void exitProgram();                      // ExitItem_Click
    void showQuickPanel();                   // tool bar icon 0
    // Run.
    void executeRun();                       // executerun_click
    void runWithoutChecks();                 // Image6_Click
    void runEnergy(int runType);             // runenergy_Click
    void showRunDialog();
    // Output views.
    void graph(int graphView);               // graph_Click
    void table(int tableView);               // Table_Click
    void view(int index);                    // View_Click
    void showViewOutput();                   // tool bar icon 2
    // Help.
    void showHelp(const HelpTopic& topic);
    void helpClosed();                       // the help viewer's Back
    void showHelpContents();                 // contentitem_Click
    void orientation();                      // Text3_Click
    void checkForUpdates();                  // CheckUpdates_Click
    // Commands whose forms come with later versions say so.
    void stepNotAvailable(const std::string& what);

    // Ends the program (the caller has discarded what it had to).
    void endProgram();
    bool ended() const { return ended_; }

private:
    bool confirmDataLoss(int lastStep);
    void startBlankSketch(StartupProblems& problems);
    void offerUnsavedResults();

    std::unique_ptr<EngineProcess> engine_;
    std::unique_ptr<ResultsLink> results_;
    std::unique_ptr<ShippedPictures> pictures_;
    MainMenuState menuState_;
    bool ended_ = false;
};

}  // namespace haldrix
