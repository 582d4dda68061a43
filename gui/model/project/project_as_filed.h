#pragma once
// The project as its file holds it: its zones, their surfaces, the sketch they were drawn from and
// the building's floor area, as the project was opened or last saved. It stays while the project
// is open, so that a re-sketch can give back what a change and its reverse would otherwise lose: a
// surface the sketch draws again as it then stood takes back the values it then held. It is never
// saved, and it is the open project's only: a new project holds none, and a project opened or
// saved holds its own.
#include "model/project/project_records.h"

#include <array>
#include <string>
#include <vector>

namespace haldrix {

struct ProjectAsFiled {
    struct Zone {
        ZoneRecord record;
        std::vector<SurfaceRecord> surfaces;
    };
    bool held = false;
    std::vector<Zone> zones;
    std::vector<std::string> sketchFile;                 // the building matrix
    std::string buildingFloorArea;                       // the project information's text
    std::array<float, facadeCount + 1> windowRatios{};   // the window sizer's, as the zones were drawn
    std::array<std::string, 4> projectionFactors;

    // The file's record of the zone of number `number`; none where the file holds no such zone.
    const ZoneRecord* zoneRecord(const std::string& number) const
    {
        for (const Zone& zone : zones)
            if (held && zone.record.number == number)
                return &zone.record;
        return nullptr;
    }
};

}  // namespace haldrix
