#include "model/sketch/resketch_merge.h"

#include "model/project/project_model.h"
#include "model/project/sketched_window.h"
#include "model/project/zone_people.h"
#include "model/sketch/building_floor_area.h"
#include "model/sketch/resketch_lines.h"
#include "model/sketch/resketch_surfaces.h"
#include "model/sketch/side_merge.h"
#include "model/sketch/zone_floor_area.h"
#include "model/text/following_values.h"
#include "model/text/number_taken.h"
#include "model/text/rounding.h"
#include "model/text/text_layer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

namespace haldrix {

namespace {

using namespace resketch;

std::size_t at(int index)
{
    return static_cast<std::size_t>(index);
}

// What the merge knows besides the surfaces: the building's rotation in each drawing, the window
// sizer's ratios each drawing was made with, the units and the sketch's window.
struct MergeContext {
    double rotationBefore = 0;  // the building's as the sketch was opened
    double rotationNow = 0;
    double rotationFiled = 0;   // as the project file holds it
    std::vector<std::string> zonesNow;  // the numbers of the conversion's zones
    SideRules rules;
    WindowSizerValues sizerBefore, sizerNow, sizerFiled;
    const ProjectSetAside* setAside = nullptr;  // what earlier re-sketches set aside
    const ProjectModel* model = nullptr;
    const SketchConversion* asFiled = nullptr;  // the project file's drawing
    double turn() const { return rotationNow - rotationBefore; }
};

// One side of a zone: its kind and, for a facade, the way it faces now.
struct SideId {
    SideKind kind = SideKind::Facade;
    long orientation = 0;  // hundredths of a degree, as drawn now
    auto operator<=>(const SideId&) const = default;
};

long orientationKey(double degrees)
{
    return std::lround(turned(degrees, 0) * 100) % 36000;
}

std::optional<SideKind> sideKindOf(const SurfaceRecord& s)
{
    switch (kindOf(s)) {
    case SurfaceKind::Wall: return SideKind::Facade;
    case SurfaceKind::Roof: return SideKind::Roof;
    case SurfaceKind::Floor: return SideKind::FloorEdge;
    case SurfaceKind::Core: return SideKind::FloorCore;
    }
    return std::nullopt;
}

// The side of `s` of a drawing or list whose building turns by `turn` degrees to now.
SideId sideOf(const SurfaceRecord& s, double turn)
{
    const SideKind kind = *sideKindOf(s);
    return {kind, kind == SideKind::Facade ? orientationKey(turned(s.orientation, turn)) : 0};
}

// A side by the way it stands on the grid, whatever the building's rotation (SideOfAnother): 0 the
// roof, 1 to 4 the walls on the north, east, south and west of the cells, 5 the floor's edge strip,
// 6 its core; `rotationNow` the building's.
constexpr int gridSides = 7;

int gridSideOf(const SideId& id, double rotationNow)
{
    switch (id.kind) {
    case SideKind::Roof: return 0;
    case SideKind::Facade:
        return static_cast<int>(std::lround(turned(static_cast<double>(id.orientation) / 100, -rotationNow) / 90)) % 4 + 1;
    case SideKind::FloorEdge: return 5;
    case SideKind::FloorCore: return 6;
    }
    return 0;
}

SideId sideOnGrid(int side, double rotationNow)
{
    if (side == 0)
        return {SideKind::Roof, 0};
    if (side == 5)
        return {SideKind::FloorEdge, 0};
    if (side == 6)
        return {SideKind::FloorCore, 0};
    return {SideKind::Facade, orientationKey(90.0 * static_cast<double>(side - 1) + rotationNow)};
}

// The places in `surfaces` of those on side `id`.
std::vector<std::size_t> onSide(const std::vector<SurfaceRecord>& surfaces, const SideId& id, double turn)
{
    std::vector<std::size_t> places;
    for (std::size_t s = 0; s < surfaces.size(); ++s)
        if (sideOf(surfaces[s], turn) == id)
            places.push_back(s);
    return places;
}

std::vector<SurfaceRecord> picked(const std::vector<SurfaceRecord>& surfaces, const std::vector<std::size_t>& places)
{
    std::vector<SurfaceRecord> list;
    for (std::size_t p : places)
        list.push_back(surfaces[p]);
    return list;
}

// `side` as drawn now, for surfaces of the user's drawn with the window sizer's `ratios`: another
// ratio of its facade now is a new window ratio.
DrawnSide forSurfacesDrawnWith(DrawnSide side, const std::array<float, facadeCount + 1>& ratios)
{
    side.ratioWhenDrawn = side.pieces.empty() ? 0 : ratios[static_cast<std::size_t>(facadeOf(side.pieces[0]))];
    return side;
}

// What the drawing gave a side set aside.
DrawnSide drawingOf(const SideSetAside& aside)
{
    DrawnSide side;
    side.pieces = aside.drawn.surfaces;
    side.height = aside.drawn.ceilingHeight;
    if (!side.pieces.empty())
        side.glassRatio = side.ratioWhenDrawn = aside.drawn.windowRatios[static_cast<std::size_t>(facadeOf(side.pieces[0]))];
    return side;
}

// Whether `aside` is side `id` (as the building stands now, turned `rotationNow`) of zone `zone`.
bool isSide(const SideSetAside& aside, const std::string& zone, const SideId& id, double rotationNow)
{
    return aside.zone == zone && !aside.drawn.surfaces.empty() &&
           sideOf(aside.drawn.surfaces[0], rotationNow - aside.drawn.rotation) == id;
}

// Side `id` of a drawing (`zone`, none where it does not draw the zone) made with `sizer`, for
// surfaces of the user's drawn with `sizerOfThem`.
DrawnSide drawnSide(const ConvertedZone* zone, const SideId& id, double turn, const WindowSizerValues& sizer,
                    const WindowSizerValues& sizerOfThem)
{
    DrawnSide side;
    if (!zone)
        return side;
    side.pieces = picked(zone->surfaces, onSide(zone->surfaces, id, turn));
    side.height = zone->ceilingHeight;
    if (!side.pieces.empty()) {
        const auto facade = static_cast<std::size_t>(facadeOf(side.pieces[0]));
        side.glassRatio = sizer.ratios[facade];
        side.ratioWhenDrawn = sizerOfThem.ratios[facade];
    }
    return side;
}

// Whether two surfaces hold the same values, numbers within the rounding of their last decimal.
bool sameWithinRounding(const SurfaceRecord& a, const SurfaceRecord& b)
{
    const SurfaceValues va = surfaceValuesOf(a), vb = surfaceValuesOf(b);
    for (std::size_t v = 0; v < va.size(); ++v) {
        if (trimmed(va[v]) == trimmed(vb[v]))
            continue;
        if (v == surfaceShadingValue || v == surfaceSeasonValue)
            return false;
        const double x = numberOf(va[v]), y = numberOf(vb[v]);
        if (std::fabs(x - y) > 1e-3 * std::max(1.0, std::fabs(x)))
            return false;
    }
    return true;
}

// Whether two lists of surfaces hold the same values in the same order.
bool sameSurfaceValues(const std::vector<SurfaceRecord>& a, const std::vector<SurfaceRecord>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const SurfaceRecord& x, const SurfaceRecord& y) {
        return surfaceValuesOf(x) == surfaceValuesOf(y);
    });
}

