#include "model/sketch/zone_floor_area.h"

#include "model/text/following_values.h"

#include <algorithm>
#include <cmath>

namespace haldrix {

namespace {

float followed(const FloorAreaDrawn& from, float drawnNow)
{
    if (from.held == from.drawn || !(from.held > 0) || !(from.drawn > 0))
        return drawnNow;
    return followingLength(from.held, static_cast<double>(drawnNow) / from.drawn, areaDecimals);
}

}  // namespace

float resketchedFloorArea(const FloorAreaDrawn& then, float drawnNow, const std::optional<FloorAreaDrawn>& filed)
{
    // (Worked out from the file at every step, the area held is the very number the file's gives
    // for the drawing it stood on; a number the user typed since is the user's, and follows as it is.)
    if (filed && filed->held > 0 && filed->drawn > 0 && then.drawn > 0) {
        const float fromFile = followed(*filed, then.drawn);
        if (std::fabs(fromFile - then.held) <= 1e-6f * std::max(1.0f, std::fabs(then.held)))
            return followed(*filed, drawnNow);
    }
    return followed(then, drawnNow);
}

}  // namespace haldrix
