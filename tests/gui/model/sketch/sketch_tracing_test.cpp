#include "model/sketch/sketch_tracing.h"

#include "gui/model/sketch/drawn_levels.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace haldrix {
namespace {

TracedLevel traceAlone(const SketchLevel& level, double height = 10)
{
    TracingContext context;
    context.firstLevel = true;
    context.heightAbove = height;
    context.gridSize = 2;
    return traceLevel(level, context);
}

std::vector<SurfaceSegment> wallsOf(const TracedLevel& traced, int zone)
{
    std::vector<SurfaceSegment> walls;
    for (const SurfaceSegment& s : traced.segments)
        if (s.zone == zone && s.kind == SegmentKind::Wall)
            walls.push_back(s);
    return walls;
}

// Wall length in cells by side.
std::map<int, int> lengthBySide(const TracedLevel& traced, int zone)
{
    std::map<int, int> length;
    for (const SurfaceSegment& s : wallsOf(traced, zone))
        length[s.side] += s.size;
    return length;
}

TEST(SketchTracing, ARectangleGivesFourWallsARoofAndAFloor)
{
    const TracedLevel traced = traceAlone(test::drawnLevel(1, test::block(10, 5)));
    EXPECT_EQ(traced.mostSegments, 30);  // 10 north, 5 east, 10 south, 5 west unit walls
    EXPECT_EQ(traced.cellCounts[1], 50);
    ASSERT_EQ(traced.segments.size(), 6u);
    // The merge's own order: north, west, south, east; then the roof and the floor.
    const std::vector<std::pair<int, int>> sides = {{SegmentSide::North, 10}, {SegmentSide::West, 5},
                                                    {SegmentSide::South, 10}, {SegmentSide::East, 5}};
    for (std::size_t i = 0; i < sides.size(); ++i) {
        EXPECT_EQ(traced.segments[i].side, sides[i].first) << i;
        EXPECT_EQ(traced.segments[i].size, sides[i].second) << i;
        EXPECT_EQ(traced.segments[i].rightFin + traced.segments[i].leftFin, 0);
        EXPECT_EQ(traced.segments[i].facingShade, 0);
    }
    EXPECT_EQ(traced.segments[4].kind, SegmentKind::Roof);
    EXPECT_EQ(traced.segments[5].kind, SegmentKind::Floor);
}

TEST(SketchTracing, WallsBetweenZonesAreNoSurfaces)
{
    const TracedLevel traced = traceAlone(test::drawnLevel(1, {"111222", "111222", "333222"}));
    EXPECT_EQ(lengthBySide(traced, 1), (std::map<int, int>{{1, 3}, {4, 2}}));
    EXPECT_EQ(lengthBySide(traced, 2), (std::map<int, int>{{1, 3}, {2, 3}, {3, 3}}));
    EXPECT_EQ(lengthBySide(traced, 3), (std::map<int, int>{{3, 3}, {4, 1}}));
    // Zones in order, each with its roof and floor after its walls.
    int lastZone = 0;
    for (const SurfaceSegment& s : traced.segments) {
        EXPECT_GE(s.zone, lastZone);
        lastZone = s.zone;
    }
}

TEST(SketchTracing, PartsOfAZoneMergeUnlessTheyFaceTheBuildingDifferently)
{
    const TracedLevel traced = traceAlone(test::drawnLevel(1, {"1.1"}));
    std::map<int, std::vector<SurfaceSegment>> bySide;
    for (const SurfaceSegment& s : wallsOf(traced, 1))
        bySide[s.side].push_back(s);
    ASSERT_EQ(bySide[SegmentSide::North].size(), 1u);  // both north walls are alike: one segment
    EXPECT_EQ(bySide[SegmentSide::North][0].size, 2);
    // Each part's wall facing the other across the one-cell gap differs from its open wall.
    ASSERT_EQ(bySide[SegmentSide::East].size(), 2u);
    ASSERT_EQ(bySide[SegmentSide::West].size(), 2u);
    float shaded = bySide[SegmentSide::East][0].facingShade + bySide[SegmentSide::East][1].facingShade;
    EXPECT_FLOAT_EQ(shaded, 1.0f);  // sin(atan(10 / 2)) = 0.98, rounded to one decimal
}

TEST(SketchTracing, CourtyardsShadeAndCornersGiveFins)
{
    // A ring around a courtyard two cells wide: sin(atan(10 / 4)) = 0.93.
    const TracedLevel ring = traceAlone(test::drawnLevel(1, {"111111", "111111", "11..11", "11..11", "111111", "111111"}));
    int courtyardWalls = 0;
    for (const SurfaceSegment& s : wallsOf(ring, 1)) {
        if (s.facingShade == 0) {
            EXPECT_EQ(s.size, 6);
            EXPECT_EQ(s.rightFin + s.leftFin, 0);
            continue;
        }
        ++courtyardWalls;
        EXPECT_FLOAT_EQ(s.facingShade, 0.9f);
        EXPECT_EQ(s.size, 2);
        EXPECT_EQ(s.rightFin, 1);
        EXPECT_EQ(s.leftFin, 2);
    }
    EXPECT_EQ(courtyardWalls, 4);

    // An L: the inner corner's walls see the other wing diagonally.
    const TracedLevel ell = traceAlone(test::drawnLevel(1, {"1..", "111"}));
    bool eastWithLeftFin = false;
    bool northWithRightFin = false;
    for (const SurfaceSegment& s : wallsOf(ell, 1)) {
        eastWithLeftFin |= s.side == SegmentSide::East && s.leftFin == 2 && s.rightFin == 0;
        northWithRightFin |= s.side == SegmentSide::North && s.rightFin == 1 && s.leftFin == 0 && s.size == 1;
    }
    EXPECT_TRUE(eastWithLeftFin);
    EXPECT_TRUE(northWithRightFin);

}

TEST(SketchTracing, RoofsWhereTheLevelAboveLeavesCellsOpen)
{
    const SketchLevel upper = test::drawnLevel(2, {"22222", "22222"});
    const SketchLevel lower = test::drawnLevel(1, {"1111111", "1111111", "3333333"});
    TracingContext context;
    context.levelAbove = &upper;
    context.firstLevel = true;
    context.heightAbove = 20;
    context.gridSize = 2;
    const TracedLevel traced = traceLevel(lower, context);
    EXPECT_EQ(traced.roofCells[1], 4);   // two columns of two cells stick out
    EXPECT_EQ(traced.roofCells[3], 7);
    const std::vector<SurfaceSegment>& s = traced.segments;
    int roofs = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i].kind != SegmentKind::Roof)
            continue;
        ++roofs;
        EXPECT_EQ(s[i].size, traced.roofCells[static_cast<std::size_t>(s[i].zone)]);
        // Below the top level a roof moves behind the walls of its zone that follow it.
        if (i + 1 < s.size()) {
            EXPECT_FALSE(s[i + 1].zone == s[i].zone && s[i + 1].kind == SegmentKind::Wall) << i;
        }
    }
    EXPECT_EQ(roofs, 2);

    // A zone wholly covered above gets no roof; the level above gets no floors.
    const SketchLevel covered = test::drawnLevel(1, {"11111", "11111"});
    context.levelAbove = &upper;
    for (const SurfaceSegment& segment : traceLevel(covered, context).segments)
        EXPECT_NE(segment.kind, SegmentKind::Roof);
    context.levelAbove = nullptr;
    context.firstLevel = false;
    for (const SurfaceSegment& segment : traceLevel(upper, context).segments)
        EXPECT_NE(segment.kind, SegmentKind::Floor);
}

TEST(SketchTracing, StopsBeyondTheSegmentsALevelHolds)
{
    SketchLevel checkerboard = blankLevel(1, 10);
    for (int row = 1; row <= sketchGridRows; ++row)
        for (int column = 1; column <= sketchGridColumns; ++column)
            checkerboard.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = (row + column) % 2;
    const TracedLevel traced = traceAlone(checkerboard);
    EXPECT_GT(traced.mostSegments, maxLevelSegments);
}

}  // namespace
}  // namespace haldrix
