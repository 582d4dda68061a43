#pragma once

namespace tarv {

struct RunState;

// Section VI of Sim$.out on a new page (energy runs only): the average hourly demand of each
// quarter of the year by end use (S space heating, W water heating, A air conditioning, O other
// electricity), from the seasonal profiles the year close left in run.yearEnd.seasons.
void writeSeasonProfilesReport(const RunState& run);

}  // namespace tarv
