#include "model/sketch/side_merge.h"

#include "model/files/zone_surface_file.h"
#include "model/project/surface_glass.h"
#include "model/text/following_values.h"
#include "model/sketch/resketch_surfaces.h"
#include "model/sketch/shading_merge.h"
#include "model/sketch/wall_window.h"
#include "model/text/rounding.h"
#include "model/text/text_layer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace haldrix::resketch {

namespace {

// What float texts of lengths, heights and areas may differ by without being different values.
constexpr double slack = 1e-4;

std::size_t at(int index)
{
    return static_cast<std::size_t>(index);
}

bool isDoor(const SurfaceRecord& s)
{
    return s.wallId == doorWallType;
}

// A sum of values as they are written, to their last decimal.
float writtenSum(const std::vector<float>& values)
{
    int decimals = 0;
    for (float v : values)
        decimals = std::max(decimals, decimalsWritten(v));
    const double unit = std::pow(10.0, decimals);
    long long units = 0;
    for (float v : values)
        units += std::llround(static_cast<double>(v) * unit);
    return RoundTo(static_cast<double>(units) / unit, decimals);
}

float difference(float a, float b)
{
    return writtenSum({a, -b});
}

double areaOf(const std::vector<SurfaceRecord>& surfaces)
{
    double sum = 0;
    for (const SurfaceRecord& s : surfaces)
        sum += s.area;
    return sum;
}

double lengthOf(const DrawnSide& side)
{
    return side.height > 0 ? areaOf(side.pieces) / side.height : 0;
}

bool sameLength(double a, double b)
{
    return std::fabs(a - b) <= slack * std::max(std::fabs(a), std::fabs(b));
}

// The glass the drawing gives an area of a facade whose window ratio is `ratio`, worked out as the
// conversion works it out: the glass area its value stands for.
float drawnGlass(float ratio, float area, const SideRules& rules)
{
    const float held = glassOfFraction(area, ratio, rules.unitSystem, rules.glassDecimals);
    return static_cast<float>(glassAreaOf(held, area, rules.unitSystem));
}

WallWindow windowOf(const SurfaceRecord& s)
{
    return {s.glassArea, s.sillHeight, s.windowHeight};
}

// The window the drawing gives `area` of a wall standing on `piece` of `side`: the piece's own
// where the area is the whole piece.
WallWindow drawnWindowOn(const SurfaceRecord& piece, float area, const DrawnSide& side, const SideRules& rules)
{
    if (area == piece.area)
        return windowOf(piece);
    const float glass = drawnGlass(side.glassRatio, area, rules);
    return drawnWindow(glass, side.height > 0 ? area / side.height : 0, side.height, rules.sill, rules.top);
}

// Whether two surfaces hold the same values but for their areas and glass.
bool sameBesidesAreas(SurfaceRecord a, const SurfaceRecord& b)
{
    a.area = b.area;
    a.glassArea = b.glassArea;
    return surfaceValuesOf(a) == surfaceValuesOf(b);
}

// For each of `surfaces` (of areas `areas`, the doors they hold included), the piece of `pieces`
// it stands on, or goes on on: the one with the same fins and shade first (they tell the pieces of
// a facade apart), then the one of the closest size (the proportion of the surfaces together to
// the pieces together taken off), each piece for one surface; -1 for a surface beyond the pieces,
// or with `everySurface` the closest piece again.
std::vector<int> piecesOf(const std::vector<SurfaceRecord>& surfaces, const std::vector<double>& areas,
                          const std::vector<SurfaceRecord>& pieces, bool everySurface)
{
    std::vector<int> pieceOf(surfaces.size(), -1);
    double drawn = 0, held = 0;
    for (const SurfaceRecord& piece : pieces)
        drawn += piece.area;
    for (double area : areas)
        held += area;
    const double proportion = drawn > 0 && held > 0 ? held / drawn : 1;
    struct Candidate {
        int differing;
        double gap;
        std::size_t surface, piece;
        bool operator<(const Candidate& o) const { return differing != o.differing ? differing < o.differing : gap < o.gap; }
    };
    std::vector<Candidate> candidates;
    for (std::size_t s = 0; s < surfaces.size(); ++s)
        for (std::size_t p = 0; p < pieces.size(); ++p)
            candidates.push_back({devicesDiffering(surfaces[s].shading, pieces[p].shading),
                                  std::fabs(areas[s] / proportion - pieces[p].area), s, p});
    std::stable_sort(candidates.begin(), candidates.end());
    std::vector<bool> used(pieces.size(), false);
    for (const Candidate& c : candidates)
        if (pieceOf[c.surface] < 0 && !used[c.piece]) {
            pieceOf[c.surface] = static_cast<int>(c.piece);
            used[c.piece] = true;
        }
    for (const Candidate& c : candidates)
        if (everySurface && pieceOf[c.surface] < 0)
            pieceOf[c.surface] = static_cast<int>(c.piece);
    return pieceOf;
}

std::vector<double> areasOf(const std::vector<SurfaceRecord>& surfaces)
{
    std::vector<double> areas;
    for (const SurfaceRecord& s : surfaces)
        areas.push_back(s.area);
    return areas;
}

// The user's surface `mine`, which the drawing gave as `was`, where the drawing now gives `is`: each
// value the drawing gives anew (types, ground, season, blind, transmittance, the way it faces, and
// its fins and shade device by device) takes the place of the drawing's, never of the user's; its
// area and window are the caller's.
SurfaceRecord givenAnew(const SurfaceRecord& mine, const SurfaceRecord& was, const SurfaceRecord& is)
{
    SurfaceRecord r = mine;
    const auto take = [&](auto member) {
        if (was.*member != is.*member)
            r.*member = is.*member;
    };
    take(&SurfaceRecord::wallId);
    take(&SurfaceRecord::exposure);
    take(&SurfaceRecord::windowId);
    take(&SurfaceRecord::slope);
    take(&SurfaceRecord::swb);
    take(&SurfaceRecord::blind);
    take(&SurfaceRecord::diffuseTransmittance);
    take(&SurfaceRecord::groundReflectance);
    r.orientation = is.orientation;
    r.shading = mergeShading(mine.shading, was.shading, is.shading);
    return r;
}

// Whether the user's `wall`, standing on the drawing's piece `own`, holds the same values on the
// piece `other`: where the drawing gives the two other fins or shade, the wall holds a device of
// the user's there.
bool alikeOnPiece(const SurfaceRecord& wall, const SurfaceRecord& own, const SurfaceRecord& other)
{
    return sameBesidesAreas(givenAnew(wall, own, other), wall);
}

// The window the drawing gives `area` of a wall standing on `spans` of `side`'s pieces: on one, as
// drawnWindowOn gives it; on several, each piece's share of the area as the piece's own, their glass
// together.
WallWindow drawnWindowOver(const std::vector<int>& spans, float area, const DrawnSide& side, const SideRules& rules)
{
    if (spans.size() == 1)
        return drawnWindowOn(side.pieces[at(spans[0])], area, side, rules);
    std::vector<double> weights;
    for (int p : spans)
        weights.push_back(side.pieces[at(p)].area);
    const std::vector<float> shares = sharedOut(area, weights, areaDecimals);
    std::vector<float> glass;
    WallWindow window;
    for (std::size_t k = 0; k < spans.size(); ++k) {
        const WallWindow own = drawnWindowOn(side.pieces[at(spans[k])], shares[k], side, rules);
        if (k == 0)
            window = own;
        glass.push_back(own.glass);
    }
    window.glass = writtenSum(glass);
    return window;
}

// Whether device `d` of a shading text is one the drawing gives some piece of `pieces`.
bool drawingsDevice(std::string_view device, std::size_t d, const std::vector<SurfaceRecord>& pieces)
{
    return std::any_of(pieces.begin(), pieces.end(), [&](const SurfaceRecord& piece) {
        const auto devices = blankSeparatedWords(piece.shading);
        return devices.size() == 3 && devices[d] == device;
    });
}

// The values of a surface other than the ones a wall drawn in parts gives each part of its own (its
// window too where `drawingsWindows`: the drawing gives each piece a window of its own).
bool alikeBesidesParts(const SurfaceRecord& a, const SurfaceRecord& b, const std::vector<SurfaceRecord>& pieces,
                       bool drawingsWindows)
{
    const SurfaceValues va = surfaceValuesOf(a), vb = surfaceValuesOf(b);
    for (std::size_t v = 0; v < va.size(); ++v) {
        const bool window = v == surfaceSillValue || v == surfaceTopValue;
        if (v != surfaceAreaValue && v != surfaceGlassValue && v != surfaceShadingValue &&
            !(window && drawingsWindows) && trimmed(va[v]) != trimmed(vb[v]))
            return false;
    }
    const auto da = blankSeparatedWords(a.shading), db = blankSeparatedWords(b.shading);
    if (da.size() != 3 || db.size() != 3)
        return devicesDiffering(a.shading, b.shading) == 0;
    for (std::size_t d = 0; d < 3; ++d)
        if (da[d] != db[d] && !(drawingsDevice(da[d], d, pieces) && drawingsDevice(db[d], d, pieces)))
            return false;
    return true;
}

// The rounding a glass area `glass` may carry: half a unit of its last decimal, which is at least
// the decimals the project holds glass to (3 sq.m of an SI project is 3.0), or that of a glass
// shared out among the parts of a wall (`shareError`, shareDeviation).
double glassRounding(float glass, int glassDecimals, double shareError)
{
    return std::max(0.5 * std::pow(10.0, -std::max(decimalsWritten(glass), glassDecimals)), shareError);
}

// Whether two walls hold as much glass for their areas (`gross`, the doors they hold included),
// within the rounding of the glass written or, for the parts of one wall, of its glass shared out
// among them.
bool sameGlassPerArea(float glassA, double grossA, float glassB, double grossB, int glassDecimals, double shareError)
{
    if (!(grossA > 0) || !(grossB > 0))
        return glassA == glassB;
    const double unitA = glassRounding(glassA, glassDecimals, shareError);
    const double unitB = glassRounding(glassB, glassDecimals, shareError);
    return std::fabs(glassA * grossB - glassB * grossA) <= unitA * grossB + unitB * grossA + slack;
}

// `total` shared out by `weights`, no part more than its cap: a part whose share by weight would
// be larger takes its cap (`atCap`), the others sharing out the rest by their weights.
struct CappedShares {
    std::vector<double> shares;
    std::vector<bool> atCap;
};

CappedShares sharedWithinCaps(double total, const std::vector<double>& weights, const std::vector<double>& caps)
{
    CappedShares result{std::vector<double>(weights.size(), 0), std::vector<bool>(weights.size(), false)};
    for (bool changed = true; changed;) {
        changed = false;
        double rest = total, weight = 0;
        for (std::size_t i = 0; i < weights.size(); ++i) {
            if (result.atCap[i])
                rest -= caps[i];
            else
                weight += weights[i];
        }
        for (std::size_t i = 0; i < weights.size(); ++i) {
            result.shares[i] = result.atCap[i] ? caps[i] : (weight > 0 ? rest * weights[i] / weight : 0);
            if (!result.atCap[i] && result.shares[i] > caps[i] + slack) {
                result.atCap[i] = true;
                changed = true;
            }
        }
    }
    return result;
}

// The glass of a wall drawn in parts shared out by the parts' lengths (`gross`, the doors they hold
// included), none more than its wall holds (`net`): where the doors leave a part too little wall for
// its share, it is all glass and the others share out the rest.
std::vector<float> glassSharedOut(float glass, const std::vector<double>& gross, const std::vector<float>& net,
                                  int decimals)
{
    const std::vector<bool> capped = sharedWithinCaps(glass, gross, std::vector<double>(net.begin(), net.end())).atCap;
    if (std::none_of(capped.begin(), capped.end(), [](bool c) { return c; }))
        return sharedOut(glass, gross, decimals);
    std::vector<float> shares(gross.size(), 0), taken{glass};
    std::vector<std::size_t> others;
    std::vector<double> otherWeights;
    for (std::size_t i = 0; i < gross.size(); ++i)
        if (capped[i]) {
            shares[i] = net[i];
            taken.push_back(-net[i]);
        } else {
            others.push_back(i);
            otherWeights.push_back(gross[i]);
        }
    const std::vector<float> rest = sharedOut(std::max(0.0f, writtenSum(taken)), otherWeights, decimals);
    for (std::size_t k = 0; k < others.size(); ++k)
        shares[others[k]] = rest[k];
    return shares;
}

// Whether walls next to each other, the first holding doors and all glass, hold the glass of one wall
// shared out among its parts (glassSharedOut), within the rounding of the glass written or of its
// sharing out (`shareError`).
bool glassSharedWithinWalls(const std::vector<float>& glass, const std::vector<double>& gross,
                            const std::vector<float>& net, int glassDecimals, double shareError)
{
    if (glass.size() < 2 || glass[0] != net[0] || !(gross[0] > net[0]))
        return false;
    const CappedShares parts = sharedWithinCaps(writtenSum(glass), gross, std::vector<double>(net.begin(), net.end()));
    double errors = 0;
    for (float g : glass)
        errors += glassRounding(g, glassDecimals, shareError);
    const double whole = std::accumulate(gross.begin(), gross.end(), 0.0);
    for (std::size_t i = 0; i < glass.size(); ++i) {
        const double own = glassRounding(glass[i], glassDecimals, shareError);
        if (std::fabs(glass[i] - parts.shares[i]) > own + errors * gross[i] / whole + slack)
            return false;
    }
    return true;
}

// A facade of the user's, read: its walls in order, each on the piece it stands on, with the doors
// they hold (all in the first wall), and the walls next to each other that are one wall in parts:
// alike but for what the drawing gives each part, and in glass per area or each with the window the
// drawing gives it.
struct Facade {
    std::vector<std::size_t> walls, doors;     // places in the user's list
    std::vector<int> pieceOf;                  // by wall
    // By wall: the pieces it stands on, pieceOf's first. The merge writes the parts of a wall that
    // are alike on several pieces (its own fins where the drawing gives each other fins) as one.
    std::vector<std::vector<int>> spans;
    std::vector<double> gross;                 // by wall: its area, and the first the doors'
    double proportion = 1;                     // of the walls and doors together to the facade drawn
    std::vector<bool> drawingsWindow;          // by wall: its window is the one the drawing gives it
    std::vector<std::vector<std::size_t>> groups;  // walls (by their place in `walls`) of one wall of the user's
    std::vector<SideKey> keys;                 // by surface of the user's

