/*
 * Works out the run dialog's starting entries, design temperatures, caption and status texts from
 * the project model.
 */
#include "shell/run_dialog_state.h"

#include "model/project/project_model.h"
#include "model/project/weather_statistics.h"
#include "model/text/text_layer.h"

namespace haldrix {

RunDialogDefaults runDialogDefaults(const ProjectModel& model)
{
    RunDialogDefaults d;
    // Only a session value of exactly 1 reuses the stored period. The limits below are reused for
    // any non-zero value, so a value of 2 gives "1-Jan" to "31-Dec" together with the stored
    // limits.
    const bool lastRunUnsaved = model.session.resultsUnsaved == 1;
    d.firstDay = lastRunUnsaved ? model.run.runPeriod[0] : "1-Jan";
    d.lastDay = lastRunUnsaved ? model.run.runPeriod[1] : "31-Dec";
    d.year = model.identity.projectInfo[ProjectInfoField::EvaluationYear];
    d.recordedWeather = model.session.recordedWeatherPicked == 1;
    // Fresh limits follow the unit system: 20 to 27 for SI, 68 to 79 otherwise.
    if (model.session.resultsUnsaved != 0) {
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

std::array<std::string, 3> runDialogDesignTemps(ProjectModel& model)
{
    // The weather block is parsed and the design temperatures computed again in two cases: a
    // project read from file has an empty second design temperature, or the session marks them
    // invalid.
    if ((model.weather.designTemps[1].empty() && model.session.projectFromFile == 1) || model.session.designTempsValid == 0) {
        ParseWeatherBlockIP(model);
        ComputeDesignTemperatures(model);
    }
    // Indexes 1 to 3 of designTemps are returned in order; index 0 is not used.
    return {signedText(numberOf(model.weather.designTemps[1])), signedText(numberOf(model.weather.designTemps[2])),
            signedText(numberOf(model.weather.designTemps[3]))};
}

std::string runDialogCaption(const ProjectModel& model)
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
