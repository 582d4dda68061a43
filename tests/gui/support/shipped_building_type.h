#pragma once
// A project's building type as a project of that type holds it, for the tests on a throw-away
// application folder: the shipped building-type defaults and HVAC tables copied into the folder and
// the type's defaults read into the model.
#include "gui/support/temp_app_folder.h"
#include "model/data/building_type_defaults.h"
#include "model/project/project_model.h"
#include "support/files.h"

#include <string>

namespace haldrix::test {

inline void useShippedBuildingType(const TempAppFolder& app, ProjectModel& model, int type)
{
    for (const char* file : {"Codes/BType10.8-Defaults.txt", "Codes/HVAC-Eff-90.txt", "Codes/HVAC-Eff-gb.txt"})
        app.write(file, testsupport::readFile(std::string(SOURCE_DIR) + "/data/" + file));
    model.identity.buildingType = type;
    ReadBuildingTypeDefaults(model, type, false);
    model.catalog.defaultAreaPerPerson =
        areaPerPersonFromDensity(model.catalog.typeDefaults[6], model.identity.unitSystem).value_or(0);
}

}  // namespace haldrix::test
