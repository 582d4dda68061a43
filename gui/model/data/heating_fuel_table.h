#pragma once
// What the zone editor's heating choice reads of the heating fuel table ("HTfuel.txt" in the
// Codes folder): one heating type's efficiency. A table that is missing, shorter than the choice
// needs, or holds no efficiency above 0 where the type's belongs is reported with a FileError
// whose text names the file and the line, and nothing is taken from it.
#include <string>

namespace haldrix {

struct ProjectModel;

constexpr int heatingChoiceTypes = 3;  // gas, electric resistance, heat pump

// The heating fuel table below the application folder.
std::string heatingFuelTablePath(const ProjectModel& model);

// The efficiency of heating type `type` (1 to 3): columns 16 to 19 of line type + 2, as the file
// writes it ("0.80"); it must be one number ("46 2" is none) above 0 that single precision holds.
std::string readHeatingEfficiency(const std::string& path, int type);

}  // namespace haldrix
