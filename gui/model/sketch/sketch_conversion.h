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
#include "model/project/project_set_aside.h"
#include "model/sketch/building_sketch.h"
#include "model/sketch/sketch_notice.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace haldrix {

struct ProjectModel;

// The window sizer's values the conversion reads: the ratio of every facade (glass areas) and the
// projection factor of every wall facade (overhangs).
struct WindowSizerValues {
    std::array<float, facadeCount + 1> ratios{};
    std::array<std::string, 4> projectionFactors;
    bool operator==(const WindowSizerValues&) const = default;
};
WindowSizerValues windowSizerValues(const ProjectModel& model);

// What the sketch editor opened on: the sketch as it then stood and the window sizer's values.
// Finishing compares the sketch with it: what the user did not change is not turned into zones
// again.
struct SketchAsOpened {
    BuildingSketch sketch;
    WindowSizerValues sizer;
};
SketchAsOpened sketchAsOpened(const ProjectModel& model, const BuildingSketch& sketch);

// What the user changed since the sketch was opened. `Zones`: something the conversion reads (the
// cells, the levels with their floors and ceiling heights, the names of zones drawn, the grid
// size, the rotation, the window sizer's ratios and projection factors). `SketchFileOnly`: only what
// the sketch file keeps besides (where zones' names stand, their last rectangles, names of zones
// not drawn).
enum class SketchChange { None, SketchFileOnly, Zones };
SketchChange sketchChange(const SketchAsOpened& opened, const BuildingSketch& sketch, const WindowSizerValues& sizer);

// One zone as the conversion makes it.
struct ConvertedZone {
    std::string number;          // level-zone
    std::string name;            // its name on its level, as typed (up to 19 characters)
    std::string sketchName;      // the same as the sketch holds it, whole
    SketchZoneRecord sketchRecord;  // where the sketch holds its label and last rectangle
    float floorArea = 0;         // one floor
    int floorMultiplier = 0;     // its level's floors
    float ceilingHeight = 0;     // its level's
    // The zones that stand against it (their numbers): beside its cells across each side (1 north
    // to 4 west, as drawn, before the building's rotation) and, at 0, over them on the level above.
    // They tell why a wall or roof of it comes or goes when the sketch changes.
    std::array<std::vector<std::string>, 5> against;
    // Where it stands: its cells (gridCell, in grid order), and those whose side North to West (1
    // to 4, as drawn) is an exterior wall (TracedLevel::wallCells). A zone drawn where another
    // stood, or where another's walls stood, tells by them.
    std::vector<int> cells;
    std::array<std::vector<int>, 5> wallCells;
    std::vector<SurfaceValues> surfaceValues;  // as its zone file holds them
    std::vector<SurfaceRecord> surfaces;       // the same, as the model holds them
    // The project's zone (1 to its zone count) this one continues, the zone of the same number;
    // 0 for a zone new to the project. A zone continued keeps the project zone's data but for
    // what the conversion gives it.
    int continues = 0;
    // A zone new to the project whose record the project takes back (an earlier re-sketch set it
    // aside, or the project file holds it): its record is that one, not its building type's
    // defaults, and its people follow its floor area as a continued zone's do.
    std::optional<ZoneRecord> givenBackRecord;
    bool changed = true;          // its data are not the project zone's (they await confirming)
    bool newFloorArea = true;     // its floor area is not the project zone's (its people follow it)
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
    float rotation = 0;                          // the building's, in degrees
    WindowSizerValues sizer;                     // the window sizer's values it was made with
    bool roofUsed = false;                       // wall type 1 (2 for residential types)
    bool slabUsed = false;                       // wall type 10
    // The record a zone new to the project starts from (typeDefaultZone): zones continued keep
    // their own.
    ZoneRecord newZone;
    // What the conversion changed of the project's zones (keepProjectValues), a line each:
    // "Zone 1-1: south wall glass 462 -> 385 sq.ft, area 1380 -> 1150 sq.ft".
    std::vector<std::string> replacedValues;
    // What the project holds set aside once the conversion is made (keepProjectValues): the
    // zones it removes and the sides it no longer draws join what earlier ones set aside, and what
    // it draws again leaves it.
    ProjectSetAside setAside;
};

