#include "model/files/new_project.h"

#include "model/file_path.h"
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
    const fs::path folder = appFile(model.appPath, "\\temp");
    std::vector<fs::path> doomed;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string ext = it->path().extension().string();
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
    model.savePromptPath = model.projectFilePath;
    model.projectFilePath = "NewProject.inp";
    if (model.sketchVisits > 0)
        deleteTempFiles(model, ".tmp");

    model.projectFromFile = 0;
    model.weatherToProjectInfo = 0;
    model.sketchVisits = 0;
    model.resketched = 0;
    model.codeEnvelopeLoaded = 0;
    model.weatherLoaded = 0;
    model.runType = RunType::None;
    model.resultsUnsaved = 0;
    model.resultsLoaded = 0;
    model.inputSaved = 0;
    model.daylightingUsed = 0;
    model.floorAreaChanged = 0;
    model.recordedWeatherPicked = 0;
    model.designTempsValid = 0;
    for (int i = 1; i <= 3; ++i)
        model.designTemps[static_cast<std::size_t>(i)].clear();
    for (int kind = 1; kind <= profileKindCount; ++kind) {
        model.profileKindInUse[static_cast<std::size_t>(kind)] = 0;
        model.profileKindDefined[static_cast<std::size_t>(kind)] = 0;
    }
    model.envelopeTableOpened[1] = 0;
    model.envelopeTableOpened[2] = 0;
    for (int z = 1; z <= maxZones; ++z) {
        model.zones[static_cast<std::size_t>(z)].initialised = 0;
        model.zones[static_cast<std::size_t>(z)].opened = 0;
    }
    for (int i = 0; i <= ProjectInfoField::EnergyCodeName; ++i)
        model.projectInfo[static_cast<std::size_t>(i)].clear();
    for (int line = 1; line <= weatherBlockLines; ++line)
        model.weatherBlock[static_cast<std::size_t>(line)].clear();
    for (int i = 0; i <= EconomicsField::WaterEscalation; ++i)
        model.economics[static_cast<std::size_t>(i)].clear();
    model.demandChargeFlag.clear();
    model.inputFormatNumber = 4;
}

void DiscardZoneFiles(ProjectModel& model)
{
    bool present = model.projectFromFile == 1 || model.inputSaved == 1 || model.sketchVisits > 0;
    for (int kind = 1; kind <= profileKindCount && !present; ++kind)
        present = model.profileKindDefined[static_cast<std::size_t>(kind)] == 1 ||
                  (kind <= 2 && model.envelopeTableOpened[static_cast<std::size_t>(kind)] == 1);
    if (present)
        deleteTempFiles(model, ".zon");
}

}  // namespace haldrix
