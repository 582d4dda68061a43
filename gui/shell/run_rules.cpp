#include "shell/run_rules.h"

#include "model/files/engine_input_limits.h"
#include "model/files/project_info_checks.h"
#include "model/files/run_flow.h"
#include "model/project/project_model.h"
#include "model/project/weather_statistics.h"
#include "model/text/text_layer.h"

#include <cmath>

namespace haldrix {

bool projectTakesYear(const std::string& year, const ProjectModel& model)
{
    return !isNoConstructionYear(year) && !evaluationYearFault(year, model.identity.unitSystem, emptyNumbersOf(model));
}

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

std::string simulationLengthText(const std::string& firstDay, const std::string& lastDay, const std::string& year)
{
    const RunPeriod period = runPeriodOf(firstDay, lastDay, year);
    if (!engineTakes(EngineValue::EvaluationYear, period.year, UnitSystem::IP) || period.year != std::floor(period.year))
        return "Simulation Length: enter the year of the simulation, from " +
               engineRangeText(EngineValue::EvaluationYear, UnitSystem::IP) + ". ";
    switch (period.fault) {
    case RunPeriod::Fault::NotDates:
        return "Simulation Length: enter the first and last day of the period as dd-mmm (example: 15-Oct). ";
    case RunPeriod::Fault::EndsBeforeItBegins:
        return "Simulation Length: the period ends before it begins. ";
    case RunPeriod::Fault::None:
        break;
    }
    if (period.wholeYear())
        return "Simulation Length will be all days of the year. ";
    const int days = period.dayCount();
    return "Simulation Length will be " + std::to_string(days) + (days == 1 ? " day" : " days") +
           " of the year: " + trimmed(firstDay) + " to " + trimmed(lastDay) + ". ";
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
