#include "model/files/engine_input.h"

#include "model/files/project_file_writer.h"
#include "model/project/project_model.h"
#include "paths/file_path.h"

namespace haldrix {

std::string WriteEngineInput(ProjectModel& model, const std::string& seedText, StagedFileSet* set)
{
    const std::string path = paths::appFile(model.appPath, "\\temp\\Kcalc$.inp");
    WriteProjectFileAt(model, path, runInputTag, seedText, model.identity.unitSystem, UnitSystem::IP, set);
    // The project keeps the seed of its last run, so that saving it keeps that weather year.
    model.identity.weatherSeedText = seedText;
    return path;
}

}  // namespace haldrix