    Facade(const std::vector<SurfaceRecord>& user, const DrawnSide& drawn, const SideRules& rules)
    {
        for (std::size_t s = 0; s < user.size(); ++s)
            (isDoor(user[s]) ? doors : walls).push_back(s);
        double doorArea = 0;
        for (std::size_t d : doors)
            doorArea += user[d].area;
        std::vector<SurfaceRecord> wallRecords;
        for (std::size_t w = 0; w < walls.size(); ++w) {
            wallRecords.push_back(user[walls[w]]);
            gross.push_back(user[walls[w]].area + (w == 0 ? doorArea : 0));
        }
        pieceOf = piecesOf(wallRecords, gross, drawn.pieces, true);
        const double drawnArea = areaOf(drawn.pieces);
        proportion = drawnArea > 0 ? std::accumulate(gross.begin(), gross.end(), 0.0) / drawnArea : 1;
        if (!(proportion > 0))
            proportion = 1;
        spans = spansOf(wallRecords, drawn);
        for (std::size_t w = 0; w < walls.size(); ++w)
            drawingsWindow.push_back(!drawn.pieces.empty() &&
                                     windowOf(user[walls[w]]) == drawnWindowOver(spans[w], drawnShare(gross[w]), drawn, rules));
        // A wall drawn in parts has its glass shared out among them: no wall of the facade has more
        // glass than its walls together, nor more parts than it has walls.
        std::vector<float> glass;
        for (std::size_t w : walls)
            glass.push_back(user[w].glassArea);
        const double shareError = shareDeviation(writtenSum(glass), rules.glassDecimals, walls.size());
        // The walls of the group being read with wall `w` after them.
        const auto valuesOf = [&](float SurfaceRecord::*member, std::size_t w) {
            std::vector<float> values;
            for (std::size_t m : groups.back())
                values.push_back(user[walls[m]].*member);
            values.push_back(user[walls[w]].*member);
            return values;
        };
        const auto grossOf = [&](std::size_t w) {
            std::vector<double> values;
            for (std::size_t m : groups.back())
                values.push_back(gross[m]);
            values.push_back(gross[w]);
            return values;
        };
        for (std::size_t w = 0; w < walls.size(); ++w) {
            const SurfaceRecord& wall = user[walls[w]];
            if (w > 0) {
                const std::size_t last = groups.back().back();
                const SurfaceRecord& before = user[walls[last]];
                const bool drawings = drawingsWindow[last] && drawingsWindow[w];
                if (alikeBesidesParts(before, wall, drawn.pieces, drawings) &&
                    (drawings ||
                     sameGlassPerArea(before.glassArea, gross[last], wall.glassArea, gross[w], rules.glassDecimals,
                                      shareError) ||
                     glassSharedWithinWalls(valuesOf(&SurfaceRecord::glassArea, w), grossOf(w),
                                            valuesOf(&SurfaceRecord::area, w), rules.glassDecimals, shareError))) {
                    groups.back().push_back(w);
                    continue;
                }
            }
            groups.push_back({w});
        }
        keys.resize(user.size());
        for (std::size_t g = 0; g < groups.size(); ++g)
            for (std::size_t m = 0; m < groups[g].size(); ++m)
                keys[walls[groups[g][m]]] = {SideKey::Wall, static_cast<int>(g), static_cast<int>(m)};
        for (std::size_t d = 0; d < doors.size(); ++d)
            keys[doors[d]] = {SideKey::Door, static_cast<int>(d), 0};
    }

