#pragma once

#include <string_view>

namespace tarv {

class Channel;
struct RunState;

// The six header lines of every report page: project, description, type, weather year and run
// date, a rule of "=" and an empty line. The time of day is read from the system clock.
void PageHeader(const RunState& run, Channel& out);
void PageHeader(const RunState& run, Channel& out, int hour, int minute);

// The local time of day, hour 0-23 and minute.
void timeOfDay(int& hour, int& minute);

// A text field of the project without the blanks that pad it.
std::string_view withoutTrailingBlanks(std::string_view text);

}  // namespace tarv
