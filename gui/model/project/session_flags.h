#pragma once
// The words that say where the project and its editing stand in this session: where the project
// came from, which steps are done, what the editors and the run have done. They are not saved
// with the project.
#include "model/project/project_codes.h"

#include <array>

namespace haldrix {

// How a project starts: the New Project command, or reading a project file.
enum class ProjectStart { NewProject, ReadFromFile };

struct SessionFlags {
    bool projectFromFile = false;        // the project came from a project file or a sample
    bool projectFromSample = false;      // ... from a shipped sample, which is never written over
    bool inputSaved = false;             // the project input was saved since the last edit
    bool daylightingUsed = false;        // some zone answers "Yes" to daylighting
    bool designTempsValid = false;       // weather.designTemps hold values for the current weather
    bool weatherDataSet = false;         // the project has weather data
    bool weatherLoaded = false;          // a city was confirmed or a project read
    bool weatherToProjectInfo = false;   // the weather form was opened from project information
    bool recordedWeatherPicked = false;  // a recorded weather file was copied for the run
    bool typeDefaultsApplied = false;    // building-type defaults have been applied
    bool codeEnvelopeLoaded = false;     // the code-default assemblies are loaded
    bool resketched = false;             // the building was sketched again after the zones were made
    bool resultsLoaded = false;          // the results file holds complete results
    bool resultsUnsaved = false;         // a run's output is not saved yet
    bool outputSaved = false;            // the current output set is saved or was retrieved
    bool floorAreaChanged = false;
    bool orientationChanged = false;     // project information's rotation was changed
    int sketchVisits = 0;                // times the sketch was opened
    int runType = RunType::None;         // RunType of the run being prepared
    int lastRunType = RunType::None;
    std::array<bool, workflowStepCount + 1> workflowSteps{};     // done by WorkflowStep
    std::array<bool, profileKindCount + 1> profileKindInUse{};   // by ProfileKind
    std::array<bool, profileKindCount + 1> profileKindDefined{}; // by ProfileKind
    std::array<bool, 3> envelopeTableOpened{};                   // 1 walls, 2 windows
    bool projectInfoVisited = false;     // project information was opened (its step icon stops blinking)
    bool savedSinceEdit = false;         // the input was saved since it was last changed
    bool weatherJustChosen = false;      // a city was just chosen in the weather form
    bool weatherYearChecked = false;     // the recorded weather file's year was checked for the run
    bool printerMissing = false;         // no printer is installed (printing then goes to a PDF file)
    bool buildingTypeUnset = true;       // no building type was chosen yet

    // The one place that resets the flags when a project starts. Both starts clear the editing,
    // weather and run words and the sample mark; a project read from a file counts as read, with
    // its code-default assemblies, weather, type defaults and every profile kind in place and
    // every workflow step but the zone description done. A new project clears the sketch visits,
    // unsaved results, floor-area change, type-table flags, weather data set, weather year
    // check, rotation change, project-information visit and save mark, which a read keeps
    // (or sets itself). Flags named
    // for neither start keep their values.
    void reset(ProjectStart start);
};

}  // namespace haldrix
