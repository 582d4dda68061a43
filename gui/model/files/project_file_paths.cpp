/*
 * Works out where the project dialogs and PDF printouts point: the sample and projects folders in
 * the application folder, the folder beside the project's own file, PDF names built from an owner
 * and what is printed, and the paths that typed project names give. A folder that is not absolute
 * or is no longer a directory gives way to the projects folder, which projectsFolder makes on each
 * call, ignoring errors. copyHourlyFiles first checks that all three hourly files are beside the
 * project, then stages their copies into temp together.
 */
#include "model/files/project_file_paths.h"

#include "model/files/project_save.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"
#include "paths/file_path.h"
#include "platform/file_chooser.h"

#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

namespace haldrix {

namespace {

// Only a path starting with '/' counts as absolute; an empty one never does.
bool isAbsolute(const std::string& path)
{
    return !path.empty() && path.front() == '/';
}

}  // namespace

std::string sampleFolder(const ProjectModel& model)
{
    return paths::appFile(model.appPath, "\\sample");
}

bool isInSampleFolder(const ProjectModel& model, const std::string& path)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    // Both folders are resolved with weakly_canonical before comparing, so two spellings of the
    // same folder match.
    const fs::path folder = fs::weakly_canonical(fs::path(paths::pathOnDisk(path)).parent_path(), ec);
    const fs::path samples = fs::weakly_canonical(sampleFolder(model), ec);
    return !ec && folder == samples;
}

std::string projectsFolder(const ProjectModel& model)
{
    const std::string folder = paths::appFile(model.appPath, "\\projects");
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

namespace {

// A folder that still exists, else the projects folder.
std::string existingFolderOrProjects(const ProjectModel& model, const std::string& folder)
{
    if (isAbsolute(folder)) {
        std::error_code ec;
        const std::string resolved = paths::pathOnDisk(folder);
        // An absolute folder that is gone, or is not a directory, falls through to the projects
        // folder.
        if (std::filesystem::is_directory(resolved, ec))
            return resolved;
    }
    return projectsFolder(model);
}

// "<owner> - <what>.pdf" ("<what>.pdf" without an owner), with no character a file name cannot
// hold in what is printed. The owner is a file's name already; what is printed is a text, given
// the file system's encoding.
PdfFileOffer pdfOffer(const std::string& folder, const std::string& owner, const std::string& what)
{
    // The printed text is converted to UTF-8 and then its forbidden characters become '-', e.g.
    // "Heat/Cool" gives "Heat-Cool"; the owner is left as it is.
    std::string name = latin1ToUtf8(what);
    for (char& c : name)
        if (std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos)
            c = '-';
    if (!owner.empty())
        name = owner + " - " + name;
    return {folder, name + ".pdf"};
}

}  // namespace

std::string projectSideFolder(const ProjectModel& model)
{
    const std::string& project = model.identity.projectFilePath;
    if (hasOwnProjectFile(model) && isAbsolute(project))
        return existingFolderOrProjects(model, std::filesystem::path(paths::pathOnDisk(project)).parent_path().string());
    return projectsFolder(model);
}

PdfFileOffer pdfFileOffer(const ProjectModel& model, const std::string& what)
{
    // The owner is the project file's stem only when the project came from a file ("/p/office.inp"
    // gives "office"); otherwise it is empty and the name is just "<what>.pdf".
    const std::string project =
        model.session.projectFromFile ? std::filesystem::path(model.identity.projectFilePath).stem().string() : "";
    return pdfOffer(projectSideFolder(model), project, what);
}

PdfFileOffer resultsPdfFileOffer(const ProjectModel& model, const std::string& what)
{
    return resultsPdfFileOffer(model, resultsIdentity(model), what);
}

PdfFileOffer resultsPdfFileOffer(const ProjectModel& model, const ResultsIdentity& results, const std::string& what)
{
    return pdfOffer(existingFolderOrProjects(model, results.printFolder), results.printName, what);
}

std::string projectFileName(const std::string& typed)
{
    return withExtension(typed, ".inp");
}

std::string projectDialogPath(const std::string& folder, const std::string& typed)
{
    return pathInFolder(folder, projectFileName(typed));
}

std::optional<std::string> sampleDialogPath(const std::string& sampleFolder, const std::string& typed)
{
    // Refusing "/" and the dot names keeps the result inside the sample folder.
    if (typed.empty() || typed == "." || typed == ".." || typed.find('/') != std::string::npos)
        return std::nullopt;
    return projectDialogPath(sampleFolder, typed);
}

HourlyFilesCopy copyHourlyFiles(const std::string& appPath, const std::string& projectPath)
{
    // Shorter paths cannot hold a three-letter extension, and the substr calls below need at least
    // four characters.
    if (projectPath.size() < 4)
        return {};
    // For example, "/p/office.inp" gives the base "/p/office-inp", so the first copy reads
    // "/p/office-inp-Energy.hry".
    const std::string base =
        projectPath.substr(0, projectPath.size() - 4) + "-" + projectPath.substr(projectPath.size() - 3);
    const std::pair<const char*, const char*> copies[3] = {
        {"-Energy.hry", "\\temp\\kcalc$.hry"}, {"-Temp.hry", "\\temp\\ktemp$.hry"}, {"-Weth.hry", "\\temp\\kweth$.hry"}};
    // A project saved without its hourly files lacks them; one of them there that cannot be read
    // is a failure to tell.
    for (const auto& [suffix, target] : copies) {
        std::error_code ec;
        // A single missing file returns an empty result: nothing is copied and no failure is
        // reported.
        if (!std::filesystem::exists(paths::pathOnDisk(base + suffix), ec))
            return {};
    }
    StagedFileSet temp("the hourly results in the temp folder");
    try {
        // All three copies are added before publish; a FileError from either step returns false
        // with its text.
        for (const auto& [suffix, target] : copies)
            temp.addCopyOf(paths::appFile(appPath, target), base + suffix);
        temp.publish();
    } catch (const FileError& error) {
        return {false, error.what()};
    }
    return {true, {}};
}

}  // namespace haldrix
