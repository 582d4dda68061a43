#pragma once
// The words that say where the project and its editing stand in this session: where the project
// came from, which steps are done, what the editors and the run have done. They are not saved
// with the project.
#include "model/project/project_codes.h"

#include <array>
#include <string>

namespace haldrix {

// How a project starts: the New Project command, or reading a project file.
enum class ProjectStart { NewProject, ReadFromFile };

struct SessionFlags {
    int projectFromFile = 0;        // the project came from a project file or a sample
    int inputSaved = 0;             // the project input was saved since the last edit
    int daylightingUsed = 0;        // some zone answers "Yes" to daylighting
    int designTempsValid = 0;       // weather.designTemps hold values for the current weather
    int weatherDataSet = 0;         // the project has weather data
    int weatherLoaded = 0;          // a city was confirmed or a project read
    int weatherToProjectInfo = 0;   // the weather form was opened from project information
    int recordedWeatherPicked = 0;  // a recorded weather file was copied for the run
    int typeDefaultsApplied = 0;    // building-type defaults have been applied
    int codeEnvelopeLoaded = 0;     // the code-default assemblies are loaded
    int resketched = 0;             // the building was sketched again after the zones were made
    int resultsLoaded = 0;          // the results file holds complete results
    int resultsUnsaved = 0;         // a run's output is not saved yet
    int outputSaved = 0;            // the current output set is saved or was retrieved
    int floorAreaChanged = 0;
    int orientationChanged = 0;     // project information's rotation was changed
    int sketchVisits = 0;           // times the sketch was opened
    int runType = RunType::None;    // RunType of the run being prepared
    int lastRunType = RunType::None;
    std::array<int, workflowStepCount + 1> workflowSteps{};     // done-flag by WorkflowStep
    std::array<int, profileKindCount + 1> profileKindInUse{};   // by ProfileKind
    std::array<int, profileKindCount + 1> profileKindDefined{}; // by ProfileKind
    std::array<int, 3> envelopeTableOpened{};                   // 1 walls, 2 windows
    int exitAfterSave = 0;          // the program is saving on its way out
    int exitPending = 0;            // the exit dialog asked to save the output first
    std::string msgBoxAnswer;       // the last yes/no answer as text
    int projectInfoVisited = 0;     // project information was opened (its step icon stops blinking)
    int savedSinceEdit = 0;         // the input was saved since it was last changed
    int weatherJustChosen = 0;      // a city was just chosen in the weather form
    int weatherYearChecked = 0;     // the recorded weather file's year was checked for the run
    int printerMissing = 0;         // no printer is installed (printing then goes to a PDF file)
    int buildingTypeUnset = 1;      // no building type was chosen yet

    // The one place that resets the flags when a project starts. Both starts clear the editing,
    // weather and run words; a project read from a file counts as read, with its code-default
    // assemblies, weather, type defaults and every profile kind in place and every workflow step
    // but the zone description done. A new project clears the sketch visits, unsaved results,
    // floor-area change and type-table flags, which a read keeps. Flags named for neither start
    // keep their values.
    void reset(ProjectStart start);
};

}  // namespace haldrix
