#pragma once
// The main menu's sketch step around the opening of the sketch editor.
#include "model/sketch/sketch_notice.h"

#include <optional>

namespace haldrix {

struct ProjectModel;

// Before the editor opens: a new project sketched for the first time (the sketch never opened in
// this project, the project not read from a file) starts from the blank template
// ("\sketch\bld_mtx9.000"), which becomes the sketch file, and is marked as a new sketch. A
// template that cannot be copied is returned as a notice, with nothing changed: the sketch
// cannot start.
std::optional<SketchNotice> beginSketchStep(ProjectModel& model);

// Once the editor is open: the sketch step counts as done, the floor area as not changed since,
// and the visit is counted.
void sketchStepOpened(ProjectModel& model);

}  // namespace haldrix