    // The pieces each wall stands on: its own, and each piece no wall was matched with, the largest
    // first, goes to the wall alike on it whose area reaches furthest beyond the pieces it stands on,
    // by at least half the piece.
    std::vector<std::vector<int>> spansOf(const std::vector<SurfaceRecord>& wallRecords, const DrawnSide& drawn) const
    {
        std::vector<std::vector<int>> result;
        std::vector<bool> matched(drawn.pieces.size(), false);
        std::vector<double> beyond;
        for (std::size_t w = 0; w < wallRecords.size(); ++w) {
            if (pieceOf[w] < 0) {
                result.push_back({});
                beyond.push_back(0);
                continue;
            }
            result.push_back({pieceOf[w]});
            matched[at(pieceOf[w])] = true;
            beyond.push_back(gross[w] / proportion - drawn.pieces[at(pieceOf[w])].area);
        }
        std::vector<std::size_t> left;
        for (std::size_t p = 0; p < drawn.pieces.size(); ++p)
            if (!matched[p])
                left.push_back(p);
        std::stable_sort(left.begin(), left.end(),
                         [&](std::size_t a, std::size_t b) { return drawn.pieces[a].area > drawn.pieces[b].area; });
        for (std::size_t p : left) {
            const SurfaceRecord& piece = drawn.pieces[p];
            int best = -1;
            for (std::size_t w = 0; w < wallRecords.size(); ++w)
                if (!result[w].empty() && beyond[w] >= 0.5 * piece.area &&
                    (best < 0 || beyond[w] > beyond[at(best)]) &&
                    alikeOnPiece(wallRecords[w], drawn.pieces[at(pieceOf[w])], piece))
                    best = static_cast<int>(w);
            if (best >= 0) {
                result[at(best)].push_back(static_cast<int>(p));
                beyond[at(best)] -= piece.area;
            }
        }
        return result;
    }

