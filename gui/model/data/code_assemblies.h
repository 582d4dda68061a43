#pragma once
// The code-default envelope assemblies of the project's climate zone: the wall, roof, floor and
// door assemblies and the windows and skylights that the energy codes prescribe there.
#include "model/project/project_records.h"

#include <optional>
#include <string>
#include <vector>

namespace haldrix {

struct ProjectModel;

// The climate-zone number of a climate-zone text ("4A" -> 4, "0B" -> 0), rounded to a whole number;
// no value for a text that does not begin with a number ("", "x"): the project has no zone yet.
std::optional<int> climateZoneNumber(const std::string& climateZone);
// The assemblies file of a climate zone below the application folder; no value for a project
// without a climate zone (or with a negative number).
std::optional<std::string> codeAssemblyPath(const ProjectModel& model);

// The assemblies of a climate zone's file as the program shows them for the project's energy
// code, building category and units: the wall, roof, floor and door entries (at most 30, entry i
// is walls[i - 1]) and the window and skylight entries (at most `windowLimit`, and at most 20),
// each with its id and its code-default columns filled, and the code's economizer answer. Each
// number is one comma-separated field (readTableNumber). Throws FileError naming the file (and the
// line) when it cannot be read, ends early or holds a damaged number.
struct CodeAssemblies {
    std::vector<WallType> walls;
    std::vector<WindowType> windows;
    std::string economizerDefault;
};
CodeAssemblies readCodeAssemblies(const ProjectModel& model, const std::string& path, int windowLimit = 20);

// The visible transmittance the program gives a window: the file's value, but at least 1.25
// times the solar heat gain coefficient (the number in `shgcText`) and at most 0.9, as signed text.
std::string codeVisibleTransmittance(double fileValue, const std::string& shgcText);

// The id and the code-default columns of an entry, copied into a type slot (nothing else of it).
void copyCodeColumns(WallType& to, const WallType& from);
void copyCodeColumns(WindowType& to, const WindowType& from);

// Fills the code-default columns of wall types 1 to 30 and window types 1 to 20 for the
// project's climate zone, energy code and building category, copies slots 1 to 20 into the
// project's own columns and presets the zones' economizer answer from the code's requirement.
// A project without a climate zone, or a missing or malformed file, is reported through
// messages(), loads nothing and returns false; the model is then unchanged.
bool LoadCodeAssemblies(ProjectModel& model);

}  // namespace haldrix
