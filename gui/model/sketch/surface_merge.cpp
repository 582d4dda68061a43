#include "model/sketch/surface_merge.h"

#include "model/sketch/resketch_surfaces.h"
#include "model/sketch/shading_devices.h"
#include "model/text/rounding.h"
#include "model/text/text_layer.h"

#include <cmath>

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

// A wall's length, under its level's ceiling.
double lengthOf(const SurfaceRecord& s, float height)
{
    return height > 0 ? s.area / static_cast<double>(height) : 0.0;
}

}  // namespace

SurfaceMerge::SurfaceMerge(const SurfaceSources& in, int glassDecimals)
    : in_(in), glassDecimals_(glassDecimals), wall_(kindOf(in.user) == SurfaceKind::Wall),
      kept_(surfaceValuesOf(in.user)), was_(surfaceValuesOf(in.drawn)), is_(surfaceValuesOf(in.now)), values_(kept_)
{
    const double before = lengthOf(in.drawn, in.drawnHeight), now = lengthOf(in.now, in.nowHeight);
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
    values_[surfaceShadingValue] = mergeShading(in_.user.shading, in_.drawn.shading, in_.now.shading).text;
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
    const bool reached = drawnBefore != drawnNow || resized || in_.drawn.orientation != in_.now.orientation;
    if (!reached)
        return;
    if (mine == drawnBefore) {
        takeWindow(drawnNow);
        return;
    }
    const bool newRatio = in_.ratioChanged && drawnBefore.glass != drawnNow.glass;
    // A wall of its own size (the user's area, no door in it) holds the window over its own length.
    const bool ownLength = !resized && !setIn() && !in_.piece;
    const float length = static_cast<float>(lengthOf(ownLength ? in_.user : in_.now, in_.nowHeight));
    // The glass of the wall's length, rounded as glass areas are held; rounded down where rounding
    // up would take it beyond the band it fills.
    const double scaled = mine.glass * lengthRatio_, unit = std::pow(10.0, glassDecimals_);
    const float glasses[] = {newRatio ? drawnNow.glass : RoundTo(scaled, glassDecimals_),
                             newRatio ? drawnNow.glass : static_cast<float>(std::floor(scaled * unit + 1e-6) / unit)};
    for (float glass : glasses) {
        const WallWindow candidate{glass, mine.sill, mine.top};
        if (windowFitsWall(candidate, length, in_.nowHeight, glassDecimals_)) {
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
    if (!wall_ || (was_[surfaceAreaValue] == is_[surfaceAreaValue] && !in_.piece)) {
        takeNewValue(surfaceAreaValue);
        return;
    }
    if (setIn() && !in_.piece) {
        float doors = 0;
        for (float door : in_.doors)
            doors += RoundTo(door * in_.doorRatio, 1);
        const float rest = RoundTo(in_.now.area - doors, 1);
        const float glass = surfaceFromValues(values_).glassArea;
        if (rest > doors && (glass <= 1 || rest >= glass)) {
            values_[surfaceAreaValue] = printForm(rest);
            return;
        }
        doorsGo_ = true;
    } else if (!setIn() && in_.user.area != in_.drawn.area && in_.drawn.area > 0) {
        values_[surfaceAreaValue] = printForm(RoundTo(static_cast<double>(in_.user.area) * in_.now.area / in_.drawn.area, 1));
        return;
    }
    values_[surfaceAreaValue] = is_[surfaceAreaValue];
}

}  // namespace haldrix::resketch
