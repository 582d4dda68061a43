/*
 * Derives the main menu's display values from the project model: the energy-code badge's picture,
 * positions, colour and caption, the units label, the weather step's caption and tip, and the exit
 * dialog's question. Each function only reads the model and returns a value for the caller to
 * place. OpenUpdatePage is the exception, handing the update page to the shell services.
 */
#include "shell/main_menu_rules.h"

#include "model/files/project_save.h"
#include "model/project/project_model.h"
#include "paths/file_path.h"
#include "platform/shell_services.h"

namespace haldrix {

namespace {

// Any code outside None..Ashrae189_2017 falls back to None, so the vocabulary arrays below are
// only indexed within that range.
int validCode(int code)
{
    return code >= EnergyCode::None && code <= EnergyCode::Ashrae189_2017 ? code : EnergyCode::None;
}

}  // namespace

EnergyCodeDisplay energyCodeDisplay(const ProjectModel& model)
{
    const int code = validCode(model.identity.energyCode);
    EnergyCodeDisplay display;
    // Only Ashrae189_2017 picks picture 1 at left 500 with the label at 535; every other code,
    // None included, gives picture 0 at 440 with the label at 475, the header's defaults.
    const bool green = code == EnergyCode::Ashrae189_2017;
    display.shownPicture = green ? 1 : 0;
    display.pictureLeft = green ? 500 : 440;
    display.labelColour = model.vocabulary.energyCodeColours[static_cast<std::size_t>(code)];
    display.labelCaption = model.vocabulary.energyCodeNames[static_cast<std::size_t>(code)] + " is specified.";
    display.labelLeft = display.pictureLeft + 35;
    return display;
}

std::string unitsCaption(const ProjectModel& model)
{
    // Nothing follows the "= " while no units are chosen.
    const int units = model.identity.unitSystem;
    // Any value other than IP or SI, such as an unset unit system, leaves the caption ending at "=
    // ".
    const bool known = units == UnitSystem::IP || units == UnitSystem::SI;
    return "Project Units = " + (known ? model.vocabulary.unitNames[static_cast<std::size_t>(units)] : std::string());
}

ExitPrompt exitPrompt(const ProjectModel& model, bool inputChanged)
{
    // The file is named only when both hold; unchanged input or a project without its own file
    // gets the generic question with an empty file.
    if (inputChanged && hasOwnProjectFile(model))
        return {"Save input changes to:", paths::pathText(model.identity.projectFilePath) + " ?"};
    return {"Do you want to save your input ?", {}};
}

std::string weatherStepCaption(const ProjectModel& model)
{
    return "2. Weather Data Selection               (" + std::to_string(model.vocabulary.cityCountTotal) +
           "-City Int'l Database)";
}

std::string weatherStepTip(const ProjectModel& model)
{
    return "Select weather data file from " + std::to_string(model.vocabulary.cityCountTotal) + " cities.";
}

const char* const updatePageAddress = "https://haldrix.example.org/updates";

void OpenUpdatePage(ShellServices& shell)
{
    shell.openUrl(updatePageAddress);
}

}  // namespace haldrix
