#pragma once
// Monthly weather statistics of the project's weather summary lines, and the three design
// temperatures derived from them.
#include <string>

namespace haldrix {

struct ProjectModel;
struct ProjectWeather;
struct MonthWeatherRecord;

// The statistic of a weather summary line (4 mean dry bulb .. 11 mean wind speed) in a month's
// record; line numbers outside 4 to 11 give the wind field (callers pass 4 to 11 only).
std::string& monthlyStatistic(MonthWeatherRecord& month, int line);
const std::string& monthlyStatistic(const MonthWeatherRecord& month, int line);

// Reads the station elevation (last 6 characters of summary line 2) and the eight statistics
// lines into stationElevation (feet) and monthlyWeather (inch-pound), converting an SI
// project's values. Each month is its six-column field as the engine reads it (a blank field is
// 0), an I-P one kept as written; a blank line leaves its months as they were.
void ParseWeatherBlockIP(ProjectModel& model);
// The same for the weather of a project in `unitSystem`.
void ParseWeatherBlockIP(ProjectWeather& weather, int unitSystem);
// Turns the inch-pound summary lines and elevation into SI values (for writing an I-P project
// with SI units).
void ParseWeatherBlockSI(ProjectModel& model);
// Saturation vapour pressure of moist air (inches of mercury) at a dry bulb in degrees F.
float ComputeSaturation(float t);
// The summer design dry bulb, its coincident wet bulb and the winter design dry bulb into
// designTemps 1 to 3, in the project's units. Needs monthlyWeather and stationElevation in
// inch-pound units (ParseWeatherBlockIP first).
void ComputeDesignTemperatures(ProjectModel& model);
// The same for the weather of a project in `unitSystem`.
void ComputeDesignTemperatures(ProjectWeather& weather, int unitSystem);

}  // namespace haldrix
