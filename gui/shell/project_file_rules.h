#pragma once
// How the open, sample and save dialogs turn what the user typed or picked into a file path.
#include <optional>
#include <string>

namespace haldrix {

// The open dialog: a typed absolute path is taken exactly as typed; a name is joined to the
// dialog's folder and given ".inp" unless it already ends in ".inp" or ".INP".
std::string openDialogPath(const std::string& folder, const std::string& typed);

// The sample dialog: the name must be a plain file name (no folder, not "." or "..") so that
// only the sample folder can be reached; it is taken as typed, without an added extension.
std::optional<std::string> sampleDialogPath(const std::string& sampleFolder, const std::string& typed);

// The save dialog: an absolute path or a name joined to the folder; a file name with an
// extension other than "inp" or "INP" has that extension (after its last point) replaced by
// ".inp", one without an extension gets ".inp".
std::string saveDialogPath(const std::string& folder, const std::string& typed);

// The hourly files saved beside a project file ("office-inp-Energy.hry", "-Temp.hry" and
// "-Weth.hry" beside "office.inp") copied back into the temp folder below `appPath`: all three,
// or none when one is missing (false).
bool copyHourlyFiles(const std::string& appPath, const std::string& projectPath);

}  // namespace haldrix
