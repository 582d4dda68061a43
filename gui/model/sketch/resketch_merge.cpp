#include "model/sketch/resketch_merge.h"

#include "model/project/project_model.h"
#include "model/project/zone_people.h"
#include "model/sketch/resketch_lines.h"
#include "model/sketch/resketch_surfaces.h"
#include "model/sketch/surface_merge.h"
#include "model/text/rounding.h"
#include "model/text/text_layer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>

namespace haldrix {

namespace {

using namespace resketch;

std::size_t at(int index)
{
    return static_cast<std::size_t>(index);
}

// What the merge knows besides the surfaces: the turn of the building since the sketch was opened,
// the units, and which facades' window ratios the window sizer changed since the sketch was opened
// and since the zones the project file holds were drawn.
struct MergeContext {
    double turn = 0;
    double rotationBefore = 0;  // the building's as the sketch was opened
    double rotationNow = 0;
    std::vector<std::string> zonesNow;  // the numbers of the conversion's zones
    int glassDecimals = 0;
    std::array<bool, facadeCount + 1> ratioChanged{};
    std::array<bool, facadeCount + 1> ratioChangedSinceFiled{};
};

// How a surface of the zone as merged came to be.
enum class Origin {
    Kept,      // a surface of the project, its values merged with what the drawing gives now
    Filed,     // given back as the project file holds it: the sketch draws it as it then stood
    Piece,     // a piece of a wall of the user's, drawn apart from it, with the wall's values
    AsDrawn,   // a surface new to the project, as the drawing gives it
};

struct MergedSurface {
    SurfaceRecord record;
    SurfaceValues values;      // as the zone file holds them
    Origin origin = Origin::AsDrawn;
    int stored = -1;           // the project's surface it continues, -1 for one the project did not hold
    bool own = false;          // one the sketch never gives (a door)
    std::string windowReason;  // why its window was replaced
};

// Whether the zone has a wall that holds `door`, as the zone form asks: a wall, not a door, over
// ground, facing the door's way and larger than it.
bool holdsDoor(const std::vector<MergedSurface>& surfaces, const SurfaceRecord& door)
{
    return std::any_of(surfaces.begin(), surfaces.end(), [&](const MergedSurface& m) {
        const SurfaceRecord& wall = m.record;
        return wall.wallId != doorWallType && wall.exposure >= SurfaceExposure::GroundCoverFirst &&
               wall.exposure <= SurfaceExposure::GroundCoverLast && samePlace(wall, door, 0) && wall.area > door.area;
    });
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

// One zone merged: the project's surfaces (`stored`), the drawing of the sketch as opened
// (`before`, none for a zone it did not draw) and now (`now`), and the surfaces the project file
// holds (`filed`, none where it holds no such zone or nothing is known of it). Each surface of the
// drawing that the change reached takes the values the project file holds where the sketch draws
// it as it then stood; otherwise it continues the surface of the project in its place (the
// closest size), or is a piece of a wall of the project drawn apart from it, or is new. The
// project's own surfaces (doors) stay, follow their walls, or are the file's where their wall is.
class ZoneMerge {
public:
    ZoneMerge(const std::vector<SurfaceRecord>& stored, const ConvertedZone* before, const ConvertedZone& now,
              const std::optional<FiledZone>& filed, const MergeContext& context)
        : stored_{stored, {}}, before_(before ? before->surfaces : noSurfaces()),
          beforeHeight_(before ? before->ceilingHeight : 0), now_(now), filed_(filed),
          filedUser_{filed ? filed->surfaces : noSurfaces(), {}}, context_(context)
    {
        const std::vector<int> beforeToNow = pairSurfaces(before_, now.surfaces, context.turn);
        beforeToStored_ = pairSurfaces(before_, stored, 0);
        stored_.drawnAs = inverse(beforeToStored_, stored.size());
        nowFrom_ = inverse(beforeToNow, now.surfaces.size());
        if (filed) {
            filedUser_.drawnAs = inverse(pairSurfaces(filed->drawn.surfaces, filed->surfaces, 0), filed->surfaces.size());
            filedDrawnToUser_ = inverse(filedUser_.drawnAs, filed->drawn.surfaces.size());
        }
        plans_.resize(now.surfaces.size());
        goes_.assign(stored.size(), std::string());
    }

    // The zone's surfaces: the project's in their order, those that go left out, then the
    // surfaces new to the zone.
    std::vector<MergedSurface> merge()
    {
        planDrawnSurfaces();
        planPieces();
        planFamilies();
        std::vector<std::optional<MergedSurface>> drawn(plans_.size());
        for (std::size_t n = 0; n < plans_.size(); ++n)
            if (plans_[n].kind != Plan::Drop)
                drawn[n] = mergedSurface(n);
        for (std::size_t s = 0; s < stored_.surfaces.size(); ++s)
            if (stored_.drawnAs[s] >= 0 && nowOfStored(s) < 0 && goes_[s].empty())
                goes_[s] = familyOfStored_[s] >= 0 ? drawnAsOne : noLongerDrawn;
        // The project's surfaces in their order: a family's walls where the first of the user's
        // walls it continues stood, its pieces right after its wall (so that they leave it its
        // place when they are drawn as one again); each other surface new to the zone right after
        // the last that the drawing gives before it (so that a wall drawn again takes its place
        // again).
        std::vector<MergedSurface> merged;
        std::vector<int> drawnAt;  // by merged surface, its place in the drawing (-1: the zone's own)
        const auto take = [&](std::size_t n) {
            merged.push_back(*drawn[n]);
            drawnAt.push_back(static_cast<int>(n));
        };
        for (std::size_t s = 0; s < stored_.surfaces.size(); ++s) {
            if (stored_.drawnAs[s] < 0) {
                mergeOwnSurface(s, merged);
                drawnAt.resize(merged.size(), -1);
            } else if (const int f = familyOfStored_[s]; f >= 0) {
                const Family& family = families_[at(f)];
                if (s == *std::min_element(family.stored.begin(), family.stored.end()))
                    for (std::size_t n : family.now)
                        take(n);
            } else if (const int n = nowOfStored(s); n >= 0) {
                take(at(n));
            }
        }
        for (std::size_t n = 0; n < plans_.size(); ++n) {
            if (!drawn[n] || plans_[n].stored >= 0 || familyOfPlan_[n] >= 0)
                continue;
            const int order = static_cast<int>(n);
            auto place =
                std::find_if(drawnAt.rbegin(), drawnAt.rend(), [&](int a) { return a >= 0 && a < order; }).base();
            if (place == drawnAt.begin())
                place = std::find_if(drawnAt.begin(), drawnAt.end(), [&](int a) { return a > order; });
            merged.insert(merged.begin() + (place - drawnAt.begin()), *drawn[n]);
            drawnAt.insert(place, order);
        }
        addFiledDoors(merged);
        removeDoorsWithoutWall(merged);
        return merged;
    }

    // Why surface `s` of the project goes; "" where it stays, `noLongerDrawn` where the drawing no
    // longer gives it.
    const std::string& goes(std::size_t s) const { return goes_[s]; }
    static constexpr const char* noLongerDrawn = "-";
    // ... `drawnAsOne` where the drawing gives it as one with another wall of the user's, which
    // takes its glass and doors.
    static constexpr const char* drawnAsOne = "+";
    // The surface of the drawing as opened that a surface of the project stands for (-1: a door).
    int drawnAs(std::size_t s) const { return stored_.drawnAs[s]; }
    const std::vector<SurfaceRecord>& before() const { return before_; }
    // The doors of the user's set into surface `s` of the project.
    std::vector<SurfaceRecord> doorsSetInto(std::size_t s) const
    {
        std::vector<SurfaceRecord> doors;
        if (stored_.drawnAs[s] >= 0)
            for (std::size_t d : stored_.setInto(s, before_[at(stored_.drawnAs[s])]))
                doors.push_back(stored_.surfaces[d]);
        return doors;
    }

private:
    static const std::vector<SurfaceRecord>& noSurfaces()
    {
        static const std::vector<SurfaceRecord> none;
        return none;
    }

    // Walls of the user's facing one way and the walls the drawing now gives for them
    // (planFamilies).
    struct Family {
        std::vector<std::size_t> now;     // plans: the wall that continues the user's, then the pieces beside it
        std::vector<std::size_t> stored;  // the user's walls: the one continued, then those now drawn as one with it
        std::size_t lead = 0;             // the user's wall of the most glass, whose values its walls take
        double doorRatio = 1;             // what the doors set into its walls follow
        std::vector<float> glass;         // by `now`, where its walls changed: their shares of its glass
        double bandHeld = 0;              // the glass per length its windows held before
    };

    struct Plan {
        enum Kind { Drop, Kept, Filed, Piece, AsDrawn } kind = AsDrawn;
        int stored = -1;     // the project's surface it continues
        int user = -1;       // the surface of the user's its values come from (the project's or its file's)
        bool filed = false;  // ... of the project file
    };

    const UsersSurfaces& usersOf(const Plan& plan) const { return plan.filed ? filedUser_ : stored_; }
    const SurfaceRecord& drawnOf(const Plan& plan) const
    {
        return plan.filed ? filed_->drawn.surfaces[at(filedUser_.drawnAs[at(plan.user)])]
                          : before_[at(stored_.drawnAs[at(plan.user)])];
    }
    float heightOf(const Plan& plan) const { return plan.filed ? filed_->drawn.ceilingHeight : beforeHeight_; }

    int nowOfStored(std::size_t s) const
    {
        for (std::size_t n = 0; n < plans_.size(); ++n)
            if (plans_[n].kind != Plan::Drop && plans_[n].stored == static_cast<int>(s))
                return static_cast<int>(n);
        return -1;
    }

    // The surface of the project file's drawing that the sketch now draws as it then stood: same
    // kind, place and area, on a level as high; the same shading first. -1 for none.
    int filedMatch(std::size_t n) const
    {
        if (!filed_ || filed_->drawn.ceilingHeight != now_.ceilingHeight)
            return -1;
        const SurfaceRecord& drawn = now_.surfaces[n];
        int match = -1;
        for (std::size_t m = 0; m < filed_->drawn.surfaces.size(); ++m) {
            const SurfaceRecord& then = filed_->drawn.surfaces[m];
            if (filedUsed_.count(m) || !samePlace(then, drawn, 0) || then.area != drawn.area)
                continue;
            if (trimmed(then.shading) == trimmed(drawn.shading))
                return static_cast<int>(m);
            if (match < 0)
                match = static_cast<int>(m);
        }
        return match;
    }

    // Whether the user removed a surface the drawing gave in the place of `drawn` as the sketch
    // was opened: whatever the drawing gives there stays removed.
    bool removedByUser(const SurfaceRecord& drawn) const
    {
        for (std::size_t b = 0; b < before_.size(); ++b)
            if (beforeToStored_[b] < 0 && samePlace(before_[b], drawn, context_.turn))
                return true;
        return false;
    }

    void planDrawnSurfaces()
    {
        for (std::size_t n = 0; n < plans_.size(); ++n) {
            Plan& plan = plans_[n];
            const SurfaceRecord& drawn = now_.surfaces[n];
            const int b = nowFrom_[n];
            const int s = b >= 0 ? beforeToStored_[at(b)] : -1;
            const bool reached = b < 0 || before_[at(b)].area != drawn.area || beforeHeight_ != now_.ceilingHeight;
            if (reached) {
                if (const int m = filedMatch(n); m >= 0) {
                    filedUsed_.insert(at(m));
                    const int r = filedDrawnToUser_[at(m)];
                    plan = r >= 0 ? Plan{Plan::Filed, s, r, true} : Plan{Plan::Drop};
                    if (r < 0 && s >= 0)
                        goes_[at(s)] = "the project file holds it removed";
                    continue;
                }
            }
            if (b >= 0)
                plan = s >= 0 ? Plan{Plan::Kept, s, s} : Plan{Plan::Drop};
            else if (removedByUser(drawn))
                plan = Plan{Plan::Drop};
        }
    }

    // Whether the user's wall of plan `a` leads that of plan `b`: it holds more glass, or as much
    // and is larger as drawn.
    bool leads(const Plan& a, const Plan& b) const
    {
        const float glassA = usersOf(a).surfaces[at(a.user)].glassArea;
        const float glassB = usersOf(b).surfaces[at(b.user)].glassArea;
        return glassA != glassB ? glassA > glassB : drawnOf(a).area > drawnOf(b).area;
    }

    // A wall the drawing gives beside one that continues a wall of the user's, facing the same
    // way, is a piece of it (the tracing draws the walls of a zone that face one way in pieces by
    // their fins and shades alone): it takes the values of the wall there that holds the most
    // glass.
    void planPieces()
    {
        for (std::size_t n = 0; n < plans_.size(); ++n) {
            if (plans_[n].kind != Plan::AsDrawn || kindOf(now_.surfaces[n]) != SurfaceKind::Wall)
                continue;
            const Plan* wall = nullptr;
            for (std::size_t p = 0; p < plans_.size(); ++p) {
                const Plan& candidate = plans_[p];
                if ((candidate.kind == Plan::Kept || candidate.kind == Plan::Filed) &&
                    samePlace(now_.surfaces[p], now_.surfaces[n], 0) && (!wall || leads(candidate, *wall)))
                    wall = &candidate;
            }
            if (wall)
                plans_[n] = Plan{Plan::Piece, -1, wall->user, wall->filed};
        }
    }

    // The walls of the user's that face one way are judged as a whole where the drawing gives
    // them in other pieces: a wall drawn in pieces makes a family with them, pieces drawn as one
    // again make one with the wall that now stands for them. A family's glass follows the length
    // of its walls as drawn before and now (its pieces summed on either side), shared out by
    // their lengths, so that a wall split and drawn whole again gives back its glass; the walls
    // it makes take the values of its wall that held the most glass; the doors set into its walls
    // stay, in its wall that continues the user's, and follow that length where the wall that held
    // them changed its own. A wall that only changed its length is a family of its own.
    void planFamilies()
    {
        familyOfPlan_.assign(plans_.size(), -1);
        familyOfStored_.assign(stored_.surfaces.size(), -1);
        std::vector<bool> seen(plans_.size(), false);
        for (std::size_t n = 0; n < plans_.size(); ++n) {
            if (seen[n] || plans_[n].kind != Plan::Kept || kindOf(now_.surfaces[n]) != SurfaceKind::Wall)
                continue;
            // The walls of this place: those that continue the user's, the pieces beside them,
            // and the user's walls the drawing now gives as one with them.
            std::vector<std::size_t> kept, pieces;
            for (std::size_t p = 0; p < plans_.size(); ++p) {
                if (!samePlace(now_.surfaces[p], now_.surfaces[n], 0))
                    continue;
                seen[p] = true;
                if (plans_[p].kind == Plan::Kept)
                    kept.push_back(p);
                else if (plans_[p].kind == Plan::Piece && !plans_[p].filed)
                    pieces.push_back(p);
            }
            std::vector<std::size_t> joined;
            for (std::size_t s = 0; s < stored_.surfaces.size(); ++s)
                if (stored_.drawnAs[s] >= 0 && kindOf(stored_.surfaces[s]) == SurfaceKind::Wall && goes_[s].empty() &&
                    nowOfStored(s) < 0 && samePlace(stored_.surfaces[s], now_.surfaces[n], context_.turn))
                    joined.push_back(s);
            std::size_t lead = kept.front();
            for (std::size_t k : kept)
                if (leads(plans_[k], plans_[lead]))
                    lead = k;
            for (std::size_t k : kept) {
                Family family;
                family.now.push_back(k);
                family.stored.push_back(at(plans_[k].stored));
                if (k == lead) {
                    family.now.insert(family.now.end(), pieces.begin(), pieces.end());
                    family.stored.insert(family.stored.end(), joined.begin(), joined.end());
                }
                addFamily(std::move(family));
            }
        }
    }

    void addFamily(Family family)
    {
        const int index = static_cast<int>(families_.size());
        double lengthBefore = 0, lengthNow = 0, glassBefore = 0;
        family.lead = family.stored.front();
        for (std::size_t s : family.stored) {
            lengthBefore += wallLength(before_[at(stored_.drawnAs[s])], beforeHeight_);
            glassBefore += stored_.surfaces[s].glassArea;
            if (stored_.surfaces[s].glassArea > stored_.surfaces[family.lead].glassArea)
                family.lead = s;
            familyOfStored_[s] = index;
        }
        std::vector<double> lengths;
        for (std::size_t p : family.now) {
            lengths.push_back(wallLength(now_.surfaces[p], now_.ceilingHeight));
            lengthNow += lengths.back();
            familyOfPlan_[p] = index;
        }
        const auto sameLength = [](double a, double b) { return std::fabs(a - b) <= 1e-4 * std::max(a, b); };
        const double lengthHolding = wallLength(before_[at(stored_.drawnAs[family.stored.front()])], beforeHeight_);
        family.doorRatio =
            sameLength(lengths.front(), lengthHolding) || !(lengthBefore > 0) ? 1 : lengthNow / lengthBefore;
        const bool changed = family.stored.size() > 1 || family.now.size() > 1 || !sameLength(lengthNow, lengthBefore);
        if (changed && lengthBefore > 0 && lengthNow > 0) {
            family.bandHeld = glassBefore / lengthBefore;
            const float glass = followingLength(glassBefore, lengthNow / lengthBefore, context_.glassDecimals);
            family.glass = sharedOut(glass, lengths, std::max(context_.glassDecimals, decimalsHeld(glass)));
        }
        families_.push_back(std::move(family));
    }

    // `total` shared out in proportion to `weights`, each share held to `decimals` decimals and
    // the shares adding up to `total` (the largest remainders take the last units).
    static std::vector<float> sharedOut(float total, const std::vector<double>& weights, int decimals)
    {
        const double unit = std::pow(10.0, -decimals);
        double sum = 0;
        for (double w : weights)
            sum += w;
        std::vector<float> shares(weights.size(), 0);
        if (!(sum > 0))
            return shares;
        const long units = std::lround(total / unit);
        std::vector<long> whole(weights.size());
        std::vector<std::pair<double, std::size_t>> remainders;
        long given = 0;
        for (std::size_t i = 0; i < weights.size(); ++i) {
            const double exact = units * weights[i] / sum;
            whole[i] = static_cast<long>(std::floor(exact + 1e-9));
            given += whole[i];
            remainders.emplace_back(exact - static_cast<double>(whole[i]), i);
        }
        std::stable_sort(remainders.begin(), remainders.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        for (std::size_t k = 0; given < units && k < remainders.size(); ++k, ++given)
            ++whole[remainders[k].second];
        for (std::size_t i = 0; i < weights.size(); ++i)
            shares[i] = RoundTo(static_cast<double>(whole[i]) * unit, decimals);
        return shares;
    }

    // The values of surface `n` of the conversion, merged as its plan says.
    MergedSurface mergedSurface(std::size_t n)
    {
        const Plan& plan = plans_[n];
        MergedSurface m;
        m.stored = plan.stored;
        if (plan.kind == Plan::AsDrawn) {
            m.values = now_.surfaceValues[n];
            m.record = now_.surfaces[n];
            return m;
        }
        m.origin = plan.kind == Plan::Filed ? Origin::Filed : plan.kind == Plan::Piece ? Origin::Piece : Origin::Kept;
        const Family* family = familyOfPlan_[n] >= 0 ? &families_[at(familyOfPlan_[n])] : nullptr;
        const UsersSurfaces& users = usersOf(plan);
        const std::size_t source = family ? family->lead : at(plan.user);
        const SurfaceRecord& user = users.surfaces[source];
        const SurfaceRecord& drawn = family ? before_[at(stored_.drawnAs[source])] : drawnOf(plan);
        // The doors set into the user's walls: those of its family stand in the wall that
        // continues the user's.
        std::vector<std::size_t> setIn;
        if (!family || plan.kind == Plan::Piece)
            setIn = users.setInto(source, drawn);
        else
            for (std::size_t w : family->stored)
                for (std::size_t d : stored_.setInto(w, before_[at(stored_.drawnAs[w])]))
                    setIn.push_back(d);
        std::vector<float> doors;
        for (std::size_t d : setIn)
            doors.push_back(users.surfaces[d].area);
        const auto facade = static_cast<std::size_t>(facadeOf(now_.surfaces[n]));
        SurfaceSources sources{user,
                               drawn,
                               now_.surfaces[n],
                               heightOf(plan),
                               now_.ceilingHeight,
                               doors,
                               family ? family->doorRatio : 1,
                               plan.kind == Plan::Piece,
                               plan.filed ? context_.ratioChangedSinceFiled[facade] : context_.ratioChanged[facade],
                               std::nullopt,
                               0};
        if (family && !family->glass.empty()) {
            const auto place = std::find(family->now.begin(), family->now.end(), n) - family->now.begin();
            sources.glass = family->glass[at(static_cast<int>(place))];
            sources.bandHeld = family->bandHeld;
        }
        SurfaceMerge merge(sources, context_.glassDecimals);
        m.values = merge.merged();
        m.record = m.values == surfaceValuesOf(user) ? user : surfaceFromValues(m.values);
        m.windowReason = merge.windowReason();
        if (plan.kind == Plan::Kept)
            for (std::size_t d : setIn) {
                // The doors set into the wall follow its length, or go where it leaves no room.
                if (merge.doorsGo())
                    goes_[d] = "no room for it beside its wall as now drawn";
                else
                    doorRatio_[d] = sources.doorRatio;
            }
        return m;
    }

    // The wall of the project the door `d` is set into; -1 for a door on top of its wall.
    int storedWallOf(std::size_t d) const
    {
        for (std::size_t w = 0; w < stored_.surfaces.size(); ++w) {
            const int b = stored_.drawnAs[w];
            if (b < 0)
                continue;
            const std::vector<std::size_t> doors = stored_.setInto(w, before_[at(b)]);
            if (std::find(doors.begin(), doors.end(), d) != doors.end())
                return static_cast<int>(w);
        }
        return -1;
    }
    // The project file's doors set into its wall `r`.
    std::vector<std::size_t> filedDoorsOf(int r) const
    {
        return filedUser_.setInto(at(r), filed_->drawn.surfaces[at(filedUser_.drawnAs[at(r)])]);
    }
    // The project file's doors in the place of `surface` set into none of its walls.
    std::vector<std::size_t> filedDoorsOnTop(const SurfaceRecord& surface) const
    {
        std::vector<std::size_t> doors;
        for (std::size_t o = 0; o < filedUser_.surfaces.size(); ++o) {
            if (filedUser_.drawnAs[o] >= 0 || !samePlace(filedUser_.surfaces[o], surface, 0))
                continue;
            bool setIn = false;
            for (std::size_t w = 0; w < filedUser_.surfaces.size() && !setIn; ++w)
                if (filedUser_.drawnAs[w] >= 0) {
                    const std::vector<std::size_t> in = filedDoorsOf(static_cast<int>(w));
                    setIn = std::find(in.begin(), in.end(), o) != in.end();
                }
            if (!setIn)
                doors.push_back(o);
        }
        return doors;
    }
    // The plan of a wall given back as the project file holds it in the place of `surface`, if any.
    const Plan* filedWallBeside(const SurfaceRecord& surface) const
    {
        for (std::size_t n = 0; n < plans_.size(); ++n)
            if (plans_[n].kind == Plan::Filed && samePlace(now_.surfaces[n], surface, 0))
                return &plans_[n];
        return nullptr;
    }

    // The project file's doors that take the place of door `s` of the project: those of its wall
    // where the wall is given back as the file holds it (or, for a door on top of its wall, those on
    // top of a wall there), paired in their order. Empty where its wall is not given back.
    std::optional<std::vector<std::size_t>> filedInPlaceOf(std::size_t s, const SurfaceRecord& door, std::size_t& rank) const
    {
        const int wall = storedWallOf(s);
        rank = 0;
        for (std::size_t o = 0; o < s; ++o)
            if (stored_.drawnAs[o] < 0 && samePlace(stored_.surfaces[o], stored_.surfaces[s], 0) && storedWallOf(o) == wall)
                ++rank;
        if (wall >= 0) {
            const int n = nowOfStored(at(wall));
            if (n < 0 || plans_[at(n)].kind != Plan::Filed)
                return std::nullopt;
            return filedDoorsOf(plans_[at(n)].user);
        }
        if (!filedWallBeside(door))
            return std::nullopt;
        return filedDoorsOnTop(door);
    }

    // One of the zone's own surfaces (a door): it turns with the building; where its wall is given
    // back as the project file holds it, it is the file's door in its place; set into a wall, it
    // follows the wall's length, or goes with it.
    void mergeOwnSurface(std::size_t s, std::vector<MergedSurface>& merged)
    {
        const SurfaceRecord& mine = stored_.surfaces[s];
        SurfaceRecord door = mine;
        if (context_.turn != 0)
            door.orientation = static_cast<float>(turned(mine.orientation, context_.turn));
        MergedSurface m;
        m.origin = Origin::Kept;
        m.stored = static_cast<int>(s);
        m.own = true;
        std::size_t rank = 0;
        if (const auto filedDoors = filedInPlaceOf(s, door, rank)) {
            if (rank >= filedDoors->size()) {
                goes_[s] = "the project file holds none in its place";
                return;
            }
            filedDoorsTaken_.insert((*filedDoors)[rank]);
            door = filedUser_.surfaces[(*filedDoors)[rank]];
            m.origin = Origin::Filed;
        } else if (!goes_[s].empty()) {
            return;
        } else if (const int wall = storedWallOf(s);
                   wall >= 0 && nowOfStored(at(wall)) < 0 && familyOfStored_[at(wall)] < 0) {
            goes_[s] = "set into the wall removed";
            return;
        } else if (const auto ratio = doorRatio_.find(s); ratio != doorRatio_.end() && ratio->second != 1) {
            door.area = followingLength(door.area, ratio->second, 1);
            door.glassArea = followingLength(door.glassArea, ratio->second, context_.glassDecimals);
        }
        m.values = surfaceValuesOf(door);
        m.record = m.values == surfaceValuesOf(mine) ? mine : door;
        merged.push_back(m);
    }

    // The project file's doors of a wall given back as the file holds it come back with it, and
    // so do those on top of a wall in its place.
    void addFiledDoors(std::vector<MergedSurface>& merged)
    {
        std::set<std::size_t> doors;
        for (std::size_t n = 0; n < plans_.size(); ++n) {
            if (plans_[n].kind != Plan::Filed)
                continue;
            for (std::size_t o : filedDoorsOf(plans_[n].user))
                doors.insert(o);
            for (std::size_t o : filedDoorsOnTop(now_.surfaces[n]))
                doors.insert(o);
        }
        for (std::size_t o : doors) {
            if (filedDoorsTaken_.count(o))
                continue;
            MergedSurface m;
            m.record = filedUser_.surfaces[o];
            m.values = surfaceValuesOf(m.record);
            m.origin = Origin::Filed;
            m.own = true;
            merged.push_back(m);
        }
    }

    // A door of the user's stays with a wall to hold it: where the drawing no longer gives one, the
    // door goes with its wall.
    void removeDoorsWithoutWall(std::vector<MergedSurface>& merged)
    {
        for (std::size_t i = 0; i < merged.size();) {
            const MergedSurface& m = merged[i];
            if (!m.own || m.record.wallId != doorWallType || kindOf(m.record) != SurfaceKind::Wall ||
                holdsDoor(merged, m.record)) {
                ++i;
                continue;
            }
            if (m.stored >= 0)
                goes_[at(m.stored)] = doorWithoutWall;
            merged.erase(merged.begin() + static_cast<std::ptrdiff_t>(i));
        }
        // A door that went with its wall has none larger facing its way either, where none is left.
        for (std::size_t s = 0; s < goes_.size(); ++s)
            if (stored_.drawnAs[s] < 0 && !goes_[s].empty() && !holdsDoor(merged, stored_.surfaces[s]))
                goes_[s] = doorWithoutWall;
    }

    static constexpr const char* doorWithoutWall = "no wall larger than it faces that way";

    UsersSurfaces stored_;
    const std::vector<SurfaceRecord>& before_;
    float beforeHeight_;
    const ConvertedZone& now_;
    std::optional<FiledZone> filed_;
    UsersSurfaces filedUser_;
    const MergeContext& context_;
    std::vector<int> beforeToStored_, nowFrom_, filedDrawnToUser_;
    std::vector<Plan> plans_;
    std::vector<Family> families_;
    std::vector<int> familyOfPlan_, familyOfStored_;
    std::set<std::size_t> filedUsed_, filedDoorsTaken_;
    std::vector<std::string> goes_;
    std::map<std::size_t, double> doorRatio_;
};

// Tells what the merge of a zone changed of the project's surfaces (`stored`, as `merge` merged
// them into `merged`): every value of a surface that stands, every surface that goes and why
// (with the values of the user's it held), every surface new to the zone.
void tellZone(const std::vector<SurfaceRecord>& stored, const ZoneMerge& merge, const std::vector<MergedSurface>& merged,
              const ConvertedZone* before, const ConvertedZone& now, const MergeContext& context, ChangeLines& told)
{
    for (std::size_t s = 0; s < stored.size(); ++s) {
        const auto continued = std::find_if(merged.begin(), merged.end(),
                                            [&](const MergedSurface& m) { return m.stored == static_cast<int>(s); });
        if (continued != merged.end()) {
            tellChanges(stored[s], continued->record, continued->windowReason, continued->origin == Origin::Filed,
                        context.turn != 0, told);
            told.endLine(now.number, surfaceName(continued->record));
            continue;
        }
        const std::string& why = merge.goes(s);
        const int b = merge.drawnAs(s);
        if (why == ZoneMerge::drawnAsOne) {
            const std::string name = surfaceName(stored[s]);
            told.endLine(now.number, name + " removed (drawn as one with the " + name + ", which takes its glass" +
                                         (merge.doorsSetInto(s).empty() ? "" : " and doors") + ")", true);
            continue;
        }
        if (b < 0) {
            told.part(told.area(stored[s].area) + " removed");
            told.because(why);
            told.endLine(now.number, surfaceName(stored[s]));
            continue;
        }
        // A surface the drawing gave as the sketch was opened: the values of the user's it held
        // go with it, told with the zones that now stand in its place.
        const SurfaceRecord& drawn = merge.before()[at(b)];
        tellUsersValues(stored[s], drawn, merge.doorsSetInto(s), told);
        std::string what = surfaceName(stored[s]) + " removed";
        const std::vector<std::string> inside =
            before ? againstOnly(now, *before, placeOf(drawn, context.rotationBefore)) : std::vector<std::string>{};
        const bool stillDrawn = std::any_of(merged.begin(), merged.end(), [&](const MergedSurface& m) {
            return !m.own && samePlace(stored[s], m.record, context.turn);
        });
        if (why != ZoneMerge::noLongerDrawn)
            what += " (" + why + ")";
        else if (!inside.empty())
            what += kindOf(drawn) == SurfaceKind::Roof ? " (now covered by " + zonesText(inside) + ")"
                                                       : " (now inside, against " + zonesText(inside) + ")";
        else if (stillDrawn)
            what += " (drawn as one with the " + surfaceName(stored[s]) + ")";
        told.endLine(now.number, what + ":", true);
    }
    for (const MergedSurface& m : merged) {
        if (m.stored >= 0)
            continue;
        std::string what = surfaceName(m.record);
        switch (m.origin) {
        case Origin::Filed: what += " given back as the project file holds it"; break;
        case Origin::Piece: what += " added, drawn apart from the " + surfaceName(m.record) + ", with its values"; break;
        case Origin::AsDrawn:
        case Origin::Kept: what += " added as drawn"; break;
        }
        if (before && !m.own && m.origin != Origin::Piece) {
            std::vector<std::string> gone = againstOnly(*before, now, placeOf(m.record, context.rotationNow));
            std::erase_if(gone, [&](const std::string& number) {
                return std::find(context.zonesNow.begin(), context.zonesNow.end(), number) != context.zonesNow.end();
            });
            if (!gone.empty())
                what += kindOf(m.record) == SurfaceKind::Roof
                            ? " (now open, where " + zonesText(gone) + " stood over it)"
                            : " (now outside, where " + zonesText(gone) + " stood against it)";
        }
        tellHeld(m.record, told);
        told.endLine(now.number, what + ":");
    }
}

// The people of a zone whose floor area the sketch changed follow it at the zone step
// (resketchedPeople): told here as they will then be.
void tellPeople(const ProjectModel& model, const ZoneRecord& project, float floorArea, ChangeLines& told)
{
    ZoneRecord resketched = project;
    resketched.floorAreaBefore = project.floorArea;
    resketched.floorArea = floorArea;
    const std::string& people = project.fields[ZoneField::People];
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

const ZoneRecord* filedRecord(const ProjectModel& model, const std::string& number)
{
    for (const ProjectAsFiled::Zone& zone : model.asFiled.zones)
        if (zone.record.number == number)
            return &zone.record;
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
    for (std::size_t f = 0; f < context.ratioChanged.size(); ++f) {
        context.ratioChanged[f] = asOpened.sizer.ratios[f] != conversion.sizer.ratios[f];
        context.ratioChangedSinceFiled[f] = model.asFiled.windowRatios[f] != conversion.sizer.ratios[f];
    }
    return context;
}

// The surfaces of `merged` in the order of the project file's, where they are the file's whole
// (a change and its reverse give back the file's bytes).
void inFiledOrder(std::vector<MergedSurface>& merged, const std::optional<FiledZone>& filed)
{
    if (!filed || filed->surfaces.size() != merged.size())
        return;
    std::vector<MergedSurface> ordered;
    std::vector<bool> taken(merged.size(), false);
    for (const SurfaceRecord& surface : filed->surfaces) {
        const SurfaceValues values = surfaceValuesOf(surface);
        std::size_t i = 0;
        while (i < merged.size() && (taken[i] || surfaceValuesOf(merged[i].record) != values))
            ++i;
        if (i == merged.size())
            return;
        taken[i] = true;
        ordered.push_back(merged[i]);
    }
    merged = std::move(ordered);
}

// The zone's surfaces as merged, in the order of the project file's where they are its whole.
void takeSurfaces(ConvertedZone& zone, std::vector<MergedSurface> merged, const std::optional<FiledZone>& filed)
{
    inFiledOrder(merged, filed);
    zone.surfaces.clear();
    zone.surfaceValues.clear();
    for (MergedSurface& m : merged) {
        zone.surfaces.push_back(m.record);
        zone.surfaceValues.push_back(std::move(m.values));
    }
}

std::string tooManySurfaces(const ConvertedZone& zone)
{
    return "Zone " + zone.number + " (" + zone.name + ") would hold more than 33 exterior surfaces, the most a "
           "zone holds: the sketch's and those of the zone's own that the sketch does not give (a door). "
           "Remove some of the zone's own surfaces in the zone form, or give the zone a simpler outline, "
           "then finish the sketch again.";
}

}  // namespace

std::optional<std::string> keepProjectValues(const ProjectModel& model, const SketchConversion& asOpened,
                                             const SketchConversion& asFiled, SketchConversion& conversion)
{
    const MergeContext context = mergeContext(model, asOpened, conversion);
    ChangeLines told(model.identity.unitSystem, conversion.replacedValues);
    // A change of the project's zones is told; the first zones of a project are simply drawn.
    const int projectZones = std::clamp(model.zoning.zoneCount, 0, maxZones);
    if (projectZones > 0 && context.turn != 0)
        told.line("The building turned from" + signedText(context.rotationBefore) + " to" +
                  signedText(context.rotationNow) + " degrees: every wall and door turned with it.");
    for (ConvertedZone& zone : conversion.zones) {
        zone.continues = projectZone(model, zone.number);
        const std::optional<FiledZone> filed = filedZone(model, asFiled, zone.number);
        if (zone.continues == 0) {
            // A zone new to the project, or given back as the project file holds it where the
            // sketch draws it as it then stood.
            const ZoneRecord* record = filedRecord(model, zone.number);
            const bool givenBack = filed && record && record->floorArea == zone.floorArea;
            if (givenBack) {
                zone.filedRecord = *record;
                zone.newFloorArea = false;
                if (filed->drawn.name == zone.name)
                    zone.name = record->name;
                const std::vector<SurfaceRecord> none;
                ZoneMerge merge(none, nullptr, zone, filed, context);
                std::vector<MergedSurface> merged = merge.merge();
                takeSurfaces(zone, std::move(merged), filed);
            }
            if (projectZones > 0)
                told.endLine(zone.number, givenBack ? "given back as the project file holds it"
                                                    : "added as drawn, with its building type's zone data", true);
            if (zone.surfaces.size() > static_cast<std::size_t>(maxSurfaces))
                return tooManySurfaces(zone);
            continue;
        }
        const std::size_t k = static_cast<std::size_t>(zone.continues);
        const ZoneRecord& project = model.zoning.zones[k];
        const int count = std::clamp(project.surfaceCount, 0, maxSurfaces);
        const std::vector<SurfaceRecord> stored(model.zoning.surfaces[k].begin() + 1,
                                                model.zoning.surfaces[k].begin() + 1 + count);
        if (const ConvertedZone* before = zoneOf(asOpened, zone.number)) {
            if (before->name == zone.name)
                zone.name = project.name;
            if (zone.name != project.name)
                told.value("name", project.name, zone.name);
            if (before->floorArea == zone.floorArea) {
                conversion.totalFloorArea += (project.floorArea - zone.floorArea) * static_cast<float>(zone.floorMultiplier);
                zone.floorArea = project.floorArea;
            }
            if (zone.floorArea != project.floorArea) {
                told.value("floor area", printForm(project.floorArea), printForm(zone.floorArea), told.areaUnit());
                tellPeople(model, project, zone.floorArea, told);
            }
            told.endLine(zone.number, "");
            ZoneMerge merge(stored, before, zone, filed, context);
            std::vector<MergedSurface> merged = merge.merge();
            tellZone(stored, merge, merged, before, zone, context, told);
            takeSurfaces(zone, std::move(merged), filed);
        }
        zone.newFloorArea = zone.floorArea != project.floorArea;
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
        if (!zoneOf(conversion, zone.number))
            told.endLine(zone.number, "removed (no longer drawn)", true);
    }
    return std::nullopt;
}

}  // namespace haldrix
