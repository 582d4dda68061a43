#pragma once
// The checks the zone editor's OK makes on the surface rows before it stores them, in the order it
// makes them: wall ids, window ids, the coded cells as the engine takes them (exposure, shading
// devices, season, venetian blind), glass against wall area, doors against their walls. Every row in
// use is checked; the first fault found is returned.
#include "model/files/zone_text_rules.h"
#include "model/project/project_model.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace haldrix {

using GridRow = std::array<std::string, gridColumnCount>;
// The editor's working copy of a zone's surfaces: rows 1 to 33 (row 0 unused).
using SurfaceGrid = std::array<GridRow, maxSurfaces + 1>;

// A row is in use when its wall-id cell holds something; a row with a blank wall-id cell but other
// cells filled in is a row whose wall id is missing.
bool rowInUse(const GridRow& row);
bool rowIsEmpty(const GridRow& row);
// Whether the simulation keeps the surface of a row: one with an area or glass, as a run writes them
// in the project's units.
bool surfaceInRun(const GridRow& row, int unitSystem);

enum class RowCheck {
    TooLong, WallId, WindowId, Exposure, Shading, Season, Blind, OutOfRange, TopBelowSill, GlassOverWall, DoorArea,
    DoorOrientation
};

struct RowFault {
    RowCheck check;
    int row = 0;                    // 1 to 33
    std::vector<int> columns = {};  // the cells to mark
    std::string value = {};         // the first cell as written, without the blanks around it (a number
                                    // too long for its columns with the blanks before it)
    std::string range = {};         // a number outside its range: the range the simulation takes
    std::string name = {};          // ... and what the cell holds ("orientation", "light shelf depth")
    std::string detail = {};        // what is wrong with a shading, as shadingFault tells it
};

// What OK tells the user about a fault. A coded cell the engine would refuse (exposure, season,
// blind) is named with its row and its value: "The outdoor exposure "9" of surface row 3 is none of
// the types 1 to 7 and 71 to 76.  ...", and so is a number outside its range, with the range the
// cell takes: "The orientation "400" of surface row 3 is outside 0 to 360 degrees.  ...", and a
// number longer than the columns the simulation reads of its line: "The ground reflectance
// " 2.000000E-01" of surface row 1 is longer than the 10 characters the simulation reads.  ...".
// The message is what is wrong (`statement`) and what to do (`advice`).
struct RowFaultMessage {
    std::string statement;
    std::string advice;
    std::string title;
    bool beep;
    std::string between = "  ";  // as the message has always joined them
    std::string text() const { return statement + between + advice; }
};
RowFaultMessage messageOf(const RowFault& fault);

// The statement of a fault where no grid marks its cells (a copy, a building type, a run): every
// fault names its surface row and the values it judges, "the glass area "500" of surface row 3 is
// larger than its wall area "400"", written to follow "In zone 1-2, ".
std::string roadStatementOf(const RowFault& fault, const SurfaceGrid& rows);

// Whether a wall-id cell names a wall type of slots 1 to 26 that holds a type, and whether a
// window-id cell names such a window type or 0 (no window).
bool wallIdInCatalog(std::string_view cell, const EnvelopeTypes& envelope);
bool windowIdInCatalog(std::string_view cell, const EnvelopeTypes& envelope);
// Whether the project lists a wall or window type of number `number` among the types it uses, the
// ones the engine input holds (the catalog holds the energy code's other types besides).
bool listsWallType(const EnvelopeTypes& envelope, int number);
bool listsWindowType(const EnvelopeTypes& envelope, int number);

// Whether the run keeps the zone: a zone of floor area 0 is left out of it, and the simulation
// judges none of its surfaces' values.
enum class ZoneInRun { Kept, LeftOut };

// The first fault of the rows, or none. In I-P units each number ends within the ten columns the
// simulation reads of its line, as the row gives it written (fitsKeyedValueColumns), in every row,
// since the simulation reads every line of a surface (a run of an SI project writes each converted,
// or as the same number within them: runWritesWithinColumns). The numbers lie within the ranges the
// simulation takes, as a run writes them in the project's units (`unitSystem`): areas, orientation,
// slope, the diffuse transmittance (or, behind a light shelf, the shelf's depth), sill and window
// top, with the top not below the sill of a row with glass, and the ground reflectance. A door must
// have a number for its orientation and lie in a wall (exposure 1 to 5, not a door) of the same
// orientation (one direction, equal modulo 360: a wall at -180 holds a door at 180) that is larger
// than the door. A shading the simulation cannot read is refused in every row; the coded cells (the
// shading's devices among them) and the ranges, which the simulation judges of a surface it keeps,
// are judged only in a zone the run keeps and a row with an area or glass as the run writes them
// (the simulation drops a surface without either).
// With the rows as a road found them (`found`), a fault of a row the road left as it found it is
// not judged (nor a number's length where its cell is as found), nor a door's where neither its row
// nor any wall's area, orientation, exposure or type changed.
std::optional<RowFault> findRowFault(const SurfaceGrid& rows, const EnvelopeTypes& envelope,
                                     int unitSystem = UnitSystem::IP, ZoneInRun inRun = ZoneInRun::Kept,
                                     const SurfaceGrid* found = nullptr);

}  // namespace haldrix