// Where two lists of surfaces hold the same surfaces in any order (a side's doors may stand beside
// their walls or after them all): for each of `b`, the place in `a` of the same.
std::optional<std::vector<std::size_t>> sameWithinRounding(const std::vector<SurfaceRecord>& a,
                                                           const std::vector<SurfaceRecord>& b)
{
    if (a.size() != b.size())
        return std::nullopt;
    std::vector<std::size_t> places;
    std::vector<bool> matched(a.size(), false);
    for (const SurfaceRecord& s : b) {
        std::size_t k = 0;
        while (k < a.size() && (matched[k] || !sameWithinRounding(a[k], s)))
            ++k;
        if (k == a.size())
            return std::nullopt;
        matched[k] = true;
        places.push_back(k);
    }
    return places;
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

// The zone's surfaces as the project file holds them, with the drawing they were made from.
struct FiledZone {
    const std::vector<SurfaceRecord>& surfaces;
    const ConvertedZone& drawn;
};
std::optional<FiledZone> filedZone(const ProjectModel& model, const SketchConversion& asFiled,
                                   const std::string& number);

std::vector<SurfaceRecord> recordsOf(const SideMerge& merged)
{
    std::vector<SurfaceRecord> records;
    for (const SideSurface& s : merged.surfaces)
        records.push_back(s.record);
    return records;
}

// A side of the project file (its surfaces, their places in the zone's list, and the drawing they
// were filed with) that gives `surfaces`, drawn as `drawn` with the building turned `rotation`: what
// the merge makes of it for that drawing (`made`) is those surfaces within the rounding of their
// numbers (for each of them, its place in `made`).
struct FiledSide {
    std::vector<SurfaceRecord> surfaces;
    std::vector<std::size_t> places;
    DrawnSide drawing;
    SideMerge made;
    std::vector<std::size_t> same;
};

std::optional<FiledSide> filedSideMaking(const MergeContext& context, const FiledZone& file, const SideId& id,
                                         const std::vector<SurfaceRecord>& surfaces, const DrawnSide& drawn,
                                         double rotation)
{
    FiledSide side;
    const double turnNow = context.rotationNow - context.rotationFiled;
    side.drawing = drawnSide(&file.drawn, id, turnNow, context.sizerFiled, context.sizerFiled);
    side.places = onSide(file.surfaces, id, turnNow);
    side.surfaces = picked(file.surfaces, side.places);
    side.made = mergeSide(id.kind, side.surfaces, side.drawing, rotation - context.rotationFiled,
                          forSurfacesDrawnWith(drawn, context.sizerFiled.ratios), context.rules);
    const auto same = sameWithinRounding(recordsOf(side.made), surfaces);
    if (!same)
        return std::nullopt;
    side.same = *same;
    return side;
}

// A side of a zone drawn now where another zone's side stood as the sketch was opened: the walls,
// doors and values of the user's that stood there are the side's. Every side of a zone that now
// stands on the very cells another stood on (two zones swapped, a zone moved onto the place of one
// moved away) is so the other's; a facade new to a zone, drawn on the very cell sides where
// another's stood, that zone no longer having a wall that way, likewise. Besides, a zone takes its
// own side back from the zone that holds it (SideOfAnother), which takes in exchange the side the
// zone held there, if any.
struct TakenSide {
    enum class Why { StoodThere, OwnBack, InExchange };
    std::string from;                          // the number of the zone it is taken from
    std::vector<SurfaceRecord> surfaces;       // that zone's surfaces in the project (or set aside)
    const ConvertedZone* drawn = nullptr;      // that zone as the sketch was opened (or set aside)
    bool wholePlace = false;                   // taken whatever the zone held there: the zone stands
                                               // on the whole of the other's place, or it is its own
    Why why = Why::StoodThere;
    // The building's rotation and the window sizer's values that zone was drawn with, where they
    // are not the sketch's as opened (a zone an earlier re-sketch set aside).
    struct Drawing {
        double rotation = 0;
        WindowSizerValues sizer;
    };
    std::optional<Drawing> drawing;
};

// The places and sides taken: by the number of the zone taking them (and the side), what it takes;
// by the number of the zone they are taken from (and the side), the zone that takes them and why.
struct TakenSides {
    struct Taker {
        std::string zone;
        TakenSide::Why why = TakenSide::Why::StoodThere;
    };
    std::map<std::string, TakenSide> places;
    std::map<std::string, std::string> placeTakers;
    std::map<std::pair<std::string, SideId>, TakenSide> sides;
    std::map<std::pair<std::string, SideId>, Taker> sideTakers;
};

// One side merged, with what telling it needs.
struct MergedSide {
    SideId id;
    SideMerge merged;
    std::vector<std::size_t> stored;     // the project's surfaces of the side (places in its list)
    std::vector<SideKey> storedKeys;     // by them
    DrawnSide before, now;
    std::vector<std::size_t> nowPlaces;  // the side's pieces' places in the conversion's list
    bool fromFile = false;               // merged from the surfaces the project file holds
    std::vector<SurfaceRecord> filed;    // those, where it is
    std::vector<std::size_t> filedPlaces;  // their places in the file's list of the zone
    std::vector<SideKey> filedKeys;
    std::string takenFrom;               // the zone whose side it is (TakenSide), where it is one
    TakenSide::Why takenWhy = TakenSide::Why::StoodThere;
    std::vector<std::size_t> takenPlaces;  // the places in that zone's list of its surfaces taken
    bool fromAside = false;              // merged from what an earlier re-sketch set aside (SideSetAside)
    std::vector<SurfaceRecord> source;   // the surfaces of the user's it was merged from
    std::vector<SideKey> sourceKeys;     // by them
    std::vector<HeldPlace> heldPlaces;   // their places in the zone's list, for a side drawn again
    // The zone that holds this zone's own side, where the side is new to the zone and drawn anew
    // from the project file's (SideOfAnother), and the doors of the file's side that stay with it.
    std::string ownHeldBy;
    std::size_t doorsLeft = 0;
    // What it was merged from, for a later re-sketch before a save; none where it was merged from
    // the project file or from nothing of the user's.
    std::optional<SideSetAside> mergedFrom;
};

// One surface of the zone as merged.
struct Placed {
    SurfaceRecord record;
    std::size_t side = 0;
    SideKey key;
    int anchor = -1;  // the place of its piece in the conversion's list; -1 for a door
    int filed = -1;   // the place in the project file's list of the surface it is, where it is one
};

// One zone merged: the project's surfaces (`stored`), the drawing of the sketch as opened (`before`,
// none for a zone it did not draw) and now (`now`), and the surfaces the project file holds
// (`filed`, none where it holds no such zone). Each side of the zone (its walls facing one way,
// its roof, its floor's edge and core) is merged on its own (side_merge.h) from the project's
// surfaces and the drawing as opened or, where the project's are what the merge makes of the
// project file's for the sketch as opened (nothing of the user's since the file was opened or
// saved), from the project file's and its drawing.
class ZoneMerge {
public:
    ZoneMerge(const std::vector<SurfaceRecord>& stored, const ConvertedZone* before, const ConvertedZone& now,
              const std::optional<FiledZone>& filed, const MergeContext& context, const TakenSides* taken = nullptr)
        : stored_(stored), before_(before), now_(now), filed_(filed), context_(context), taken_(taken)
    {
    }

    std::vector<SurfaceRecord> merge()
    {
        for (const SideId& id : sideIds())
            sides_.push_back(mergedSide(id));
        place();
        return placedRecords();
    }

    // Tells what the merge changed of the project's surfaces: every value of a surface that
    // stands, every surface that goes and why (with what it held), every surface new to the zone.
    void tell(ChangeLines& told) const
    {
        for (std::size_t s = 0; s < stored_.size(); ++s) {
            const auto [side, key] = storedSide_[s];
            const MergedSide& m = sides_[side];
            if (const SideSurface* now = surfaceOf(m, key)) {
                const bool asFiled = fromFileAsHeld(m, *now);
                tellChanges(stored_[s], now->record, now->windowReason, asFiled && m.takenFrom.empty(),
                            context_.turn() != 0, told);
                if (!m.takenFrom.empty())
                    told.because(takenText(m) + (asFiled ? "; as the project file holds it" : ""));
                told.endLine(now_.number, surfaceName(now->record));
                tellUsersDeviceNowDrawn(*now, told);
                continue;
            }
            tellRemoved(m, s, key, told);
        }
        for (const Placed& p : placed_) {
            const MergedSide& m = sides_[p.side];
            if (std::find(m.storedKeys.begin(), m.storedKeys.end(), p.key) != m.storedKeys.end())
                continue;
            tellAdded(m, p, told);
            if (const SideSurface* s = surfaceOf(m, p.key))
                tellUsersDeviceNowDrawn(*s, told);
        }
        for (const MergedSide& m : sides_) {
            tellRemovedByTheUserGone(m, told);
            tellTakenWithoutWalls(m, told);
        }
    }

    // What each side was merged from, as a later re-sketch before a save takes it (none for a side
    // merged from the project file or from nothing of the user's), by the side as the building
    // stands now; a side another zone took goes with it.
    std::vector<std::pair<SideId, std::optional<SideSetAside>>> sidesMergedFrom() const
    {
        std::vector<std::pair<SideId, std::optional<SideSetAside>>> sides;
        for (const MergedSide& m : sides_) {
            // (What the zone took of another in exchange for its own is set aside all the same.)
            const bool takenInExchange = !m.takenFrom.empty() && !takenPlace();
            std::optional<SideSetAside> from =
                m.now.pieces.empty() && !takerOf(m.id).zone.empty() && !takenInExchange ? std::nullopt : m.mergedFrom;
            // (The places of the zone's own surfaces of it, where it was merged from them.)
            if (from && m.takenFrom.empty() && sameSurfaceValues(from->surfaces, picked(stored_, m.stored))) {
                from->places.clear();
                for (std::size_t place : m.stored)
                    from->places.push_back(heldPlace(place));
            }
            sides.emplace_back(m.id, std::move(from));
        }
        return sides;
    }
    // The sides drawn anew while another zone holds the zone's own (MergedSide::ownHeldBy), by the
    // side as the building stands now.
    std::vector<SideId> sidesDrawnAnew() const
    {
        std::vector<SideId> sides;
        for (const MergedSide& m : sides_)
            if (!m.ownHeldBy.empty())
                sides.push_back(m.id);
        return sides;
    }
    const std::string& number() const { return now_.number; }
    double rotationNow() const { return context_.rotationNow; }

private:
    // The sides of the zone: those drawn now, those the project holds and those drawn as opened.
    std::vector<SideId> sideIds() const
    {
        std::vector<SideId> ids;
        const auto add = [&](const std::vector<SurfaceRecord>& surfaces, double turn) {
            for (const SurfaceRecord& s : surfaces)
                if (const SideId id = sideOf(s, turn); std::find(ids.begin(), ids.end(), id) == ids.end())
                    ids.push_back(id);
        };
        add(stored_, context_.turn());
        if (before_)
            add(before_->surfaces, context_.turn());
        add(now_.surfaces, 0);
        if (const TakenSide* place = takenPlace())
            add(place->surfaces, context_.rotationNow - rotationOf(*place));
        if (taken_)
            for (const auto& [side, taken] : taken_->sides)
                if (side.first == now_.number && std::find(ids.begin(), ids.end(), side.second) == ids.end())
                    ids.push_back(side.second);
        return ids;
    }

    double filedTurnTo(double rotation) const { return rotation - context_.rotationFiled; }

    // The zone whose side `m`'s surfaces are as the project file holds it: the zone's own where it
    // takes its own back, else the zone whose side the zone they are taken from (or this one) holds
    // since the save (SideOfAnother).
    std::string fileOwnerOf(const SideId& id, const MergedSide& m) const
    {
        if (!context_.setAside || (!m.takenFrom.empty() && m.takenWhy == TakenSide::Why::OwnBack))
            return now_.number;
        return context_.setAside->whoseSide(m.takenFrom.empty() ? now_.number : m.takenFrom,
                                            gridSideOf(id, context_.rotationNow));
    }

    // The project file's side without its doors, each door's area going to the wall it stands in
    // (the wall before it in the list, held to the decimals the two are written to); how many
    // doors it held.
    static std::size_t withoutDoors(FiledSide& file)
    {
        std::size_t doors = 0;
        for (std::size_t k = file.surfaces.size(); k-- > 0;) {
            if (file.surfaces[k].wallId != doorWallType)
                continue;
            for (std::size_t w = k; w-- > 0;)
                if (file.surfaces[w].wallId != doorWallType) {
                    SurfaceRecord& wall = file.surfaces[w];
                    const SurfaceRecord& door = file.surfaces[k];
                    wall.area = heldValue(static_cast<double>(wall.area) + door.area,
                                          std::max(decimalsWritten(wall.area), decimalsWritten(door.area)));
                    break;
                }
            file.surfaces.erase(file.surfaces.begin() + static_cast<std::ptrdiff_t>(k));
            file.places.erase(file.places.begin() + static_cast<std::ptrdiff_t>(k));
            ++doors;
        }
        return doors;
    }

    // The user's surfaces of a side and the drawing they were made from, with the building's
    // rotation and the window sizer's ratios of that drawing.
    struct SideSource {
        std::vector<SurfaceRecord> surfaces;
        DrawnSide drawn;
        double rotation = 0;
        std::array<float, facadeCount + 1> ratios{};
    };

    MergedSide mergedSide(const SideId& id) const
    {
        MergedSide m;
        m.id = id;
        const double turn = context_.turn();
        m.stored = onSide(stored_, id, turn);
        m.before = drawnSide(before_, id, turn, context_.sizerBefore, context_.sizerBefore);
        m.nowPlaces = onSide(now_.surfaces, id, 0);
        m.now = drawnSide(&now_, id, 0, context_.sizerNow, context_.sizerBefore);
        const std::vector<SurfaceRecord> stored = picked(stored_, m.stored);
        if (filed_) {
            m.filedPlaces = onSide(filed_->surfaces, id, filedTurnTo(context_.rotationNow));
            m.filed = picked(filed_->surfaces, m.filedPlaces);
        }
        SideSource source{stored, m.before, context_.rotationBefore, context_.sizerBefore.ratios};
        bool own = true;
        // What the side's surfaces were merged from before, where an earlier re-sketch since the
        // save set it aside (SideSetAside).
        const SideSetAside* origin = asideOf(now_.number, id);
        // A side drawn where another zone's stood is that zone's: every side of a zone standing on
        // the whole of another's place; a facade new to the zone unless the project file holds the
        // zone's own, which then comes back. A side of the zone's own that another zone holds comes
        // back from that zone, which takes what the zone held of it (ownSidesTakenBack). What the
        // zone held of the side is the side's that its own place went to, or no longer drawn.
        const bool newToTheZone = !m.now.pieces.empty() && m.stored.empty() && m.before.pieces.empty();
        if (const TakenSide* taken = takenSide(id); taken && (taken->wholePlace || (newToTheZone && m.filed.empty()))) {
            const double takenTurn = context_.rotationNow - rotationOf(*taken);
            const WindowSizerValues& takenSizer = taken->drawing ? taken->drawing->sizer : context_.sizerBefore;
            m.takenFrom = taken->from;
            m.takenWhy = taken->why;
            m.takenPlaces = onSide(taken->surfaces, id, takenTurn);
            source = {picked(taken->surfaces, m.takenPlaces), drawnSide(taken->drawn, id, takenTurn, takenSizer, takenSizer),
                      rotationOf(*taken), takenSizer.ratios};
            // What the zone held of the side is read as a side of its own: a surface taken in its
            // place (its first wall by the first wall taken, its roof by the roof) is told as the
            // same surface changed.
            m.storedKeys = mergeSide(id.kind, stored, m.before, turn, m.now, context_.rules).userKeys;
            own = false;
            origin = asideOf(taken->from, id);
        } else if (newToTheZone && origin) {
            // A side an earlier re-sketch no longer drew, drawn again before a save: the zone takes
            // it back as it then held it.
            m.fromAside = true;
            source = {origin->surfaces, drawingOf(*origin), origin->drawn.rotation, origin->drawn.windowRatios};
            m.heldPlaces = origin->places;
            own = false;
            origin = nullptr;
        }
        // Where the side's surfaces are just what the merge makes of those it was merged from before
        // (set aside since the save, else the project file's side) for the drawing they stand on,
        // nothing of the user's came since, and those are merged: nothing gathers over a chain of
        // sketches, and what a sketch between had to replace (a window above a ceiling drawn lower)
        // comes back.
        if (origin && madeOf(m, id, *origin, source, own))
            return m;
        m.source = source.surfaces;
        // (The side is compared with the file's side of the zone whose side it is, as the project
        // file holds it: a side another zone held there, drawn on the same cells, would give the
        // same areas within their rounding and be taken for it.)
        const std::string owner = fileOwnerOf(id, m);
        // (Where the drawing gave nothing of it, only the zone's own side comes back from the file:
        // another's is that zone's to take back.)
        const std::optional<FiledZone> ownersFile =
            owner == now_.number ? filed_
            : source.drawn.pieces.empty() ? std::nullopt
                                          : filedZone(*context_.model, *context_.asFiled, owner);
        if (ownersFile) {
            if (std::optional<FiledSide> file =
                    filedSideMaking(context_, *ownersFile, id, source.surfaces, source.drawn, source.rotation)) {
                // A side new to the zone while another zone holds the zone's own (taken with its
                // place): the zone's own stays that zone's, doors and all (the user made each door
                // once), and this one is drawn anew with the values of the file's walls. It is no
                // zone's own, so that drawn back on its place the zone takes its own back from the
                // zone that holds it (SetAsideNow::take).
                if (newToTheZone && m.takenFrom.empty() && owner == now_.number && source.surfaces.empty()) {
                    m.ownHeldBy = context_.setAside
                                      ? context_.setAside->holderOfSide(now_.number, gridSideOf(id, context_.rotationNow))
                                      : std::string();
                    if (!m.ownHeldBy.empty())
                        m.doorsLeft = withoutDoors(*file);
                }
                m.fromFile = true;
                m.filed = file->surfaces;
                // (Places in the file's list of this zone only: another's list orders nothing here.)
                if (owner == now_.number)
                    m.filedPlaces = file->places;
                m.merged = mergeSide(id.kind, m.filed, file->drawing, filedTurnTo(context_.rotationNow),
                                     forSurfacesDrawnWith(m.now, context_.sizerFiled.ratios), context_.rules);
                for (std::size_t k : file->same)
                    m.sourceKeys.push_back(file->made.surfaces[k].key);
                if (own)
                    m.storedKeys = m.sourceKeys;
                m.filedKeys = m.merged.userKeys;
                // (A side no longer drawn is set aside all the same: it tells the side from one the
                // drawing never gave, which another zone's place would give it.)
                if (m.now.pieces.empty())
                    m.mergedFrom = setAsideAs(source);
                return m;
            }
        }
        m.merged = mergeSide(id.kind, source.surfaces, source.drawn, context_.rotationNow - source.rotation,
                             forSurfacesDrawnWith(m.now, source.ratios), context_.rules);
        m.sourceKeys = m.merged.userKeys;
        if (own)
            m.storedKeys = m.sourceKeys;
        // What the side was merged from, for a later re-sketch before a save (a side new to the
        // zone, which the drawing gave nothing of before, has none).
        m.mergedFrom = setAsideAs(source);
        return m;
    }

    // `source` as a side set aside; none where the drawing gave nothing of it.
    std::optional<SideSetAside> setAsideAs(const SideSource& source) const
    {
        if (source.drawn.pieces.empty())
            return std::nullopt;
        return SideSetAside{now_.number, source.surfaces,
                            {source.drawn.pieces, source.drawn.height, static_cast<float>(source.rotation), source.ratios},
                            {}};
    }

    // Side `m` merged from `origin` where the side's surfaces (`source`) are what the merge makes of
    // it for the drawing they stand on; false, `m` untouched, where they are not.
    bool madeOf(MergedSide& m, const SideId& id, const SideSetAside& origin, const SideSource& source, bool own) const
    {
        const DrawnSide drawing = drawingOf(origin);
        const SideMerge made = mergeSide(id.kind, origin.surfaces, drawing, source.rotation - origin.drawn.rotation,
                                         forSurfacesDrawnWith(source.drawn, origin.drawn.windowRatios), context_.rules);
        const auto same = sameWithinRounding(recordsOf(made), source.surfaces);
        if (!same)
            return false;
        m.fromAside = true;
        m.source = origin.surfaces;
        m.merged = mergeSide(id.kind, origin.surfaces, drawing, context_.rotationNow - origin.drawn.rotation,
                             forSurfacesDrawnWith(m.now, origin.drawn.windowRatios), context_.rules);
        // (Keys by the side's surfaces, for telling what the zone held.)
        std::vector<SideKey> byStored;
        for (std::size_t k : *same)
            byStored.push_back(made.surfaces[k].key);
        m.sourceKeys = m.merged.userKeys;
        if (own)
            m.storedKeys = byStored;
        else
            m.sourceKeys = byStored;
        m.mergedFrom = SideSetAside{now_.number, origin.surfaces, origin.drawn, {}};
        return true;
    }

    // The side `id` of zone `zone` that an earlier re-sketch set aside, where it did.
    const SideSetAside* asideOf(const std::string& zone, const SideId& id) const
    {
        if (!context_.setAside)
            return nullptr;
        for (const SideSetAside& aside : context_.setAside->sides)
            if (isSide(aside, zone, id, context_.rotationNow))
                return &aside;
        return nullptr;
    }

    double rotationOf(const TakenSide& taken) const
    {
        return taken.drawing ? taken.drawing->rotation : context_.rotationBefore;
    }

    // The place of another zone the zone stands on whole, where it does.
    const TakenSide* takenPlace() const
    {
        if (!taken_)
            return nullptr;
        const auto place = taken_->places.find(now_.number);
        return place == taken_->places.end() ? nullptr : &place->second;
    }

    const TakenSide* takenSide(const SideId& id) const
    {
        if (!taken_)
            return nullptr;
        if (const auto place = taken_->places.find(now_.number); place != taken_->places.end())
            return &place->second;
        const auto found = taken_->sides.find({now_.number, id});
        return found == taken_->sides.end() ? nullptr : &found->second;
    }

    // The zone that takes side `id` of this zone, which no longer has it there (none for none), and why.
    TakenSides::Taker takerOf(const SideId& id) const
    {
        if (!taken_)
            return {};
        if (const auto place = taken_->placeTakers.find(now_.number); place != taken_->placeTakers.end())
            return {place->second, TakenSide::Why::StoodThere};
        const auto found = taken_->sideTakers.find({now_.number, id});
        return found == taken_->sideTakers.end() ? TakenSides::Taker{} : found->second;
    }

    static const SideSurface* surfaceOf(const MergedSide& m, const SideKey& key)
    {
        for (const SideSurface& s : m.merged.surfaces)
            if (s.key == key)
                return &s;
        return nullptr;
    }

    // Whether a surface merged from what an earlier re-sketch set aside stands as it was then.
    static bool asHeldBefore(const MergedSide& m, const Placed& p)
    {
        for (std::size_t k = 0; k < m.source.size() && k < m.sourceKeys.size(); ++k)
            if (m.sourceKeys[k] == p.key)
                return surfaceValuesOf(m.source[k]) == surfaceValuesOf(p.record);
        return false;
    }

    // Whether a surface merged from the project file stands as the file holds it.
    static bool fromFileAsHeld(const MergedSide& m, const SideSurface& s)
    {
        if (!m.fromFile)
            return false;
        for (std::size_t f = 0; f < m.filed.size() && f < m.filedKeys.size(); ++f)
            if (m.filedKeys[f] == s.key)
                return surfaceValuesOf(m.filed[f]) == surfaceValuesOf(s.record);
        return false;
    }

    // The place in the project file's list of the surface of side `m` of key `key`; -1 for none.
    static int filedPlaceOf(const MergedSide& m, const SideKey& key)
    {
        if (!m.fromFile)
            return -1;
        for (std::size_t f = 0; f < m.filedKeys.size() && f < m.filedPlaces.size(); ++f)
            if (m.filedKeys[f] == key)
                return static_cast<int>(m.filedPlaces[f]);
        return -1;
    }

    int anchorOf(const MergedSide& m, const SideSurface& s) const
    {
        if (s.piece >= 0 && at(s.piece) < m.nowPlaces.size())
            return static_cast<int>(m.nowPlaces[at(s.piece)]);
        return -1;
    }

    // The zone's surfaces in their order: those that continue the project's where these stood (a
    // wall drawn in more parts with its parts right after it), then each surface new to the zone
    // right after the last that the drawing gives before it and the doors beside that.
    //
    // A zone standing on the whole of another's place takes that zone's order as it takes its sides.
    void place()
    {
        storedSide_.assign(stored_.size(), {0, {}});
        for (std::size_t side = 0; side < sides_.size(); ++side)
            for (std::size_t k = 0; k < sides_[side].stored.size(); ++k)
                storedSide_[sides_[side].stored[k]] = {side, sides_[side].storedKeys[k]};
        std::vector<std::pair<std::size_t, SideKey>> order = storedSide_;
        if (const TakenSide* taken = takenPlace()) {
            order.assign(taken->surfaces.size(), {0, {}});
            for (std::size_t side = 0; side < sides_.size(); ++side)
                for (std::size_t k = 0; k < sides_[side].takenPlaces.size(); ++k)
                    order[sides_[side].takenPlaces[k]] = {side, sides_[side].sourceKeys[k]};
        }
        placeKeys(order);
        std::vector<std::vector<bool>> used(sides_.size());
        for (std::size_t side = 0; side < sides_.size(); ++side)
            used[side].assign(sides_[side].merged.surfaces.size(), false);
        const auto emit = [&](std::size_t side, std::size_t k) {
            const SideSurface& s = sides_[side].merged.surfaces[k];
            placed_.push_back({s.record, side, s.key, anchorOf(sides_[side], s), filedPlaceOf(sides_[side], s.key)});
            used[side][k] = true;
        };
        const auto isStoredKey = [&](const MergedSide& m, const SideKey& key) {
            const std::vector<SideKey>& keys = m.takenPlaces.empty() ? m.storedKeys : m.sourceKeys;
            return std::find(keys.begin(), keys.end(), key) != keys.end();
        };
        for (std::size_t s = 0; s < placeSide_.size(); ++s) {
            const auto [side, key] = placeSide_[s];
            const MergedSide& m = sides_[side];
            // The parts of its wall that come before it in the side (the part holding the doors
            // first) stand before it, as the side has them.
            for (std::size_t k = 0; k < m.merged.surfaces.size(); ++k) {
                const SideKey& other = m.merged.surfaces[k].key;
                if (!used[side][k] && key.kind == SideKey::Wall && other.kind == SideKey::Wall &&
                    other.index == key.index && other.part < key.part && !isStoredKey(m, other))
                    emit(side, k);
            }
            for (std::size_t k = 0; k < m.merged.surfaces.size(); ++k)
                if (!used[side][k] && m.merged.surfaces[k].key == key)
                    emit(side, k);
            if (key.kind != SideKey::Wall || lastContinuedOfWall(s))
                for (std::size_t k = 0; k < m.merged.surfaces.size(); ++k) {
                    const SideKey& other = m.merged.surfaces[k].key;
                    if (!used[side][k] && other.kind == SideKey::Wall && other.index == key.index &&
                        key.kind == SideKey::Wall && !isStoredKey(m, other))
                        emit(side, k);
                }
        }
        // A side drawn again that the zone held since the save comes back to the places its
        // surfaces held in the zone's list.
        std::vector<std::tuple<std::size_t, std::size_t, std::size_t, std::size_t>> returning;  // place, side, surface, held
        for (std::size_t side = 0; side < sides_.size(); ++side) {
            const MergedSide& m = sides_[side];
            for (std::size_t k = 0; k < m.merged.surfaces.size(); ++k)
                for (std::size_t i = 0; !used[side][k] && i < m.heldPlaces.size() && i < m.sourceKeys.size(); ++i)
                    if (m.sourceKeys[i] == m.merged.surfaces[k].key) {
                        returning.emplace_back(m.heldPlaces[i].place, side, k, i);
                        used[side][k] = true;
                    }
        }
        std::sort(returning.begin(), returning.end());
        for (const auto& [place, side, k, held] : returning) {
            const SideSurface& s = sides_[side].merged.surfaces[k];
            placed_.insert(placed_.begin() + static_cast<std::ptrdiff_t>(returnPlace(sides_[side].heldPlaces[held])),
                           {s.record, side, s.key, anchorOf(sides_[side], s), filedPlaceOf(sides_[side], s.key)});
        }
        for (std::size_t side = 0; side < sides_.size(); ++side)
            for (std::size_t k = 0; k < sides_[side].merged.surfaces.size(); ++k)
                if (!used[side][k])
                    insertNew(side, k);
    }

    // Where the project's surface at `place` stood: after the surface before it, the how-manieth of
    // its side's.
    HeldPlace heldPlace(std::size_t place) const
    {
        if (place == 0 || place > stored_.size())
            return {place, std::nullopt, 0, 0, 0};
        const std::size_t before = place - 1;
        const std::vector<std::size_t>& ofItsSide = sides_[storedSide_[before].first].stored;
        const auto ordinal = static_cast<std::size_t>(
            std::count_if(ofItsSide.begin(), ofItsSide.end(), [&](std::size_t p) { return p <= before; }));
        return {place, stored_[before], static_cast<float>(context_.rotationBefore), ordinal, ofItsSide.size()};
    }

    // The place in the list as merged so far of a surface drawn again that stood at `held`: after the
    // surface that stood before it, the same of its side's (its last where it was the last, also
    // where the side is drawn in more or fewer parts since); where that side stands no more, at the
    // place itself.
    std::size_t returnPlace(const HeldPlace& held) const
    {
        if (!held.before)
            return std::min(held.place, placed_.size());
        const SideId sideBefore = sideOf(*held.before, context_.rotationNow - held.rotation);
        std::vector<std::size_t> ofThatSide;
        for (std::size_t p = 0; p < placed_.size(); ++p)
            if (sides_[placed_[p].side].id == sideBefore)
                ofThatSide.push_back(p);
        if (ofThatSide.empty())
            return std::min(held.place, placed_.size());
        const std::size_t nth =
            held.ordinal < held.count ? std::min(held.ordinal, ofThatSide.size()) : ofThatSide.size();
        return ofThatSide[nth - 1] + 1;
    }

    // What stands at each place of the project's list: its own surface, but that a wall of the
    // user's drawn as one with some of its walls goes on where its first walls stood, so that the
    // wall keeps its place in the list (before the doors that followed it).
    void placeKeys(const std::vector<std::pair<std::size_t, SideKey>>& order)
    {
        placeSide_ = order;
        std::map<std::pair<std::size_t, int>, std::vector<std::size_t>> wallsOf;
        for (std::size_t s = 0; s < order.size(); ++s)
            if (order[s].second.kind == SideKey::Wall)
                wallsOf[{order[s].first, order[s].second.index}].push_back(s);
        for (const auto& [wall, places] : wallsOf) {
            const MergedSide& m = sides_[wall.first];
            std::vector<SideKey> going;
            for (std::size_t s : places)
                if (surfaceOf(m, order[s].second))
                    going.push_back(order[s].second);
            for (std::size_t i = 0; i < places.size(); ++i)
                placeSide_[places[i]].second = i < going.size() ? going[i] : SideKey{SideKey::Wall, wall.second, -1};
        }
    }

    // Whether the project's surface `s` is the last of its wall of the user's that the merge
    // continues (after it come the wall's parts drawn apart).
    bool lastContinuedOfWall(std::size_t s) const
    {
        const auto [side, key] = placeSide_[s];
        const MergedSide& m = sides_[side];
        for (std::size_t later = s + 1; later < placeSide_.size(); ++later) {
            const auto [otherSide, otherKey] = placeSide_[later];
            if (otherSide == side && otherKey.kind == SideKey::Wall && otherKey.index == key.index &&
                surfaceOf(m, otherKey))
                return false;
        }
        return true;
    }

    void insertNew(std::size_t side, std::size_t k)
    {
        const SideSurface& s = sides_[side].merged.surfaces[k];
        Placed p{s.record, side, s.key, anchorOf(sides_[side], s), filedPlaceOf(sides_[side], s.key)};
        // A part drawn apart that the file does not hold stands right after the parts of its wall
        // placed before it (the first, which holds the wall's doors, among them), wherever its piece
        // is drawn: a facade's doors are read in its first wall, and its parts are one wall again
        // only where they stand together.
        if (p.filed < 0 && s.key.kind == SideKey::Wall) {
            const auto ofItsWall = [&](const Placed& q) {
                return q.side == side && q.key.kind == SideKey::Wall && q.key.index == s.key.index;
            };
            const auto last = std::find_if(placed_.rbegin(), placed_.rend(), ofItsWall);
            if (last != placed_.rend()) {
                placed_.insert(last.base(), p);
                return;
            }
        }
        // A surface the project file holds takes its place in the file's list among the others it
        // holds, so that the file's order comes back.
        if (p.filed >= 0 && std::any_of(placed_.begin(), placed_.end(), [](const Placed& q) { return q.filed >= 0; })) {
            auto before = placed_.end();
            for (auto it = placed_.begin(); it != placed_.end(); ++it)
                if (it->filed >= 0 && it->filed < p.filed)
                    before = it;
            const auto where = before != placed_.end()
                                   ? before + 1
                                   : std::find_if(placed_.begin(), placed_.end(),
                                                  [&](const Placed& q) { return q.filed > p.filed; });
            placed_.insert(where, p);
            return;
        }
        int order = p.anchor;
        if (order < 0 && !sides_[side].nowPlaces.empty())
            order = static_cast<int>(sides_[side].nowPlaces.back());
        const bool door = p.anchor < 0;
        auto last = placed_.end();
        for (auto it = placed_.begin(); it != placed_.end(); ++it)
            if (it->anchor >= 0 && (it->anchor < order || (door && it->anchor == order)))
                last = it;
        auto where = placed_.end();
        if (last != placed_.end()) {
            where = last + 1;
            // ... and after the doors that stand beside that surface.
            while (where != placed_.end() && where->anchor < 0 && samePlace(where->record, last->record, 0))
                ++where;
        } else {
            where = std::find_if(placed_.begin(), placed_.end(), [&](const Placed& q) { return q.anchor > order; });
        }
        placed_.insert(where, p);
    }

    std::vector<SurfaceRecord> placedRecords() const
    {
        std::vector<SurfaceRecord> records;
        for (const Placed& p : placed_)
            records.push_back(p.record);
        return records;
    }

    // The doors of the user's in side `m` beside `s`, as the project holds them.
    std::vector<SurfaceRecord> doorsOf(const MergedSide& m) const
    {
        std::vector<SurfaceRecord> doors;
        for (std::size_t k = 0; k < m.stored.size(); ++k)
            if (m.storedKeys[k].kind == SideKey::Door)
                doors.push_back(stored_[m.stored[k]]);
        return doors;
    }

    // The piece of the drawing as opened that the project's surface `s` of side `m` stood on.
    const SurfaceRecord* drawnPieceOf(const MergedSide& m, std::size_t s) const
    {
        const SurfaceRecord* best = nullptr;
        for (const SurfaceRecord& piece : m.before.pieces)
            if (!best || std::fabs(piece.area - stored_[s].area) < std::fabs(best->area - stored_[s].area))
                best = &piece;
        return best;
    }

    void tellRemoved(const MergedSide& m, std::size_t s, const SideKey& key, ChangeLines& told) const
    {
        const SurfaceRecord& gone = stored_[s];
        // Named, as every surface is, by the way it faces now that the building turned.
        SurfaceRecord turnedGone = gone;
        turnedGone.orientation = static_cast<float>(turned(gone.orientation, context_.turn()));
        const std::string name = surfaceName(turnedGone);
        const auto without = [&](const std::vector<SideKey>& keys) {
            return std::find(keys.begin(), keys.end(), key) != keys.end();
        };
        if (key.kind == SideKey::Door && without(m.merged.doorsWithoutWall)) {
            tellHeldArea(gone, told);
            told.endLine(now_.number, name + " removed (no wall larger than it faces that way):");
            return;
        }
        if (const TakenSides::Taker taker = takerOf(m.id);
            (m.now.pieces.empty() || !m.takenFrom.empty()) && !taker.zone.empty()) {
            // The side is the zone's that stands where it stood now, or whose own it is, with
            // everything it held.
            std::string why = taker.why == TakenSide::Why::OwnBack ? "zone " + taker.zone + "'s own, which it takes back"
                              : taker.why == TakenSide::Why::InExchange
                                  ? "now zone " + taker.zone + "'s, from which this zone takes its own back"
                                  : "now zone " + taker.zone + "'s, which stands where it stood";
            if (!m.takenFrom.empty() && m.merged.surfaces.empty() && !m.now.pieces.empty())
                why += "; zone " + m.takenFrom + " had none " +
                       (m.takenWhy == TakenSide::Why::StoodThere ? "where this zone now stands" : "of it");
            if (key.kind == SideKey::Door) {
                tellHeldArea(gone, told);
                told.endLine(now_.number, name + " removed with its wall (" + why + "):");
                return;
            }
            const std::vector<SurfaceRecord> doors = key.index == 0 && key.part == 0 ? doorsOf(m) : std::vector<SurfaceRecord>{};
            tellRemovedValues(gone, drawnPieceOf(m, s), doors, told);
            told.endLine(now_.number, name + " removed (" + why + "):", true);
            return;
        }
        if (m.now.pieces.empty() || !m.takenFrom.empty()) {
            // The side is gone, and everything it held.
            const std::vector<std::string> inside =
                before_ ? againstOnly(now_, *before_, placeOf(gone, context_.rotationBefore)) : std::vector<std::string>{};
            std::string why;
            if (!inside.empty())
                why = kindOf(gone) == SurfaceKind::Roof ? "now covered by " + zonesText(inside)
                                                        : "now inside, against " + zonesText(inside);
            if (key.kind == SideKey::Door) {
                tellHeldArea(gone, told);
                told.endLine(now_.number, name + " removed with its wall" + (why.empty() ? "" : " (" + why + ")") + ":");
                return;
            }
            const std::vector<SurfaceRecord> doors = key.index == 0 && key.part == 0 ? doorsOf(m) : std::vector<SurfaceRecord>{};
            const SurfaceRecord* drawn = drawnPieceOf(m, s);
            const bool loses = !doors.empty() || (drawn && holdsUsersValues(gone, *drawn));
            if (loses)
                why += std::string(why.empty() ? "" : "; ") + "if the project is saved before it is drawn again, it comes back as drawn" +
                       (doors.empty() ? "" : doors.size() == 1 ? ", without its door" : ", without its doors");
            tellRemovedValues(gone, drawn, doors, told);
            told.endLine(now_.number, name + " removed" + (why.empty() ? "" : " (" + why + ")") + ":", true);
            return;
        }
        const bool drawnAsOne = std::any_of(m.merged.surfaces.begin(), m.merged.surfaces.end(), [&](const SideSurface& o) {
            return key.kind == SideKey::Wall && o.key.kind == SideKey::Wall && o.key.index == key.index;
        });
        if (drawnAsOne) {
            tellHeldArea(gone, told, true);
            told.endLine(now_.number, name + " removed (drawn as one with the " + name + ", which takes its area and glass):");
            return;
        }
        tellHeldArea(gone, told);
        const auto& leftWithout = m.merged.leftWithoutArea;
        if (const auto left = std::find_if(leftWithout.begin(), leftWithout.end(), [&](const auto& l) { return l.key == key; });
            left != leftWithout.end()) {
            // (Drawn as much as the project took off, or less: each number as it is, told apart.)
            const auto [drawnNow, takenOff] = told.areasApart(left->drawnNow, left->takenOff);
            told.endLine(now_.number,
                         name + " removed (drawn " + drawnNow +
                             (left->drawnNow < left->takenOff ? ", less than the " : ", as much as the ") + takenOff +
                             " by which the project held it narrower than drawn, which leaves it none):",
                         true);
            return;
        }
        told.endLine(now_.number, name + (m.fromFile ? " removed (the project file holds none in its place):"
                                                     : " removed (no longer drawn):"),
                     true);
    }

    // Why side `m` is taken from another zone, as a step tells it.
    static std::string takenText(const MergedSide& m)
    {
        switch (m.takenWhy) {
        case TakenSide::Why::OwnBack: return "taken back from zone " + m.takenFrom + " that held it";
        case TakenSide::Why::InExchange: return "taken from zone " + m.takenFrom + " that takes its own back";
        case TakenSide::Why::StoodThere: break;
        }
        return "taken from zone " + m.takenFrom + " that stood there";
    }

    // A side the user removed (the drawing gave it, the zone holds nothing of it) that the drawing
    // no longer gives: it stays removed, but a project saved so no longer tells it from a side the
    // drawing never gave, and drawn again it comes back as drawn.
    void tellRemovedByTheUserGone(const MergedSide& m, ChangeLines& told) const
    {
        if (!m.stored.empty() || m.before.pieces.empty() || !m.now.pieces.empty())
            return;
        SurfaceRecord piece = m.before.pieces[0];
        piece.orientation = static_cast<float>(turned(piece.orientation, context_.turn()));
        if (const TakenSides::Taker taker = takerOf(m.id); !taker.zone.empty()) {
            told.line("Zone " + now_.number + ": " + surfaceName(piece) + " stays removed (" +
                      (taker.why == TakenSide::Why::StoodThere
                           ? "zone " + taker.zone + " now stands where it stood, and has none there either)"
                           : "now zone " + taker.zone + "'s, which has none there either)"));
            return;
        }
        const std::vector<std::string> inside =
            before_ ? againstOnly(now_, *before_, placeOf(m.before.pieces[0], context_.rotationBefore))
                    : std::vector<std::string>{};
        std::string why;
        if (!inside.empty())
            why = (kindOf(piece) == SurfaceKind::Roof ? "now covered by " : "now inside, against ") + zonesText(inside) + "; ";
        told.line("Zone " + now_.number + ": " + surfaceName(piece) + " stays removed (" + why +
                  "if the project is saved before it is drawn again, it comes back as drawn)");
    }

    // A side taken from a zone whose user removed it: it stays removed.
    void tellTakenWithoutWalls(const MergedSide& m, ChangeLines& told) const
    {
        if (m.takenFrom.empty() || !m.merged.surfaces.empty() || m.now.pieces.empty() || !m.stored.empty())
            return;
        told.line("Zone " + now_.number + ": " + surfaceName(m.now.pieces[0]) + " stays removed (" +
                  (m.takenWhy == TakenSide::Why::StoodThere ? "zone " + m.takenFrom + " that stood there"
                                                             : "zone " + m.takenFrom + ", from which it is taken,") +
                  " had none there)");
    }

    void tellAdded(const MergedSide& m, const Placed& p, ChangeLines& told) const
    {
        std::string what = surfaceName(p.record);
        if (!m.takenFrom.empty()) {
            tellHeld(p.record, told, true);
            told.endLine(now_.number, what + " added, " + takenText(m) + ", with its values:");
            return;
        }
        const bool apart = p.key.kind == SideKey::Wall &&
                           std::any_of(m.storedKeys.begin(), m.storedKeys.end(), [&](const SideKey& k) {
                               return k.kind == SideKey::Wall && k.index == p.key.index;
                           });
        if (apart) {
            what += " added, drawn apart from the " + what + ", with its values";
        } else {
            if (m.fromFile && p.key.kind != SideKey::Drawn) {
                const SideSurface* s = surfaceOf(m, p.key);
                what += s && fromFileAsHeld(m, *s) ? " given back as the project file holds it"
                                                   : " given back from the project file, as now drawn";
                what += doorsLeftText(m, p.key);
            } else if (m.fromAside && p.key.kind != SideKey::Drawn) {
                what += asHeldBefore(m, p) ? " given back as it was before an earlier sketch took it away"
                                           : " given back from before an earlier sketch took it away, as now drawn";
            } else {
                what += " added as drawn";
            }
            if (before_ && kindOf(p.record) != SurfaceKind::Floor && kindOf(p.record) != SurfaceKind::Core &&
                p.record.wallId != doorWallType) {
                std::vector<std::string> gone = againstOnly(*before_, now_, placeOf(p.record, context_.rotationNow));
                std::erase_if(gone, [&](const std::string& number) {
                    return std::find(context_.zonesNow.begin(), context_.zonesNow.end(), number) != context_.zonesNow.end();
                });
                // Covered whole when the project was saved, the file holds nothing of what it was: no door
                // of it comes back either (the step that covered it said so).
                const std::string saved = p.key.kind == SideKey::Drawn && filed_ && m.filed.empty()
                                              ? std::string("; the project file holds no such ") +
                                                    (kindOf(p.record) == SurfaceKind::Roof ? "roof" : "wall") +
                                                    ", so it takes the drawing's values"
                                              : std::string();
                if (!gone.empty())
                    what += kindOf(p.record) == SurfaceKind::Roof
                                ? " (now open, where " + zonesText(gone) + " stood over it" + saved + ")"
                                : " (now outside, where " + zonesText(gone) + " stood against it" + saved + ")";
            }
        }
        tellHeld(p.record, told);
        told.endLine(now_.number, what + ":");
    }

    // ", without its door, which stays zone 1-4's", told with the first wall of a side drawn anew
    // from the file's without the doors another zone holds with the zone's own side
    // (MergedSide::ownHeldBy).
    static std::string doorsLeftText(const MergedSide& m, const SideKey& key)
    {
        const std::size_t doors = m.doorsLeft;
        if (doors == 0 || m.merged.surfaces.empty() || !(m.merged.surfaces.front().key == key))
            return {};
        return doors == 1 ? ", without its door, which stays zone " + m.ownHeldBy + "'s"
                          : ", without its doors, which stay zone " + m.ownHeldBy + "'s";
    }

    // A fin or shade of the user's that the drawing now gives the surface too: it stays, but once
    // saved so, the project file cannot tell it from the drawing's.
    void tellUsersDeviceNowDrawn(const SideSurface& s, ChangeLines& told) const
    {
        if (!s.usersDeviceNowDrawn)
            return;
        std::string devices;
        for (std::string_view device : blankSeparatedWords(s.record.shading))
            devices += (devices.empty() ? "" : " ") + std::string(device);
        told.line("Zone " + now_.number + ": " + surfaceName(s.record) + " shading " + devices +
                  " stays the project's, which the drawing now gives it too (if the project is saved before this "
                  "change is undone, it is taken for the drawing's and follows the drawing)");
    }

    const std::vector<SurfaceRecord>& stored_;
    const ConvertedZone* before_;
    const ConvertedZone& now_;
    std::optional<FiledZone> filed_;
    const MergeContext& context_;
    const TakenSides* taken_;
    std::vector<MergedSide> sides_;
    std::vector<std::pair<std::size_t, SideKey>> storedSide_;
    std::vector<std::pair<std::size_t, SideKey>> placeSide_;  // what stands at each place (placeKeys)
    std::vector<Placed> placed_;
};

// The floor area of `zone` (drawn now), which held `held` where it was drawn `drawnThen`
// (zone_floor_area.h). The conversion's total follows it.
void keepFloorArea(const ProjectModel& model, float held, float drawnThen, const std::optional<FiledZone>& filed,
                   ConvertedZone& zone, SketchConversion& conversion)
{
    const float drawnNow = zone.floorArea;
    std::optional<FloorAreaDrawn> asFiled;
    if (const ZoneRecord* record = model.asFiled.zoneRecord(zone.number); record && filed)
        asFiled = FloorAreaDrawn{record->floorArea, filed->drawn.floorArea};
    zone.floorArea = resketchedFloorArea({held, drawnThen}, drawnNow, asFiled);
    conversion.totalFloorArea += (zone.floorArea - drawnNow) * static_cast<float>(zone.floorMultiplier);
}

// The people of a zone whose floor area the sketch changed follow it at the zone step
// (resketchedPeople): told here as they will then be.
void tellPeople(const ProjectModel& model, const ZoneRecord& project, float floorArea, ChangeLines& told)
{
    ZoneRecord resketched = project;
    const bool awaiting = model.session.resketched;
    const PeopleOnArea followed = peopleFollowed(project, model.asFiled.zoneRecord(project.number), awaiting);
    resketched.floorAreaBefore = followed.floorArea;
    resketched.peopleBefore = followed.people;
    resketched.floorArea = floorArea;
    resketched.floorAreaResketched = true;
    const std::string people = peopleHeld(project, model.catalog.defaultAreaPerPerson, awaiting);
    const auto now = resketchedPeople(resketched, model.catalog.defaultAreaPerPerson);
    if (now && trimmed(*now) != trimmed(people))
        told.value("people", people, *now);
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

// The zone of the project file of number `number` with its drawing, where the file holds one.
std::optional<FiledZone> filedZone(const ProjectModel& model, const SketchConversion& asFiled,
                                   const std::string& number)
{
    const ConvertedZone* drawn = zoneOf(asFiled, number);
    if (!model.asFiled.held || !drawn)
        return std::nullopt;
    for (const ProjectAsFiled::Zone& zone : model.asFiled.zones)
        if (zone.record.number == number)
            return FiledZone{zone.surfaces, *drawn};
    return std::nullopt;
}

std::vector<SurfaceRecord> projectSurfaces(const ProjectModel& model, int zone)
{
    const std::size_t k = static_cast<std::size_t>(zone);
    const int count = std::clamp(model.zoning.zones[k].surfaceCount, 0, maxSurfaces);
    return {model.zoning.surfaces[k].begin() + 1, model.zoning.surfaces[k].begin() + 1 + count};
}

std::string levelPart(const std::string& number)
{
    return number.substr(0, number.find('-'));
}

// Of the zones each standing on the place of another (by zone, the zone whose place it stands
// on), only those whose places are given and taken within them: no place is left without the zone
// that takes its sides, and no zone keeps sides another took.
void keepExchanges(std::map<std::string, std::string>& standsOn)
{
    for (bool changed = true; changed;) {
        changed = false;
        for (auto it = standsOn.begin(); it != standsOn.end();) {
            const bool placeTaken = std::any_of(standsOn.begin(), standsOn.end(), [&](const auto& other) {
                return other.second == it->first;
            });
            if (!standsOn.count(it->second) || !placeTaken) {
                it = standsOn.erase(it);
                changed = true;
            } else {
                ++it;
            }
        }
    }
}

// The sides zones take back as their own (ownSidesTakenBack): by the zone taking it and the side on
// the grid, the zone whose side (as the sketch was opened, or as set aside) it takes, none where it
// gives its side away and takes none, and why.
struct SideBack {
    std::string from;
    TakenSide::Why why = TakenSide::Why::OwnBack;
};
using SidesBack = std::map<std::pair<std::string, int>, SideBack>;

bool takesOrGivesBack(const SidesBack& back, const std::string& zone)
{
    return std::any_of(back.begin(), back.end(),
                       [&](const auto& b) { return b.first.first == zone || b.second.from == zone; });
}

bool takesOrGivesBack(const SidesBack& back, const std::string& zone, int side)
{
    return std::any_of(back.begin(), back.end(), [&](const auto& b) {
        return b.first.second == side && (b.first.first == zone || b.second.from == zone);
    });
}

// The zones of the project drawn now on the whole of another's place as the sketch was opened (the
// very cells), their own place taken so by another: zones that exchanged their places (two swapped,
// or more in a ring). Each takes every side of the zone whose place it took. Besides, a facade new to
// a zone of the project, drawn on the very cell sides where another's stood, that zone no longer
// having a wall that way, is taken from it. A zone given back on another's place since the save
// carries its own sides (ZoneCarried): no exchange takes them, nor gives it another's; nor do the
// zones that take their own sides back, or give them (`back`, ownSidesTakenBack).
TakenSides takenSides(const ProjectModel& model, const SketchConversion& asOpened, const SketchConversion& conversion,
                      double rotationNow, const SidesBack& back)
{
    const auto apart = [&](const std::string& zone) {
        return model.setAside.carriedZone(zone) || takesOrGivesBack(back, zone);
    };
    const auto setAside = [&](const std::string& zone, const SideId& id) {
        return std::any_of(model.setAside.sides.begin(), model.setAside.sides.end(),
                           [&](const SideSetAside& aside) { return isSide(aside, zone, id, rotationNow); });
    };
    TakenSides taken;
    std::map<std::string, std::string> standsOn;  // by zone: the zone as opened whose place it stands on
    for (const ConvertedZone& zone : conversion.zones) {
        const ConvertedZone* before = zoneOf(asOpened, zone.number);
        if (!before || projectZone(model, zone.number) == 0 || before->cells == zone.cells || apart(zone.number))
            continue;
        for (const ConvertedZone& other : asOpened.zones)
            if (other.number != zone.number && levelPart(other.number) == levelPart(zone.number) &&
                other.cells == zone.cells && projectZone(model, other.number) > 0 && !apart(other.number))
                standsOn[zone.number] = other.number;
    }
    keepExchanges(standsOn);
    for (const auto& [number, other] : standsOn) {
        taken.places[number] = {other, projectSurfaces(model, projectZone(model, other)), zoneOf(asOpened, other), true,
                                TakenSide::Why::StoodThere, {}};
        taken.placeTakers[other] = number;
    }
    for (const ConvertedZone& zone : conversion.zones) {
        const ConvertedZone* before = zoneOf(asOpened, zone.number);
        if (!before || projectZone(model, zone.number) == 0 || standsOn.count(zone.number))
            continue;
        for (const ConvertedZone& other : asOpened.zones) {
            const int k = projectZone(model, other.number);
            if (other.number == zone.number || levelPart(other.number) != levelPart(zone.number) || k == 0)
                continue;
            const ConvertedZone* otherNow = zoneOf(conversion, other.number);
            for (std::size_t side = 1; side < zone.wallCells.size(); ++side)
                if (!zone.wallCells[side].empty() && before->wallCells[side].empty() &&
                    zone.wallCells[side] == other.wallCells[side] && !(otherNow && !otherNow->wallCells[side].empty())) {
                    const SideId id = sideOnGrid(static_cast<int>(side), rotationNow);
                    // (A facade of its own that an earlier re-sketch set aside comes back instead, and
                    // one taken back as a zone's own goes with that.)
                    if (setAside(zone.number, id) || takesOrGivesBack(back, zone.number, static_cast<int>(side)) ||
                        takesOrGivesBack(back, other.number, static_cast<int>(side)))
                        continue;
                    // (Where that zone holds this zone's own, as the user made it since the save, it
                    // comes back from it rather than from the project file.)
                    const bool own = model.setAside.whoseSide(other.number, static_cast<int>(side)) == zone.number;
                    taken.sides[{zone.number, id}] = {other.number, projectSurfaces(model, k), &other, own,
                                                      TakenSide::Why::StoodThere, {}};
                    taken.sideTakers[{other.number, id}] = {zone.number, TakenSide::Why::StoodThere};
                }
        }
    }
    return taken;
}

MergeContext mergeContext(const ProjectModel& model, const SketchConversion& asOpened, const SketchConversion& asFiled,
                          const SketchConversion& conversion)
{
    MergeContext context;
    context.rotationBefore = asOpened.rotation;
    context.rotationNow = conversion.rotation;
    context.rotationFiled = asFiled.rotation;
    for (const ConvertedZone& zone : conversion.zones)
        context.zonesNow.push_back(zone.number);
    const bool si = model.identity.unitSystem == UnitSystem::SI;
    const SketchedWindowHeights window = sketchedWindowHeights(model.identity.unitSystem);
    context.rules = {si ? 1 : 0, window.sill, window.top, si ? UnitSystem::SI : UnitSystem::IP};
    context.sizerBefore = asOpened.sizer;
    context.sizerNow = conversion.sizer;
    context.sizerFiled = asFiled.sizer;
    context.setAside = &model.setAside;
    context.model = &model;
    context.asFiled = &asFiled;
    return context;
}

// The surfaces of a zone in the order of `list`, where they are its whole: the project file's, or
// the zone's before the first re-sketch since the save (a change and its reverse give back the
// project's bytes). (Only with the building turned as it was then: turned otherwise, a wall may
// hold the values of that list's wall facing the other way, and the order the list gives that
// wall is not its own.) False, `surfaces` untouched, where they are not.
bool inOrderOf(std::vector<SurfaceRecord>& surfaces, const std::vector<SurfaceRecord>& list)
{
    if (list.size() != surfaces.size())
        return false;
    std::vector<SurfaceRecord> ordered;
    std::vector<bool> taken(surfaces.size(), false);
    for (const SurfaceRecord& surface : list) {
        const SurfaceValues values = surfaceValuesOf(surface);
        std::size_t i = 0;
        while (i < surfaces.size() && (taken[i] || surfaceValuesOf(surfaces[i]) != values))
            ++i;
        if (i == surfaces.size())
            return false;
        taken[i] = true;
        ordered.push_back(surfaces[i]);
    }
    surfaces = std::move(ordered);
    return true;
}

void takeSurfaces(ConvertedZone& zone, std::vector<SurfaceRecord> surfaces, const std::optional<FiledZone>& filed,
                  const MergeContext& context)
{
    const ZoneListBefore* before = context.setAside ? context.setAside->listBefore(zone.number) : nullptr;
    if (!(before && before->rotation == static_cast<float>(context.rotationNow) && inOrderOf(surfaces, before->surfaces)) &&
        filed && context.rotationNow == context.rotationFiled)
        inOrderOf(surfaces, filed->surfaces);
    zone.surfaceValues.clear();
    for (const SurfaceRecord& s : surfaces)
        zone.surfaceValues.push_back(surfaceValuesOf(s));
    zone.surfaces = std::move(surfaces);
}

std::string tooManySurfaces(const ConvertedZone& zone)
{
    return "Zone " + zone.number + " (" + zone.name + ") would hold more than 33 exterior surfaces, the most a "
           "zone holds: the sketch's and those of the zone's own that the sketch does not give (a door). "
           "Remove some of the zone's own surfaces in the zone form, or give the zone a simpler outline, "
           "then finish the sketch again.";
}

// What the project holds set aside as the conversion leaves it (ProjectSetAside): a zone or side
// drawn again leaves it, and a zone removed or a side no longer drawn joins it, in the place of what
// it held of the same.
class SetAsideNow {
public:
    explicit SetAsideNow(ProjectSetAside& held) : held_(held) {}

    // The sides of a zone merged: each is set aside as what it was merged from, where that was not
    // the project file's side nor nothing of the user's.
    void take(const ZoneMerge& merge)
    {
        for (auto& [id, from] : merge.sidesMergedFrom()) {
            std::erase_if(held_.sides, [&](const SideSetAside& s) {
                return isSide(s, merge.number(), id, merge.rotationNow());
            });
            if (from)
                held_.sides.push_back(std::move(*from));
        }
        for (const SideId& id : merge.sidesDrawnAnew())
            held_.holdsSideOf(merge.number(), gridSideOf(id, merge.rotationNow()), {});
    }
    // A zone the project holds again.
    void givenBack(const std::string& number)
    {
        std::erase_if(held_.zones, [&](const ZoneSetAside& z) { return z.record.number == number; });
    }
    void remove(ZoneSetAside zone)
    {
        givenBack(zone.record.number);
        // (A zone removed where it was carried to keeps its own place, and its label there.)
        if (const ZoneCarried* carried = held_.carriedZone(zone.record.number)) {
            zone.cells = carried->ownCells;
            zone.sketchRecord = carried->ownLabel;
        }
        std::erase_if(held_.carried, [&](const ZoneCarried& c) { return c.number == zone.record.number; });
        held_.zones.push_back(std::move(zone));
    }
    // Zone `number` stands on `cells`: carried where they are not its own place `ownCells` (where its
    // label stood at `ownLabel`).
    void standsOn(const std::string& number, const std::vector<int>& cells, const std::vector<int>& ownCells,
                  const SketchZoneRecord& ownLabel)
    {
        std::erase_if(held_.carried, [&](const ZoneCarried& c) { return c.number == number; });
        if (!ownCells.empty() && cells != ownCells)
            held_.carried.push_back({number, ownCells, ownLabel});
    }
    // Zone `number`, continued, stands on `cells`: no longer carried where they are its own place.
    void standsOn(const std::string& number, const std::vector<int>& cells)
    {
        std::erase_if(held_.carried, [&](const ZoneCarried& c) { return c.number == number && c.ownCells == cells; });
    }
    // Zone `number` holds what zone `from` held of side `side` (as the sketch was opened, or set
    // aside, `before`; none where `from` is empty): whoever's it was, it holds it now.
    void takesSide(const std::string& number, int side, const std::string& from, const ProjectSetAside& before)
    {
        held_.holdsSideOf(number, side, from.empty() ? number : before.whoseSide(from, side));
    }
    // What was set aside of side `id` of zone `number` (as the building stands, turned `rotationNow`)
    // is so no more.
    void forgetSide(const std::string& number, const SideId& id, double rotationNow)
    {
        std::erase_if(held_.sides, [&](const SideSetAside& s) { return isSide(s, number, id, rotationNow); });
    }
    // Zone `number`, set aside, no longer holds side `id` (as the building stands, turned
    // `rotationNow`): another zone took it.
    void givesSide(const std::string& number, const SideId& id, double rotationNow)
    {
        for (ZoneSetAside& zone : held_.zones)
            if (zone.record.number == number) {
                const auto onIt = [&](const SurfaceRecord& s) { return sideOf(s, rotationNow - zone.drawn.rotation) == id; };
                std::erase_if(zone.surfaces, onIt);
                std::erase_if(zone.drawn.surfaces, onIt);
            }
        std::erase_if(held_.sides, [&](const SideSetAside& s) { return isSide(s, number, id, rotationNow); });
    }
    // Zone `number`, set aside, holds instead what `holding` (zone `holding.from`) held of side `id`,
    // with what an earlier re-sketch set aside of it (`before`): drawn again, the zone takes it.
    // Where the holding is just what the merge makes of the project file's side (`asFiled`), that
    // side is what it holds, so that passed from zone to zone it is merged from the file still.
    void holdsSide(const std::string& number, const SideId& id, const TakenSide& holding, const ProjectSetAside& before,
                   std::optional<SideSetAside> asFiled, double rotationNow)
    {
        givesSide(number, id, rotationNow);
        for (const SideSetAside& side : before.sides)
            if (isSide(side, holding.from, id, rotationNow)) {
                held_.sides.push_back(side);
                held_.sides.back().zone = number;
                held_.sides.back().places.clear();
                return;
            }
        if (asFiled) {
            asFiled->zone = number;
            held_.sides.push_back(std::move(*asFiled));
            return;
        }
        const double turn = rotationNow - holding.drawing->rotation;
        SideSetAside side{number,
                          picked(holding.surfaces, onSide(holding.surfaces, id, turn)),
                          {picked(holding.drawn->surfaces, onSide(holding.drawn->surfaces, id, turn)),
                           holding.drawn->ceilingHeight, static_cast<float>(holding.drawing->rotation),
                           holding.drawing->sizer.ratios},
                          {}};
        if (!side.drawn.surfaces.empty())
            held_.sides.push_back(std::move(side));
    }
    // The zones' lists as the project holds them, where this is the first re-sketch since the save.
    void listsBefore(const ProjectModel& model, double rotationBefore)
    {
        if (!held_.listsBefore.empty())
            return;
        for (int z = 1; z <= std::clamp(model.zoning.zoneCount, 0, maxZones); ++z)
            held_.listsBefore.push_back(
                {model.zoning.zones[at(z)].number, projectSurfaces(model, z), static_cast<float>(rotationBefore)});
    }

private:
    ProjectSetAside& held_;
};

// The zone `z` of the project as a re-sketch that removes it sets it aside, with `drawn`, what the
// drawing as opened gave it: its people as the zone step gives them, where it has not yet.
ZoneSetAside asRemoved(const ProjectModel& model, int z, const ConvertedZone& drawn, const MergeContext& context)
{
    ZoneSetAside aside;
    aside.record = model.zoning.zones[static_cast<std::size_t>(z)];
    if (model.session.resketched && aside.record.floorAreaResketched) {
        aside.record.fields[ZoneField::People] = peopleHeld(aside.record, model.catalog.defaultAreaPerPerson, true);
        aside.record.floorAreaResketched = false;
        aside.record.floorAreaBefore = 0;
        aside.record.peopleBefore.clear();
    }
    aside.surfaces = projectSurfaces(model, z);
    aside.drawn = {drawn.surfaces, drawn.ceilingHeight, static_cast<float>(context.rotationBefore),
                   context.sizerBefore.ratios};
    aside.drawnName = drawn.name;
    aside.sketchName = drawn.sketchName;
    aside.sketchRecord = drawn.sketchRecord;
    aside.drawnFloorArea = drawn.floorArea;
    aside.against = drawn.against;
    aside.cells = drawn.cells;
    return aside;
}

// A zone the project no longer holds, drawn again under its number: the record and surfaces it
// takes back, the drawing they were made from (with its rotation and window ratios) and whether they
// are the project file's.
struct GivenBack {
    ZoneRecord record;
    std::vector<SurfaceRecord> surfaces;
    ConvertedZone drawn;
    MergeContext context;
    bool asFiled = false;
};

bool sameZoneData(const ZoneRecord& a, const ZoneRecord& b)
{
    return a.name == b.name && a.floorArea == b.floorArea && a.fields == b.fields &&
           a.naturalVentilation == b.naturalVentilation && a.daylighting == b.daylighting &&
           a.economizer == b.economizer;
}

// What zone `number` takes back: what an earlier re-sketch set aside of it, else the project file's
// zone; none for a zone the project held neither way.
std::optional<GivenBack> givenBack(const ProjectModel& model, const std::string& number,
                                   const std::optional<FiledZone>& filed, const MergeContext& context)
{
    const ZoneRecord* filedRecord = model.asFiled.zoneRecord(number);
    if (const ZoneSetAside* aside = model.setAside.zone(number)) {
        GivenBack back{aside->record, aside->surfaces, {}, context};
        back.drawn.number = number;
        back.drawn.name = aside->drawnName;
        back.drawn.sketchName = aside->sketchName;
        back.drawn.sketchRecord = aside->sketchRecord;
        back.drawn.floorArea = aside->drawnFloorArea;
        back.drawn.ceilingHeight = aside->drawn.ceilingHeight;
        back.drawn.against = aside->against;
        back.drawn.cells = aside->cells;
        back.drawn.surfaces = aside->drawn.surfaces;
        back.context.rotationBefore = aside->drawn.rotation;
        back.context.sizerBefore.ratios = aside->drawn.windowRatios;
        back.asFiled = filed && filedRecord && sameZoneData(aside->record, *filedRecord) &&
                       sameSurfaceValues(aside->surfaces, filed->surfaces);
        return back;
    }
    if (!filed || !filedRecord)
        return std::nullopt;
    GivenBack back{*filedRecord, filed->surfaces, filed->drawn, context, true};
    back.context.rotationBefore = context.rotationFiled;
    back.context.sizerBefore = context.sizerFiled;
    return back;
}

// The sides zone `number` holds, with the drawing they stand on, as a zone that takes them takes
// them: the project's zone as the sketch was opened, or what was set aside of it (`aside`, by
// number); none where it holds none.
std::optional<TakenSide> holdingOf(const ProjectModel& model, const SketchConversion& asOpened,
                                   const MergeContext& context, const std::map<std::string, GivenBack>& aside,
                                   const std::string& number)
{
    if (const int k = projectZone(model, number); k > 0) {
        const ConvertedZone* drawn = zoneOf(asOpened, number);
        if (!drawn)
            return std::nullopt;
        return TakenSide{number, projectSurfaces(model, k), drawn, true, TakenSide::Why::OwnBack,
                         TakenSide::Drawing{context.rotationBefore, context.sizerBefore}};
    }
    const auto back = aside.find(number);
    if (back == aside.end() || !model.setAside.zone(number))
        return std::nullopt;
    return TakenSide{number, back->second.surfaces, &back->second.drawn, true, TakenSide::Why::OwnBack,
                     TakenSide::Drawing{back->second.context.rotationBefore, back->second.context.sizerBefore}};
}

// What `holding` holds of side `id` as the project file's side of the zone whose side it is, where
// its surfaces are just what the merge makes of that side for the drawing they stand on.
std::optional<SideSetAside> asFiledHolding(const MergeContext& context, const TakenSide& holding, const SideId& id)
{
    const std::string whose = context.setAside->whoseSide(holding.from, gridSideOf(id, context.rotationNow));
    const std::optional<FiledZone> file = filedZone(*context.model, *context.asFiled, whose);
    if (!file || !holding.drawn || !holding.drawing)
        return std::nullopt;
    const double turn = context.rotationNow - holding.drawing->rotation;
    const DrawnSide drawn = drawnSide(holding.drawn, id, turn, holding.drawing->sizer, holding.drawing->sizer);
    if (drawn.pieces.empty())
        return std::nullopt;
    const std::optional<FiledSide> side =
        filedSideMaking(context, *file, id, picked(holding.surfaces, onSide(holding.surfaces, id, turn)), drawn,
                        holding.drawing->rotation);
    if (!side || side->drawing.pieces.empty())
        return std::nullopt;
    return SideSetAside{holding.from, side->surfaces,
                        {side->drawing.pieces, side->drawing.height, static_cast<float>(context.rotationFiled),
                         context.sizerFiled.ratios},
                        {}};
}

// Whether `holding` holds anything of side `id` (a surface, or a piece drawn of it).
bool holdsSide(const TakenSide& holding, const SideId& id, double rotationNow)
{
    const double turn = rotationNow - holding.drawing->rotation;
    return !onSide(holding.surfaces, id, turn).empty() || !onSide(holding.drawn->surfaces, id, turn).empty();
}

// What zones hold: the sides of the project's zones as the sketch was opened and of the zones set
// aside (`zones`), and the sides earlier re-sketches set aside of them that they hold no more
// otherwise (`sidesAside`, by zone and side on the grid, with the drawings they stood on).
struct Holdings {
    std::map<std::string, TakenSide> zones;
    std::map<std::pair<std::string, int>, TakenSide> sidesAside;
    std::map<std::pair<std::string, int>, ConvertedZone> drawings;

    Holdings(const std::map<std::string, TakenSide>& held, const ProjectSetAside& setAside, double rotationNow)
        : zones(held)
    {
        for (const SideSetAside& aside : setAside.sides) {
            const auto zone = zones.find(aside.zone);
            if (zone == zones.end() || aside.drawn.surfaces.empty())
                continue;
            const SideId id = sideOf(aside.drawn.surfaces[0], rotationNow - aside.drawn.rotation);
            const int side = gridSideOf(id, rotationNow);
            if (holdsSide(zone->second, id, rotationNow) || sidesAside.count({aside.zone, side}))
                continue;
            ConvertedZone& drawn = drawings[{aside.zone, side}];
            drawn.number = aside.zone;
            drawn.surfaces = aside.drawn.surfaces;
            drawn.ceilingHeight = aside.drawn.ceilingHeight;
            WindowSizerValues sizer;
            sizer.ratios = aside.drawn.windowRatios;
            sidesAside[{aside.zone, side}] = {aside.zone, aside.surfaces, &drawn, true, TakenSide::Why::OwnBack,
                                              TakenSide::Drawing{aside.drawn.rotation, sizer}};
        }
    }
    Holdings(const Holdings&) = delete;
    Holdings& operator=(const Holdings&) = delete;

    // What zone `zone` holds of side `side`: its side, or the side set aside of it (where it holds
    // neither, its sides, none of which stands there).
    const TakenSide& of(const std::string& zone, int side) const
    {
        const auto aside = sidesAside.find({zone, side});
        return aside != sidesAside.end() ? aside->second : zones.at(zone);
    }
};

// What zones hold of their sides (`holdings`), as a zone taking its own sides back reads them
// (`back`, what is taken so far).
class SidesHeld {
public:
    SidesHeld(const ProjectModel& model, const SketchConversion& conversion, const Holdings& holdings,
              const SidesBack& back, double rotationNow)
        : model_(model), conversion_(conversion), holdings_(holdings), back_(back), rotationNow_(rotationNow)
    {
    }
    // The zone whose side `side` zone `zone` holds now (as the sketch was opened or set aside);
    // empty where it gave it away.
    std::string source(const std::string& zone, int side) const
    {
        const auto taken = back_.find({zone, side});
        return taken == back_.end() ? zone : taken->second.from;
    }
    bool holds(const std::string& zone, int side) const
    {
        const std::string held = source(zone, side);
        return !held.empty() && holdsSide(holdings_.of(held, side), sideOnGrid(side, rotationNow_), rotationNow_);
    }
    // Whether the zone holds side `side` only as an earlier re-sketch set it aside (the zone draws
    // none of it as the sketch was opened).
    bool holdsOnlySetAside(const std::string& zone, int side) const
    {
        return source(zone, side) == zone && holdings_.sidesAside.count({zone, side});
    }
    // The zone whose own side it is.
    std::string whose(const std::string& zone, int side) const
    {
        return model_.setAside.whoseSide(source(zone, side), side);
    }
    bool drawsNow(const std::string& zone, int side) const
    {
        const ConvertedZone* now = zoneOf(conversion_, zone);
        return now && !onSide(now->surfaces, sideOnGrid(side, rotationNow_), 0).empty();
    }
    // The zone that holds side `side` of zone `zone`'s own, where another does.
    std::optional<std::string> holderOf(const std::string& zone, int side) const
    {
        for (const auto& [holder, held] : holdings_.zones)
            if (holder != zone && holds(holder, side) && whose(holder, side) == zone)
                return holder;
        return std::nullopt;
    }

private:
    const ProjectModel& model_;
    const SketchConversion& conversion_;
    const Holdings& holdings_;
    const SidesBack& back_;
    double rotationNow_;
};

// A zone drawn on its own place as the project file holds it, with nothing saved since, takes back
// each side of its own from the zone that holds it (`holdings`: the project's zones as the sketch
// was opened and the zones set aside), also where it holds one of that side only as set aside (a
// side drawn anew while another carried its own, since gone inside), and that zone takes what the
// zone held of that side in exchange: so zones that exchanged places, and those that took their sides since, drawn back on
// their own places in one sketch or over several, whatever stood where between, each take their
// own back.
SidesBack ownSidesTakenBack(const ProjectModel& model, const SketchConversion& asFiled,
                            const SketchConversion& conversion, const Holdings& holdings, double rotationNow)
{
    SidesBack back;
    if (!model.asFiled.held)
        return back;
    const SidesHeld held(model, conversion, holdings, back, rotationNow);
    for (const ConvertedZone& zone : conversion.zones) {
        const ConvertedZone* filed = zoneOf(asFiled, zone.number);
        if (!filed || filed->cells != zone.cells || !holdings.zones.count(zone.number))
            continue;
        for (int side = 0; side < gridSides; ++side)
            if (held.whose(zone.number, side) != zone.number || !held.holds(zone.number, side) ||
                held.holdsOnlySetAside(zone.number, side))
                if (const auto holder = held.holderOf(zone.number, side)) {
                    const std::string own = held.source(zone.number, side);
                    back[{zone.number, side}] = {held.source(*holder, side), TakenSide::Why::OwnBack};
                    back[{*holder, side}] = {own, TakenSide::Why::InExchange};
                }
    }
    std::erase_if(back, [](const auto& b) { return b.first.first == b.second.from; });
    return back;
}

// A side new to a zone (one that takes no other's place or side, `taken`) takes back its own from
// a zone that holds it and no longer draws it, rather than the project file's, so that what the
// user made of it since the save stays with it; that zone gives it away.
void ownNewSidesTakenBack(const ProjectModel& model, const SketchConversion& conversion,
                          const Holdings& holdings, const TakenSides& taken,
                          double rotationNow, SidesBack& back)
{
    const SidesHeld held(model, conversion, holdings, back, rotationNow);
    const auto takesPart = [&](const std::string& zone, int side) {
        const SideId id = sideOnGrid(side, rotationNow);
        return taken.places.count(zone) || taken.placeTakers.count(zone) || taken.sides.count({zone, id}) ||
               taken.sideTakers.count({zone, id});
    };
    for (const ConvertedZone& zone : conversion.zones) {
        if (!holdings.zones.count(zone.number))
            continue;
        for (int side = 0; side < gridSides; ++side)
            if (!takesPart(zone.number, side) && !back.count({zone.number, side}) && held.drawsNow(zone.number, side) &&
                !held.holds(zone.number, side))
                if (const auto holder = held.holderOf(zone.number, side);
                    holder && !held.drawsNow(*holder, side) && !takesPart(*holder, side)) {
                    back[{zone.number, side}] = {held.source(*holder, side), TakenSide::Why::OwnBack};
                    back[{*holder, side}] = {"", TakenSide::Why::OwnBack};
                }
    }
}

// Zone `zone` takes back `back`: its record (its people following its floor area as on any
// re-sketch), and every side it held (floors and doors the sketch never draws among them) merged
// from the drawing it was made from to the drawing now; told, where `tell`, as given back with what
// differs. A zone that takes the sides another held (`exchanges`) takes them in place of its own.
// A refusal where it would hold more than 33 surfaces.
std::optional<std::string> takeBack(const ProjectModel& model, const GivenBack& back,
                                    const std::optional<FiledZone>& filed, ConvertedZone& zone, SetAsideNow& setAside,
                                    SketchConversion& conversion, const TakenSides& exchanges, bool tell,
                                    ChangeLines& told)
{
    const ZoneRecord& record = back.record;
    zone.givenBackRecord = record;
    if (back.drawn.name == zone.name)
        zone.name = record.name;
    keepFloorArea(model, record.floorArea, back.drawn.floorArea, filed, zone, conversion);
    zone.newFloorArea = zone.floorArea != record.floorArea;
    ZoneMerge merge(back.surfaces, &back.drawn, zone, filed, back.context, &exchanges);
    std::vector<SurfaceRecord> merged = merge.merge();
    std::vector<std::string> lines;
    ChangeLines changes(model.identity.unitSystem, lines);
    if (zone.name != record.name)
        changes.value("name", record.name, zone.name);
    if (zone.newFloorArea) {
        changes.numbers("floor area", record.floorArea, zone.floorArea, changes.areaUnit());
        tellPeople(model, record, zone.floorArea, changes);
    }
    changes.endLine(zone.number, "");
    merge.tell(changes);
    setAside.take(merge);
    setAside.givenBack(zone.number);
    // (A zone that took the sides of the place it stands on carries none of its own.)
    setAside.standsOn(zone.number, zone.cells, exchanges.places.count(zone.number) ? zone.cells : back.drawn.cells,
                      back.drawn.sketchRecord);
    takeSurfaces(zone, std::move(merged), filed, back.context);
    if (tell) {
        const char* heading = back.asFiled ? (lines.empty() ? "given back as the project file holds it"
                                                            : "given back from the project file, as now drawn; what "
                                                              "differs from the file follows")
                                           : (lines.empty() ? "given back as it was before an earlier sketch removed it"
                                                            : "given back from before an earlier sketch removed it, as "
                                                              "now drawn; what differs follows");
        told.endLine(zone.number, heading, true);
        conversion.replacedValues.insert(conversion.replacedValues.end(), lines.begin(), lines.end());
    }
    if (zone.surfaces.size() > static_cast<std::size_t>(maxSurfaces))
        return tooManySurfaces(zone);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> keepProjectValues(const ProjectModel& model, const SketchConversion& asOpened,
                                             const SketchConversion& asFiled, SketchConversion& conversion)
{
    const MergeContext context = mergeContext(model, asOpened, asFiled, conversion);
    ChangeLines told(model.identity.unitSystem, conversion.replacedValues);
    conversion.setAside = model.setAside;
    SetAsideNow setAside(conversion.setAside);
    // What each zone set aside holds, and what each zone drawn again under its number takes back.
    std::map<std::string, GivenBack> backs;
    const auto takeBackOf = [&](const std::string& number) {
        if (backs.count(number))
            return;
        if (std::optional<GivenBack> back = givenBack(model, number, filedZone(model, asFiled, number), context))
            backs.emplace(number, std::move(*back));
    };
    for (const ZoneSetAside& zone : model.setAside.zones)
        takeBackOf(zone.record.number);
    for (const ConvertedZone& zone : conversion.zones)
        if (projectZone(model, zone.number) == 0)
            takeBackOf(zone.number);
    setAside.listsBefore(model, context.rotationBefore);
    // The sides each zone holds, the project's as the sketch was opened and those set aside: the
    // zones drawn on their own places take their own back, other zones exchange places and take
    // facades where others stood, and a side new to a zone takes back its own.
    std::map<std::string, TakenSide> zonesHeld;
    for (int z = 1; z <= std::clamp(model.zoning.zoneCount, 0, maxZones); ++z)
        if (auto held = holdingOf(model, asOpened, context, backs, model.zoning.zones[at(z)].number))
            zonesHeld.emplace(held->from, std::move(*held));
    for (const ZoneSetAside& zone : model.setAside.zones)
        if (auto held = holdingOf(model, asOpened, context, backs, zone.record.number))
            zonesHeld.emplace(held->from, std::move(*held));
    const Holdings holdings(zonesHeld, model.setAside, context.rotationNow);
    SidesBack ownBack = ownSidesTakenBack(model, asFiled, conversion, holdings, context.rotationNow);
    TakenSides taken = takenSides(model, asOpened, conversion, context.rotationNow, ownBack);
    ownNewSidesTakenBack(model, conversion, holdings, taken, context.rotationNow, ownBack);
    for (const auto& [zoneSide, from] : ownBack) {
        const auto& [number, side] = zoneSide;
        const SideId id = sideOnGrid(side, context.rotationNow);
        if (!from.from.empty()) {
            TakenSide own = holdings.of(from.from, side);
            // (Told as taken from a zone that stood there where it stood on the very cells.)
            const ConvertedZone* takerNow = zoneOf(conversion, number);
            own.why = takerNow && own.drawn->cells == takerNow->cells ? TakenSide::Why::StoodThere : from.why;
            if (takerNow)
                taken.sides[{number, id}] = own;
            taken.sideTakers[{from.from, id}] = {number, own.why};
        }
    }
    // (A side set aside that another zone takes is set aside no more.)
    for (const auto& [zoneSide, taker] : taken.sideTakers)
        setAside.forgetSide(zoneSide.first, zoneSide.second, context.rotationNow);
    for (const auto& [number, place] : taken.places)
        for (int side = 0; side < gridSides; ++side)
            setAside.takesSide(number, side, place.from, model.setAside);
    for (const auto& [zoneSide, side] : taken.sides)
        setAside.takesSide(zoneSide.first, gridSideOf(zoneSide.second, context.rotationNow), side.from, model.setAside);
    for (const auto& [zoneSide, from] : ownBack)
        if (!zoneOf(conversion, zoneSide.first))
            setAside.takesSide(zoneSide.first, zoneSide.second, from.from, model.setAside);
    // A change of the project's zones is told; the first zones of a project are simply drawn.
    const int projectZones = std::clamp(model.zoning.zoneCount, 0, maxZones);
    if (projectZones > 0 && context.turn() != 0)
        told.line("The building turned from" + signedText(context.rotationBefore) + " to" +
                  signedText(context.rotationNow) + " degrees: every wall and door turned with it.");
    for (ConvertedZone& zone : conversion.zones) {
        zone.continues = projectZone(model, zone.number);
        const std::optional<FiledZone> filed = filedZone(model, asFiled, zone.number);
        if (zone.continues == 0) {
            // A zone new to the project, or one it held drawn again under its number, wherever and
            // however large: it takes back the record an earlier re-sketch set aside, else the
            // project file's.
            if (const auto back = backs.find(zone.number); back != backs.end()) {
                if (const auto tooMany = takeBack(model, back->second, filed, zone, setAside, conversion, taken,
                                                  projectZones > 0, told))
                    return tooMany;
                continue;
            }
            if (projectZones > 0)
                told.endLine(zone.number, "added as drawn, with its building type's zone data", true);
            if (zone.surfaces.size() > static_cast<std::size_t>(maxSurfaces))
                return tooManySurfaces(zone);
            continue;
        }
        const ZoneRecord& project = model.zoning.zones[static_cast<std::size_t>(zone.continues)];
        const std::vector<SurfaceRecord> stored = projectSurfaces(model, zone.continues);
        if (const ConvertedZone* before = zoneOf(asOpened, zone.number)) {
            if (before->name == zone.name)
                zone.name = project.name;
            if (zone.name != project.name)
                told.value("name", project.name, zone.name);
            keepFloorArea(model, project.floorArea, before->floorArea, filed, zone, conversion);
            if (zone.floorArea != project.floorArea) {
                told.numbers("floor area", project.floorArea, zone.floorArea, told.areaUnit());
                tellPeople(model, project, zone.floorArea, told);
            }
            told.endLine(zone.number, "");
            ZoneMerge merge(stored, before, zone, filed, context, &taken);
            std::vector<SurfaceRecord> merged = merge.merge();
            merge.tell(told);
            setAside.take(merge);
            setAside.standsOn(zone.number, zone.cells);
            takeSurfaces(zone, std::move(merged), filed, context);
        }
        // (A floor area the last re-sketch gave, whose people the zone step has not given yet, is new still.)
        zone.newFloorArea = zone.floorArea != project.floorArea || (model.session.resketched && project.floorAreaResketched);
        bool sameSurfaces = zone.surfaces.size() == stored.size();
        for (std::size_t s = 0; sameSurfaces && s < stored.size(); ++s)
            sameSurfaces = surfaceValuesOf(zone.surfaces[s]) == surfaceValuesOf(stored[s]);
        // (The floors a zone stands for come from its level and are not kept with the zone.)
        zone.changed = !sameSurfaces || zone.newFloorArea || zone.name != project.name;
        if (zone.surfaces.size() > static_cast<std::size_t>(maxSurfaces))
            return tooManySurfaces(zone);
    }
    for (int z = 1; z <= projectZones; ++z) {
        const ZoneRecord& zone = model.zoning.zones[static_cast<std::size_t>(z)];
        if (zoneOf(conversion, zone.number))
            continue;
        tellRemovedZone(zone, peopleHeld(zone, model.catalog.defaultAreaPerPerson, model.session.resketched),
                        projectSurfaces(model, z), told);
        told.endLine(zone.number,
                     "removed (no longer drawn; if the project is saved before it is drawn again, it comes back as "
                     "drawn, with its building type's zone data):",
                     true);
        if (const ConvertedZone* drawn = zoneOf(asOpened, zone.number))
            setAside.remove(asRemoved(model, z, *drawn, context));
    }
    // A zone not drawn whose side another took holds it no more; one that held a zone's own side,
    // which that zone took back, holds what the zone held there instead, set aside.
    for (const auto& [zoneSide, taker] : taken.sideTakers)
        if (!zoneOf(conversion, zoneSide.first) &&
            !ownBack.count({zoneSide.first, gridSideOf(zoneSide.second, context.rotationNow)}))
            setAside.givesSide(zoneSide.first, zoneSide.second, context.rotationNow);
    for (const auto& [zoneSide, from] : ownBack)
        if (!zoneOf(conversion, zoneSide.first)) {
            const SideId id = sideOnGrid(zoneSide.second, context.rotationNow);
            if (from.from.empty()) {
                setAside.givesSide(zoneSide.first, id, context.rotationNow);
            } else {
                const TakenSide& holding = holdings.of(from.from, zoneSide.second);
                setAside.holdsSide(zoneSide.first, id, holding, model.setAside, asFiledHolding(context, holding, id),
                                   context.rotationNow);
            }
        }
    // The rotation the project holds, which the zone step gives the project information: the sketch
    // opens with it, so another is one the user typed in the sketch.
    const std::string rotation = trimmed(model.sketch.buildingRotationText);
    if (projectZones > 0 && !rotation.empty() &&
        static_cast<float>(numberOf(rotation)) != static_cast<float>(context.rotationNow))
        told.line("Building: rotation " + rotation + " -> " + trimmed(conversion.rotationText));
    // The building's floor area, which the zone step gives the project information.
    const BuildingFloorAreaTexts floorArea = resketchedBuildingFloorArea(model, asOpened, asFiled, conversion);
    if (projectZones > 0 && !trimmed(floorArea.before).empty() && trimmed(floorArea.now) != trimmed(floorArea.before))
        told.line("Building: floor area " + trimmed(floorArea.before) + " -> " + trimmed(floorArea.now) + told.areaUnit());
    return std::nullopt;
}

}  // namespace haldrix
