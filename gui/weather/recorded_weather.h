#pragma once
// The recorded weather file of a run: the four layouts the engine reads (TMY2, WYEC2, custom,
// IWEC), the preview of a file's first lines, the test that a file has the layout chosen for it,
// the year test of a custom file, and the copy to the engine's weather input "temp\kcalc$.tmy".
// Plain C++.
#include "model/project/weather_choice.h"

#include <optional>
#include <string>
#include <vector>

namespace haldrix {

// The layout names by WeatherSource 1 to 4 ("TMY2", "WYEC2", "Custom", "IWEC").
extern const char* const recordedLayoutNames[5];

// The preview of a weather file: an empty line, "THIS IS ONLY PART OF YOUR WEATHER FILE." after
// 27 blanks, "PLEASE MAKE SURE THAT THIS IS THE RIGHT WEATHER FILE YOU ARE GOING TO USE." after
// 11 blanks, an empty line, 86 hyphens, then the file's first 20 lines unchanged (all of them in
// a shorter file).
std::vector<std::string> weatherPreviewLines(const std::vector<std::string>& fileLines);

// Why a file is not of `layout` (a WeatherSource 1 to 4), told in a message titled "Weather File
// Format"; nothing when it is. TMY2 and IWEC: a station header with the latitude letter N or S
// and the longitude letter E or W in their columns, then an hourly record of at least the
// columns the engine reads, with a month, day and hour in the date columns. WYEC2: such a record
// on the first line. Custom: a line of at least eight numbers (year, month, day, hour, ...) with a
// month, day and hour, and the ten lines the year test reads.
std::optional<WeatherRefusal> recordedLayoutRefusal(int layout, const std::vector<std::string>& lines,
                                                    const std::string& path);

// The year a custom file states on a line: the first run of digits of the line ("" when it has
// none).
std::string statedYear(const std::string& line);
// Whether the stated year is the evaluation year, by their last two digits ("19" is 2019).
bool sameYear(const std::string& stated, const std::string& evaluationYear);
// The year test of a custom file on line `lineNumber` (1-based): whether the year it states is
// the evaluation year. A file without that line states none.
bool customFileYearMatches(const std::vector<std::string>& lines, std::size_t lineNumber,
                           const std::string& evaluationYear);
// The year question's text and title.
extern const char* const weatherYearQuestion;
extern const char* const weatherYearTitle;

// "temp\kcalc$.tmy" below the application folder.
std::string recordedWeatherInputPath(const std::string& appPath);
// Copies the chosen file over the engine's weather input: read whole, written to a temporary
// file that replaces the input only after a checked write. Throws FileError; the input is then
// as it was.
void copyRecordedWeatherFile(const std::string& source, const std::string& appPath);

}  // namespace haldrix
