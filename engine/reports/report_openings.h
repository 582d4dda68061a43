#pragma once

namespace tarv {

class Channel;
class FortranLine;
struct RunState;

// The opening lines of the engine's report files, as the main program writes them.

// The banner at the top of the printed report.
void writeBanner(Channel& report);

// The title of the comfort report (section IX) and its rule.
void writeComfortReportTitle(const RunState& run);

// The first three lines of the hourly weather file and of the hourly temperature file (hourly
// output on), with the time of day at which the input was read.
void writeHourlyOpenings(const RunState& run, int hour, int minute);

// The hourly files' second heading line: from column 5 the scheme and the building type whole,
// from column 41 the year, from column 55 the run's date and time, each a blank after the text
// before it when that text is longer (the line is cleared first).
void hourlyPlanLine(const RunState& run, FortranLine& line, int hour, int minute);
// "Date of Run:" with the run's day, month name, year, hour and minute, added to `line`.
FortranLine& runDateAndTime(const RunState& run, FortranLine& line, int hour, int minute);

// The heading of section III of the printed report, on the page IPAGE.
void writeSectionThreeHeading(const RunState& run, int hour, int minute);

}  // namespace tarv
