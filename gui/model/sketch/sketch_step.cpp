#include "model/sketch/sketch_step.h"

#include "model/files/sketch_file.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"
#include "paths/file_path.h"

namespace haldrix {

std::optional<SketchNotice> beginSketchStep(ProjectModel& model)
{
    if (model.session.sketchVisits != 0 || model.session.projectFromFile != 0)
        return std::nullopt;
    try {
        replaceFileAtomically(sketchFilePath(model),
                              readFileBytes(paths::appFile(model.appPath, "\\sketch\\bld_mtx9.000")));
    } catch (const FileError& e) {
        return fileNotice(e, "The blank sketch could not be copied, so the building sketch cannot start.");
    }
    model.sketch.newSketch = 1;
    return std::nullopt;
}

void sketchStepOpened(ProjectModel& model)
{
    model.session.workflowSteps[WorkflowStep::Sketch] = 1;
    model.session.floorAreaChanged = 0;
    ++model.session.sketchVisits;
}

}  // namespace haldrix