    // The part of the facade as drawn that an area of the user's stands for (the user's proportion
    // of the facade taken off).
    float drawnShare(double area) const
    {
        return proportion == 1 ? static_cast<float>(area) : heldValue(area / proportion, areaDecimals);
    }
};

// One wall of the side as merged: the piece it stands on now, its area with the doors it holds and
// without them, the wall of the user's whose values it takes and its key.
struct Part {
    int piece = -1;
    float gross = 0;
    float net = 0;
    std::size_t wall = 0;
    SideKey key;
    int drawnOn = -1;  // the piece of the drawing it stood on, where not its wall's own
    std::vector<int> alsoOn{};  // the pieces now beyond `piece` it stands on, alike on them all
};

// A wall of the user's (its walls, `members`) and the parts it is drawn as now.
struct Unit {
    std::vector<std::size_t> members;
    std::vector<Part> parts;
    double ratio = 1;  // what its glass follows
};

class FacadeMerge {
public:
    FacadeMerge(const std::vector<SurfaceRecord>& user, const DrawnSide& drawn, double turn, const DrawnSide& now,
                const SideRules& rules)
        : user_(user), drawn_(drawn), turn_(turn), now_(now), rules_(rules), facade_(user, drawn, rules)
    {
    }

    SideMerge merge()
    {
        result_.userKeys = facade_.keys;
        if (now_.pieces.empty()) {
            // The facade is gone, and everything it held; surfaces of the user's facing a way the
            // drawing never gave stay.
            if (drawn_.pieces.empty())
                keepUsersAsTheyAre();
            return result_;
        }
        if (drawn_.pieces.empty()) {
            // Surfaces of the user's facing a way the drawing gave nothing stay as they are; what
            // the drawing gives there now is new.
            keepUsersAsTheyAre();
            for (std::size_t n = 0; n < now_.pieces.size(); ++n)
                result_.surfaces.push_back({now_.pieces[n], {SideKey::Drawn, static_cast<int>(n), 0}, static_cast<int>(n), ""});
            return result_;
        }
        if (facade_.walls.empty()) {
            // The user removed the facade's walls: they stay removed.
            keepUsersAsTheyAre();
            return result_;
        }
        ratio_ = lengthOf(now_) / lengthOf(drawn_);
        pairs_ = piecesOf(drawn_.pieces, areasOf(drawn_.pieces), now_.pieces, false);
        followDoors();
        bool sameLengths = drawn_.pieces.size() == now_.pieces.size();
        for (std::size_t b = 0; sameLengths && b < pairs_.size(); ++b)
            sameLengths = pairs_[b] >= 0 &&
                          sameLength(drawn_.pieces[b].area / drawn_.height, now_.pieces[at(pairs_[b])].area / now_.height);
        std::vector<Unit> units = sameLengths ? onTheSamePieces() : alongTheFacade();
        leaveDoorsWithoutWall(units);
        const std::size_t first = result_.surfaces.size();
        std::vector<std::size_t> wallOf;  // by surface from `first`: the user's wall it continues
        for (const Unit& unit : units) {
            const Windows windows = windowsOf(unit);
            for (std::size_t p = 0; p < unit.parts.size(); ++p) {
                const Part& part = unit.parts[p];
                SideSurface surface{partOf(part, windows.windows[p]), part.key, part.piece, windows.reason,
                                    usersDeviceNowDrawn(wall(part.wall).shading, drawnUnder(part).shading,
                                                        now_.pieces[at(part.piece)].shading)};
                // Parts alike on their pieces are one wall, as the drawing makes pieces alike one:
                // those of one wall of the project's, and walls of one wall of the user's in parts
                // that the drawing now makes alike (walls the project holds alike stay its own).
                bool joined = false;
                for (std::size_t k = first; k < result_.surfaces.size() && !joined; ++k) {
                    SideSurface& other = result_.surfaces[k];
                    const bool oneWall = wallOf[k - first] == part.wall;
                    const bool madeAlike = other.key.kind == SideKey::Wall && other.key.index == part.key.index &&
                                           !sameBesidesAreas(wall(wallOf[k - first]), wall(part.wall));
                    if ((oneWall || madeAlike) && sameBesidesAreas(other.record, surface.record)) {
                        other.record.area = writtenSum({other.record.area, surface.record.area});
                        other.record.glassArea = writtenSum({other.record.glassArea, surface.record.glassArea});
                        other.usersDeviceNowDrawn = other.usersDeviceNowDrawn || surface.usersDeviceNowDrawn;
                        joined = true;
                    }
                }
                if (!joined) {
                    result_.surfaces.push_back(surface);
                    wallOf.push_back(part.wall);
                }
            }
        }
        for (std::size_t d = 0; d < doors_.size(); ++d)
            if (!doorGoes_[d])
                result_.surfaces.push_back({doors_[d], {SideKey::Door, static_cast<int>(d), 0}, -1, doorReasons_[d]});
        return result_;
    }

private:
    const SurfaceRecord& wall(std::size_t w) const { return user_[facade_.walls[w]]; }
    float drawnShare(double area) const { return facade_.drawnShare(area); }
    const SurfaceRecord& pieceOfWall(std::size_t w) const { return drawn_.pieces[at(facade_.pieceOf[w])]; }
    const SurfaceRecord& drawnUnder(const Part& part) const
    {
        return part.drawnOn >= 0 ? drawn_.pieces[at(part.drawnOn)] : pieceOfWall(part.wall);
    }

