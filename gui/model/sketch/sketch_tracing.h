#pragma once
// Tracing one level of the sketch into the exterior surfaces of its zones, the first half of
// turning a sketch into zones. Every side of a cell that faces an empty cell or the edge of the
// grid is one unit of exterior wall; a side shared with any zone is no surface. Walls of a zone
// that agree in direction, side fins and facing shade merge into one segment whatever their
// place; then each zone gets a roof segment where the level above leaves its cells open (every
// cell on the top level) and, on the first level, a floor segment.
#include "model/sketch/sketch_level.h"

#include <array>
#include <cstdint>
#include <vector>

namespace haldrix {

// The direction a wall faces on the grid, before the building's rotation; roof and floor
// segments carry North.
struct SegmentSide {
    enum : int { North = 1, East = 2, South = 3, West = 4 };
};

enum class SegmentKind { Wall, Roof, Floor };

struct SurfaceSegment {
    int zone = 0;                 // 1 to 25 on the level
    int side = SegmentSide::North;
    int rightFin = 0;             // 1: another part of the building stands diagonally to the right
    int leftFin = 0;              // 2: another part of the building stands diagonally to the left
    float facingShade = 0;        // another part of the building faces the wall across a gap
    SegmentKind kind = SegmentKind::Wall;
    int size = 0;                 // wall: length in cells; lower level's roof: its open cells
};

// Segments a level may hold at any time of its tracing, roofs and floors included.
constexpr int maxLevelSegments = 3300;

struct TracedLevel {
    // In the order the zones' surfaces are written: by zone (the exchange sort's order within a
    // zone), a lower level's roofs after the walls that follow them.
    std::vector<SurfaceSegment> segments;
    std::array<int, levelZoneCount + 1> cellCounts{};  // cells of each zone
    std::array<int, levelZoneCount + 1> roofCells{};   // cells left open by the level above
    // The zones that stand against each zone, a bit (1 << zone) each: at North to West the other
    // zones of the level beside its cells across that side, at 0 the zones of the level above
    // over its cells.
    std::array<std::array<std::uint32_t, 5>, levelZoneCount + 1> against{};
    // The cells of each zone whose side North to West is an exterior wall (gridCell), in grid
    // order: where its walls stand.
    std::array<std::array<std::vector<int>, 5>, levelZoneCount + 1> wallCells{};
    int highestZone = 0;
    // The largest number of segments the level's list held: more than maxLevelSegments stops
    // the tracing (the segments are then incomplete).
    int mostSegments = 0;
};

// What the tracing of one level needs besides its cells.
struct TracingContext {
    const SketchLevel* levelAbove = nullptr;  // none on the top level
    bool firstLevel = false;
    double heightAbove = 0;   // from this level's floor to the top of the building
    float gridSize = 2;
};

// A cell of a level as TracedLevel::wallCells and ConvertedZone::cells name it (rows and columns as
// SketchLevel numbers them).
constexpr int gridCell(int row, int column)
{
    return row * (sketchGridColumns + 1) + column;
}

// Traces `level` (its cells must hold zones 0 to 25). The facing shade of a wall whose straight
// view across a gap of g empty cells meets the building is sin(atan(H / (g * gridSize))) rounded
// to one decimal, H being `heightAbove`. A wall on the edge of the grid gets no fins and no shade.
TracedLevel traceLevel(const SketchLevel& level, const TracingContext& context);

}  // namespace haldrix
