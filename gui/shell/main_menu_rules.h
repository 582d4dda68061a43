#pragma once
// The main menu's plain rules: what its energy-code display and units label show, what the exit
// dialog asks, and the command of its help menu.
#include <cstdint>
#include <string>

namespace haldrix {

struct ProjectModel;
class ShellServices;

// What the main menu's energy-code display shows for a code.
struct EnergyCodeDisplay {
    int shownPicture = 0;        // Image8 item shown (the other one hidden)
    int pictureLeft = 440;       // Image9.Left
    std::uint32_t labelColour = 0;  // Label8.ForeColor
    std::string labelCaption;    // Label8.Caption
    int labelLeft = 475;         // Label8.Left
};
EnergyCodeDisplay energyCodeDisplay(const ProjectModel& model);
// The main menu's units label text: "Project Units = IP" ("Project Units = " while no units are
// chosen).
std::string unitsCaption(const ProjectModel& model);
// The weather step's caption and tip name the number of cities the database holds (counted at
// start-up): "2. Weather Data Selection               (4777-City Int'l Database)".
std::string weatherStepCaption(const ProjectModel& model);
std::string weatherStepTip(const ProjectModel& model);

// What the exit dialog asks: "Save input changes to:" and the project's own file (OK rewrites it
// in place) when the input has changes since it was read or saved; otherwise, and for a project
// without a file of its own (new, or a sample, which OK saves under a name the user gives), "Do
// you want to save your input ?" without a file.
struct ExitPrompt {
    std::string question;
    std::string file;  // empty: no file is named
};
ExitPrompt exitPrompt(const ProjectModel& model, bool inputChanged);

// The product's web page, opened by "Check for software updates".
extern const char* const updatePageAddress;
void OpenUpdatePage(ShellServices& shell);

}  // namespace haldrix
