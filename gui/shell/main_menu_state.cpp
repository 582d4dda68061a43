/*
 * Holds the rules that change the main menu's MainMenuState, starting from the designed state and
 * applied on load, every activation, each timer tick, New Project, a project opened, a sample
 * loaded and input saved. Lookups treat any name missing from the map as enabled and visible,
 * while enable and show insert a name on first use. The opened and sample paths share
 * applyEnergyCodeToMenu. The no-code hint layout in hideCodeHint is shared by activation, New
 * Project and the energy-code rule.
 */
#include "shell/main_menu_state.h"

#include "model/files/project_save.h"
#include "model/project/project_model.h"
#include "shell/main_menu_rules.h"

namespace haldrix {

namespace {

// step must be a valid index into workflowSteps; callers pass WorkflowStep constants.
bool stepDone(const ProjectModel& model, int step)
{
    return model.session.workflowSteps[static_cast<std::size_t>(step)];
}

// Returns -1 for an unknown code so that it differs from None, and tests of "> None" treat both
// None and unknown as no code.
int knownCode(int code)
{
    return code >= EnergyCode::None && code <= EnergyCode::Ashrae189_2017 ? code : -1;
}

// The no-code layout: both badge pictures and Image9 hidden, Label8 with Image10 and Image11
// shown, which the timer then blinks together.
void hideCodeHint(MainMenuState& state)
{
    state.show("Image8_0", false);
    state.show("Image8_1", false);
    state.show("Image9", false);
    state.show("Label8");
    state.show("Image10");
    state.show("Image11");
}

}  // namespace

// A name never put in the map answers true here and in visible().
bool MainMenuState::enabled(const std::string& name) const
{
    const auto it = controls.find(name);
    return it == controls.end() || it->second.enabled;
}

bool MainMenuState::visible(const std::string& name) const
{
    const auto it = controls.find(name);
    return it == controls.end() || it->second.visible;
}

// "Table" and 3 give "Table_3".
std::string indexedName(const char* name, int index)
{
    return std::string(name) + "_" + std::to_string(index);
}

MainMenuState designedMainMenuState()
{
    // Entries assigned {} start enabled and visible; the lists below then turn off what needs a
    // project.
    MainMenuState s;
    for (const char* name : {"filemenu", "newitem", "retrieveitem", "exititem", "viewmenu", "Code",
                             "Helpmenu", "contentitem", "introductionitem", "learningitem", "Licenseitem",
                             "RegisterOCX", "aboutitem", "CheckUpdates", "RRead", "GoNow", "CodeStatus", "Image12",
                             "weatherdata", "economicsdata", "Image3", "Label8", "Image10", "Image11", "Text3",
                             "Label11", "Picture1", "Picture2_0", "Label13"})
        s[name] = {};
    for (int i = 1; i <= 8; ++i)
        s[indexedName("Table", i)] = {};
    for (int i = 1; i <= 7; ++i)
        s[indexedName("graph", i)] = {};
    for (int i = 1; i <= 3; ++i)
        s[indexedName("dbase", i)] = {};
    s[indexedName("runenergy", 3)] = {};
    s[indexedName("runenergy", 4)] = {};
    s["view_12"] = {};
    for (int i = 0; i <= 9; ++i)
        s[indexedName("Image7", i)] = {};
    for (const char* name : {"saveinput", "runmenu", "view_6", "view_10", "projectinformation", "Image1",
                             "buildingsketch", "Image4", "zonedescription", "Image5", "executerun", "Image6",
                             "Image7_1", "Image7_3", "Image7_4", "dtbase"})
        s.enable(name, false);
    // view_7 and view_8 start both disabled and hidden.
    s["view_7"] = {false, false};
    s["view_8"] = {false, false};
    s.show("Image8_0", false);
    s.show("Image8_1", false);
    s.show("Image9", false);
    // The animation frames Image2_1 to Image2_21.
    for (int i = 1; i <= animationFrameCount; ++i)
        s[indexedName("Image2", i)] = {};
    s.caption = "HALDRIX 10 New Project:";
    s.unitsCaption = "Project Units = SI";
    s.codeHint = "Select the energy code or retrieve old project.";
    return s;
}

void applyCatalogAvailability(MainMenuState& state, const ProjectModel& model)
{
    // True only for codes above None that knownCode accepts; None and an unknown code (-1) both
    // leave the three catalog controls disabled.
    const bool codeKnown = knownCode(model.identity.energyCode) > EnergyCode::None;
    for (const char* name : {"dtbase", "Image7_3", "Image7_4"})
        state.enable(name, codeKnown);
}

std::string energyCodeName(const ProjectModel& model, int code)
{
    const int known = knownCode(code);
    if (known < 0)
        return "Energy code " + std::to_string(code) + " (not known to this version)";
    return model.vocabulary.energyCodeNames[static_cast<std::size_t>(known)];
}

std::string loadCaption(const ProjectModel& model)
{
    return "HALDRIX 10 Project:..." + model.identity.projectName + "  .. Energy Code = " +
           energyCodeName(model, model.identity.energyCode);
}

std::string activationCaption(const ProjectModel& model)
{
    if (model.identity.projectName.empty())
        return newProjectCaption;
    return "HALDRIX 10 Project:... " + model.identity.projectName + " .. Energy Code = " +
           energyCodeName(model, model.identity.energyCode);
}

std::string openedCaption(const ProjectModel& model)
{
    return "HALDRIX 10 Project:... Energy Code = " + energyCodeName(model, model.identity.energyCode);
}

std::string loadedCaption(const ProjectModel& model)
{
    return "HALDRIX 10 Project:... " + model.identity.projectName + "  .. Energy Code = " +
           energyCodeName(model, model.identity.energyCode);
}

void applyMainMenuLoad(MainMenuState& state, ProjectModel& model)
{
    // The name is filled before the caption is built, so the load caption never shows an empty
    // name; this is why the model is taken non-const.
    if (model.identity.projectName.empty())
        model.identity.projectName = "New Project";
    state.caption = loadCaption(model);
    // Frame 0 matches no Image2 index, so the first timer tick hides every frame before advancing
    // to 1.
    state.animationFrame = 0;
    for (int i = 1; i <= animationFrameCount; ++i)
        state.show(indexedName("Image2", i), false);
}

void applyEnergyCodeToMenu(MainMenuState& state, const ProjectModel& model)
{
    // None and unknown codes show the no-code hint instead of a badge.
    if (knownCode(model.identity.energyCode) <= EnergyCode::None) {
        hideCodeHint(state);
        return;
    }
    const EnergyCodeDisplay display = energyCodeDisplay(model);
    state.show("Image8_1", display.shownPicture == 1);
    state.show("Image8_0", display.shownPicture == 0);
    // The hint stops blinking: the code is known (as the next timer tick would show it).
    state.show("Label8");
    state.show("Image9");
    state.show("Image10", false);
    state.show("Image11", false);
    state.codeHint = display.labelCaption;
    state.codeHintColour = display.labelColour;
}

void applyMainMenuActivation(MainMenuState& state, const ProjectModel& model)
{
    state.unitsCaption = unitsCaption(model);
    state.weatherStepCaption = weatherStepCaption(model);
    state.weatherStepTip = weatherStepTip(model);
    // Once zones are described the code is fixed: the Code menu and icons 5 and 6 are disabled.
    // Activation only ever enables the run and sketch controls below, so steps not yet done leave
    // them as they were.
    if (stepDone(model, WorkflowStep::ZoneDescription)) {
        state.enable("Code", false);
        state.enable("Image7_5", false);
        state.enable("Image7_6", false);
    }
    if (stepDone(model, WorkflowStep::ProjectInformation) && stepDone(model, WorkflowStep::Weather) &&
        stepDone(model, WorkflowStep::Sketch) && stepDone(model, WorkflowStep::ZoneDescription)) {
        state.enable("runmenu");
        state.enable("Image6");
        state.enable("executerun");
    }
    if (stepDone(model, WorkflowStep::ProjectInformation) && stepDone(model, WorkflowStep::Weather) &&
        stepDone(model, WorkflowStep::EnergyCodeStep)) {
        state.enable("Image4");
        state.enable("buildingsketch");
    }
    state.caption = activationCaption(model);
    // After a passive-comfort run view_6 and view_10 are disabled; any other run type enables
    // them.
    const bool passive = model.session.lastRunType == RunType::PassiveComfort;
    state.enable("view_6", !passive);
    state.enable("view_10", !passive);
    // Only the badge pictures change here; Label8 and Image9 are left to the timer.
    if (knownCode(model.identity.energyCode) > EnergyCode::None) {
        const bool green = model.identity.energyCode == EnergyCode::Ashrae189_2017;
        state.show("Image8_1", green);
        state.show("Image8_0", !green);
    } else {
        hideCodeHint(state);
    }
}

void applyMainMenuTimer(MainMenuState& state, const ProjectModel& model)
{
    // This tests != None, so an out-of-range code also shows Label8 steadily, unlike the knownCode
    // tests elsewhere.
    if (model.identity.energyCode != EnergyCode::None) {
        state.show("Label8");
        state.show("Image9");
        state.show("Image10", false);
        state.show("Image11", false);
    } else {
        state.show("Image9", false);
        // Label8 toggles each tick and Image10 and Image11 follow it, so at 500 ms the hint
        // flashes once a second.
        const bool shown = !state.visible("Label8");
        state.show("Label8", shown);
        state.show("Image10", shown);
        state.show("Image11", shown);
    }
    // Image1 blinks the same way until the project information step has been visited, then stays
    // shown.
    if (model.session.projectInfoVisited)
        state.show("Image1");
    else
        state.show("Image1", !state.visible("Image1"));
    // Only the frame equal to animationFrame is shown; then 0 becomes 1, 5 becomes 6 and 21 wraps
    // to 1, cycling 1 to 21.
    for (int i = 1; i <= animationFrameCount; ++i)
        state.show(indexedName("Image2", i), i == state.animationFrame);
    state.animationFrame = state.animationFrame % animationFrameCount + 1;
}

void applyNewProjectToMenu(MainMenuState& state, const ProjectModel& model)
{
    state.caption = newProjectCaption;
    // The None entries of the vocabulary give the no-code hint text and colour.
    state.codeHint = model.vocabulary.energyCodeNames[EnergyCode::None];
    state.codeHintColour = model.vocabulary.energyCodeColours[EnergyCode::None];
    // A new project has no file to save to yet: Save Project File waits, as at start-up, until the
    // project is saved once (by the file actions, a run or the exit dialog) or another is opened.
    for (const char* name : {"zonedescription", "Image5", "runmenu", "Image7_1", "Image7_3", "Image7_4", "Image6",
                             "executerun", "projectinformation", "Image1", "dtbase", "saveinput"})
        state.enable(name, false);
    hideCodeHint(state);
    // Tool bar icons 0, 2 and 5 to 9 come back, icons 5 and 6 among them for choosing a code;
    // icons 1, 3 and 4 stay disabled.
    for (int i : {0, 2, 5, 6, 7, 8, 9})
        state.enable(indexedName("Image7", i));
}

void applyProjectOpenedToMenu(MainMenuState& state, const ProjectModel& model)
{
    for (const char* name : {"projectinformation", "Image1", "weatherdata", "economicsdata", "buildingsketch",
                             "zonedescription", "Image5", "saveinput", "runmenu", "Image7_1", "Image6", "executerun",
                             "viewmenu", "Image7_3", "Image7_4"})
        state.enable(name);
    // A project read from a file has its code fixed, so the code controls are disabled after the
    // broad enable above.
    state.enable("Code", false);
    state.enable("Image7_5", false);
    state.enable("Image7_6", false);
    applyEnergyCodeToMenu(state, model);
    state.caption = openedCaption(model);
}

void applySampleLoadedToMenu(MainMenuState& state, const ProjectModel& model)
{
    // The same as an opened project, plus the sketch icon Image4.
    for (const char* name : {"projectinformation", "Image1", "weatherdata", "economicsdata", "buildingsketch",
                             "Image4", "zonedescription", "Image5", "saveinput", "runmenu", "Image7_1", "Image6",
                             "executerun", "viewmenu", "Image7_3", "Image7_4"})
        state.enable(name);
    state.enable("Code", false);
    state.enable("Image7_5", false);
    state.enable("Image7_6", false);
    // The timer may still blink Image1 unless the project information step was visited.
    state.show("Image1");
    applyEnergyCodeToMenu(state, model);
    state.caption = loadedCaption(model);
}

void applyInputSavedToMenu(MainMenuState& state, const ProjectModel& model)
{
    // After a save the run controls are enabled whatever the workflow steps say.
    for (const char* name : {"runmenu", "Image7_1", "Image6", "executerun"})
        state.enable(name);
    // Saved under a name of its own, the project has its own file to save to, as one opened has.
    if (hasOwnProjectFile(model))
        state.enable("saveinput");
    // The view menu waits until some run has been made.
    if (model.session.runType != RunType::None)
        state.enable("viewmenu");
    state.caption = loadedCaption(model);
}

}  // namespace haldrix