// Works out the conversion of `sketch` for `model` (units, building type, latitude, window
// ratios and projection factors, type slots) without changing anything; the window sizer's values
// are the model's unless given.
SketchConversion planSketchConversion(const ProjectModel& model, const BuildingSketch& sketch);
SketchConversion planSketchConversion(const ProjectModel& model, const BuildingSketch& sketch,
                                      const WindowSizerValues& sizer);

// Writes the conversion's files (all of them or none; zone files of zones that no longer exist
// are removed) and then puts its zones into the model: zones 1 to n with their numbers, names,
// floor areas and floors in the zone texts too, their surfaces, the type slots they use, the
// building's floor area, the levels, the rotation text and the rounding of glass areas. A zone
// continuing a project zone takes that zone's record (its other texts, answers, window fractions)
// wherever it now stands; a zone new to the project takes `newZone`, the defaults of the building
// type. A zone whose data change awaits confirming in the zone form again. Throws FileError, with
// the project and its files unchanged, when a file cannot be written.
void commitSketchConversion(ProjectModel& model, const SketchConversion& conversion);

// A zone of `sketch` drawn on the very cells it stood on takes back where its label stood and its
// last rectangle, and a zone drawn again with its default name the name it had, its label placed
// anew centred on that name, `nameWidth` units wide as the editor prints it
// (BuildingSketch::giveBackZones): as the sketch was opened (`opened`), as an earlier re-sketch set
// it aside, or as the project file holds it. The editor gives them back as it draws, so that what
// it shows is what Finished Sketch takes.
void giveBackDrawnZones(const ProjectModel& model, BuildingSketch& sketch, const SketchAsOpened* opened,
                        const NameWidth& nameWidth);

// Finished Sketch (and "<< Back"). The zones drawn where they stood first take back their labels and
// names (giveBackDrawnZones). With a floor area drawn and a change since the sketch was
// opened (`opened`; without it every finish is a change): saves the level on screen, converts
// (keeping the project's values that the change does not reach and giving back what the project
// file holds where the sketch draws it as it then stood, resketch_merge.h; a zone new to the
// project takes the building type's defaults, refused with the HVAC table that cannot be read),
// and marks the project as re-sketched and unsaved; `replaced` then tells everything the
// conversion changed of the project's zones. With only the sketch file's own values changed, the sketch
// file alone is written. With nothing changed nothing is written and nothing changes. With no
// cell drawn on any level nothing changes and the editor asks "Building plan not drawn." (its OK
// then clears the re-sketch mark, see NotDrawn); a zone drawn whose floor area rounds to 0, at any
// grid size, is refused as too small, with its area.
struct FinishOutcome {
    enum class Result { Converted, Refused, NotDrawn, Unchanged, SketchFileOnly };
    Result result = Result::NotDrawn;
    std::vector<SketchNotice> notices;   // a refusal, a file that could not be written
    std::optional<SketchNotice> replaced;
};
FinishOutcome FinishSketch(ProjectModel& model, const BuildingSketch& sketch, const SketchAsOpened* opened = nullptr,
                           const NameWidth& nameWidth = {});

// After a re-sketch the project information takes the sketch's rotation (buildingRotationText)
// and floor area (sketchFloorArea); a text that already says the same number stays as it stands.
void takeSketchRotation(ProjectModel& model);
// The building's rotation the project holds (buildingRotationText: the last sketch's, or the one
// typed in project information since), which the sketch editor opens with, so that finishing the
// sketch turns the walls to it; none where the project holds none yet.
std::optional<double> projectRotation(const ProjectModel& model);
void takeSketchFloorArea(ProjectModel& model);

// The editor's question when nothing was drawn, and what its OK does to the project: the zones
// stay as the editor found them, and so does whether they await the zone step after a re-sketch
// finished before (`resketchedAtOpen`), so that a zone is never left with a floor area drawn and
// the people of the one before.
extern const SketchNotice sketchNotDrawnQuestion;
void acceptSketchNotDrawn(ProjectModel& model, bool resketchedAtOpen);

}  // namespace haldrix
