#pragma once
#include <string>

namespace tarv {

// Resolves a file name as the engine writes it ("..\Codes\HVAC-Eff-90.txt", "Kcalc$.inp") to the
// path on disk: "\" becomes "/", and when the exact spelling does not exist each component is
// matched without regard to case. A name with no match keeps its own spelling, so a new file is
// created as its writer spells it.
std::string resolvePath(const std::string& name);

}  // namespace tarv
