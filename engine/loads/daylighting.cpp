#include "loads/daylighting.h"

#include "blocks/code_tables.h"

#include <algorithm>
#include <cmath>

namespace tarv {

namespace {

// Depth points of the daylight factors, as distance from the window over the head height.
constexpr float DLDEPR[kDaylightValues + 1] = {0.0f, 0.286f, 0.857f, 1.43f, 2.0f, 2.57f, 9.76f};
constexpr float kWattsPerSquareMetre = 0.317f;  // Btu/h ft2 per W/m2
constexpr float kLuxPerFootcandle = 10.764f;
constexpr float kDirectEfficacy = 103.0f;       // lm/W of the direct sun
constexpr float kPointSpacing = 12.0f;          // largest spacing of the points, ft

// The table row whose overhang projection and shelf depth come closest to the window's.
int tableRow(const DaylightWindow& window, const DAYLDB& table)
{
    int first = 1;
    int last = 1;
    if (window.SWKIND == 'H') {
        first = 2;
        last = 4;
    } else if (window.SWKIND == 'L') {
        first = 5;
        last = kDaylightEntries;
    } else {
        return 1;
    }
    int row = 1;
    float closest = 100.0f;
    for (int k = first; k <= last; ++k) {
        const float distance =
            std::fabs(window.SOVHG - table.DLKEY[k][1]) + std::fabs(window.SSHELF - table.DLKEY[k][2]);
        if (distance < closest) {
            closest = distance;
            row = k;
        }
        if (distance == 0.0f)
            break;
    }
    return row;
}

// The daylight factor (percent) of section n at x head heights from the window.
float daylightFactor(const DAYLDB& table, int row, int n, float x)
{
    if (x <= DLDEPR[1])
        return table.DLVAL[row][1][n];
    int j = 2;
    while (j < kDaylightValues && x > DLDEPR[j])
        ++j;
    const float low = table.DLVAL[row][j - 1][n];
    const float high = table.DLVAL[row][j][n];
    return low + (high - low) * (x - DLDEPR[j - 1]) / (DLDEPR[j] - DLDEPR[j - 1]);
}

}  // namespace

float DALITE8(const DaylightWindow& window, const DAYLDB& table)
{
    const int row = tableRow(window, table);
    const float skyEfficacy = 136.0f - 31.9f * window.CC;
    const float direct = window.Id0 / kWattsPerSquareMetre * kDirectEfficacy / kLuxPerFootcandle;
    float sky = window.DFH * window.Fs / kWattsPerSquareMetre * skyEfficacy / kLuxPerFootcandle;
    float ground = window.DH / kWattsPerSquareMetre * 0.5f * window.rv * skyEfficacy / kLuxPerFootcandle;
    if (window.SOVHG == 0.0f && window.SOVHG0 == 0.0f) {
        sky = sky * window.Ff;
        ground = ground * window.Ff;
    }

    float points = 1.0f;
    float spacing = window.depth;
    if (window.depth >= kPointSpacing) {
        points = std::trunc(window.depth / 8.0f);
        spacing = window.depth / points;
        if (spacing > kPointSpacing) {
            points = points + 1.0f;
            spacing = window.depth / points;
        }
    }

    const float height = window.SHEAD - window.SSILL;
    if (height == 0.0f)
        return 0.0f;
    const float width = window.SGAREA / height;
    const float glazedShare = width / window.wallWidth;
    const float transmission =
        row >= 5 ? ((window.SSHREF * 3.0f) / 0.9f + (window.SSHVT * 4.0f) / 0.6f) / 7.0f * glazedShare * window.SDIFTR
                 : glazedShare * window.SDIFTR * window.GVT;

    // Points beyond the last depth point give nothing but still count in the mean, so the walk
    // stops at the first of them.
    float sum = 0.0f;
    const double count = points;
    for (double i = 1.0; i <= count; i += 1.0) {
        const float x = static_cast<float>(i) * spacing / window.SHEAD;
        if (!(x <= DLDEPR[kDaylightValues]))
            break;
        float e = 0.0f;
        if (window.CC <= 0.5f) {
            e = (direct * daylightFactor(table, row, 1, x) + (ground + sky) * daylightFactor(table, row, 2, x)) /
                100.0f;
        } else {
            e = (ground + sky) * daylightFactor(table, row, 3, x) / 100.0f;
        }
        sum += std::min(e * transmission, window.target);
    }
    return sum / points;
}

}  // namespace tarv
