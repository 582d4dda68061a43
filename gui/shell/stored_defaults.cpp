#include "shell/stored_defaults.h"

#include "model/files/project_file_paths.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"
#include "paths/file_path.h"

#include <filesystem>
#include <vector>

namespace haldrix {

namespace {

// The file's lines; none when it is missing or cannot be read.
std::vector<std::string> storedLines(const ProjectModel& model)
{
    const std::string path = unitsDefaultPath(model);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(paths::pathOnDisk(path), ec))
        return {};
    try {
        return readTextLines(path);
    } catch (const FileError&) {
        return {};
    }
}

std::optional<int> unitsOfLine(const std::vector<std::string>& lines)
{
    // A line that holds anything but the one whole number ("1 0", "2.5") is ignored, as a missing
    // file is.
    const std::optional<long long> units = lines.empty() ? std::nullopt : wellFormedWholeNumberOf(lines.front());
    if (units == UnitSystem::IP || units == UnitSystem::SI)
        return static_cast<int>(*units);
    return std::nullopt;
}

void writeStored(const ProjectModel& model, std::optional<int> units, const std::string& folder)
{
    TextFileWriter out(unitsDefaultPath(model));
    out.writeLine(!units ? "0" : *units == UnitSystem::SI ? "2" : "1");
    // The folder is kept on a line of its own: one whose name holds a line end would be read back
    // as another folder, and is not kept.
    if (!folder.empty() && folder.find_first_of("\r\n") == std::string::npos)
        out.writeLine(folder);
    out.commit();
}

}  // namespace

std::string unitsDefaultPath(const ProjectModel& model)
{
    return paths::appFile(model.appPath, "\\temp\\kcalc$.unt");
}

std::optional<int> readUnitsDefault(const ProjectModel& model)
{
    return unitsOfLine(storedLines(model));
}

void writeUnitsDefault(const ProjectModel& model, int unitSystem)
{
    writeStored(model, unitSystem, readLastProjectFolder(model));
}

std::string readLastProjectFolder(const ProjectModel& model)
{
    const std::vector<std::string> lines = storedLines(model);
    return lines.size() >= 2 ? lines[1] : std::string();
}

void writeLastProjectFolder(const ProjectModel& model, const std::string& folder)
{
    writeStored(model, readUnitsDefault(model), folder);
}

std::string openDialogStartFolder(const ProjectModel& model)
{
    const std::string last = readLastProjectFolder(model);
    std::error_code ec;
    if (!last.empty() && std::filesystem::is_directory(last, ec))
        return last;
    return projectsFolder(model);
}

}  // namespace haldrix
