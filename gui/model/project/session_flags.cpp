#include "model/project/session_flags.h"

namespace haldrix {

void SessionFlags::reset(ProjectStart start)
{
    const bool read = start == ProjectStart::ReadFromFile;
    const int readFlag = read ? 1 : 0;

    // Set by both starts, to what each start means.
    projectFromFile = readFlag;
    codeEnvelopeLoaded = readFlag;
    weatherLoaded = readFlag;
    for (int kind = 1; kind <= profileKindCount; ++kind) {
        profileKindInUse[static_cast<std::size_t>(kind)] = readFlag;
        profileKindDefined[static_cast<std::size_t>(kind)] = readFlag;
    }
    weatherToProjectInfo = 0;
    weatherJustChosen = 0;  // the weather form shows the new project, not the city it last committed
    resketched = 0;
    runType = RunType::None;
    resultsLoaded = 0;
    inputSaved = 0;
    daylightingUsed = 0;
    recordedWeatherPicked = 0;
    designTempsValid = 0;

    if (read) {
        // Every step is done but the zone description, which the zone step prepares again.
        for (int step = 1; step <= workflowStepCount; ++step)
            workflowSteps[static_cast<std::size_t>(step)] = 1;
        workflowSteps[WorkflowStep::ZoneDescription] = 0;
        typeDefaultsApplied = 1;
    } else {
        // The main menu resets its own workflow steps on New Project.
        sketchVisits = 0;
        resultsUnsaved = 0;
        floorAreaChanged = 0;
        envelopeTableOpened[1] = 0;
        envelopeTableOpened[2] = 0;
    }
}

}  // namespace haldrix
