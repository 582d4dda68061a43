#pragma once
// The code-default envelope assemblies of the project's climate zone: the wall, roof, floor and
// door assemblies and the windows and skylights that the energy codes prescribe there.
#include <optional>
#include <string>

namespace haldrix {

struct ProjectModel;

// The climate-zone number of a climate-zone text ("4A" -> 4, "" -> 0), rounded to a whole number.
int climateZoneNumber(const std::string& climateZone);
// The assemblies file of a climate zone below the application folder; no value for a project
// without a climate zone (number below 1).
std::optional<std::string> codeAssemblyPath(const ProjectModel& model);

// Fills the code-default columns of wall types 1 to 30 and window types 1 to 20 for the
// project's climate zone, energy code and building category, copies slots 1 to 20 into the
// project's own columns and presets the zones' economizer answer from the code's requirement.
// A project without a climate zone, or a missing or malformed file, is reported through
// messages(), loads nothing and returns false; the model is then unchanged.
bool LoadCodeAssemblies(ProjectModel& model);

}  // namespace haldrix
