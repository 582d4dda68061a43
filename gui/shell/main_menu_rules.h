#pragma once
// The few controls of forms that the project operations set directly (the main menu's toolbar,
// code display and units label; two boxes of the project information form) and the shell's
// services (ending the program, opening a web page). The operations talk to these interfaces;
// the forms install their own implementations. The defaults do nothing, so the model works and
// tests run without any form.
#include <cstdint>
#include <string>

namespace haldrix {

struct ProjectModel;

// What the main menu's energy-code display shows for a code.
struct EnergyCodeDisplay {
    int shownPicture = 0;        // Image8 item shown (the other one hidden)
    int pictureLeft = 440;       // Image9.Left
    std::uint32_t labelColour = 0;  // Label8.ForeColor
    std::string labelCaption;    // Label8.Caption
    int labelLeft = 475;         // Label8.Left
};
EnergyCodeDisplay energyCodeDisplay(const ProjectModel& model);
// The main menu's units label text: "Project Units = IP".
std::string unitsCaption(const ProjectModel& model);

class MainMenuView {
public:
    virtual ~MainMenuView() = default;
    virtual void setMenuVisible(bool) {}
    virtual void setToolbarIconEnabled(int /*image7Index*/, bool) {}
    virtual void showEnergyCode(const EnergyCodeDisplay&) {}
    virtual void setCodeMenuEnabled(bool) {}
    virtual void setUnitsCaption(const std::string&) {}
};

class ProjectInfoView {
public:
    virtual ~ProjectInfoView() = default;
    // projectid(8)
    virtual void setFloorAreaText(const std::string&) {}
    // projectid(13): enabled and filled
    virtual void setEnergyCodeText(const std::string&) {}
};

class ShellServices {
public:
    virtual ~ShellServices() = default;
    // Ends the program after a save on the way out.
    virtual void endProgram() {}
    // The save dialog's pointer goes back from the hourglass to the default.
    virtual void restoreSaveDialogPointer() {}
    // Asks the desktop to open a web address; the result is not looked at.
    virtual void openUrl(const std::string&) {}
    // The system's warning sound.
    virtual void beep() {}
};

// The views in use (no-op defaults until a form installs its own; nullptr restores them).
MainMenuView& mainMenuView();
void installMainMenuView(MainMenuView* view);
ProjectInfoView& projectInfoView();
void installProjectInfoView(ProjectInfoView* view);
ShellServices& shellServices();
void installShellServices(ShellServices* services);

}  // namespace haldrix
