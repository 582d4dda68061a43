#pragma once
#include <string>

namespace paths {

// The one path helper of both programs. Resolves a file name as a program forms it
// ("\Codes\BType10.8-Defaults.txt", "..\Codes\HVAC-Eff-90.txt", "Kcalc$.inp") to the
// path on disk: "\" becomes "/", and when the exact spelling does not exist each component is
// matched without regard to case. A name with no match keeps its own spelling, so a new file is
// created as its writer spells it.
std::string resolvePath(const std::string& name);

// A file below the application folder, named as the program names it ("\temp\Kcalc$.inp"),
// resolved to its path on disk.
std::string appFile(const std::string& appPath, const std::string& name);

}  // namespace paths
