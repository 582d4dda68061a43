#include "shell/shell.h"

#include "common/form_geometry.h"
#include "common/owned_window.h"
#include "common/pdf_file_placing.h"
#include "common/shipped_pictures.h"
#include "definition/code_option_form.h"
#include "definition/project_info_form.h"
#include "paths/file_path.h"
#include "model/files/new_project.h"
#include "model/files/prior_run_outputs.h"
#include "model/files/project_file_reader.h"
#include "model/files/project_file_writer.h"
#include "model/files/project_save.h"
#include "shell/project_commands.h"
#include "model/project/project_model.h"
#include "model/text/error_messages.h"
#include "model/text/text_layer.h"
#include "platform/messages.h"
#include "platform/qt/folder_file_chooser.h"
#include "platform/qt/qt_engine_process.h"
#include "platform/qt/qt_printer_presence.h"
#include "platform/spreadsheet_program.h"
#include "platform/qt/qt_text_printer.h"
#include "results/output_set_forms.h"
#include "results/results_area.h"
#include "platform/shell_services.h"
#include "shell/help_contents_form.h"
#include "shell/help_viewer_form.h"
#include "shell/help_texts.h"
#include "shell/main_menu_form.h"
#include "shell/main_menu_rules.h"
#include "shell/area_results_link.h"
#include "shell/open_project_form.h"
#include "shell/sample_project_form.h"
#include "shell/save_project_form.h"
#include "shell/results_link.h"
#include "shell/run_form.h"
#include "shell/exit_form.h"
#include "shell/quick_panel_form.h"
#include "shell/run_options_form.h"
#include "shell/view_output_form.h"
#include "shell/startup_rules.h"
#include "shell/startup_form.h"
#include "shell/stored_defaults.h"
#include "shell/workflow_step_rules.h"
#include "weather/weather_form.h"
#include "zones/zone_editor_form.h"
#include "zones/zone_list_form.h"
#include "zones/zone_step.h"

#include <QApplication>

#include <filesystem>
#include <stdexcept>
#include <utility>

