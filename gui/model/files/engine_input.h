#pragma once
// The engine input "Kcalc$.inp" in the application's temp folder, as a run writes it: every
// number in inch-pound units, the unit word only choosing the units of the reports.
#include <string>

namespace haldrix {

struct ProjectModel;
class StagedFileSet;

// The seed a run uses when the user keeps the weather year fixed.
constexpr const char* fixedWeatherSeed = ".83766422";

// Writes the run header ("HALDRIX10 ", the seed, the format number and the project's unit word)
// and the project body in inch-pound values (WriteProjectFileAt); given a set, into the set, which
// puts it in place with the run's other input. The project then holds `seedText` as its seed.
// Returns the file's path. Throws FileError; an old input and the project's seed then stay as they
// were.
std::string WriteEngineInput(ProjectModel& model, const std::string& seedText, StagedFileSet* set = nullptr);

}  // namespace haldrix
