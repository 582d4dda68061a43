#include "shell/project_commands.h"

#include "common/project_document.h"
#include "definition/project_info_view.h"
#include "model/files/project_file_writer.h"
#include "model/project/project_model.h"
#include "platform/shell_services.h"
#include "shell/main_menu_rules.h"
#include "shell/main_menu_view.h"

namespace haldrix {

namespace {

void showLoadedState(const ProjectModel& m, MainMenuView& menu, ProjectInfoView& info)
{
    info.setFloorAreaText(m.identity.projectInfo[ProjectInfoField::FloorArea]);
    info.setEnergyCodeText(m.identity.projectInfo[ProjectInfoField::EnergyCodeName]);
    menu.setToolbarIconEnabled(3, true);
    menu.setToolbarIconEnabled(4, true);
    menu.setToolbarIconEnabled(5, false);
    menu.setToolbarIconEnabled(6, false);
    menu.showEnergyCode(energyCodeDisplay(m));
    menu.setCodeMenuEnabled(false);
    menu.setUnitsCaption(unitsCaption(m));
}

}  // namespace

bool openProjectFile(ProjectDocument& document, const std::string& path, MainMenuView& mainMenu,
                     ProjectInfoView& projectInfo)
{
    mainMenu.setMenuVisible(false);
    const bool loaded = document.readProjectFile(path);
    if (loaded)
        showLoadedState(document.model(), mainMenu, projectInfo);
    mainMenu.setMenuVisible(true);
    return loaded;
}

void finishSave(const SaveOutcome& outcome, ShellServices& shell)
{
    if (outcome.savedOnTheWayOut)
        shell.restoreSaveDialogPointer();
    if (outcome.endProgram)
        shell.endProgram();
}

}  // namespace haldrix