    SurfaceRecord turnedRecord(const SurfaceRecord& s) const
    {
        SurfaceRecord r = s;
        if (turn_ != 0)
            r.orientation = static_cast<float>(turned(s.orientation, turn_));
        return r;
    }

    void keepUsersAsTheyAre()
    {
        for (std::size_t s = 0; s < user_.size(); ++s)
            result_.surfaces.push_back({turnedRecord(user_[s]), facade_.keys[s], -1, ""});
    }

    // The doors follow the facade's length.
    void followDoors()
    {
        std::vector<float> areas;
        for (std::size_t d : facade_.doors) {
            SurfaceRecord door = turnedRecord(user_[d]);
            const bool glassWithin = door.glassArea <= door.area;
            door.area = followingLength(door.area, ratio_, areaDecimals);
            door.glassArea = followingLength(door.glassArea, ratio_, rules_.glassDecimals);
            // (Glass and area are held to decimals of their own: glass the door held within its
            // area stays within it.)
            if (glassWithin)
                door.glassArea = std::min(door.glassArea, door.area);
            // A door's glass stands under the ceiling, as a wall's window does: a level drawn lower
            // brings its top down to the ceiling.
            std::string reason;
            if (now_.height > 0 && door.windowHeight > now_.height + slack) {
                door.windowHeight = now_.height;
                door.sillHeight = std::min(door.sillHeight, door.windowHeight);
                reason = "did not fit the resized wall";
            }
            doors_.push_back(door);
            doorReasons_.push_back(reason);
            areas.push_back(door.area);
        }
        doorArea_ = writtenSum(areas);
        doorGoes_.assign(doors_.size(), false);
    }

    // Every wall stays on the piece it stood on, which the drawing gives at the same length: only a
    // new height reaches its area.
    std::vector<Unit> onTheSamePieces() const
    {
        std::vector<Unit> units;
        std::vector<int> apart(facade_.groups.size(), 0);
        for (std::size_t w = 0; w < facade_.walls.size(); ++w) {
            if (!alikeOnItsPiecesNow(w)) {
                units.push_back(onItsPieces(w, apart));
                continue;
            }
            const int now = pairs_[at(facade_.pieceOf[w])];
            const double factor = now_.pieces[at(now)].area / static_cast<double>(pieceOfWall(w).area);
            Part part{now, wall(w).area, wall(w).area, w, facade_.keys[facade_.walls[w]]};
            if (w == 0)
                part.gross = static_cast<float>(facade_.gross[w]);
            if (factor != 1) {
                part.gross = heldValue(facade_.gross[w] * factor, areaDecimals);
                part.net = w == 0 ? difference(part.gross, doorArea_) : part.gross;
            }
            for (std::size_t k = 1; k < facade_.spans[w].size(); ++k)
                part.alsoOn.push_back(pairs_[at(facade_.spans[w][k])]);
            units.push_back({{w}, {part}, 1});
        }
        return units;
    }

    // Whether wall `w`, standing on several pieces, is alike on all of them now.
    bool alikeOnItsPiecesNow(std::size_t w) const
    {
        const std::vector<int>& spans = facade_.spans[w];
        const SurfaceRecord first = givenAnew(wall(w), pieceOfWall(w), now_.pieces[at(pairs_[at(spans[0])])]);
        return std::all_of(spans.begin() + 1, spans.end(), [&](int p) {
            return sameBesidesAreas(givenAnew(wall(w), drawn_.pieces[at(p)], now_.pieces[at(pairs_[at(p)])]), first);
        });
    }

    // Wall `w`, standing on pieces the drawing now gives it other values on, drawn in parts, one on
    // each: the part on its own piece continues it, the others are drawn apart (`apart` counts those
    // of each wall of the user's).
    Unit onItsPieces(std::size_t w, std::vector<int>& apart) const
    {
        const std::vector<int>& spans = facade_.spans[w];
        std::vector<double> weights;
        for (int p : spans)
            weights.push_back(drawn_.pieces[at(p)].area);
        const std::vector<float> shares = sharedOut(static_cast<float>(facade_.gross[w]), weights, areaDecimals);
        const SideKey key = facade_.keys[facade_.walls[w]];
        const int members = static_cast<int>(facade_.groups[at(key.index)].size());
        Unit unit{{w}, {}, 1};
        for (std::size_t k = 0; k < spans.size(); ++k) {
            const int now = pairs_[at(spans[k])];
            const double factor = now_.pieces[at(now)].area / static_cast<double>(drawn_.pieces[at(spans[k])].area);
            const float gross = factor == 1 ? shares[k] : heldValue(shares[k] * factor, areaDecimals);
            Part part{now, gross, gross, w, key, k == 0 ? -1 : spans[k]};
            if (k > 0)
                part.key = {SideKey::Wall, key.index, members + apart[at(key.index)]++};
            unit.parts.push_back(part);
        }
        if (w == 0)
            setDoorsIn(unit.parts);
        return unit;
    }

