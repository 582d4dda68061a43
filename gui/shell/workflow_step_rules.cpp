#include "shell/workflow_step_rules.h"

#include "model/project/project_model.h"
#include "model/text/text_layer.h"
#include "paths/file_path.h"
#include "shell/main_menu_state.h"

namespace haldrix {

namespace {

std::string name(const ProjectModel& model)
{
    return energyCodeName(model, model.identity.energyCode);
}

}  // namespace

std::string codeStatusText()
{
    const std::string breaks = "\r\r";
    return "Select the Energy Code from the task bar above." + breaks +
           "If the code icons are unresponsive, it means that the code has already been selected or the selection "
           "has been frozen.  In this case, you should either begin a new project or accept the code that has been "
           "set." +
           breaks +
           "Envelope and HVAC properties have been pre-determined by the energy code requirements, your building "
           "type selected and climate zone for your building; however, you will be able to edit any of the "
           "properties chosen.";
}

void applyEnergyCodeChosenToMenu(MainMenuState& state, const ProjectModel& model, const std::string& caption)
{
    for (const char* control : {"dtbase", "Image7_3", "Image7_4", "projectinformation", "Image1"})
        state.enable(control);
    applyEnergyCodeToMenu(state, model);
    state.caption = caption;
}

std::string codeFormCaption(const ProjectModel& model)
{
    return "HALDRIX 10 Project:... Energy Code = " + name(model);
}

std::string codeToolbarCaption(const ProjectModel& model)
{
    return "HALDRIX 10 Project:... " + model.identity.projectName + " .. Energy Code = " + name(model);
}

void applyProjectInfoClosedToMenu(MainMenuState& state, const ProjectModel& model)
{
    if (model.session.projectFromFile == 1)
        for (const char* control : {"zonedescription", "Image5", "runmenu", "Image7_1", "Image6", "executerun"})
            state.enable(control);
    if (model.session.workflowSteps[WorkflowStep::Sketch] == 1) {
        state.enable("zonedescription");
        state.enable("Image5");
    }
}

void applyBuildingTypeToMenu(MainMenuState& state, const ProjectModel& model)
{
    if (model.session.workflowSteps[WorkflowStep::Weather] == 1) {
        state.enable("Image4");
        state.enable("buildingsketch");
    }
    state.show("Image1");
}

void applyWeatherCommittedToMenu(MainMenuState& state)
{
    state.enable("projectinformation");
    state.enable("Image1");
    state.show("Image1");
}

std::optional<StepRefusal> projectInformationRefusal(const ProjectModel& model)
{
    if (model.session.workflowSteps[WorkflowStep::Weather] == 0 && model.identity.energyCode == EnergyCode::None)
        return StepRefusal{"Both the energy code and the city location must be\rspecified before the other project "
                           "data can be entered.",
                           "Data missing"};
    return std::nullopt;
}

bool beginSketchStep(ProjectModel& m)
{
    m.session.floorAreaChanged = 0;
    m.session.orientationChanged = 0;
    if (m.session.sketchVisits == 0 && m.session.projectFromFile == 0) {
        m.sketch.newSketch = 1;
        return true;
    }
    return false;
}

void applySketchStepToMenu(MainMenuState& state, ProjectModel& m)
{
    m.session.workflowSteps[WorkflowStep::Sketch] = 1;
    state.enable("projectinformation");
    ++m.session.sketchVisits;
    state.enable("zonedescription");
    state.enable("Image5");
}

std::string weatherNoticePath(const ProjectModel& model)
{
    return paths::appFile(model.appPath, "/temp/wthChange.txt");
}

std::string shippedWeatherNoticePath(const ProjectModel& model)
{
    return paths::appFile(model.appPath, "\\codes\\wthChange.txt");
}

std::optional<bool> weatherNoticeWanted(const ProjectModel& model)
{
    for (const std::string& path : {weatherNoticePath(model), shippedWeatherNoticePath(model)}) {
        try {
            ShippedTextReader reader = ShippedTextReader::open(path);
            return reader.readNumber() == 0;
        } catch (const FileError&) {
            // Try the shipped switch; without either the notice is skipped.
        }
    }
    return std::nullopt;
}

void writeWeatherNotice(const ProjectModel& model, bool showAgain)
{
    TextFileWriter out(weatherNoticePath(model));
    out.writeLine(showAgain ? "0" : "1");
    out.commit();
}

std::string weatherNoticeText()
{
    const std::string crlf = "\r\n";
    return std::string("If you're planning to change the weather site, you'll be in a different climate zone, which "
                       "will cause the code requirements to change as to the ") +
           "building's envelope thermal properties.  If you are changing a location, be aware that new requirements "
           "will take place.  You can check the new " +
           "values by clicking the Mat'l/Systems Database pop-down in the Main Menu or by clicking the Envelope "
           "Properties pop-down in the Zone Description " +
           "form." + crlf + crlf + "Click OK to continue." + crlf + crlf +
           "Click Cancel to prevent this message from appearing in the future.";
}

}  // namespace haldrix
