#pragma once
// The run dialog's rules that do not need the window: what its boxes show when it loads, the
// design temperatures it shows on activation, and the month toggles.
#include <array>
#include <string>

namespace haldrix {

struct ProjectModel;

struct RunFormDefaults {
    std::string firstDay;
    std::string lastDay;
    std::string year;
    bool recordedWeather = false;
    std::string lowerLimit;
    std::string upperLimit;
};

// The boxes when the dialog loads: the last run's period and comfort limits while its results
// are the open project's and unsaved, otherwise the whole year and the default limits of the
// project's units.
RunFormDefaults runFormDefaults(const ProjectModel& model);

// The design temperatures the dialog shows (computed from the weather data when the project has
// none yet), as number texts; the model keeps the computed ones.
std::array<std::string, 3> runFormDesignTemps(ProjectModel& model);

// The line under the period: the days the run will cover as the period and year boxes give them
// ("Simulation Length will be all days of the year. ", or the count of days and the period as
// typed, as the report names it), or why they give no period (no year the simulation takes, an
// empty box among them, or no dates of it).
std::string simulationLengthText(const std::string& firstDay, const std::string& lastDay, const std::string& year);

// Whether the project takes the Year box's text as its evaluation year when the dialog is left
// without a run: a year Project Information's OK would take of the project (a number ending in its
// digit of a year the simulation takes, or nothing while the project has no building type). A year
// it would refuse, an empty box among them, stays in the box alone: the project keeps its own.
bool projectTakesYear(const std::string& year, const ProjectModel& model);

// "Run Energy Simulation -- <project file title>"
std::string runFormCaption(const ProjectModel& model);

// The status texts.
std::string idleStatus(const std::string& timeOfDay);        // "Run Status Indicator...  Time=..."
std::string startedStatus(const std::string& timeOfDay);     // "Simulation Started at ...   Please Stand By"

}  // namespace haldrix
