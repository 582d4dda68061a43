#include "model/files/engine_input.h"

#include "paths/file_path.h"
#include "model/files/project_file_writer.h"
#include "model/files/unit_converting_writers.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"

namespace haldrix {

EngineInputFile WriteEngineInput(ProjectModel& model, const std::string& seedText)
{
    const std::string path = paths::appFile(model.appPath, "\\temp\\Kcalc$.inp");
    TextFileWriter out(path);
    const ProjectIdentity& id = model.identity;
    out.writeLine(projectHeaderLine(runInputTag, seedText, id.inputFormatNumber, id.unitSystem));
    const SaveOutcome outcome = id.unitSystem == UnitSystem::SI ? WriteProjectFileAsIp(model, out)
                                                                : WriteProjectFile(model, out);
    // The project keeps the seed of its last run, so that saving it keeps that weather year.
    model.identity.weatherSeedText = seedText;
    return {path, outcome};
}

}  // namespace haldrix
