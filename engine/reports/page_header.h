#pragma once

namespace tarv {

class Channel;
struct RunState;

// The six header lines of every report page: project, description, type, weather year and run
// date, a rule of "=" and an empty line. The time of day is read from the system clock.
void PageHeader(const RunState& run, Channel& out);
void PageHeader(const RunState& run, Channel& out, int hour, int minute);

// The local time of day, hour 0-23 and minute.
void timeOfDay(int& hour, int& minute);

}  // namespace tarv
