#pragma once
// What the shell does around the project file operations of the model: the model loads and
// saves and says what happened; the shell hides and shows the main menu, shows the loaded state
// and ends the program.
#include <string>

namespace haldrix {

struct SaveOutcome;
class MainMenuView;
class ProjectDocument;
class ProjectInfoView;
class ShellServices;

// Reads a project file into the document as the open and sample dialogs do. The main menu is
// hidden while the file loads and shown again either way; a failure is shown through
// ShowErrorMessage and changes nothing. After a load the main menu shows the project's energy code and units, with the
// catalog icons (3, 4) enabled, the code icons (5, 6) and the "Energy Code Details" menu
// disabled, and the project information form shows the floor area and the energy-code name.
bool openProjectFile(ProjectDocument& document, const std::string& path, MainMenuView& mainMenu,
                     ProjectInfoView& projectInfo);

// Acts on what a project writer reports: after a save on the way out the save dialog's pointer
// goes back to the default, and the program ends when the writer says so.
void finishSave(const SaveOutcome& outcome, ShellServices& shell);

}  // namespace haldrix
