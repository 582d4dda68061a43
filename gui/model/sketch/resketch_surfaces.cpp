#include "model/sketch/resketch_surfaces.h"

#include "input_rules/directions.h"
#include "model/sketch/shading_merge.h"
#include "model/text/text_layer.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace haldrix::resketch {

SurfaceKind kindOf(const SurfaceRecord& s)
{
    if (s.exposure == SurfaceExposure::Roof)
        return SurfaceKind::Roof;
    if (s.exposure == SurfaceExposure::SlabEdge)
        return SurfaceKind::Floor;
    if (s.exposure >= SurfaceExposure::BelowGradeFirst && s.exposure <= SurfaceExposure::BelowGradeLast)
        return SurfaceKind::Core;
    return SurfaceKind::Wall;
}

double turned(double orientation, double turn)
{
    return input_rules::compassDirection(orientation + turn);
}

bool samePlace(const SurfaceRecord& a, const SurfaceRecord& b, double turn)
{
    if (kindOf(a) != kindOf(b))
        return false;
    if (kindOf(a) != SurfaceKind::Wall)
        return input_rules::sameDirection(a.orientation, b.orientation);
    const double gap = std::fabs(turned(a.orientation, turn) - b.orientation);
    return gap < 0.01 || gap > 359.99;
}

int facadeOf(const SurfaceRecord& s)
{
    if (kindOf(s) == SurfaceKind::Roof)
        return Facade::Roof;
    return static_cast<int>(std::floor((turned(s.orientation, 0) + 45) / 90)) % 4;
}

std::string surfaceName(const SurfaceRecord& s)
{
    switch (kindOf(s)) {
    case SurfaceKind::Roof: return "roof";
    case SurfaceKind::Floor: return "floor edge";
    case SurfaceKind::Core: return "floor core";
    case SurfaceKind::Wall: break;
    }
    static const char* facing[] = {"north", "east", "south", "west"};
    return std::string(facing[facadeOf(s)]) + (s.wallId == doorWallType ? " door" : " wall");
}

}  // namespace haldrix::resketch
