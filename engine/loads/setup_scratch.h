#pragma once
#include "blocks/building.h"

namespace tarv {

// Values the passes of the set-up hand on to each other; they live only during the set-up.
struct SetUpScratch {
    float glassArea[kMaxZones + 1] = {};           // each zone's glass area
    bool lagReported[kMaxAssemblies + 1] = {};     // an assembly's time lag error is written once
};

}  // namespace tarv
