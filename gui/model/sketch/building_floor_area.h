#pragma once
// The building's floor area a re-sketch gives the project information: its zones' floor areas on
// all their floors, as far apart from them as the project held it. A project saved in the other
// units rounds the building's and each zone's floor area apart; that gap is the project file's,
// so that a change and its reverse give the file's text back however many sketches lie between.
#include "model/project/project_model.h"
#include "model/sketch/sketch_conversion.h"

#include <string>

namespace haldrix {

struct BuildingFloorAreaTexts {
    std::string before;  // as the project held it when the sketch was finished
    std::string now;     // as the zone step will give it
};

// Sets `conversion.totalFloorArea` to the building's floor area the re-sketch gives, the zones'
// floors counted as `asOpened` and `asFiled` (the project file's sketch) drew them.
BuildingFloorAreaTexts resketchedBuildingFloorArea(const ProjectModel& model, const SketchConversion& asOpened,
                                                   const SketchConversion& asFiled, SketchConversion& conversion);

}  // namespace haldrix