    // The facade drawn at another length or in other pieces: each wall of the user's keeps its
    // share of it, laid along the pieces from the longest; the doors stand in the first wall.
    std::vector<Unit> alongTheFacade() const
    {
        const auto& groups = facade_.groups;
        const double drawnBefore = areaOf(drawn_.pieces), drawnNow = areaOf(now_.pieces);
        std::vector<float> pieceAreas, areas;
        for (const SurfaceRecord& piece : now_.pieces)
            pieceAreas.push_back(piece.area);
        int decimals = areaDecimals;
        for (const SurfaceRecord& s : user_) {
            areas.push_back(s.area);
            decimals = std::max(decimals, decimalsWritten(s.area));
        }
        const float grossBefore = writtenSum(areas);
        // The user's walls and doors that are the facade as drawn, to the rounding of their areas as
        // written, are the facade as drawn now; others keep their proportion to it (18 sq.m on a side
        // .6 m cells draw as 17.8, drawn at an eighth of its length as 2.2247).
        const double rounding = 0.5 * std::pow(10.0, -decimals);
        const float total = std::fabs(grossBefore - drawnBefore) <= rounding + slack
                                ? writtenSum(pieceAreas)
                                : followingLength(grossBefore, drawnNow / drawnBefore, areaDecimals);
        std::vector<double> groupGross;
        for (const auto& group : groups) {
            double sum = 0;
            for (std::size_t w : group)
                sum += facade_.gross[w];
            groupGross.push_back(sum);
        }
        const std::vector<std::vector<Part>> laid = laidAlong(sharedOut(total, groupGross, areaDecimals), total);
        std::vector<Unit> units;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            Unit unit{groups[g], continuing(g, laid[g]), ratio_};
            if (g == 0)
                setDoorsIn(unit.parts);
            units.push_back(std::move(unit));
        }
        return units;
    }

