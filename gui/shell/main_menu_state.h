#pragma once
// The main menu's state as plain data: the enabled and visible state of every menu item, tool
// bar icon, workflow step and hint picture, keyed by the control's name ("saveinput",
// "Image7_1", "view_6"), and its captions. The rules that change it (load, activation, timer,
// New Project, a project opened, loaded or saved) are plain functions, so that tests check them
// without a window; the main menu form shows whatever the state holds.

#include <cstdint>
#include <map>
#include <string>

namespace haldrix {

struct ProjectModel;

struct ControlState {
    bool enabled = true;
    bool visible = true;
};

struct MainMenuState {
    std::map<std::string, ControlState> controls;
    std::string caption;
    std::string unitsCaption;            // Label13
    std::string weatherStepCaption;      // weatherdata, with the cities counted at start-up
    std::string weatherStepTip;
    std::string codeHint;                // Label8
    std::uint32_t codeHintColour = 0;    // 0xRRGGBB
    int animationFrame = 0;              // 0 after load, then 1 to 21

    ControlState& operator[](const std::string& name) { return controls[name]; }
    bool enabled(const std::string& name) const;
    bool visible(const std::string& name) const;
    void enable(const std::string& name, bool on = true) { controls[name].enabled = on; }
    void show(const std::string& name, bool on = true) { controls[name].visible = on; }
};

constexpr int animationFrameCount = 21;

// The state the window is designed with (every control named, first states as designed).
MainMenuState designedMainMenuState();

// The control name of an element of a control array: "Image7" and 1 give "Image7_1".
std::string indexedName(const char* name, int index);

// Load of the main menu during start-up: the caption, the hidden animation frames.
void applyMainMenuLoad(MainMenuState& state, ProjectModel& model);
// Every activation: units label, step and menu enabling from the workflow steps, caption,
// current-results menus (off after a passive run), code badge and hint (but not the window's
// position).
void applyMainMenuActivation(MainMenuState& state, const ProjectModel& model);
// One 500 ms tick: the blinking hint and step-3 icon, the next animation frame.
void applyMainMenuTimer(MainMenuState& state, const ProjectModel& model);

// The main menu after New Project (the hint says again that no code is chosen; Save Project File
// is greyed out until the new project is saved once, as at start-up).
void applyNewProjectToMenu(MainMenuState& state, const ProjectModel& model);
// After a project was opened from a file, after a sample was loaded, after the input was saved
// (a project saved under a name of its own can be saved again with Save Project File).
void applyProjectOpenedToMenu(MainMenuState& state, const ProjectModel& model);
void applySampleLoadedToMenu(MainMenuState& state, const ProjectModel& model);
void applyInputSavedToMenu(MainMenuState& state, const ProjectModel& model);
// The energy code's badge and hint once a code is known (reading a project file).
void applyEnergyCodeToMenu(MainMenuState& state, const ProjectModel& model);
// The catalogs ("Mat'l / Systems Database" and the tool bar's materials and HVAC icons) hold the
// assemblies and systems of an energy code: all three are enabled exactly while the project has
// one. Applied whenever the state is shown, so the menu and the icons never disagree.
void applyCatalogAvailability(MainMenuState& state, const ProjectModel& model);

// The name of an energy code; a code the program does not know has no name of its own.
std::string energyCodeName(const ProjectModel& model, int code);

// The captions the main menu's window takes.
std::string loadCaption(const ProjectModel& model);        // "HALDRIX 10 Project:...<name>  .. Energy Code = <code>"
std::string activationCaption(const ProjectModel& model);  // "HALDRIX 10 Project:... <name> .. Energy Code = <code>"
std::string openedCaption(const ProjectModel& model);      // after the open dialog
std::string loadedCaption(const ProjectModel& model);      // after the sample dialog and a save
constexpr const char* newProjectCaption = "HALDRIX 10 New Project:... ";

}  // namespace haldrix
