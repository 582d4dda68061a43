#include "results/results_files.h"

#include "paths/file_path.h"

namespace haldrix::results {

std::string resultsFilePath(const std::string& appPath)
{
    return tempFilePath(appPath, "kcalc$.out");
}

std::string tempFolderPath(const std::string& appPath)
{
    return paths::appFile(appPath, "\\temp");
}

std::string tempFilePath(const std::string& appPath, const std::string& name)
{
    return paths::appFile(appPath, "\\temp\\" + name);
}

std::string crLfJoined(const std::vector<std::string>& lines)
{
    std::string text;
    std::size_t size = 0;
    for (const std::string& line : lines)
        size += line.size() + 2;
    text.reserve(size);
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

}  // namespace haldrix::results
