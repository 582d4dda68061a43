#pragma once
#include <string>
#include <string_view>

namespace paths {

// The one path helper of both programs. Resolves a file name as a program forms it
// ("\Codes\BType10.8-Defaults.txt", "..\Codes\HVAC-Eff-90.txt", "Kcalc$.inp") to the
// path on disk: "\" becomes "/", then pathOnDisk.
std::string resolvePath(const std::string& name);

// A path as the file system holds it: each folder and file of it that exists is named by its own
// bytes; when the exact spelling does not exist, a component is matched as the screen shows it
// (readablePath: "caf\xE9" given as "café"), else as it reads without regard to case
// (sameIgnoringCase), the first by its bytes of several alike. What does not exist yet keeps the
// bytes given, so a new file is created as its writer spells it.
std::string pathOnDisk(const std::string& path);

// Two names that read alike but for the case of their letters, any letter of any script ("ÉCOLE"
// and "école", "PLAN CAFÉ" and "plan café", "ΣΟΦΙΑ" and "σοφια"): each name is read as
// readablePath reads it (a byte that is no UTF-8 as the Latin-1 character it is) and each letter
// folded by Unicode's simple case folding (paths/case_folding.h).
bool sameIgnoringCase(std::string_view a, std::string_view b);

// A file below the application folder, named as the program names it ("\temp\Kcalc$.inp"),
// resolved to its path on disk.
std::string appFile(const std::string& appPath, const std::string& name);

// A path is not a text: the programs hold every path (the application folder, a project file, an
// output set, a drawing, a weather file) as the file system's own bytes, UTF-8 on Linux, from
// where it is named (a dialog, the program's own folder) to the call that opens it, so that a file
// is saved under the name the user typed and every name a folder lists opens. A path that goes
// into a text the programs show or write, whose characters are Latin-1 bytes, becomes text here:
// the file system's characters as Latin-1, a character Latin-1 cannot hold as '?', and a byte
// that is no UTF-8 (a name another program wrote in a single-byte encoding) as the Latin-1
// character it is.
std::string pathText(std::string_view path);

// A path as a box or a list of the desktop shows it, in UTF-8: the file system's characters as
// they are, and a byte that is no UTF-8 as the Latin-1 character it is ("caf\xE9" reads "café"),
// the one rule pathText follows too.
std::string readablePath(std::string_view path);

}  // namespace paths
