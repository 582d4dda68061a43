#pragma once
// Turning the finished sketch into the project's zones. Every zone drawn on every level becomes
// one project zone numbered level-zone ("2-3"), with its floor area and the floors of its level;
// every exterior wall, exposed roof and ground floor of it becomes one exterior surface with its
// area, orientation (the building rotation added), exposure, shading and glass area (the window
// sizer's ratio of its facade). Each zone's surfaces go to its zone file ("\temp\temp2-3.zon",
// as the zone editor and the project file reader read it), the zone names and areas to the two
// list files ("\temp\zname.tmp", "\temp\zarea.tmp"), and the sketch file is rebuilt from the
// levels.
//
// The whole conversion is worked out first and checked against the limits (98 zones, 33
// surfaces a zone, 3300 segments a level, cells of zones 1 to 25, a grid size above 0, at least
// one floor on a level with zones); only then are the files written, all or none, and the project
// changed. A refusal or a file that cannot be written leaves the project and its files as they
// were.
#include "model/files/zone_surface_file.h"
#include "model/project/project_records.h"
#include "model/sketch/building_sketch.h"
#include "model/sketch/sketch_notice.h"

#include <optional>
#include <string>
#include <vector>

namespace haldrix {

struct ProjectModel;

// One zone as the conversion makes it.
struct ConvertedZone {
    std::string number;          // level-zone
    std::string name;            // its name on its level, as typed (up to 19 characters)
    float floorArea = 0;         // one floor
    int floorMultiplier = 0;     // its level's floors
    std::vector<SurfaceValues> surfaceValues;  // as its zone file holds them
    std::vector<SurfaceRecord> surfaces;       // the same, as the model holds them
};

// Everything the conversion writes, or why it refuses.
struct SketchConversion {
    std::optional<SketchNotice> refusal;
    std::vector<ConvertedZone> zones;
    std::vector<LevelRecord> levels;             // by level 1 to n (element 0 unused)
    float totalFloorArea = 0;                    // floor area times floors over the zones
    std::vector<std::string> zoneNameList;       // "\temp\zname.tmp"
    std::vector<std::string> zoneAreaList;       // "\temp\zarea.tmp"
    std::vector<std::string> sketchFile;         // "\sketch\bld_mtx.all"
    std::string rotationText;
    bool roofUsed = false;                       // wall type 1 (2 for residential types)
    bool slabUsed = false;                       // wall type 10
};

// Works out the conversion of `sketch` for `model` (units, building type, latitude, window
// ratios and projection factors, type slots) without changing anything.
SketchConversion planSketchConversion(const ProjectModel& model, const BuildingSketch& sketch);

// Writes the conversion's files (all of them or none; zone files of zones that no longer exist
// are removed) and then puts its zones into the model: zones 1 to n with their numbers, names,
// floor areas and floors in the zone texts too, their surfaces, the type slots they use, the
// building's floor area, the levels, the rotation text and the rounding of glass areas. Throws
// FileError, with the project and its files unchanged, when a file cannot be written.
void commitSketchConversion(ProjectModel& model, const SketchConversion& conversion);

// Finished Sketch (and "<< Back"). With a floor area drawn: saves the level on screen, converts,
// and marks the project as re-sketched and unsaved. Without one nothing changes and the editor
// asks "Building plan not drawn." (its OK then clears the re-sketch mark, see NotDrawn).
struct FinishOutcome {
    enum class Result { Converted, Refused, NotDrawn };
    Result result = Result::NotDrawn;
    std::vector<SketchNotice> notices;   // a refusal, a file that could not be written
};
FinishOutcome FinishSketch(ProjectModel& model, const BuildingSketch& sketch);

// The editor's question when nothing was drawn, and what its OK does to the project.
extern const SketchNotice sketchNotDrawnQuestion;
void acceptSketchNotDrawn(ProjectModel& model);

}  // namespace haldrix
