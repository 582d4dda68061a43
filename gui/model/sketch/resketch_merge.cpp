#include "model/sketch/resketch_merge.h"

#include "model/project/project_model.h"
#include "model/text/text_layer.h"

#include <algorithm>
#include <cmath>

namespace haldrix {

namespace {

enum class SurfaceKind { Wall, Roof, Floor, Core };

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

// A wall's orientation turned by `turn` degrees, within 0 to 360 as the conversion gives it.
double turned(double orientation, double turn)
{
    const double degrees = std::fmod(orientation + turn, 360.0);
    return degrees < 0 ? degrees + 360 : degrees;
}

// Whether `b` stands where `a` stands once the building turned by `turn` degrees (roofs and floors
// face no way).
bool samePlace(const SurfaceRecord& a, const SurfaceRecord& b, double turn)
{
    if (kindOf(a) != kindOf(b))
        return false;
    if (kindOf(a) != SurfaceKind::Wall)
        return a.orientation == b.orientation;
    const double gap = std::fabs(turned(a.orientation, turn) - b.orientation);
    return gap < 0.01 || gap > 359.99;
}

// For each surface of `from`, the unused surface of `to` in the same place with the nearest area
// (the first among equals); -1 where there is none.
std::vector<int> pairSurfaces(const std::vector<SurfaceRecord>& from, const std::vector<SurfaceRecord>& to,
                              double turn)
{
    std::vector<int> pairs(from.size(), -1);
    std::vector<bool> used(to.size(), false);
    for (std::size_t i = 0; i < from.size(); ++i) {
        int best = -1;
        for (std::size_t j = 0; j < to.size(); ++j) {
            if (used[j] || !samePlace(from[i], to[j], turn))
                continue;
            const float gap = std::fabs(from[i].area - to[j].area);
            if (best < 0 || gap < std::fabs(from[i].area - to[static_cast<std::size_t>(best)].area))
                best = static_cast<int>(j);
        }
        if (best >= 0) {
            pairs[i] = best;
            used[static_cast<std::size_t>(best)] = true;
        }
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

// The area of the zone's own surfaces (doors) in the place of stored surface `s` (`storedFrom`
// holds -1 for a surface the sketch never gave).
float ownAreaBeside(const std::vector<SurfaceRecord>& stored, const std::vector<int>& storedFrom, std::size_t s)
{
    float area = 0;
    for (std::size_t o = 0; o < stored.size(); ++o)
        if (o != s && storedFrom[o] < 0 && samePlace(stored[s], stored[o], 0))
            area += stored[o].area;
    return area;
}

// A wall the drawing gives a new size, where the user had set the zone's own surfaces of its place
// (doors) into it: its stored area and theirs made up the wall as the sketch was opened. Each
// surface is counted once in the zone's envelope, so they stay part of it: the wall takes the new
// size less theirs, as long as what remains still holds the wall's glass.
void keepOwnSurfacesInWall(SurfaceValues& values, float storedArea, float own, float areaBefore, float areaNow)
{
    if (!(own > 0) || std::fabs(storedArea + own - areaBefore) > 0.01f)
        return;
    const float rest = areaNow - own;
    const float glass = surfaceFromValues(values).glassArea;
    if (rest > 0 && (glass <= 1 || rest >= glass))
        values[surfaceAreaValue] = printForm(rest);
}

struct MergedSurfaces {
    std::vector<SurfaceValues> values;
    std::vector<SurfaceRecord> records;
    void add(const SurfaceRecord& record, const SurfaceValues& texts)
    {
        records.push_back(record);
        values.push_back(texts);
    }
};

// The zone's surfaces: the project's (`stored`) in their order with what the change reached taken
// from `now`, then the surfaces the change made. `turn` is the change of the building's rotation.
MergedSurfaces mergeSurfaces(const std::vector<SurfaceRecord>& stored, const ConvertedZone& before,
                             const ConvertedZone& now, double turn)
{
    const std::vector<int> beforeToNow = pairSurfaces(before.surfaces, now.surfaces, turn);
    const std::vector<int> beforeToStored = pairSurfaces(before.surfaces, stored, 0);
    const std::vector<int> storedFrom = inverse(beforeToStored, stored.size());
    const std::vector<int> nowFrom = inverse(beforeToNow, now.surfaces.size());

    MergedSurfaces merged;
    for (std::size_t s = 0; s < stored.size(); ++s) {
        const SurfaceValues kept = surfaceValuesOf(stored[s]);
        const int b = storedFrom[s];
        if (b < 0) {
            // The user's own surface (a door): a wall turns with the building.
            if (turn == 0 || kindOf(stored[s]) != SurfaceKind::Wall) {
                merged.add(stored[s], kept);
            } else {
                SurfaceValues values = kept;
                values[surfaceOrientationValue] = printForm(turned(stored[s].orientation, turn));
                merged.add(surfaceFromValues(values), values);
            }
            continue;
        }
        const int n = beforeToNow[static_cast<std::size_t>(b)];
        if (n < 0)
            continue;  // the drawing no longer gives it
        const SurfaceValues& was = before.surfaceValues[static_cast<std::size_t>(b)];
        const SurfaceValues& is = now.surfaceValues[static_cast<std::size_t>(n)];
        SurfaceValues values = kept;
        for (std::size_t v = 0; v < values.size(); ++v)
            if (was[v] != is[v])
                values[v] = is[v];
        if (was[surfaceAreaValue] != is[surfaceAreaValue])
            keepOwnSurfacesInWall(values, stored[s].area, ownAreaBeside(stored, storedFrom, s),
                                  before.surfaces[static_cast<std::size_t>(b)].area,
                                  now.surfaces[static_cast<std::size_t>(n)].area);
        if (values == kept)
            merged.add(stored[s], kept);
        else
            merged.add(surfaceFromValues(values), values);
    }
    for (std::size_t n = 0; n < now.surfaces.size(); ++n) {
        const int b = nowFrom[n];
        if (b >= 0 && beforeToStored[static_cast<std::size_t>(b)] >= 0)
            continue;  // merged above
        // A surface the project does not hold although the sketch gave it: the user removed it,
        // and it stays removed while the drawing gives it as before.
        if (b >= 0 && before.surfaces[static_cast<std::size_t>(b)].area == now.surfaces[n].area)
            continue;
        merged.add(now.surfaces[n], now.surfaceValues[n]);
    }
    return merged;
}

int projectZone(const ProjectModel& model, const std::string& number)
{
    const int count = std::clamp(model.zoning.zoneCount, 0, maxZones);
    for (int z = 1; z <= count; ++z)
        if (model.zoning.zones[static_cast<std::size_t>(z)].number == number)
            return z;
    return 0;
}

const ConvertedZone* zoneOf(const SketchConversion& c, const std::string& number)
{
    for (const ConvertedZone& zone : c.zones)
        if (zone.number == number)
            return &zone;
    return nullptr;
}

}  // namespace

std::optional<std::string> keepProjectValues(const ProjectModel& model, const SketchConversion& asOpened,
                                             SketchConversion& conversion)
{
    for (ConvertedZone& zone : conversion.zones) {
        zone.continues = projectZone(model, zone.number);
        if (zone.continues == 0)
            continue;
        const std::size_t k = static_cast<std::size_t>(zone.continues);
        const ZoneRecord& project = model.zoning.zones[k];
        const int count = std::clamp(project.surfaceCount, 0, maxSurfaces);
        const std::vector<SurfaceRecord> stored(model.zoning.surfaces[k].begin() + 1,
                                                model.zoning.surfaces[k].begin() + 1 + count);
        if (const ConvertedZone* before = zoneOf(asOpened, zone.number)) {
            if (before->name == zone.name)
                zone.name = project.name;
            if (before->floorArea == zone.floorArea) {
                conversion.totalFloorArea += (project.floorArea - zone.floorArea) * static_cast<float>(zone.floorMultiplier);
                zone.floorArea = project.floorArea;
            }
            MergedSurfaces merged = mergeSurfaces(stored, *before, zone, conversion.rotation - asOpened.rotation);
            zone.surfaceValues = std::move(merged.values);
            zone.surfaces = std::move(merged.records);
        }
        zone.newFloorArea = zone.floorArea != project.floorArea;
        bool sameSurfaces = zone.surfaces.size() == stored.size();
        for (std::size_t s = 0; sameSurfaces && s < stored.size(); ++s)
            sameSurfaces = surfaceValuesOf(zone.surfaces[s]) == surfaceValuesOf(stored[s]);
        // (The floors a zone stands for come from its level and are not kept with the zone.)
        zone.changed = !sameSurfaces || zone.newFloorArea || zone.name != project.name;
        if (zone.surfaces.size() > static_cast<std::size_t>(maxSurfaces))
            return "Zone " + zone.number + " (" + zone.name + ") would hold more than 33 exterior surfaces, the most a "
                   "zone holds: the sketch's and those of the zone's own that the sketch does not give (a door). "
                   "Remove some of the zone's own surfaces in the zone form, or give the zone a simpler outline, "
                   "then finish the sketch again.";
    }
    return std::nullopt;
}

}  // namespace haldrix
