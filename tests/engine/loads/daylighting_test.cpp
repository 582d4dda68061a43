// The daylight of one window (DALITE8).
#include "blocks/code_tables.h"
#include "loads/daylighting.h"

#include <gtest/gtest.h>

namespace tarv {
namespace {

constexpr float kDepthPoints[6] = {0.286f, 0.857f, 1.43f, 2.0f, 2.57f, 9.76f};

// A table whose sky factors (section 2) grow as 100 x the depth in head heights, so that a
// point's illuminance shows where it lies; sections 1 and 3 hold constants.
DAYLDB linearTable()
{
    DAYLDB t;
    for (int k = 1; k <= kDaylightEntries; ++k) {
        for (int j = 1; j <= 5; ++j) {
            t.DLVAL[k][j][1] = 10.0f;
            t.DLVAL[k][j][2] = 100.0f * kDepthPoints[j - 1];
            t.DLVAL[k][j][3] = 5.0f;
        }
        t.DLKEY[k][1] = static_cast<float>(k);   // overhang projection
        t.DLKEY[k][2] = static_cast<float>(2 * k);  // shelf depth
    }
    return t;
}

// A window whose transmission factor is 1 and whose sky plus ground light is 1 footcandle.
DaylightWindow unitWindow(float depth)
{
    DaylightWindow w;
    w.depth = depth;
    w.SHEAD = 12.0f;
    w.SSILL = 2.0f;
    w.SGAREA = 100.0f;
    w.wallWidth = 10.0f;  // glass width 10 ft: the whole wall
    w.GVT = 1.0f;
    w.SDIFTR = 1.0f;
    w.target = 1000.0f;
    w.CC = 0.0f;
    w.Fs = 1.0f;
    w.DFH = 0.317f * 10.764f / 136.0f;  // 1 footcandle of sky light
    return w;
}

TEST(Daylighting, PointsAlongTheDaylitDepth)
{
    const DAYLDB table = linearTable();
    // 12 ft: one point at 12 ft (x = 1); 15 ft: 7.5 and 15 ft; 30 ft: 10, 20 and 30 ft.
    EXPECT_NEAR(DALITE8(unitWindow(12.0f), table), 1.0f, 1e-4f);
    EXPECT_NEAR(DALITE8(unitWindow(15.0f), table), (7.5f + 15.0f) / 12.0f / 2.0f, 1e-4f);
    EXPECT_NEAR(DALITE8(unitWindow(30.0f), table), (10.0f + 20.0f + 30.0f) / 12.0f / 3.0f, 1e-4f);
    // A point beyond 9.76 head heights gives nothing but still counts in the mean.
    DaylightWindow deep = unitWindow(240.0f);  // 30 points 8 ft apart, x up to 20
    float sum = 0.0f;
    for (int i = 1; i <= 30; ++i) {
        const float x = static_cast<float>(i) * 8.0f / 12.0f;
        if (x > 9.76f)
            break;
        sum += x <= 2.57f ? 100.0f * x / 100.0f : (257.0f + (0.0f - 257.0f) * (x - 2.57f) / (9.76f - 2.57f)) / 100.0f;
    }
    EXPECT_NEAR(DALITE8(deep, table), sum / 30.0f, 1e-3f);
}

TEST(Daylighting, InterpolationBetweenDepthPoints)
{
    DAYLDB table;
    for (int j = 1; j <= 5; ++j)
        table.DLVAL[1][j][2] = static_cast<float>(10 * j);
    DaylightWindow w = unitWindow(0.0f);
    w.SHEAD = 8.0f;  // one point for every depth below 12 ft
    w.wallWidth = w.SGAREA / (w.SHEAD - w.SSILL);
    // At the second depth point (0.857 head heights) the tabulated factor, halfway to the third
    // their mean.
    w.depth = 0.857f * 8.0f;
    EXPECT_NEAR(DALITE8(w, table), 0.20f, 1e-4f);
    w.depth = (0.857f + 1.43f) / 2.0f * 8.0f;
    EXPECT_NEAR(DALITE8(w, table), 0.25f, 1e-4f);
    w.depth = 0.1f;  // before the first point: the first factor
    EXPECT_NEAR(DALITE8(w, table), 0.10f, 1e-4f);
}

TEST(Daylighting, CloudCoverChoosesTheSections)
{
    const DAYLDB table = linearTable();
    DaylightWindow w = unitWindow(12.0f);
    w.Id0 = 100.0f;  // direct sun on the window
    const float direct = 100.0f / 0.317f * 103.0f / 10.764f * 10.0f / 100.0f;
    EXPECT_NEAR(DALITE8(w, table), direct + 1.0f, 1e-2f);  // clear at CC 0.5: sections 1 and 2
    w.CC = 0.5f;
    const float sky = w.DFH / 0.317f * (136.0f - 31.9f * 0.5f) / 10.764f;
    EXPECT_NEAR(DALITE8(w, table), direct + sky, 1e-2f);
    w.CC = 0.6f;  // overcast: section 3, no direct sun
    const float overcastSky = w.DFH / 0.317f * (136.0f - 31.9f * 0.6f) / 10.764f;
    EXPECT_NEAR(DALITE8(w, table), overcastSky * 5.0f / 100.0f, 1e-4f);
}

TEST(Daylighting, EachPointIsCappedAtTheTarget)
{
    const DAYLDB table = linearTable();
    DaylightWindow w = unitWindow(30.0f);
    w.DFH *= 100.0f;   // 100 footcandles outdoors
    w.target = 150.0f;  // the points give 83.3, 166.7 and 250 before the cap
    EXPECT_NEAR(DALITE8(w, table), (83.333f + 150.0f + 150.0f) / 3.0f, 1e-2f);
}

TEST(Daylighting, TableRowsByWindowKind)
{
    DAYLDB table = linearTable();
    for (int k = 1; k <= kDaylightEntries; ++k)
        table.DLVAL[k][1][2] = table.DLVAL[k][2][2] = table.DLVAL[k][3][2] = table.DLVAL[k][4][2] =
            table.DLVAL[k][5][2] = static_cast<float>(k);  // the row number as factor
    DaylightWindow w = unitWindow(12.0f);
    w.SOVHG = 3.0f;
    w.SSHELF = 6.0f;
    EXPECT_NEAR(DALITE8(w, table), 0.01f, 1e-5f);  // a plain window always takes row 1
    w.SWKIND = 'H';
    EXPECT_NEAR(DALITE8(w, table), 0.03f, 1e-5f);  // exactly row 3
    w.SOVHG = 4.5f;
    w.SSHELF = 8.0f;
    EXPECT_NEAR(DALITE8(w, table), 0.04f, 1e-5f);  // closest of rows 2 to 4
    w.SWKIND = 'L';
    w.SOVHG = 0.0f;
    w.SSHELF = 14.0f;
    w.SSHREF = 0.9f;
    w.SSHVT = 0.6f;
    // Row 7 (projection 7, shelf 14); the shelf's transmission factor replaces the glass's.
    const float shelf = ((0.9f * 3.0f) / 0.9f + (0.6f * 4.0f) / 0.6f) / 7.0f;
    EXPECT_NEAR(DALITE8(w, table), 0.07f * shelf, 1e-5f);
    w.SHEAD = w.SSILL;  // no window height: no daylight
    EXPECT_EQ(DALITE8(w, table), 0.0f);
}

}  // namespace
}  // namespace tarv
