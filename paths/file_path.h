#pragma once
#include <string>
#include <string_view>

namespace paths {

// The one path helper of both programs. It knows two kinds of path and keeps them apart:
//
// - A name of the programs' own data, as the programs write it ("\Codes\BType10.8-Defaults.txt",
//   "\temp\Kcalc$.inp", "..\Codes\HVAC-Eff-90.txt", "Kcalc$.inp"): "\" is their folder
//   separator and becomes "/" (programPath, and appFile below the application folder).
// - A path the user or the system named (a project, an output set, a drawing, a weather file, a
//   printout, the application folder itself): the file system's own bytes, in which "\" is a
//   character of a file or folder name like any other (pathOnDisk). Such a path never goes through
//   programPath.

// A file of the programs' own data, named relative to the folder the program works in: "\"
// becomes "/", then pathOnDisk.
std::string programPath(const std::string& name);

// A path as the file system holds it: each folder and file of it that exists is named by its own
// bytes; when the exact spelling does not exist, a component is matched as the screen shows it
// (readablePath: "caf\xE9" given as "café"), else as it reads without regard to case
// (sameIgnoringCase), the first by its bytes of several alike. What does not exist yet keeps the
// bytes given, so a new file is created as its writer spells it. Only "/" separates folders.
std::string pathOnDisk(const std::string& path);

// Two names that read alike but for the case of their letters, any letter of any script ("ÉCOLE"
// and "école", "PLAN CAFÉ" and "plan café", "ΣΟΦΙΑ" and "σοφια"): each name is read as
// readablePath reads it (a byte that is no UTF-8 as the Latin-1 character it is) and each letter
// folded by Unicode's simple case folding (paths/case_folding.h).
bool sameIgnoringCase(std::string_view a, std::string_view b);

// A file of the programs' own data below the application folder, named as the program names it
// ("\temp\Kcalc$.inp"): the application folder as the file system names it (a "\" in it is
// part of a folder's name), joined with the program's name ("\" as its separator), as pathOnDisk.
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
