#include "model/sketch/resketch_merge.h"

#include "model/project/project_model.h"
#include "model/sketch/shading_devices.h"
#include "model/sketch/wall_window.h"
#include "model/text/text_layer.h"

#include <algorithm>
#include <cmath>
#include <tuple>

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

// For each surface of `from`, the surface of `to` in the same place that continues it; -1 where
// there is none. The closest sizes pair first, whatever the order of the lists: a wall drawn in
// two pieces (a zone beside its end gives one end a fin) and drawn whole again continues in its
// larger piece, never in the sliver, however the tracing ordered them. Among equal sizes a
// surface of the same type (a wall before a door of the user's), then one with the same shading
// (the piece without the new fin), then the first of `from`, then of `to`.
std::vector<int> pairSurfaces(const std::vector<SurfaceRecord>& from, const std::vector<SurfaceRecord>& to,
                              double turn)
{
    struct Candidate {
        float gap;
        bool otherType, otherShading;
        std::size_t from, to;
        auto key() const { return std::tie(gap, otherType, otherShading); }
    };
    std::vector<Candidate> candidates;
    for (std::size_t i = 0; i < from.size(); ++i)
        for (std::size_t j = 0; j < to.size(); ++j)
            if (samePlace(from[i], to[j], turn))
                candidates.push_back({std::fabs(from[i].area - to[j].area), from[i].wallId != to[j].wallId,
                                      trimmed(from[i].shading) != trimmed(to[j].shading), i, j});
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

// The places of the values the merge does not otherwise name among a surface's values.
constexpr std::size_t wallTypeValue = 0, exposureValue = 3, windowTypeValue = 5, slopeValue = 7, blindValue = 9,
                      transmittanceValue = 10, groundReflectanceValue = 13;

// Whether the user set the zone's own surfaces of a place (`own`, their area) into the stored
// surface there: the two make up the surface drawn.
bool setInto(const SurfaceRecord& stored, float own, const SurfaceRecord& drawn)
{
    return own > 0 && std::fabs(stored.area + own - drawn.area) <= 0.01f;
}

// The doors the user set into stored surface `s` (they and it made up `drawn`, the surface the
// drawing gave as the sketch was opened), by their places among the stored surfaces.
std::vector<std::size_t> doorsSetInto(const std::vector<SurfaceRecord>& stored, const std::vector<int>& storedFrom,
                                      std::size_t s, const SurfaceRecord& drawn)
{
    std::vector<std::size_t> doors;
    if (setInto(stored[s], ownAreaBeside(stored, storedFrom, s), drawn))
        for (std::size_t o = 0; o < stored.size(); ++o)
            if (o != s && storedFrom[o] < 0 && stored[o].wallId == doorWallType && samePlace(stored[s], stored[o], 0))
                doors.push_back(o);
    return doors;
}

const std::array<const char*, surfaceValueCount> valueNames = {
    "wall type", "area", "orientation", "exposure", "shading", "window type", "glass",
    "slope", "season", "blind", "transmittance", "sill", "top", "ground reflectance"};

// What a conversion replaced of the values the user set, told one surface or zone a line:
// "Zone 1-1: south wall glass 462 -> 504 sq.ft (did not fit the resized wall)".
class ReplacedValues {
public:
    ReplacedValues(int unitSystem, std::vector<std::string>& lines)
        : areaUnit_(unitSystem == UnitSystem::SI ? " sq.m" : " sq.ft"),
          lengthUnit_(unitSystem == UnitSystem::SI ? " m" : " ft"), lines_(lines)
    {
    }

    // One value of the user's, as it was and as it is now.
    void value(const std::string& name, const std::string& was, const std::string& is, const char* unit = "")
    {
        parts_.push_back(name + " " + trimmed(was) + " -> " + trimmed(is) + unit);
    }
    void surfaceValue(std::size_t v, const std::string& was, const std::string& is)
    {
        value(valueNames[v], was, is, unitOf(v));
    }
    // A surface's value as it stands: "glass 462 sq.ft".
    void surfaceHeld(std::size_t v, const std::string& text)
    {
        parts_.push_back(valueNames[v] + std::string(" ") + trimmed(text) + unitOf(v));
    }
    // A value told in words of its own ("fins R.3 L.3").
    void part(const std::string& text) { parts_.push_back(text); }
    // A surface of the user's that the conversion took away, by its area.
    void removed(float area) { parts_.push_back(trimmed(printForm(area)) + areaUnit_ + " removed"); }
    // Why the values told last were replaced, said right after them.
    void because(const std::string& reason)
    {
        if (!parts_.empty())
            parts_.back() += " (" + reason + ")";
    }
    const char* areaUnit() const { return areaUnit_; }

    // Ends the line of `what` of zone `zone` ("south wall", or empty for the zone itself).
    void endLine(const std::string& zone, const std::string& what)
    {
        if (!parts_.empty()) {
            std::string line = "Zone " + zone + ": " + (what.empty() ? "" : what + " ");
            for (std::size_t i = 0; i < parts_.size(); ++i)
                line += (i ? ", " : "") + parts_[i];
            lines_.push_back(line);
        }
        parts_.clear();
    }

private:
    const char* unitOf(std::size_t v) const
    {
        return v == surfaceAreaValue || v == surfaceGlassValue ? areaUnit_
               : v == surfaceSillValue || v == surfaceTopValue  ? lengthUnit_
                                                                : "";
    }

    const char* areaUnit_;
    const char* lengthUnit_;
    std::vector<std::string>& lines_;
    std::vector<std::string> parts_;
};

// The facade a surface faces (a wall's within 45 degrees of its orientation).
int facadeOf(const SurfaceRecord& s)
{
    if (kindOf(s) == SurfaceKind::Roof)
        return Facade::Roof;
    return static_cast<int>(std::floor((turned(s.orientation, 0) + 45) / 90)) % 4;
}

// A surface as the message names it: a wall by the way it faces.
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

WallWindow windowOf(const SurfaceRecord& s)
{
    return {s.glassArea, s.sillHeight, s.windowHeight};
}

// What the merge knows besides the surfaces: the turn of the building, the units, and which
// facades' window ratios the window sizer changed.
struct MergeContext {
    double turn = 0;
    double rotationBefore = 0;  // the building's as the sketch was opened
    double rotationNow = 0;
    std::vector<std::string> zonesNow;  // the numbers of the conversion's zones
    int glassDecimals = 0;
    std::array<bool, facadeCount + 1> ratioChanged{};
};

// One surface of the project (`stored`) that the drawing gave as the sketch was opened (`before`)
// and gives now (`now`), with the heights of their levels and the zone's own surfaces (doors) in
// its place.
struct SurfaceSources {
    const SurfaceRecord& stored;
    const SurfaceRecord& before;
    const SurfaceRecord& now;
    float beforeHeight;
    float nowHeight;
    float own;
};

class SurfaceMerge {
public:
    SurfaceMerge(const SurfaceSources& in, const MergeContext& context, ReplacedValues& told)
        : in_(in), context_(context), told_(told), kept_(surfaceValuesOf(in.stored)),
          was_(surfaceValuesOf(in.before)), is_(surfaceValuesOf(in.now)), values_(kept_)
    {
    }

    // The surface's values: each value the drawing gives anew takes the place of the project's,
    // the shading device by device, a wall's window (glass, sill and top) whole; a door set into
    // the wall stays part of it.
    SurfaceValues merged()
    {
        const bool wall = kindOf(in_.stored) == SurfaceKind::Wall;
        for (std::size_t v = 0; v < values_.size(); ++v) {
            const bool window = v == surfaceGlassValue || v == surfaceSillValue || v == surfaceTopValue;
            if (v == surfaceShadingValue || v == surfaceAreaValue || (wall && window))
                continue;
            takeNewValue(v);
        }
        mergeShading();
        const bool doorSetIn = setInto(in_.stored, in_.own, in_.before);
        if (wall)
            mergeWindow(doorSetIn);
        mergeArea(doorSetIn);
        return values_;
    }
    // Whether the doors set into the wall find no room beside it as now drawn (after merged()).
    bool doorsGo() const { return doorsGo_; }

private:
    void takeNewValue(std::size_t v)
    {
        if (was_[v] == is_[v])
            return;
        if (kept_[v] != was_[v] && kept_[v] != is_[v])
            told_.surfaceValue(v, kept_[v], is_[v]);
        values_[v] = is_[v];
    }

    void mergeShading()
    {
        const MergedShading shading = haldrix::mergeShading(in_.stored.shading, in_.before.shading, in_.now.shading);
        values_[surfaceShadingValue] = shading.text;
        for (const auto& [was, is] : shading.replaced)
            told_.value("shading", was, is);
    }

    // The wall's length, under the ceiling of its level: its drawn length where the zone's own
    // surfaces are set into it, else its own area's.
    float wallLength(bool doorSetIn) const
    {
        if (!(in_.nowHeight > 0))
            return 0;
        const bool resized = was_[surfaceAreaValue] != is_[surfaceAreaValue];
        return (doorSetIn || resized ? in_.now.area : in_.stored.area) / in_.nowHeight;
    }

    // A window the user set (any of glass, sill and top not the drawing's) stays whole while it
    // fits the wall as now drawn; a new window ratio of its facade gives it the ratio's glass in
    // the user's band where that fits. Otherwise the wall takes the drawing's window whole.
    void mergeWindow(bool doorSetIn)
    {
        const WallWindow mine = windowOf(in_.stored), drawnBefore = windowOf(in_.before), drawnNow = windowOf(in_.now);
        const bool resized = in_.before.area != in_.now.area || in_.beforeHeight != in_.nowHeight;
        const bool reached = drawnBefore != drawnNow || resized || in_.before.orientation != in_.now.orientation;
        if (!reached)
            return;
        if (mine == drawnBefore) {
            takeWindow(drawnNow);
            return;
        }
        const bool newRatio =
            context_.ratioChanged[static_cast<std::size_t>(facadeOf(in_.now))] && drawnBefore.glass != drawnNow.glass;
        const WallWindow candidate = newRatio ? WallWindow{drawnNow.glass, mine.sill, mine.top} : mine;
        if (windowFitsWall(candidate, wallLength(doorSetIn), in_.nowHeight, context_.glassDecimals)) {
            takeWindow(candidate);
            if (candidate.glass != mine.glass) {
                tellWindow(mine, candidate);
                told_.because("new window ratio");
            }
            return;
        }
        takeWindow(drawnNow);
        tellWindow(mine, drawnNow);
        told_.because(newRatio ? "new window ratio" : resized ? "did not fit the resized wall" : "did not fit the wall");
    }

    void takeWindow(const WallWindow& window)
    {
        const WallWindow mine = windowOf(in_.stored);
        values_[surfaceGlassValue] = window.glass == mine.glass ? kept_[surfaceGlassValue] : is_[surfaceGlassValue];
        values_[surfaceSillValue] = window.sill == mine.sill ? kept_[surfaceSillValue] : is_[surfaceSillValue];
        values_[surfaceTopValue] = window.top == mine.top ? kept_[surfaceTopValue] : is_[surfaceTopValue];
    }

    void tellWindow(const WallWindow& was, const WallWindow& is)
    {
        const std::size_t values[] = {surfaceGlassValue, surfaceSillValue, surfaceTopValue};
        const float wasParts[] = {was.glass, was.sill, was.top};
        const float isParts[] = {is.glass, is.sill, is.top};
        for (std::size_t i = 0; i < 3; ++i)
            if (wasParts[i] != isParts[i])
                told_.surfaceValue(values[i], kept_[values[i]], is_[values[i]]);
    }

    // The drawing's new size; where the user set the zone's own surfaces of its place (doors) into
    // the wall (its stored area and theirs made up the wall as the sketch was opened) the wall
    // takes the new size less theirs, as long as what remains still holds its glass and is larger
    // than they are (as the zone form asks of a door's wall): the engine counts every surface on
    // its own. Where no such room is left the wall takes its whole size and its doors go
    // (`doorsGo`): a door is never counted beside the whole wall drawn.
    void mergeArea(bool doorSetIn)
    {
        if (was_[surfaceAreaValue] == is_[surfaceAreaValue])
            return;
        if (doorSetIn) {
            const float rest = in_.now.area - in_.own;
            const float glass = surfaceFromValues(values_).glassArea;
            if (rest > in_.own && (glass <= 1 || rest >= glass)) {
                values_[surfaceAreaValue] = printForm(rest);
                return;
            }
            doorsGo_ = true;
        }
        takeNewValue(surfaceAreaValue);
    }

    const SurfaceSources& in_;
    const MergeContext& context_;
    ReplacedValues& told_;
    const SurfaceValues kept_, was_, is_;
    SurfaceValues values_;
    bool doorsGo_ = false;
};

struct MergedSurfaces {
    std::vector<SurfaceValues> values;
    std::vector<SurfaceRecord> records;
    std::vector<bool> usersOwn;  // a surface the sketch never gave (a door)
    std::vector<int> storedAt;   // the project's surface it continues, -1 for one drawn anew
    void add(const SurfaceRecord& record, const SurfaceValues& texts, int stored, bool own = false)
    {
        records.push_back(record);
        values.push_back(texts);
        usersOwn.push_back(own);
        storedAt.push_back(stored);
    }
    void remove(std::size_t s)
    {
        records.erase(records.begin() + static_cast<std::ptrdiff_t>(s));
        values.erase(values.begin() + static_cast<std::ptrdiff_t>(s));
        usersOwn.erase(usersOwn.begin() + static_cast<std::ptrdiff_t>(s));
        storedAt.erase(storedAt.begin() + static_cast<std::ptrdiff_t>(s));
    }
};

// Whether the zone has a wall that holds `door`, as the zone form asks: a wall, not a door, over
// ground, facing the door's way and larger than it.
bool holdsDoor(const std::vector<SurfaceRecord>& surfaces, const SurfaceRecord& door)
{
    return std::any_of(surfaces.begin(), surfaces.end(), [&](const SurfaceRecord& wall) {
        return wall.wallId != doorWallType && wall.exposure >= SurfaceExposure::GroundCoverFirst &&
               wall.exposure <= SurfaceExposure::GroundCoverLast && samePlace(wall, door, 0) && wall.area > door.area;
    });
}

// The doors of the user's set into their wall that go with it (`goes`, by stored surface, with why):
// the wall is no longer drawn, or drawn with no room beside it.
void removeDoorsOfTheirWall(MergedSurfaces& merged, const std::vector<const char*>& goes, const std::string& zone,
                            ReplacedValues& told)
{
    for (std::size_t s = 0; s < merged.records.size();) {
        const int stored = merged.storedAt[s];
        if (stored < 0 || !goes[static_cast<std::size_t>(stored)]) {
            ++s;
            continue;
        }
        const SurfaceRecord door = merged.records[s];
        merged.remove(s);
        told.removed(door.area);
        told.because(holdsDoor(merged.records, door) ? goes[static_cast<std::size_t>(stored)]
                                                     : "no wall larger than it faces that way");
        told.endLine(zone, surfaceName(door));
    }
}

// A door of the user's stays with a wall to hold it: where the drawing no longer gives one, the
// door goes with its wall.
void removeDoorsWithoutWall(MergedSurfaces& merged, const std::string& zone, ReplacedValues& told)
{
    for (std::size_t s = 0; s < merged.records.size();) {
        const SurfaceRecord door = merged.records[s];
        if (!merged.usersOwn[s] || door.wallId != doorWallType || kindOf(door) != SurfaceKind::Wall ||
            holdsDoor(merged.records, door)) {
            ++s;
            continue;
        }
        merged.remove(s);
        told.removed(door.area);
        told.because("no wall larger than it faces that way");
        told.endLine(zone, surfaceName(door));
    }
}

// Where the sketch draws a surface, as ConvertedZone::against counts its places: 0 a roof, 1 to 4
// a wall by the side of the zone's cells it stands on (the building's `rotation` taken off its
// orientation); -1 a floor, which no zone stands against.
int placeOf(const SurfaceRecord& s, double rotation)
{
    switch (kindOf(s)) {
    case SurfaceKind::Roof: return 0;
    case SurfaceKind::Wall: return static_cast<int>(std::lround(turned(s.orientation, -rotation) / 90)) % 4 + 1;
    case SurfaceKind::Floor:
    case SurfaceKind::Core: break;
    }
    return -1;
}

// The zones that stand against place `place` of `zone` but not against that place of `other`.
std::vector<std::string> againstOnly(const ConvertedZone& zone, const ConvertedZone& other, int place)
{
    std::vector<std::string> only;
    if (place < 0)
        return only;
    const std::vector<std::string>& theirs = other.against[static_cast<std::size_t>(place)];
    for (const std::string& number : zone.against[static_cast<std::size_t>(place)])
        if (std::find(theirs.begin(), theirs.end(), number) == theirs.end())
            only.push_back(number);
    return only;
}

// "zone 1-6", "zones 1-6 and 1-7", "zones 1-6, 1-7 and 1-8".
std::string zonesText(const std::vector<std::string>& zones)
{
    return (zones.size() == 1 ? "zone " : "zones ") + listedInProse(zones);
}

// The values of the user's that a surface holds, those not as the drawing gives them (`drawn`):
// a wall's window (glass, sill and top) whole, the shading device by device, and in place of the
// wall's area the doors the user set into it.
void tellUsersValues(const SurfaceRecord& stored, const SurfaceRecord& drawn,
                     const std::vector<SurfaceRecord>& doorsSetIn, ReplacedValues& told)
{
    const SurfaceValues mine = surfaceValuesOf(stored), given = surfaceValuesOf(drawn);
    const bool wall = kindOf(stored) == SurfaceKind::Wall;
    const auto differs = [&](std::size_t v) { return mine[v] != given[v]; };
    const bool windowSet = differs(surfaceGlassValue) || differs(surfaceSillValue) || differs(surfaceTopValue);
    const auto tell = [&](std::size_t v) {
        const bool window = v == surfaceGlassValue || v == surfaceSillValue || v == surfaceTopValue;
        if (wall && window ? windowSet : differs(v))
            told.surfaceHeld(v, mine[v]);
    };
    tell(wallTypeValue);
    if (doorsSetIn.empty())
        tell(surfaceAreaValue);
    // A window's sill and top heights belong to a wall: a roof's or a floor's mean nothing.
    for (std::size_t v : {windowTypeValue, surfaceGlassValue, surfaceSillValue, surfaceTopValue})
        if (wall || (v != surfaceSillValue && v != surfaceTopValue))
            tell(v);
    for (const std::string& device : usersShadingDevices(stored.shading, drawn.shading))
        told.part(device);
    for (std::size_t v : {exposureValue, slopeValue, surfaceSeasonValue, blindValue, transmittanceValue,
                          groundReflectanceValue})
        tell(v);
    for (const SurfaceRecord& door : doorsSetIn)
        told.part("door " + trimmed(printForm(door.area)) + told.areaUnit());
}

// A surface of the project that the drawing gave as the sketch was opened and no longer gives
// (stored surface `s`, `storedFrom` pairing the stored surfaces with `before`'s): it goes, and the
// values of the user's it held are told with it, with the zones that now stand in its place.
void tellRemoved(const std::vector<SurfaceRecord>& stored, const std::vector<int>& storedFrom, std::size_t s,
                 const ConvertedZone& before, const ConvertedZone& now, const MergeContext& context,
                 ReplacedValues& told)
{
    const SurfaceRecord& mine = stored[s];
    const SurfaceRecord& drawn = before.surfaces[static_cast<std::size_t>(storedFrom[s])];
    std::vector<SurfaceRecord> doorsSetIn;
    for (std::size_t door : doorsSetInto(stored, storedFrom, s, drawn))
        doorsSetIn.push_back(stored[door]);
    tellUsersValues(mine, drawn, doorsSetIn, told);
    const std::vector<std::string> inside = againstOnly(now, before, placeOf(drawn, context.rotationBefore));
    std::string what = surfaceName(mine) + " removed";
    if (!inside.empty())
        what += kindOf(drawn) == SurfaceKind::Roof ? " (now covered by " + zonesText(inside) + ")"
                                                   : " (now inside, against " + zonesText(inside) + ")";
    told.endLine(now.number, what + ":");
}

// A wall or roof the drawing gives back where zones of the sketch as opened stood against it that
// are now erased: it stands as drawn (whatever the user had set on it before they were drawn,
// nothing keeps), and is told with its window. (A wall that a zone cut or moved leaves outside is
// new, as any wall drawn is.)
void tellAdded(const SurfaceRecord& drawn, const SurfaceValues& values, const ConvertedZone& before,
               const ConvertedZone& now, const MergeContext& context, ReplacedValues& told)
{
    std::vector<std::string> gone = againstOnly(before, now, placeOf(drawn, context.rotationNow));
    std::erase_if(gone, [&](const std::string& number) {
        return std::find(context.zonesNow.begin(), context.zonesNow.end(), number) != context.zonesNow.end();
    });
    if (gone.empty())
        return;
    const bool roof = kindOf(drawn) == SurfaceKind::Roof;
    told.surfaceHeld(surfaceGlassValue, values[surfaceGlassValue]);
    if (!roof) {
        told.surfaceHeld(surfaceSillValue, values[surfaceSillValue]);
        told.surfaceHeld(surfaceTopValue, values[surfaceTopValue]);
    }
    told.endLine(now.number, surfaceName(drawn) + " added as drawn (" +
                                 (roof ? "now open, where " + zonesText(gone) + " stood over it"
                                       : "now outside, where " + zonesText(gone) + " stood against it") +
                                 "):");
}

// The zone's surfaces: the project's (`stored`) in their order with what the change reached taken
// from `now`, then the surfaces the change made.
MergedSurfaces mergeSurfaces(const std::vector<SurfaceRecord>& stored, const ConvertedZone& before,
                             const ConvertedZone& now, const MergeContext& context, ReplacedValues& told)
{
    const double turn = context.turn;
    const std::vector<int> beforeToNow = pairSurfaces(before.surfaces, now.surfaces, turn);
    const std::vector<int> beforeToStored = pairSurfaces(before.surfaces, stored, 0);
    const std::vector<int> storedFrom = inverse(beforeToStored, stored.size());
    const std::vector<int> nowFrom = inverse(beforeToNow, now.surfaces.size());

    MergedSurfaces merged;
    // The doors that go with the wall they were set into, by stored surface, with why.
    std::vector<const char*> doorsGo(stored.size(), nullptr);
    const auto doorsOf = [&](std::size_t s, int b, const char* why) {
        for (std::size_t door : doorsSetInto(stored, storedFrom, s, before.surfaces[static_cast<std::size_t>(b)]))
            doorsGo[door] = why;
    };
    for (std::size_t s = 0; s < stored.size(); ++s) {
        const SurfaceValues kept = surfaceValuesOf(stored[s]);
        const int b = storedFrom[s];
        const int at = static_cast<int>(s);
        if (b < 0) {
            // The user's own surface (a door): a wall turns with the building.
            if (turn == 0 || kindOf(stored[s]) != SurfaceKind::Wall) {
                merged.add(stored[s], kept, at, true);
            } else {
                SurfaceValues values = kept;
                values[surfaceOrientationValue] = printForm(turned(stored[s].orientation, turn));
                merged.add(surfaceFromValues(values), values, at, true);
            }
            continue;
        }
        const int n = beforeToNow[static_cast<std::size_t>(b)];
        if (n < 0) {
            tellRemoved(stored, storedFrom, s, before, now, context, told);  // the drawing no longer gives it
            doorsOf(s, b, "set into the wall removed");
            continue;
        }
        const SurfaceRecord& drawn = now.surfaces[static_cast<std::size_t>(n)];
        const SurfaceSources sources{stored[s], before.surfaces[static_cast<std::size_t>(b)], drawn,
                                     before.ceilingHeight, now.ceilingHeight, ownAreaBeside(stored, storedFrom, s)};
        SurfaceMerge merge(sources, context, told);
        const SurfaceValues values = merge.merged();
        told.endLine(now.number, surfaceName(drawn));
        if (merge.doorsGo())
            doorsOf(s, b, "no room for it beside its wall as now drawn");
        if (values == kept)
            merged.add(stored[s], kept, at);
        else
            merged.add(surfaceFromValues(values), values, at);
    }
    // The places of the surfaces the sketch gave and the user removed: the drawing's surfaces there
    // stay removed, however the change drew them.
    std::vector<const SurfaceRecord*> removed;
    for (std::size_t b = 0; b < before.surfaces.size(); ++b)
        if (beforeToStored[b] < 0)
            removed.push_back(&before.surfaces[b]);
    for (std::size_t n = 0; n < now.surfaces.size(); ++n) {
        const int b = nowFrom[n];
        if (b >= 0 && beforeToStored[static_cast<std::size_t>(b)] >= 0)
            continue;  // merged above
        const bool removedPlace = std::any_of(removed.begin(), removed.end(), [&](const SurfaceRecord* r) {
            return samePlace(*r, now.surfaces[n], turn);
        });
        if (b >= 0 || removedPlace)
            continue;
        merged.add(now.surfaces[n], now.surfaceValues[n], -1);
        tellAdded(now.surfaces[n], now.surfaceValues[n], before, now, context, told);
    }
    removeDoorsOfTheirWall(merged, doorsGo, now.number, told);
    removeDoorsWithoutWall(merged, now.number, told);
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

MergeContext mergeContext(const ProjectModel& model, const SketchConversion& asOpened, const SketchConversion& conversion)
{
    MergeContext context;
    context.turn = conversion.rotation - asOpened.rotation;
    context.rotationBefore = asOpened.rotation;
    context.rotationNow = conversion.rotation;
    for (const ConvertedZone& zone : conversion.zones)
        context.zonesNow.push_back(zone.number);
    context.glassDecimals = model.identity.unitSystem == UnitSystem::SI ? 1 : 0;
    for (std::size_t f = 0; f < context.ratioChanged.size(); ++f)
        context.ratioChanged[f] = asOpened.sizer.ratios[f] != conversion.sizer.ratios[f];
    return context;
}

}  // namespace

std::optional<std::string> keepProjectValues(const ProjectModel& model, const SketchConversion& asOpened,
                                             SketchConversion& conversion)
{
    const MergeContext context = mergeContext(model, asOpened, conversion);
    ReplacedValues told(model.identity.unitSystem, conversion.replacedValues);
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
            else if (project.name != before->name && project.name != zone.name)
                told.value("name", project.name, zone.name);
            if (before->floorArea == zone.floorArea) {
                conversion.totalFloorArea += (project.floorArea - zone.floorArea) * static_cast<float>(zone.floorMultiplier);
                zone.floorArea = project.floorArea;
            } else if (project.floorArea != before->floorArea && project.floorArea != zone.floorArea) {
                told.value("floor area", printForm(project.floorArea), printForm(zone.floorArea), told.areaUnit());
            }
            told.endLine(zone.number, "");
            MergedSurfaces merged = mergeSurfaces(stored, *before, zone, context, told);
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
