/*
 * Builds the paths of a run's files in the temp folder under the application folder, each by
 * handing a backslash-led relative name to paths::appFile.
 */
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

}  // namespace haldrix::results
