#include "model/sketch/sketch_tracing.h"

#include "model/text/rounding.h"

#include <cmath>
#include <utility>

namespace haldrix {

namespace {

constexpr int rows = sketchGridRows;
constexpr int columns = sketchGridColumns;

// The level's cells in tracing order: row 1 is the north edge (the top row of the drawing).
class TracingGrid {
public:
    explicit TracingGrid(const SketchLevel& level) : level_(level) {}
    int at(int i, int j) const { return level_.cell(rows + 1 - i, j); }
    bool inside(int i, int j) const { return i >= 1 && i <= rows && j >= 1 && j <= columns; }
    bool occupied(int i, int j) const { return at(i, j) != 0; }

private:
    const SketchLevel& level_;
};

// A step on the grid: rows and columns.
struct Step {
    int di;
    int dj;
};

// The searches of each side from the cell's empty neighbour outward: its neighbour, the right
// and left diagonals (as seen from outside facing the wall) and the straight line.
struct SideSearch {
    Step out;
    Step right;
    Step left;
};

const std::array<SideSearch, 5> sideSearches = {{
    {{0, 0}, {0, 0}, {0, 0}},
    {{-1, 0}, {-1, -1}, {-1, +1}},   // north
    {{0, +1}, {-1, +1}, {+1, +1}},   // east
    {{+1, 0}, {+1, +1}, {+1, -1}},   // south
    {{0, -1}, {+1, -1}, {-1, -1}},   // west
}};

// A zone's bit in TracedLevel::against (none for a cell beyond the zones of a level).
std::uint32_t zoneBit(int zone)
{
    return zone >= 1 && zone <= levelZoneCount ? std::uint32_t{1} << zone : 0;
}

bool meetsBuilding(const TracingGrid& grid, int i, int j, Step step)
{
    for (i += step.di, j += step.dj; grid.inside(i, j); i += step.di, j += step.dj)
        if (grid.occupied(i, j))
            return true;
    return false;
}

// The empty cells between the wall and the part of the building it faces; none when it faces
// open ground up to the edge of the grid.
std::optional<int> facingGap(const TracingGrid& grid, int i, int j, Step step)
{
    int gap = 0;
    for (i += step.di, j += step.dj; grid.inside(i, j); i += step.di, j += step.dj, ++gap)
        if (grid.occupied(i, j))
            return gap;
    return std::nullopt;
}

bool sameSurface(const SurfaceSegment& a, const SurfaceSegment& b)
{
    return a.zone == b.zone && a.side == b.side && a.rightFin == b.rightFin && a.leftFin == b.leftFin &&
           a.facingShade == b.facingShade && a.kind == b.kind;
}

// Equal segments become one whose size is their count; the last segment fills each gap, so the
// order that results is this compaction's, not the grid's.
void mergeEqualSegments(std::vector<SurfaceSegment>& s)
{
    if (s.empty())
        return;
    for (std::size_t i = 0;; ++i) {
        s[i].size = 1;
        if (i + 1 >= s.size())
            break;
        std::size_t j = i;
        do {
            ++j;
            if (sameSurface(s[i], s[j])) {
                ++s[i].size;
                if (j + 1 != s.size()) {
                    s[j] = s.back();
                    --j;
                }
                s.pop_back();
            }
        } while (j + 1 < s.size());
        if (i + 1 >= s.size())
            break;
    }
}

// For each position, the first segment after it with the smallest zone below its own takes its
// place (an exchange, so the order within a zone is the exchanges').
void orderByZone(std::vector<SurfaceSegment>& s)
{
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        std::size_t smallest = i;
        for (std::size_t j = i + 1; j < s.size(); ++j)
            if (s[j].zone < s[smallest].zone)
                smallest = j;
        if (smallest != i)
            std::swap(s[i], s[smallest]);
    }
}

// Below the top level, a roof moves behind the walls of its zone that follow it.
void roofsAfterWalls(std::vector<SurfaceSegment>& s)
{
    for (std::size_t i = 0; i + 1 < s.size(); ++i)
        if (s[i].kind == SegmentKind::Roof && s[i + 1].zone == s[i].zone && s[i + 1].kind != SegmentKind::Floor)
            std::swap(s[i], s[i + 1]);
}

}  // namespace

TracedLevel traceLevel(const SketchLevel& level, const TracingContext& context)
{
    TracedLevel traced;
    const TracingGrid grid(level);
    const bool topLevel = context.levelAbove == nullptr;
    std::vector<SurfaceSegment>& segments = traced.segments;
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= columns; ++j) {
            const int zone = grid.at(i, j);
            if (zone == 0)
                continue;
            traced.highestZone = std::max(traced.highestZone, zone);
            ++traced.cellCounts[static_cast<std::size_t>(zone)];
            for (int side = SegmentSide::North; side <= SegmentSide::West; ++side) {
                const SideSearch& search = sideSearches[static_cast<std::size_t>(side)];
                const int ni = i + search.out.di;
                const int nj = j + search.out.dj;
                const bool onEdge = !grid.inside(ni, nj);
                if (!onEdge && grid.occupied(ni, nj)) {
                    if (grid.at(ni, nj) != zone)
                        traced.against[static_cast<std::size_t>(zone)][static_cast<std::size_t>(side)] |=
                            zoneBit(grid.at(ni, nj));
                    continue;
                }
                if (static_cast<int>(segments.size()) == maxLevelSegments) {
                    traced.mostSegments = maxLevelSegments + 1;
                    return traced;
                }
                traced.wallCells[static_cast<std::size_t>(zone)][static_cast<std::size_t>(side)].push_back(
                    gridCell(rows + 1 - i, j));
                SurfaceSegment segment;
                segment.zone = zone;
                segment.side = side;
                if (!onEdge) {
                    if (meetsBuilding(grid, i, j, search.right))
                        segment.rightFin = 1;
                    if (meetsBuilding(grid, i, j, search.left))
                        segment.leftFin = 2;
                    if (const std::optional<int> gap = facingGap(grid, i, j, search.out))
                        segment.facingShade =
                            RoundTo(std::sin(std::atan(context.heightAbove / (*gap * double(context.gridSize)))), 1);
                }
                segments.push_back(segment);
            }
            if (!topLevel) {
                const int above = context.levelAbove->cell(rows + 1 - i, j);
                if (above == 0)
                    ++traced.roofCells[static_cast<std::size_t>(zone)];
                else
                    traced.against[static_cast<std::size_t>(zone)][0] |= zoneBit(above);
            }
        }
    traced.mostSegments = static_cast<int>(segments.size());

    mergeEqualSegments(segments);
    for (int z = 1; z <= traced.highestZone; ++z) {
        const std::size_t index = static_cast<std::size_t>(z);
        if (traced.cellCounts[index] == 0)
            continue;
        if (traced.roofCells[index] > 0 || topLevel)
            segments.push_back({z, SegmentSide::North, 0, 0, 0, SegmentKind::Roof, traced.roofCells[index]});
        if (context.firstLevel)
            segments.push_back({z, SegmentSide::North, 0, 0, 0, SegmentKind::Floor, 0});
    }
    traced.mostSegments = std::max(traced.mostSegments, static_cast<int>(segments.size()));
    if (traced.mostSegments > maxLevelSegments)
        return traced;
    orderByZone(segments);
    if (!topLevel)
        roofsAfterWalls(segments);
    return traced;
}

}  // namespace haldrix
