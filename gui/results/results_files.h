#pragma once
// The files of a run's results in the application's temp folder, as this area names them.
#include <string>

namespace haldrix::results {

// The temp folder below the application folder.
std::string tempFolderPath(const std::string& appPath);
// "temp/kcalc$.out": the joined report every result view reads.
std::string resultsFilePath(const std::string& appPath);
// A file of the temp folder, named as the program names it ("kcalc$.flt"); an existing file of
// another case ("Kcalc$.flt", as the engine spells it) is found.
std::string tempFilePath(const std::string& appPath, const std::string& name);

// The engine's comfort report and hourly files, by the names the results area uses.
inline constexpr const char* comfortReportName = "kcalc$.flt";
inline constexpr const char* hourlyEnergyName = "kcalc$.hry";
inline constexpr const char* hourlyTemperatureName = "ktemp$.hry";
inline constexpr const char* hourlyWeatherName = "kweth$.hry";

}  // namespace haldrix::results
