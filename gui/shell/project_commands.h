#pragma once
// What the shell does around opening a project: the model opens it and says what happened; the
// shell hides and shows the main menu and shows the loaded state.
#include "model/files/project_open.h"

#include <optional>
#include <string>

namespace haldrix {

class MainMenuView;
class ProjectDocument;
class ProjectInfoView;

// Opens a project file or a sample into the document as the open and sample dialogs do
// (ProjectDocument::openProject). The main menu is hidden while the file loads and shown again
// either way; a failure is shown through ShowErrorMessage and changes nothing. After a load the
// main menu shows the project's energy code and units, with the catalog icons (3, 4) enabled, the
// code icons (5, 6) and the "Energy Code Details" menu disabled, and the project information form
// shows the floor area and the energy-code name.
std::optional<OpenedProject> openProjectFile(ProjectDocument& document, ProjectSource source, const std::string& path,
                                             MainMenuView& mainMenu, ProjectInfoView& projectInfo);

}  // namespace haldrix
