#include "shell/run_rules.h"

#include "model/project/project_model.h"
#include "model/project/weather_statistics.h"
#include "model/text/text_layer.h"

namespace haldrix {

RunFormDefaults runFormDefaults(const ProjectModel& model)
{
    RunFormDefaults d;
    // The last run's own settings, in its project's units, only while that run is the open
    // project's and unsaved.
    const bool lastRunUnsaved = lastRunIsOpenProjects(model);
    d.firstDay = lastRunUnsaved ? model.run.firstDay : "1-Jan";
    d.lastDay = lastRunUnsaved ? model.run.lastDay : "31-Dec";
    d.year = model.identity.projectInfo[ProjectInfoField::EvaluationYear];
    d.recordedWeather = model.session.recordedWeatherPicked;
    if (lastRunUnsaved) {
        d.lowerLimit = signedText(model.run.comfortLowerLimit);
        d.upperLimit = signedText(model.run.comfortUpperLimit);
    } else if (model.identity.unitSystem == UnitSystem::SI) {
        d.lowerLimit = "20";
        d.upperLimit = "27";
    } else {
        d.lowerLimit = "68";
        d.upperLimit = "79";
    }
    return d;
}

std::array<std::string, 3> runFormDesignTemps(ProjectModel& model)
{
    if ((model.weather.designTemps[1].empty() && model.session.projectFromFile) || !model.session.designTempsValid) {
        ParseWeatherBlockIP(model);
        ComputeDesignTemperatures(model);
    }
    return {signedText(numberOf(model.weather.designTemps[1])), signedText(numberOf(model.weather.designTemps[2])),
            signedText(numberOf(model.weather.designTemps[3]))};
}

std::string runFormCaption(const ProjectModel& model)
{
    return "Run Energy Simulation -- " + model.identity.projectFileTitle;
}

std::string idleStatus(const std::string& timeOfDay)
{
    return "Run Status Indicator...  Time=" + timeOfDay;
}

std::string startedStatus(const std::string& timeOfDay)
{
    return "Simulation Started at " + timeOfDay + "   Please Stand By";
}

}  // namespace haldrix
