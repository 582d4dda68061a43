#pragma once
// The shipped building-type defaults: per building type a name, nineteen default numbers, the
// zones' natural-ventilation and daylighting answers and three benchmarks, followed by the lamp
// types.
#include <optional>
#include <string>

namespace haldrix {

struct ProjectModel;

// The defaults file below the application folder.
std::string buildingTypeDefaultsPath(const ProjectModel& model);

// Reads the heading lines and the records of building types 1 to `lastType` (0 to 40; 0 reads
// only the headings), and with `withLampTypes` also the nine lamp types. typeDefaults then hold
// record `lastType`; records beyond it and, without `withLampTypes`, the lamp types keep what an
// earlier reading stored. Each number is one comma-separated field (readTableNumber); the
// profile set, lamp type, HVAC system and the lamp types' codes are whole numbers. A missing or
// malformed file throws FileError naming the file (and the line and field of a damaged number)
// and leaves the model unchanged.
void ReadBuildingTypeDefaults(ProjectModel& model, int lastType, bool withLampTypes);

// The floor area per person of a building type from its occupant density (people per 1000 units
// of floor area, value 6 of its record): 1000 / density in whole units, for an SI project times
// 0.0929 and rounded again, at least 1. No value for a density that is not above 0.
std::optional<float> areaPerPersonFromDensity(double density, int unitSystem);

}  // namespace haldrix
