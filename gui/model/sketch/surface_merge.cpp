#include "model/sketch/surface_merge.h"

#include "model/sketch/resketch_surfaces.h"
#include "model/sketch/shading_devices.h"
#include "model/text/rounding.h"
#include "model/text/text_layer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace haldrix::resketch {

namespace {

bool isWindowValue(std::size_t v)
{
    return v == surfaceGlassValue || v == surfaceSillValue || v == surfaceTopValue;
}

WallWindow windowOf(const SurfaceRecord& s)
{
    return {s.glassArea, s.sillHeight, s.windowHeight};
}

}  // namespace

double wallLength(const SurfaceRecord& wall, float height)
{
    return height > 0 ? wall.area / static_cast<double>(height) : 0.0;
}

int decimalsHeld(double value)
{
    int decimals = 0;
    while (decimals < 6 && RoundTo(value, decimals) != static_cast<float>(value))
        ++decimals;
    return decimals;
}

float followingLength(double value, double ratio, int decimals)
{
    if (ratio == 1)
        return static_cast<float>(value);
    const int held = std::max(decimals, decimalsHeld(value));
    float followed = 0;
    for (int d = decimals; d <= decimals + 2; ++d) {
        followed = RoundTo(value * ratio, d);
        if (RoundTo(followed / ratio, held) == RoundTo(value, held))
            break;
    }
    return followed;
}

SurfaceMerge::SurfaceMerge(const SurfaceSources& in, int glassDecimals)
    : in_(in), glassDecimals_(glassDecimals), wall_(kindOf(in.user) == SurfaceKind::Wall),
      kept_(surfaceValuesOf(in.user)), was_(surfaceValuesOf(in.drawn)), is_(surfaceValuesOf(in.now)), values_(kept_)
{
    const double before = wallLength(in.drawn, in.drawnHeight), now = wallLength(in.now, in.nowHeight);
    if (wall_ && before > 0 && now > 0 && std::fabs(now - before) > 1e-4 * before)
        lengthRatio_ = now / before;
}

SurfaceValues SurfaceMerge::merged()
{
    for (std::size_t v = 0; v < values_.size(); ++v) {
        if (v == surfaceShadingValue || v == surfaceAreaValue || (wall_ && isWindowValue(v)))
            continue;
        takeNewValue(v);
    }
    values_[surfaceShadingValue] = mergeShading(in_.user.shading, in_.drawn.shading, in_.now.shading);
    if (wall_)
        mergeWindow();
    mergeArea();
    return values_;
}

void SurfaceMerge::takeNewValue(std::size_t v)
{
    if (was_[v] != is_[v])
        values_[v] = is_[v];
}

// A window the user set (any of glass, sill and top not the drawing's) stays, its glass following
// the wall's length, while it fits the wall as now drawn; a new window ratio of its facade gives it
// the ratio's glass in the user's band where that fits. Otherwise the wall takes the drawing's
// window whole. A window that is the drawing's follows the drawing.
void SurfaceMerge::mergeWindow()
{
    const WallWindow mine = windowOf(in_.user), drawnBefore = windowOf(in_.drawn), drawnNow = windowOf(in_.now);
    const bool resized = in_.drawn.area != in_.now.area || in_.drawnHeight != in_.nowHeight;
    const bool reached = drawnBefore != drawnNow || resized || in_.drawn.orientation != in_.now.orientation ||
                         in_.glass.has_value();
    if (!reached)
        return;
    if (mine == drawnBefore) {
        takeWindow(drawnNow);
        return;
    }
    const bool newRatio = in_.ratioChanged && drawnBefore.glass != drawnNow.glass;
    // A wall of its own size (the user's area, no door in it) holds the window over its own length.
    const bool ownLength = !resized && !setIn() && !in_.piece;
    const float length = static_cast<float>(wallLength(ownLength ? in_.user : in_.now, in_.nowHeight));
    // The glass of the wall's length, rounded as glass areas are held; rounded down where rounding
    // up would take it beyond the band it fills.
    const double scaled = mine.glass * lengthRatio_, unit = std::pow(10.0, glassDecimals_);
    std::vector<float> glasses = {RoundTo(scaled, glassDecimals_),
                                  static_cast<float>(std::floor(scaled * unit + 1e-6) / unit)};
    if (newRatio)
        glasses = {drawnNow.glass};
    else if (in_.glass)
        glasses = {*in_.glass};
    for (float glass : glasses) {
        const WallWindow candidate{glass, mine.sill, mine.top};
        if (windowFitsWall(candidate, length, in_.nowHeight, glassDecimals_, in_.bandHeld)) {
            takeWindow(candidate);
            if (newRatio && candidate.glass != mine.glass)
                windowReason_ = "new window ratio";
            return;
        }
    }
    takeWindow(drawnNow);
    windowReason_ = newRatio ? "new window ratio" : resized ? "did not fit the resized wall" : "did not fit the wall";
}

