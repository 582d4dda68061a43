#pragma once
// The engine input "Kcalc$.inp" in the application's temp folder, as a run writes it: every
// number in inch-pound units, the unit word only choosing the units of the reports.
#include "model/files/project_file_writer.h"

#include <string>

namespace haldrix {

struct ProjectModel;

// The engine input as written, and what its writer leaves for the shell to do.
struct EngineInputFile {
    std::string path;
    SaveOutcome outcome;
};

// The seed a run uses when the user keeps the weather year fixed.
constexpr const char* fixedWeatherSeed = ".83766422";

// Writes the run header ("HALDRIX10 ", the seed, the format number and the unit word) and the
// project body: through the inch-pound converting writer for an SI project, unchanged for an
// I-P one. The project then holds `seedText` as its seed. Throws FileError; an old input and the
// project's seed then stay as they were.
[[nodiscard]] EngineInputFile WriteEngineInput(ProjectModel& model, const std::string& seedText);

}  // namespace haldrix