    // The user's walls (their shares of `total`) laid along the pieces now, the longest piece
    // first: a wall takes what is left of a piece and goes on on the next where it is longer.
    std::vector<std::vector<Part>> laidAlong(const std::vector<float>& shares, float total) const
    {
        std::vector<std::size_t> order(now_.pieces.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return now_.pieces[a].area > now_.pieces[b].area; });
        const double drawnNow = areaOf(now_.pieces);
        const double tiny = 1e-6 * std::max(1.0, static_cast<double>(total));
        std::vector<std::vector<Part>> laid(shares.size());
        std::size_t piece = 0;
        double leftOfPiece = now_.pieces[order[0]].area * total / drawnNow;
        for (std::size_t g = 0; g < shares.size(); ++g) {
            std::vector<std::pair<int, double>> lengths;
            double left = shares[g];
            while (left > tiny) {
                if (leftOfPiece <= tiny && piece + 1 < order.size()) {
                    ++piece;
                    leftOfPiece = now_.pieces[order[piece]].area * total / drawnNow;
                }
                const bool lastPiece = piece + 1 == order.size();
                const double taken = lastPiece ? left : std::min(left, leftOfPiece);
                lengths.emplace_back(static_cast<int>(order[piece]), taken);
                left -= taken;
                leftOfPiece -= taken;
            }
            if (lengths.empty())
                lengths.emplace_back(static_cast<int>(order[piece]), 0.0);
            std::vector<double> weights;
            for (const auto& length : lengths)
                weights.push_back(length.second);
            const std::vector<float> areas = sharedOut(shares[g], weights, areaDecimals);
            for (std::size_t k = 0; k < lengths.size(); ++k)
                laid[g].push_back({lengths[k].first, areas[k], areas[k], 0, {}});
        }
        return laid;
    }

    // The parts of wall `g` of the user's with the walls they continue: a wall continues in the
    // part on the piece its own piece is drawn as now, the others in their order; the parts beyond
    // are drawn apart, with the values of its first wall.
    std::vector<Part> continuing(std::size_t g, const std::vector<Part>& parts) const
    {
        const std::vector<std::size_t>& members = facade_.groups[g];
        std::vector<bool> taken(parts.size(), false);
        std::vector<int> partOfMember(members.size(), -1);
        for (std::size_t m = 0; m < members.size(); ++m) {
            const int now = pairs_[at(facade_.pieceOf[members[m]])];
            for (std::size_t p = 0; p < parts.size() && now >= 0; ++p)
                if (!taken[p] && parts[p].piece == now) {
                    taken[p] = true;
                    partOfMember[m] = static_cast<int>(p);
                    break;
                }
        }
        for (std::size_t m = 0; m < members.size(); ++m)
            for (std::size_t p = 0; p < parts.size() && partOfMember[m] < 0; ++p)
                if (!taken[p]) {
                    taken[p] = true;
                    partOfMember[m] = static_cast<int>(p);
                }
        std::vector<Part> ordered;
        for (std::size_t m = 0; m < members.size(); ++m)
            if (partOfMember[m] >= 0) {
                Part part = parts[at(partOfMember[m])];
                part.wall = members[m];
                part.key = {SideKey::Wall, static_cast<int>(g), static_cast<int>(m)};
                ordered.push_back(part);
            }
        // The parts drawn apart in the order of their pieces' fins and shades, which tell the pieces
        // of a facade apart whatever their sizes, so that a part keeps its key from drawing to drawing.
        std::vector<Part> apart;
        for (std::size_t p = 0; p < parts.size(); ++p)
            if (!taken[p])
                apart.push_back(parts[p]);
        std::stable_sort(apart.begin(), apart.end(), [&](const Part& a, const Part& b) {
            return now_.pieces[at(a.piece)].shading < now_.pieces[at(b.piece)].shading;
        });
        for (std::size_t k = 0; k < apart.size(); ++k) {
            apart[k].wall = members[0];
            apart[k].key = {SideKey::Wall, static_cast<int>(g), static_cast<int>(members.size() + k)};
            ordered.push_back(apart[k]);
        }
        return ordered;
    }

    // The doors stand in the first part of the first wall; where they would leave it no larger
    // than they are, in its largest part, which then comes first.
    void setDoorsIn(std::vector<Part>& parts) const
    {
        if (doors_.empty() || parts.empty())
            return;
        float largestDoor = 0;
        for (const SurfaceRecord& door : doors_)
            largestDoor = std::max(largestDoor, door.area);
        if (!(parts[0].gross - doorArea_ > largestDoor)) {
            const auto largest = std::max_element(parts.begin(), parts.end(),
                                                  [](const Part& a, const Part& b) { return a.gross < b.gross; });
            std::swap(parts[0].piece, largest->piece);
            std::swap(parts[0].gross, largest->gross);
            largest->net = largest->gross;
        }
        parts[0].net = difference(parts[0].gross, doorArea_);
    }

    // A door goes where no wall of the facade is larger than it is (a level drawn lower than the
    // door): the wall that held it takes its area, so that the facade keeps its size.
    void leaveDoorsWithoutWall(std::vector<Unit>& units)
    {
        if (units.empty() || units[0].parts.empty())
            return;
        for (std::size_t d = 0; d < doors_.size(); ++d) {
            float largest = 0;
            for (const Unit& unit : units)
                for (const Part& part : unit.parts)
                    largest = std::max(largest, part.net);
            if (doors_[d].area < largest)
                continue;
            doorGoes_[d] = true;
            result_.doorsWithoutWall.push_back({SideKey::Door, static_cast<int>(d), 0});
            units[0].parts[0].net = writtenSum({units[0].parts[0].net, doors_[d].area});
        }
    }

    struct Windows {
        std::vector<WallWindow> windows;  // by part
        std::string reason;
    };

    // The windows of a wall of the user's drawn as its parts: the drawing's where it was the
    // drawing's; else the user's, its glass following the facade's length (or the new window
    // ratio's glass) and shared out by the parts' lengths, while its top is under the ceiling and
    // the walls hold the glass; else the drawing's.
    Windows windowsOf(const Unit& unit) const
    {
        Windows result;
        bool drawings = true;
        std::vector<float> glass;
        for (std::size_t w : unit.members) {
            drawings = drawings && facade_.drawingsWindow[w];
            glass.push_back(wall(w).glassArea);
        }
        const auto drawingsWindows = [&] {
            result.windows.clear();
            for (const Part& part : unit.parts) {
                std::vector<int> pieces{part.piece};
                pieces.insert(pieces.end(), part.alsoOn.begin(), part.alsoOn.end());
                WallWindow window = drawnWindowOver(pieces, drawnShare(part.gross), now_, rules_);
                window.glass = std::min(window.glass, part.net);
                result.windows.push_back(window);
            }
        };
        if (drawings) {
            drawingsWindows();
            return result;
        }
        const SurfaceRecord& first = wall(unit.members[0]);
        std::vector<double> lengths;
        std::vector<float> grossAreas, netAreas;
        for (const Part& part : unit.parts) {
            lengths.push_back(part.gross);
            grossAreas.push_back(part.gross);
            netAreas.push_back(part.net);
        }
        const float gross = writtenSum(grossAreas), net = writtenSum(netAreas);
        const bool newRatio = now_.ratioWhenDrawn != now_.glassRatio;
        const float had = writtenSum(glass);
        const float glassNow = newRatio ? drawnGlass(now_.glassRatio, drawnShare(gross), rules_)
                                        : followingLength(had, unit.ratio, rules_.glassDecimals);
        const WallWindow mine{glassNow, first.sillHeight, first.windowHeight};
        const bool fits = mine.top <= now_.height + slack && mine.sill <= mine.top + slack && glassNow <= net + slack &&
                          (!newRatio || windowFitsWall(mine, now_.height > 0 ? drawnShare(gross) / now_.height : 0,
                                                       now_.height, rules_.glassDecimals));
        if (!fits) {
            drawingsWindows();
            result.reason = newRatio ? "new window ratio" : "did not fit the resized wall";
            return result;
        }
        const std::vector<float> shares = glassSharedOut(glassNow, lengths, netAreas, rules_.glassDecimals);
        for (std::size_t p = 0; p < unit.parts.size(); ++p)
            result.windows.push_back({std::min(shares[p], unit.parts[p].net), first.sillHeight, first.windowHeight});
        if (newRatio && glassNow != had)
            result.reason = "new window ratio";
        return result;
    }

    // A part as it stands now: the values the drawing gives anew (its fins and shade among them,
    // device by device), the user's others, its area and window.
    SurfaceRecord partOf(const Part& part, const WallWindow& window) const
    {
        SurfaceRecord r = givenAnew(wall(part.wall), drawnUnder(part), now_.pieces[at(part.piece)]);
        r.area = part.net;
        r.glassArea = window.glass;
        r.sillHeight = window.sill;
        r.windowHeight = window.top;
        return r;
    }

    const std::vector<SurfaceRecord>& user_;
    const DrawnSide& drawn_;
    double turn_;
    const DrawnSide& now_;
    const SideRules& rules_;
    Facade facade_;
    SideMerge result_;
    double ratio_ = 1;
    std::vector<int> pairs_;
    std::vector<SurfaceRecord> doors_;
    std::vector<std::string> doorReasons_;  // why a door's window is not the user's
    std::vector<bool> doorGoes_;
    float doorArea_ = 0;
};

