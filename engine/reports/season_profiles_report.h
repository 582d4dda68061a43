#pragma once

namespace tarv {

struct RunState;

// Section VI of Sim$.out on a new page (energy runs only): the average hourly demand of each
// quarter of the year by end use (S space heating, W water heating, A air conditioning, O other
// electricity), from the seasonal profiles SEASPR as the year close left them.
void writeSeasonProfilesReport(const RunState& run);

}  // namespace tarv
