#pragma once
// What the program does as it starts, before the start-up form is shown, and the units choice:
// the new project's defaults, the weather regions' city counts and map lists, the building-type
// defaults, the stored default units and the schedule library. Missing or damaged shipped files
// never end the program: each is noted and the start-up goes on.
#include "shell/stored_defaults.h"

#include <string>
#include <vector>

namespace haldrix {

struct ProjectModel;

// Shipped files that could not be read, with what went wrong.
struct StartupProblems {
    std::vector<std::string> lines;
    bool empty() const { return lines.empty(); }
    void add(const std::string& line) { lines.push_back(line); }
    // One message for all of them (empty when there is nothing to say).
    std::string message() const;
};

// "7 Mar 2026": day and year without leading zeros.
std::string todayText(int year, int month, int day);

// The map list of region 1 to 8 (its database file: regionCityFilePath, weather_form_state.h).
std::string regionMapListPath(const ProjectModel& model, int region);

// Counts the cities of every region into weatherRegions and cityCountTotal: the records the
// weather form can show (at most 6000 a region). A missing region file counts 0 and a damaged one
// the records before the damage; each is noted once.
void CountRegionCities(ProjectModel& model, StartupProblems& problems);
// "SI and IP Units for 4777 Cities Worldwide."
std::string cityCountCaption(const ProjectModel& model);
// Reads the map list of every region (at most 400 entries each); a missing list is noted.
void ReadRegionMapLists(ProjectModel& model, StartupProblems& problems);

// The whole start-up of a new project's model, in the order the program does it: defaults,
// today's date, vocabularies, city counts, map lists, building-type defaults, stored units.
void RunStartupSequence(ProjectModel& model, int year, int month, int day, StartupProblems& problems);

// The units buttons and Begin: reload the schedule library for the units now chosen, copying
// the library rows into the project's profile rows. A missing library is noted.
void LoadScheduleLibrary(ProjectModel& model, StartupProblems& problems);

}  // namespace haldrix
