#include "shell/project_commands.h"

#include "common/project_document.h"
#include "definition/project_info_view.h"
#include "model/project/project_model.h"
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

std::optional<OpenedProject> openProjectFile(ProjectDocument& document, ProjectSource source, const std::string& path,
                                             MainMenuView& mainMenu, ProjectInfoView& projectInfo)
{
    mainMenu.setMenuVisible(false);
    const std::optional<OpenedProject> opened = document.openProject(source, path);
    if (opened)
        showLoadedState(document.model(), mainMenu, projectInfo);
    mainMenu.setMenuVisible(true);
    return opened;
}

}  // namespace haldrix
