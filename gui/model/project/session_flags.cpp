#include "model/project/session_flags.h"

namespace haldrix {

void SessionFlags::reset(ProjectStart start)
{
    const bool read = start == ProjectStart::ReadFromFile;

    // Set by both starts, to what each start means.
    projectFromFile = read;
    projectFromSample = false;
    codeEnvelopeLoaded = read;
    weatherLoaded = read;
    for (int kind = 1; kind <= profileKindCount; ++kind) {
        profileKindInUse[static_cast<std::size_t>(kind)] = read;
        profileKindDefined[static_cast<std::size_t>(kind)] = read;
    }
    weatherToProjectInfo = false;
    weatherJustChosen = false;  // the weather form shows the new project, not the city it last committed
    resketched = false;
    runType = RunType::None;
    resultsLoaded = false;
    inputSaved = false;
    daylightingUsed = false;
    recordedWeatherPicked = false;
    designTempsValid = false;

    if (read) {
        // Every step is done but the zone description, which the zone step prepares again.
        for (int step = 1; step <= workflowStepCount; ++step)
            workflowSteps[static_cast<std::size_t>(step)] = true;
        workflowSteps[WorkflowStep::ZoneDescription] = false;
        typeDefaultsApplied = true;
    } else {
        // The main menu resets its own workflow steps on New Project.
        sketchVisits = 0;
        resultsUnsaved = false;
        floorAreaChanged = false;
        envelopeTableOpened[1] = false;
        envelopeTableOpened[2] = false;
        // The project before's weather, rotation change, visits and save are not the new one's.
        weatherDataSet = false;
        weatherYearChecked = false;
        orientationChanged = false;
        projectInfoVisited = false;
        savedSinceEdit = false;
    }
}

}  // namespace haldrix