void SurfaceMerge::takeWindow(const WallWindow& window)
{
    const WallWindow mine = windowOf(in_.user), drawnNow = windowOf(in_.now);
    const auto take = [&](std::size_t v, float value, float user, float drawn) {
        values_[v] = value == user ? kept_[v] : value == drawn ? is_[v] : printForm(value);
    };
    take(surfaceGlassValue, window.glass, mine.glass, drawnNow.glass);
    take(surfaceSillValue, window.sill, mine.sill, drawnNow.sill);
    take(surfaceTopValue, window.top, mine.top, drawnNow.top);
}

void SurfaceMerge::mergeArea()
{
    if (!wall_) {
        mergeOtherArea();
        return;
    }
    if (was_[surfaceAreaValue] == is_[surfaceAreaValue] && !in_.piece) {
        takeNewValue(surfaceAreaValue);
        return;
    }
    if (setIn() && !in_.piece) {
        // The wall takes the rest, held as closely as its doors are, so that wall and doors still
        // make up the wall drawn.
        double doors = 0;
        int decimals = 1;
        for (float door : in_.doors) {
            const float followed = followingLength(door, in_.doorRatio, 1);
            doors += followed;
            decimals = std::max(decimals, decimalsHeld(followed));
        }
        const float rest = RoundTo(in_.now.area - doors, decimals);
        const float glass = surfaceFromValues(values_).glassArea;
        if (rest > doors && (glass <= 1 || rest >= glass)) {
            values_[surfaceAreaValue] = printForm(rest);
            return;
        }
        doorsGo_ = true;
    } else {
        // The wall's own area with the doors set into it, of the wall drawn: a piece leaves the
        // doors to the wall, but not their share of it.
        float own = in_.user.area;
        for (float door : in_.doors)
            own += door;
        if ((!setIn() || in_.piece) && own != in_.drawn.area && in_.drawn.area > 0) {
            const double ratio = in_.now.area / static_cast<double>(in_.drawn.area);
            values_[surfaceAreaValue] = printForm(followingLength(own, ratio, 1));
            return;
        }
    }
    values_[surfaceAreaValue] = is_[surfaceAreaValue];
}

// A roof's or a floor's area the user set other than the drawing's keeps its relation to the area
// drawn: a roof its proportion, as a wall does; a floor's edge strip and core their difference
// from the drawing's (a strip left narrower where a wall stands against a building the sketch does
// not show stays as much narrower), so that the two still make up the zone's floor.
void SurfaceMerge::mergeOtherArea()
{
    const float mine = in_.user.area, before = in_.drawn.area, now = in_.now.area;
    if (was_[surfaceAreaValue] == is_[surfaceAreaValue] || kept_[surfaceAreaValue] == was_[surfaceAreaValue]) {
        takeNewValue(surfaceAreaValue);
        return;
    }
    float area = now;
    if (kindOf(in_.user) == SurfaceKind::Roof) {
        if (before > 0)
            area = followingLength(mine, now / static_cast<double>(before), 1);
    } else {
        area = std::max(0.0f, RoundTo(static_cast<double>(mine) + now - before, 1));
    }
    values_[surfaceAreaValue] = area == now ? is_[surfaceAreaValue] : printForm(area);
}

}  // namespace haldrix::resketch
