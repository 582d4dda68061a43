#include "model/sketch/resketch_surfaces.h"

#include "model/sketch/shading_devices.h"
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
    const double degrees = std::fmod(orientation + turn, 360.0);
    return degrees < 0 ? degrees + 360 : degrees;
}

bool samePlace(const SurfaceRecord& a, const SurfaceRecord& b, double turn)
{
    if (kindOf(a) != kindOf(b))
        return false;
    if (kindOf(a) != SurfaceKind::Wall)
        return a.orientation == b.orientation;
    const double gap = std::fabs(turned(a.orientation, turn) - b.orientation);
    return gap < 0.01 || gap > 359.99;
}

std::vector<int> pairSurfaces(const std::vector<SurfaceRecord>& from, const std::vector<SurfaceRecord>& to,
                              double turn)
{
    struct Candidate {
        float gap;
        bool otherType;
        int otherDevices;
        std::size_t from, to;
        auto key() const { return std::tie(gap, otherType, otherDevices); }
    };
    std::vector<Candidate> candidates;
    for (std::size_t i = 0; i < from.size(); ++i)
        for (std::size_t j = 0; j < to.size(); ++j)
            if (samePlace(from[i], to[j], turn))
                candidates.push_back({std::fabs(from[i].area - to[j].area), from[i].wallId != to[j].wallId,
                                      devicesDiffering(from[i].shading, to[j].shading), i, j});
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.key() < b.key(); });
    std::vector<int> pairs(from.size(), -1);
    std::vector<bool> used(to.size(), false);
    for (const Candidate& c : candidates)
        if (pairs[c.from] < 0 && !used[c.to]) {
            pairs[c.from] = static_cast<int>(c.to);
            used[c.to] = true;
        }
    return pairs;
}

std::vector<int> inverse(const std::vector<int>& pairs, std::size_t size)
{
    std::vector<int> back(size, -1);
    for (std::size_t i = 0; i < pairs.size(); ++i)
        if (pairs[i] >= 0)
            back[static_cast<std::size_t>(pairs[i])] = static_cast<int>(i);
    return back;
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

std::vector<std::size_t> UsersSurfaces::ownBeside(std::size_t s) const
{
    std::vector<std::size_t> own;
    for (std::size_t o = 0; o < surfaces.size(); ++o)
        if (o != s && drawnAs[o] < 0 && samePlace(surfaces[s], surfaces[o], 0))
            own.push_back(o);
    return own;
}

std::vector<std::size_t> UsersSurfaces::setInto(std::size_t s, const SurfaceRecord& drawn) const
{
    std::vector<std::size_t> own = ownBeside(s);
    float area = 0;
    for (std::size_t o : own)
        area += surfaces[o].area;
    if (!(area > 0) || std::fabs(surfaces[s].area + area - drawn.area) > 0.01f)
        own.clear();
    return own;
}

}  // namespace haldrix::resketch