namespace haldrix {

Shell::Shell(ProjectDocument& document, Messages& messages, ShellServices& desktop, FileChooser& files,
             std::unique_ptr<EngineProcess> engine)
    : AppContext(document, messages, desktop, files),
      engine_(engine ? std::move(engine) : std::make_unique<QtEngineProcess>()),
      pictures_(std::make_unique<ShippedPictures>(document.model().appPath)),
      programs_(std::make_unique<DetachedProgramStarter>()),
      printer_(std::make_unique<QtTextPrinter>(files, pdfFilePlacing())),
      area_(std::make_unique<results::ResultsArea>(*this, *programs_, *printer_)),
      link_(std::make_unique<AreaResultsLink>(*area_)),
      menuState_(designedMainMenuState())
{
    connectResultsArea();
    connectRunState();
}

Shell::~Shell() = default;

Shell& Shell::of(AppContext& context)
{
    auto* shell = dynamic_cast<Shell*>(&context);
    if (!shell)
        throw std::logic_error("a shell form was handed a context that is not the shell");
    return *shell;
}

void Shell::setResultsLink(std::unique_ptr<ResultsLink> link)
{
    link_ = std::move(link);
}

// What the results area asks of the main menu and the run.
void Shell::connectResultsArea()
{
    results::ResultsArea& area = *area_;
    QObject::connect(&area, &results::ResultsArea::mainMenuWanted, &area, [this] { showMainMenu(); });
    QObject::connect(&area, &results::ResultsArea::mainMenuClosing, &area, [this] { mainMenu().hide(); });
    QObject::connect(&area, &results::ResultsArea::stepsAfterResultsWanted, &area, [this] {
        for (const char* name : {"projectinformation", "Image1", "zonedescription", "Image5", "Image7_3", "Image7_4"})
            menuState_.enable(name);
        showMenuState();
    });
    QObject::connect(&area, &results::ResultsArea::viewOutputItemsWanted, &area, [this] {
        for (const char* name : {"view_6", "view_8", "view_10", "view_12"})
            menuState_.enable(name);
        showMenuState();
    });
    QObject::connect(&area, &results::ResultsArea::runContinuing, &area, [this] {
        change(ProjectGroup::Identity, [](ProjectModel& m) { ReadProjectHeader(m); });
        showRunForm();
    });
    // The output save on the way out holds the main menu while it is open.
    QObject::connect(&area, &results::ResultsArea::mainMenuHeld, &area, [this](bool held) {
        QWidget& save = forms().form<results::SaveOutputForm>();
        if (held) {
            holdOpener(save, mainMenu());
            return;
        }
        releaseOwner(save);
        mainMenu().setEnabled(true);
    });
    QObject::connect(&area, &results::ResultsArea::programEndingAfterSave, &area, [this] {
        change(ProjectGroup::Session, [](ProjectModel& m) { DiscardZoneFiles(m); });
        endProgram();
    });
}

// A run begins: the windows that only show results go (they hold nothing the user typed, and the
// results they read are being made), with the View Output chooser; every other window waits.
void Shell::connectRunState()
{
    QObject::connect(&document(), &ProjectDocument::simulationBegun, area_.get(), [this] {
        area_->closeViewsForRun();
        if (QWidget* chooser = forms().find(ViewOutputForm::formName))
            chooser->hide();
    });
}

MainMenuForm& Shell::mainMenu()
{
    return forms().form<MainMenuForm>();
}

void Shell::reportStartupProblems(const StartupProblems& problems)
{
    if (!problems.empty())
        messages().box(problems.message(), "Missing data files", MessageButtons::Ok, MessageIcon::Exclamation);
}

void Shell::putBackInterruptedRun()
{
    // The program ended during a run last time (from outside, or a crash): the results of the run
    // before it come back before anything reads temp.
    const InterruptedRun left =
        PriorRunOutputs(paths::appFile(model().appPath, "\\temp")).putBackInterruptedRun();
    if (!left.keptIn.empty())
        messages().box("The program ended last time while a simulation was running.  The results of the run before "
                       "it could not be put back into the temp folder: they are kept in " + paths::pathText(left.keptIn) + ".",
                       "Results of an earlier run", MessageButtons::Ok, MessageIcon::Exclamation);
}

void Shell::start(int year, int month, int day)
{
    putBackInterruptedRun();
    StartupProblems problems;
    change(wholeProject, [&](ProjectModel& m) {
        RunStartupSequence(m, year, month, day, problems);
        // Printing goes to a PDF file when no printer is installed; the user hears of it only
        // when printing, as of a missing spreadsheet program only when asking for hourly data.
        m.session.printerMissing = !anyPrinterInstalled();
    });
    startBlankSketch(problems);

    // The main menu is loaded (not shown) with the hint of a project without an energy code.
    const ProjectModel& m = model();
    menuState_.codeHint = m.vocabulary.energyCodeNames[0];
    menuState_.codeHintColour = m.vocabulary.energyCodeColours[0];
    change(ProjectGroup::Identity, [&](ProjectModel& edited) { applyMainMenuLoad(menuState_, edited); });
    if (m.identity.energyCode != EnergyCode::None) {
        menuState_.show("Image9");
    } else {
        menuState_.show("Image10");
        menuState_.show("Image11");
    }
    menuState_.unitsCaption = unitsCaption(m);
    menuState_.weatherStepCaption = weatherStepCaption(m);
    menuState_.weatherStepTip = weatherStepTip(m);
    showMenuState();
    connectDefinitionForms();
    WeatherForm& weather = forms().form<WeatherForm>();
    QObject::connect(&weather, &WeatherForm::closed, &weather, [this] { showMainMenu(); });
    QObject::connect(&weather, &WeatherForm::committed, &weather, [this] {
        applyWeatherCommittedToMenu(menuState_);
        showMainMenu();
    });
    QObject::connect(&weather, &WeatherForm::tutorialWanted, &weather, [this] { showHelp(help::weatherData); });
    QObject::connect(&weather, &WeatherForm::noticeWanted, &weather, [this] { weatherChange(); });

    // The weather form shows the first region's map, shipped with the weather database.
    const std::string map = paths::appFile(m.appPath, regionPicturePath(1, {}));
    if (!forms().form<WeatherForm>().setRegionPicture(map))
        problems.add("the map of the first weather region (" + map + ")");

    StartupForm& form = forms().form<StartupForm>();
    form.setCityCountCaption(cityCountCaption(m));
    form.selectUnits(m.identity.unitSystem);
    form.show();
    for (const std::string& name : pictures().missing())
        problems.add("the picture " + name + " of the Images folder");
    reportStartupProblems(problems);
}

void Shell::startBlankSketch(StartupProblems& problems)
{
    // A new project's sketch starts from the blank template, so that the project can be saved.
    const std::string& appPath = model().appPath;
    try {
        replaceFileAtomically(paths::appFile(appPath, "\\sketch\\bld_mtx.all"),
                              readFileBytes(paths::appFile(appPath, "\\sketch\\bld_mtx9.000")));
    } catch (const FileError& e) {
        problems.add("the blank sketch (" + std::string(e.what()) + ")");
    }
}

bool Shell::openProject(ProjectSource source, const std::string& path)
{
    // The open and sample dialogs may have been left open beside a run (the help window enables
    // the main menu again): the project being simulated stays until its run ends.
    if (refusedDuringRun())
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::optional<OpenedProject> opened =
        openProjectFile(document(), source, path, mainMenu(), forms().form<ProjectInfoForm>());
    QApplication::restoreOverrideCursor();
    if (!opened)
        return false;
    results().resetForNewProject();
    if (source == ProjectSource::File)
        results().setHourlyOutput(opened->hourlyFiles);
    hourlyFilesFailure_ = opened->hourlyFilesFailure;
    projectStored();
    return true;
}

std::optional<std::string> Shell::inputText()
{
    try {
        return projectFileBody(model());
    } catch (const FileError&) {
        return std::nullopt;
    }
}

void Shell::projectStored()
{
    storedInput_ = inputText();
    inputRunUnsaved_.reset();
    if (!hasOwnProjectFile(model()))
        return;
    const std::filesystem::path file = std::filesystem::absolute(model().identity.projectFilePath);
    try {
        writeLastProjectFolder(model(), file.parent_path().string());
    } catch (const FileError&) {
        // Only where the open dialog starts depends on it: a temp folder that cannot take it
        // leaves the dialog starting in the projects folder.
    }
}

bool Shell::inputUnsaved()
{
    return inputUnsavedAsOf(inputText());
}

bool Shell::inputUnsavedAsOf(const std::optional<std::string>& now)
{
    return !model().session.projectFromFile || !now || !storedInput_ || *now != *storedInput_;
}

bool Shell::runAsksToSaveInput(const std::optional<std::string>& now)
{
    return inputUnsavedAsOf(now) && (!inputRunUnsaved_ || now != inputRunUnsaved_);
}

void Shell::showOpenedProject(ProjectSource source)
{
    if (source == ProjectSource::File)
        applyProjectOpenedToMenu(menuState_, model());
    else
        applySampleLoadedToMenu(menuState_, model());
    showMainMenu();
    const std::string& name = model().identity.projectName;
    if (source == ProjectSource::File && !hourlyFilesFailure_.empty())
        messages().box("Your Project is ready for review and/or Execution\r\n\r\n" + name +
                           "\r\n\r\nThe hourly files saved beside it could not be copied into the temp folder, so its "
                           "hourly results are not offered: " + std::exchange(hourlyFilesFailure_, std::string()),
                       "Project Retrieved", MessageButtons::Ok, MessageIcon::Exclamation);
    else if (source == ProjectSource::File)
        messages().box("Your Project is ready for review and/or Execution\r\n\r\n" + name, "Project Retrieved",
                       MessageButtons::Ok, MessageIcon::Information);
    else
        messages().box("Your Project is ready for review and/or Execution\r\n\r\n[" + name + "]",
                       "Sample Project Retrieved", MessageButtons::Ok, MessageIcon::Information);
}

void Shell::showMainMenu()
{
    MainMenuForm& menu = mainMenu();
    menu.setEnabled(true);
    menu.show();
    menu.raise();
    refreshMainMenu();
}

void Shell::showMenuState()
{
    mainMenu().showState(menuState_);
}

void Shell::refreshMainMenu()
{
    change(ProjectGroup::Identity, [&](ProjectModel& m) {
        m.identity.projectFileTitle = fileTitleOf(m.identity.projectFilePath);
        applyMainMenuActivation(menuState_, m);
        // The project information form shows the climate zone and the energy code.
        m.identity.projectInfo[ProjectInfoField::ClimateZone] = m.weather.climateZone;
        m.identity.projectInfo[ProjectInfoField::EnergyCodeName] = m.identity.energyCodeCaption;
    });
    showMenuState();
    const ProjectModel& m = model();
    ProjectInfoForm& info = forms().form<ProjectInfoForm>();
    const int code = m.identity.energyCode;
    info.setEnergyCodeColour(m.vocabulary.energyCodeColours[static_cast<std::size_t>(code >= 0 && code <= 3 ? code : 0)]);
    if (code > EnergyCode::None)
        info.enableBuildingTypeMenu();
}

void Shell::endProgram()
{
    ended_ = true;
    shell().endProgram();
}

void Shell::stepNotAvailable(const std::string& what)
{
    messages().box(what + " comes with a later version of HALDRIX-10.\r\n\r\nOpen a sample project to run and "
                          "review a complete project.",
                   "Not available yet", MessageButtons::Ok, MessageIcon::Information);
}

// ---- File commands ---------------------------------------------------------------------------

MessageAnswer Shell::offerUnsavedResultsBeforeLeaving(const SaveOutputRequest& request)
{
    const MessageAnswer answer =
        messages().box("The last simulation results have not been saved.  Do you wish to save them?", "Save output",
                       MessageButtons::YesNoCancel, MessageIcon::None);
    if (answer == MessageAnswer::Yes)
        results().showSaveOutputDialog(request);
    else if (answer == MessageAnswer::No)
        change(ProjectGroup::Session, [](ProjectModel& m) { declineSavingResults(m); });
    return answer;
}

MessageAnswer Shell::offerUnsavedResultsBeforeLeavingProject(const std::function<void()>& command)
{
    SaveOutputRequest request;
    request.runAnywayEnabled = false;
    request.listPattern = "*.ot*";
    request.thenCommand = command;
    return offerUnsavedResultsBeforeLeaving(request);
}

bool Shell::mayLeaveProject(int lastStep, const std::string& action, const std::function<void()>& command)
{
    // The run being simulated is the open project's until it ends.
    if (refusedDuringRun())
        return false;
    if (resultsAwaitSaving(model()) && offerUnsavedResultsBeforeLeavingProject(command) != MessageAnswer::No)
        return false;
    return confirmDataLoss(lastStep, action);
}

bool Shell::runUnderWay()
{
    return document().simulating();
}

bool Shell::refusedDuringRun()
{
    if (!runUnderWay())
        return false;
    shell().beep();
    return true;
}

bool Shell::confirmDataLoss(int lastStep, const std::string& action)
{
    // Asked only when something entered would be lost: the steps are the project's first ones.
    bool anyDone = false;
    for (int step = 1; step <= lastStep; ++step)
        anyDone = anyDone || model().session.workflowSteps[static_cast<std::size_t>(step)];
    if (!anyDone || !inputUnsaved())
        return true;
    shell().beep();
    return messages().box("The changes to your current project have not been saved and will be lost.  Do you still "
                          "want to " + action + "?",
                          "Warning...", MessageButtons::YesNo, MessageIcon::Exclamation) == MessageAnswer::Yes;
}

Shell::ProjectAsLeft Shell::projectAsLeft()
{
    return {inputText(), model().tempResults.serial};
}

bool Shell::mayStillLeaveProject(const ProjectAsLeft& asLeft, const std::string& action)
{
    if (refusedDuringRun())
        return false;
    const ProjectAsLeft now = projectAsLeft();
    // Yes: the output save opens over the dialog, whose OK is pressed again; Cancel stays.
    if (now.results != asLeft.results && resultsAwaitSaving(model()) &&
        offerUnsavedResultsBeforeLeavingProject(nullptr) != MessageAnswer::No)
        return false;
    return now.input == asLeft.input || confirmDataLoss(5, action);
}

void Shell::newProject()
{
    if (!mayLeaveProject(6, "start a new project", [this] { newProject(); }))
        return;
    // The windows bound to the project before go with it (common/project_binding.h).
    document().newProject([](ProjectModel& m) {
        m.identity.projectName.clear();
        ResetForNewProject(m);
        for (int step = 1; step <= workflowStepCount; ++step)
            m.session.workflowSteps[static_cast<std::size_t>(step)] = false;
        m.session.typeDefaultsApplied = false;
        m.session.resultsLoaded = false;
        m.session.buildingTypeUnset = true;
        m.identity.energyCode = EnergyCode::None;
        m.identity.energyCodeCaption.clear();
    });
    results().resetForNewProject();
    storedInput_.reset();
    inputRunUnsaved_.reset();
    forms().form<CodeOptionForm>().setEnabled(true);
    applyNewProjectToMenu(menuState_, model());
    StartupProblems problems;
    startBlankSketch(problems);
    reportStartupProblems(problems);
    showMainMenu();
}

void Shell::openExistingProject()
{
    if (!mayLeaveProject(5, "open another project", [this] { openExistingProject(); }))
        return;
    forms().form<OpenProjectForm>().showDialog();
}

void Shell::sampleProject()
{
    if (!mayLeaveProject(5, "open a sample project", [this] { sampleProject(); }))
        return;
    forms().form<SampleProjectForm>().showDialog();
}

void Shell::saveProject()
{
    saveProjectThen(SaveProjectForm::Then::Nothing);
}

bool Shell::saveProjectThen(SaveProjectForm::Then then)
{
    if (refusedDuringRun())
        return false;
    const SessionFlags& session = model().session;
    if (session.resketched) {
        messages().box("The building has been re-sketched.  Please click and examine the zone descriptions before "
                       "saving.",
                       "Error", MessageButtons::Ok, MessageIcon::Exclamation);
        change(ProjectGroup::Session, [](ProjectModel& m) { m.session.inputSaved = false; });
        return false;
    }
    if (!session.workflowSteps[WorkflowStep::Weather] && !session.projectFromFile) {
        messages().box("Please enter the weather data before saving the input file.", "Weather Data",
                       MessageButtons::Ok, MessageIcon::Exclamation);
        return false;
    }
    if (!session.workflowSteps[WorkflowStep::Sketch]) {
        messages().box("Please sketch your building before saving the input file.", "Building Sketch",
                       MessageButtons::Ok, MessageIcon::Exclamation);
        return false;
    }
    change(ProjectGroup::Session, [](ProjectModel& m) { m.session.runType = RunType::None; });
    forms().form<SaveProjectForm>().showDialog(then);
    return true;
}

void Shell::exitProgram()
{
    // The program never ends under the engine's feet: the run is stopped first, at the user's word.
    if (runUnderWay()) {
        if (messages().box("The simulation is still running.  Do you want to stop it and exit HALDRIX-10?",
                           "Exit Warning", MessageButtons::YesNo, MessageIcon::Exclamation) == MessageAnswer::Yes) {
            leaveAfterRun_ = true;
            engine().stop();
        }
        return;
    }
    ExitForm& dialog = forms().form<ExitForm>();
    dialog.prepare(exitPrompt(model(), inputUnsaved()));
    present(dialog);
}

bool Shell::takeLeaveAfterRun()
{
    return std::exchange(leaveAfterRun_, false);
}

void Shell::leaveProgram()
{
    if (refusedDuringRun())
        return;  // an exit dialog left open beside the run (the help window's "<< Main Menu")
    if (resultsAwaitSaving(model())) {
        // The output save that follows ends the program; its Cancel keeps it running.
        SaveOutputRequest request;
        request.runAnywayEnabled = false;
        request.endsProgram = true;
        const MessageAnswer answer = offerUnsavedResultsBeforeLeaving(request);
        if (answer == MessageAnswer::Cancel)
            showMainMenu();
        if (answer != MessageAnswer::No)
            return;
    }
    change(ProjectGroup::Session, [](ProjectModel& m) { DiscardZoneFiles(m); });
    endProgram();
}

void Shell::showQuickPanel()
{
    QuickPanelForm& panel = forms().form<QuickPanelForm>();
    panel.place();
    present(panel);
}

// ---- Run commands ----------------------------------------------------------------------------

void Shell::executeRun()
{
    if (refusedDuringRun())
        return;
    const SessionFlags& session = model().session;
    if (session.resketched) {
        messages().box("Please save your project input file before trying to run your simulation.",
                       "Project Not Saved Notice.", MessageButtons::Ok, MessageIcon::None);
        menuState_.enable("Image6", false);
        menuState_.enable("executerun", false);
        showMenuState();
        return;
    }
    // Each question is asked once for what is really unsaved; a save made here goes on to the run.
    if (session.workflowSteps[WorkflowStep::ProjectInformation] && session.projectFromFile) {
        std::optional<std::string> input = inputText();
        if (runAsksToSaveInput(input)) {
            const MessageAnswer answer =
                messages().box("Do you want to save your project input file before execution?",
                               "Input file may need saving", MessageButtons::YesNo, MessageIcon::None);
            if (answer == MessageAnswer::Yes) {
                saveProjectThen(SaveProjectForm::Then::ChooseRun);
                return;
            }
            inputRunUnsaved_ = std::move(input);
        }
        runWithoutChecks();
        return;
    }
    messages().box("This project has not been saved since being created. Please save your project file before "
                   "attempting to execute the simulation.",
                   "Warning: File not saved.", MessageButtons::Ok, MessageIcon::None);
    saveProjectThen(SaveProjectForm::Then::ChooseRun);
}

void Shell::runWithoutChecks()
{
    if (refusedDuringRun())
        return;
    present(forms().form<RunOptionsForm>());
}

void Shell::offerUnsavedResults()
{
    const int lastRunType = model().session.lastRunType;
    SaveOutputRequest request;
    request.runAnywayEnabled = true;
    if (lastRunType < RunType::PassiveComfort) {
        request.listPattern = "*.ot*";
        request.message = "Before running, you should save the previous results -- otherwise, click the RUN ANYWAY "
                          "button.";
    } else if (lastRunType == RunType::PassiveComfort) {
        request.listPattern = "*.fl*";
        request.message = "Before running, you should save the previous results. An energy output file with .ot* "
                          "extension will also be saved.";
    }
    results().showSaveOutputDialog(request);
}

void Shell::runEnergy(int runType)
{
    if (refusedDuringRun())
        return;
    change(ProjectGroup::Session, [&](ProjectModel& m) { m.session.runType = runType; });
    const SessionFlags& session = model().session;
    if (session.sketchVisits > 0 && !zones::unconfirmedZones(model()).empty()) {
        const MessageAnswer answer = messages().box(
            "If you have added or changed particular zone(s) with building sketch, you have to make sure that you "
            "have opened the related zone form(s) before you run the energy simulation.  Otherwise, the simulation "
            "takes those zones as the sketch left them: with the new floor areas and walls, but unchecked in their "
            "zone forms.  Do you still want to run the energy simulation?",
            "Warning...", MessageButtons::YesNo, MessageIcon::Exclamation);
        if (answer != MessageAnswer::Yes)
            return;
    }
    const bool unsavedResults = resultsAwaitSaving(model());
    std::optional<std::string> input = inputText();
    const bool unsavedInput = inputUnsavedAsOf(input);
    if (unsavedInput && runAsksToSaveInput(input)) {
        const MessageAnswer answer = messages().box(
            "If you changed your input, you should save it under the same name or under a new file name.  Do you want "
            "to run the simulation without saving the input?",
            "Save input", MessageButtons::YesNo, MessageIcon::Information);
        if (answer != MessageAnswer::Yes) {
            // The save goes on to the run (and to the offer of unsaved results).
            forms().form<SaveProjectForm>().showDialog();
            return;
        }
        inputRunUnsaved_ = std::move(input);
    }
    // Unsaved results of the run before are offered for saving first, with "Run Anyway".
    if (unsavedResults) {
        offerUnsavedResults();
        return;
    }
    if (unsavedInput)
        change(ProjectGroup::Identity, [](ProjectModel& m) { ReadProjectHeader(m); });
    showRunForm();
}

void Shell::showRunForm()
{
    RunForm& form = forms().form<RunForm>();
    if (!form.isLoaded())
        form.load();
    present(form);
    form.activate();
}

// ---- Zones -------------------------------------------------------------------------------------

namespace {

// The zone step's end brings the main menu back with the steps it opens; the editor's help is the
// shell's help viewer.
void connectZoneForms(Shell& shell)
{
    auto& list = shell.forms().form<zones::ZoneListForm>();
    QObject::connect(&list, &zones::ZoneListForm::zoneStepEnded, &list, [&shell](bool resketched) {
        MainMenuState& state = shell.menuState();
        for (const char* name : {"zonedescription", "Image5", "buildingsketch", "Image4", "Image7_3", "Image7_4"})
            state.enable(name);
        if (resketched) {
            state.enable("executerun", false);
            state.enable("Image6", false);
        }
        shell.forms().form<ProjectInfoForm>().setFloorAreaText(
            shell.model().identity.projectInfo[ProjectInfoField::FloorArea]);
        shell.showMainMenu();
    });
    auto& editor = shell.forms().form<zones::ZoneEditorForm>();
    QObject::connect(&editor, &zones::ZoneEditorForm::helpWanted, &editor,
                     [&shell] { shell.showHelp(help::zoneDescription); });
    QObject::connect(&editor, &zones::ZoneEditorForm::typeHelpWanted, &editor, [&shell](int table) {
        shell.showHelp(table == 1 ? help::wallProperties : help::windowProperties);
    });
}

}  // namespace

void Shell::zoneDescription()
{
    if (refusedDuringRun())
        return;
    if (!forms().isLoaded<zones::ZoneListForm>())
        connectZoneForms(*this);
    const zones::ZonePreparation prepared = forms().form<zones::ZoneListForm>().openFromMainMenu();
    if (prepared.refused)
        return;
    if (prepared.resketchApplied) {
        menuState_.enable("Image6", false);
        menuState_.enable("executerun", false);
        showMenuState();
    }
    mainMenu().hide();
}

// ---- Output views ----------------------------------------------------------------------------

// The results in temp are being written while a run is simulated: no view reads them and no set
// takes their place until it ends.
void Shell::graph(results::GraphView view)
{
    if (refusedDuringRun())
        return;
    results().setViewKind(results::OutputViewKind::Graphical);
    if (model().session.resultsLoaded)
        results().showGraph(view);
    else
        results().showRetrieveDialog(results::TableView::None, view);
}

void Shell::table(results::TableView view)
{
    if (refusedDuringRun())
        return;
    results().setViewKind(results::OutputViewKind::Tabular);
    if (model().session.resultsLoaded)
        results().showTable(view);
    else
        results().showRetrieveDialog(view, results::GraphView::None);
}

void Shell::view(results::OutputViewKind kind)
{
    if (kind == results::OutputViewKind::Retrieve && refusedDuringRun())
        return;
    results().setViewKind(kind);
    if (kind != results::OutputViewKind::Retrieve)
        return;
    if (resultsAwaitSaving(model())) {
        const MessageAnswer answer =
            messages().box("The last run has not been saved.  Do you wish to save it?", "Save output",
                           MessageButtons::YesNo, MessageIcon::Exclamation);
        if (answer == MessageAnswer::Yes) {
            SaveOutputRequest request;
            request.runAnywayEnabled = false;
            request.listPattern = "*.ot*";
            results().showSaveOutputDialog(request);
            return;
        }
        change(ProjectGroup::Session, [](ProjectModel& m) { declineSavingResults(m); });
    }
    // The results count as retrieved only once the retrieve dialog has loaded an output set.
    results().showRetrieveDialog(results::TableView::None, results::GraphView::None);
}

void Shell::showViewOutput()
{
    if (refusedDuringRun())
        return;
    ViewOutputForm& panel = forms().form<ViewOutputForm>();
    panel.place();
    present(panel);
}

// ---- Help ------------------------------------------------------------------------------------

void Shell::showHelp(const HelpTopic& topic)
{
    const ProjectModel& m = model();
    std::string text;
    try {
        text = readHelpText(m, topic.file);
    } catch (const FileError& e) {
        messages().box("The help text " + std::string(topic.file) + " could not be read.\r\n" + e.what(), "Help",
                       MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    forms().form<HelpViewerForm>().showText(text, topic);
}

void Shell::helpClosed()
{
    menuState_.show("Label8");
    if (model().identity.energyCode != EnergyCode::None) {
        menuState_.show("Image9");
    } else {
        menuState_.show("Image10");
        menuState_.show("Image11");
    }
    showMenuState();
    try {
        writeHelpClosedMarker(model());
    } catch (const FileError&) {
        // Nothing reads the marker; a temp folder that cannot take it changes nothing.
    }
}

void Shell::showHelpContents()
{
    HelpContentsForm& contents = forms().form<HelpContentsForm>();
    contents.prepare();
    contents.show();
    contents.raise();
}

void Shell::orientation()
{
    showHelp(help::orientation);
    menuState_["Text3"] = {false, false};
    menuState_.show("Label11", false);
    showMenuState();
}

void Shell::checkForUpdates()
{
    OpenUpdatePage(shell());
}

}  // namespace haldrix