// A roof, a floor's edge strip or its core: each surface of the user's stays on the piece it stood
// on, its area keeping its relation to the area drawn (a roof's its proportion, a strip's and a
// core's their difference, so that the two still make up the floor) and a roof's glass following
// its area.
SideMerge mergeArea(SideKind kind, const std::vector<SurfaceRecord>& user, const DrawnSide& drawn, const DrawnSide& now,
                    const SideRules& rules)
{
    SideMerge result;
    for (std::size_t s = 0; s < user.size(); ++s)
        result.userKeys.push_back({SideKey::Wall, static_cast<int>(s), 0});
    if (now.pieces.empty() && !drawn.pieces.empty())
        return result;
    if (drawn.pieces.empty() || user.empty()) {
        for (std::size_t s = 0; s < user.size(); ++s)
            result.surfaces.push_back({user[s], result.userKeys[s], -1, ""});
        if (drawn.pieces.empty())
            for (std::size_t n = 0; n < now.pieces.size(); ++n)
                result.surfaces.push_back({now.pieces[n], {SideKey::Drawn, static_cast<int>(n), 0}, static_cast<int>(n), ""});
        return result;
    }
    const std::vector<int> pieceOf = piecesOf(user, areasOf(user), drawn.pieces, true);
    std::vector<int> pairs = piecesOf(drawn.pieces, areasOf(drawn.pieces), now.pieces, false);
    for (int& p : pairs)
        p = p < 0 ? 0 : p;
    for (std::size_t s = 0; s < user.size(); ++s) {
        const SurfaceRecord& mine = user[s];
        const SurfaceRecord& was = drawn.pieces[at(pieceOf[s])];
        const int n = pairs[at(pieceOf[s])];
        const SurfaceRecord& is = now.pieces[at(n)];
        SurfaceRecord r = givenAnew(mine, was, is);
        if (was.sillHeight != is.sillHeight || was.windowHeight != is.windowHeight) {
            r.sillHeight = is.sillHeight;
            r.windowHeight = is.windowHeight;
        }
        const double factor = was.area > 0 ? is.area / static_cast<double>(was.area) : 1;
        if (mine.area == was.area)
            r.area = is.area;
        else if (kind == SideKind::Roof)
            r.area = followingLength(mine.area, factor, areaDecimals);
        else
            r.area = std::max(0.0f, writtenSum({mine.area, is.area, -was.area}));
        if (kind == SideKind::Roof) {
            if (mine.glassArea == was.glassArea || now.ratioWhenDrawn != now.glassRatio)
                r.glassArea = r.area == is.area ? is.glassArea : drawnGlass(now.glassRatio, r.area, rules);
            else
                r.glassArea = followingLength(mine.glassArea, factor, rules.glassDecimals);
            r.glassArea = std::min(r.glassArea, r.area);
        } else if (was.glassArea != is.glassArea) {
            r.glassArea = is.glassArea;
        }
        if (r.area > 0)
            result.surfaces.push_back({r, result.userKeys[s], n, "", usersDeviceNowDrawn(mine.shading, was.shading, is.shading)});
        else if (mine.area > 0 && is.area > 0 && kind != SideKind::Roof)
            result.leftWithoutArea.push_back({result.userKeys[s], writtenSum({was.area, -mine.area}), is.area});
    }
    return result;
}

SideMerge mergeGlassAreas(SideKind kind, const std::vector<SurfaceRecord>& user, const DrawnSide& drawn, double turn,
                          const DrawnSide& now, const SideRules& rules)
{
    if (kind == SideKind::Facade)
        return FacadeMerge(user, drawn, turn, now, rules).merge();
    return mergeArea(kind, user, drawn, now, rules);
}

// The surfaces with each glass the area its value stands for.
std::vector<SurfaceRecord> withGlassAreas(std::vector<SurfaceRecord> surfaces, int unitSystem)
{
    for (SurfaceRecord& s : surfaces)
        s.glassArea = static_cast<float>(glassAreaOf(s, unitSystem));
    return surfaces;
}

// The surface of the user's or the drawing's that a surface merged continues; none for a part of
// the user's wall that no surface of the user's stood for (a part drawn apart).
const SurfaceRecord* continued(const SideKey& key, const std::vector<SurfaceRecord>& user,
                               const std::vector<SideKey>& userKeys, const DrawnSide& now)
{
    if (key.kind == SideKey::Drawn)
        return key.index >= 0 && at(key.index) < now.pieces.size() ? &now.pieces[at(key.index)] : nullptr;
    for (std::size_t s = 0; s < userKeys.size() && s < user.size(); ++s)
        if (userKeys[s] == key)
            return &user[s];
    return nullptr;
}

// The value that holds the glass area `glass` of a merged surface of `area`: the value of the
// surface it continues where that surface keeps its area and glass, or where the user gave its
// glass as a fraction of it that still gives the glass (a fraction follows its surface by itself),
// else the glass area as the project's units hold one the program works out (surface_glass.h: in
// I-P, an area of 1 sq.ft or less as its fraction of the surface).
float heldGlass(float glass, float area, const SurfaceRecord* from, int unitSystem)
{
    const double tolerance = 1e-5 * std::max(1.0f, std::fabs(glass));
    if (from && from->area == area && std::fabs(glassAreaOf(*from, unitSystem) - glass) <= tolerance)
        return from->glassArea;
    // (The glass followed the surface's length to the decimals following_values.h holds it to. A
    // fraction that stood for a glass of 1 or less may be the one the program holds for so small a
    // glass, not the user's: a larger glass is held as its area, as the program holds one.)
    if (from && glassIsFraction(from->glassArea, from->area, unitSystem) && area > 0 &&
        std::fabs(static_cast<double>(from->glassArea) * area - glass) <= 5e-4 + tolerance &&
        (glassAreaOf(*from, unitSystem) > 1 + tolerance || glassIsFraction(glass, area, unitSystem)))
        return from->glassArea;
    return glassValueOf(glass, glass, area, unitSystem);
}

}  // namespace

SideMerge mergeSide(SideKind kind, const std::vector<SurfaceRecord>& user, const DrawnSide& drawn, double turn,
                    const DrawnSide& now, const SideRules& rules)
{
    // The merge follows glass areas; in I-P a glass of 1 or less is a fraction of its surface.
    if (rules.unitSystem == UnitSystem::SI)
        return mergeGlassAreas(kind, user, drawn, turn, now, rules);
    DrawnSide drawnAreas = drawn, nowAreas = now;
    drawnAreas.pieces = withGlassAreas(drawn.pieces, rules.unitSystem);
    nowAreas.pieces = withGlassAreas(now.pieces, rules.unitSystem);
    SideMerge merged = mergeGlassAreas(kind, withGlassAreas(user, rules.unitSystem), drawnAreas, turn, nowAreas, rules);
    for (SideSurface& s : merged.surfaces)
        s.record.glassArea = heldGlass(s.record.glassArea, s.record.area,
                                       continued(s.key, user, merged.userKeys, now), rules.unitSystem);
    return merged;
}

}  // namespace haldrix::resketch
