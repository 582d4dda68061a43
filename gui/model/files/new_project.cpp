/*
 * Clears leftover files from the application's temp folder. deleteTempFiles removes each regular
 * file whose extension matches and whose name is not in `keep`; ResetForNewProject and
 * DiscardZoneFiles call it only when the session flags show such files may exist.
 */
#include "model/files/new_project.h"

#include "model/data/schedule_library.h"
#include "model/text/text_layer.h"
#include "paths/file_path.h"
#include "model/project/project_model.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <system_error>
#include <vector>

namespace haldrix {
namespace fs = std::filesystem;

void deleteTempFiles(const ProjectModel& model, const std::string& extension,
                     const std::set<std::string>& keep)
{
    std::error_code ec;
    const fs::path folder = paths::appFile(model.appPath, "\\temp");
    std::vector<fs::path> doomed;
    // Files are collected first and removed afterwards, so the folder is not changed while it is
    // walked; a listing error quietly ends the walk.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string ext = it->path().extension().string();
        // Lowercasing lets ".TMP" match, so `extension` must be given lowercase with its dot.
        std::transform(ext.begin(), ext.end(), ext.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (ext == extension && it->is_regular_file(ec) && !keep.count(it->path().filename().string()))
            doomed.push_back(it->path());
    }
    for (const fs::path& file : doomed)
        fs::remove(file, ec);
}

void ResetForNewProject(ProjectModel& model)
{
    if (model.session.sketchVisits > 0)
        deleteTempFiles(model, ".tmp");
    model.startNewProject();
    // The session's units may differ from those of the project before, whose file the library
    // was last read for. A library that cannot be read now leaves the rows held.
    try {
        ReadScheduleLibrary(model, true);
    } catch (const FileError&) {
    }
}

void DiscardZoneFiles(ProjectModel& model)
{
    const SessionFlags& session = model.session;
    bool present = session.projectFromFile == 1 || session.inputSaved == 1 || session.sketchVisits > 0;
    // Kinds count from 1; only kinds 1 and 2 have an envelope table flag.
    for (std::size_t kind = 1; kind <= profileKindCount && !present; ++kind)
        present = session.profileKindDefined[kind] == 1 ||
                  (kind <= 2 && session.envelopeTableOpened[kind] == 1);
    if (present)
        deleteTempFiles(model, ".zon");
}

}  // namespace haldrix
