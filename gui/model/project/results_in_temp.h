#pragma once
// The results in the temp folder and whose they are. A run makes them the open project's run, as
// the project stood when the run was made; a retrieval makes them the retrieved output set's;
// starting another project (new, or read from a file) leaves them to no project, once its run has
// been offered for saving. Everything that offers to save results, names them in a result view or
// shows the last run's settings asks here, so that no project's results are saved, named or used
// as another's.
//
// The session flags resultsLoaded (the views may read the results file), resultsUnsaved (a run's
// output is not saved yet) and outputSaved (the current output set is saved or was retrieved)
// keep their meanings; what this record adds is whose the results are and the user's answer.
#include "model/project/project_codes.h"

#include <string>

namespace haldrix {

struct ProjectModel;
struct ProjectIdentity;

// How the result views name the results: the project's name with its location, the file after
// the views' "--" (the project file's title for a run, the set's file for a retrieved set), the
// energy code's caption and the building type; and what their printouts are called and where
// they are offered: the project file's name without its extension beside the project's own file
// for a run, the set's file name beside the set for a retrieved one.
struct ResultsIdentity {
    std::string projectName;
    std::string fileTitle;
    std::string energyCodeCaption;
    int buildingType = BuildingType::None;
    std::string printName;    // empty for a new project, which has no file yet
    std::string printFolder;  // empty when the results have no folder of their own (a new project, a sample)
};

struct ResultsInTemp {
    enum class Owner { None, OpenProjectRun, OutputSet };
    Owner owner = Owner::None;
    ResultsIdentity identity;
    int unitSystem = UnitSystem::IP;  // the units of the run's settings (its comfort limits)
    bool saveDeclined = false;        // the user answered No to saving this run's results
    // The results belong to a project that is no longer open (owner None): they are named as
    // their project named them, but nothing offers to save them.
    bool ofEarlierProject = false;
    // The results were retrieved from an output set, not made by a run; this stays when another
    // project starts, so that they are always told as what they are.
    bool retrieved = false;
    // The output set the results were saved as or retrieved from; empty while a run's results are
    // not saved.
    std::string savedAs;
    // Tells one set of results in temp from the next: each run, retrieval, failed run put back
    // and project start takes the next number, so that a window opened for some results can tell
    // that others took their place.
    unsigned long long serial = 0;
    // Tells the results the files hold from others: a run or a retrieval makes new ones and takes
    // the serial it comes with; a failed run put back and another project's start keep it, since
    // the files are again, or still, the same. A result view keeps the number of what it shows.
    unsigned long long filesSerial = 0;
};

// A run of the open project is made: its results are the project's, not saved and not declined.
void ownResultsByRun(ProjectModel& model);
// An output set was copied into temp, named as its report names its project.
void ownResultsBySet(ProjectModel& model, const ResultsIdentity& set);
// The results in temp were saved as, or retrieved from, the output set `path`.
void markResultsSaved(ProjectModel& model, const std::string& path);
// A run failed: the results of the run before (`before`) are in temp again, under a new serial.
void putBackResults(ProjectModel& model, const ResultsInTemp& before);
// Another project starts: the results in temp are no open project's, and no run of it is unsaved.
// They keep the name they had, since they are still that project's results.
void releaseResults(ProjectModel& model);

// The one condition under which the program offers to save results: a run's results, neither
// saved nor declined.
bool resultsAwaitSaving(const ProjectModel& model);
// The user answered No to saving them: that run is not offered again.
void declineSavingResults(ProjectModel& model);
// The run dialog shows the last run's period and comfort limits: the results are an unsaved run of
// the open project, made in the units the project now has.
bool lastRunIsOpenProjects(const ProjectModel& model);
// The result views' name of the results: their owner's (also after another project started); the
// open project's when no owner is known.
ResultsIdentity resultsIdentity(const ProjectModel& model);

// A project's name as titles give it: its name, then the city and the place of its location
// ("Miami, Florida" gives "Two-storey office sample, Miami, Florida"); the name alone when the
// location is empty.
std::string projectTitleName(const std::string& name, const std::string& location);
// Names the project for its titles (`projectName`) by projectTitleName of the name and location it
// holds now: every road that changes either (the file read, the name box, Project Information's
// OK, a building type, a site chosen for a project with a name) names it so, so that the main
// window and every form name the project as an opened one is named.
void nameProjectForTitles(ProjectIdentity& identity);
// The title of a file, as captions show it (a text, paths::pathText): its path when that has at most
// 20 bytes, else the part after the last "/" (a "\" is part of a name).
std::string fileTitleOf(const std::string& path);

}  // namespace haldrix
