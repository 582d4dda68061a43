#pragma once
// One surface merged in a re-sketch (resketch_merge.h): a surface the user holds, the surface the
// drawing gave it as, and the surface the drawing gives now in its place, into the values it
// takes now.
#include "model/files/zone_surface_file.h"
#include "model/project/project_records.h"
#include "model/sketch/wall_window.h"

#include <optional>
#include <string>
#include <vector>

namespace haldrix::resketch {

// A value that follows a wall's length (its glass, a door set into it, a wall's or roof's own
// area) at `ratio`, held to `decimals` decimals, or to one or two more where that would not give it
// back when the length is drawn back as it was: a door of 4.2 sq.m on a wall drawn at a fifth of
// its length is .84, which gives back 4.2 (.8 would give 4).
float followingLength(double value, double ratio, int decimals);
// The decimals a value is held to (at most six): 4.2 one, .84 two.
int decimalsHeld(double value);
// A wall's length under its level's ceiling `height` (0 without a ceiling).
double wallLength(const SurfaceRecord& wall, float height);

// One surface the user holds (`user`) that the drawing gave as `drawn` on a level `drawnHeight`
// high, and the surface the drawing gives now in its place (`now`), with the areas of the zone's
// own surfaces (doors) the user set into it. A piece is a part of the wall the drawing gives apart
// from the wall that continues it (a zone beside the wall gives the part beside it a fin): it takes
// the wall's values, and its doors stay with the wall.
struct SurfaceSources {
    const SurfaceRecord& user;
    const SurfaceRecord& drawn;
    const SurfaceRecord& now;
    float drawnHeight;
    float nowHeight;
    std::vector<float> doors;
    // The ratio the doors' areas follow: 1 where the wall that holds them keeps its length, else
    // the length of the walls they stand among as now drawn to their length drawn before.
    double doorRatio = 1;
    bool piece = false;
    bool ratioChanged = false;  // the window sizer gives the facade of `now` a ratio other than `drawn`'s
    // Where the wall is one of walls drawn in pieces, or pieces drawn as one (resketch_merge.h):
    // the glass the user's window takes on it, its share of the glass of those walls, which
    // follows their length, and the band (glass per length) their windows held before. A window
    // that held its glass before still fits while its top is under the ceiling.
    std::optional<float> glass;
    double bandHeld = 0;
};

// The surface's values: each value the drawing gives anew takes the place of the user's, the
// shading device by device (mergeShading); a wall keeps the user's window while it fits the wall
// as now drawn, its glass following the wall's length so that it fills the same band (a new
// window ratio of its facade gives it the ratio's glass), else it takes the drawing's window
// whole; its area is the drawing's less the doors set into it, their areas following the wall's
// length, as long as what remains still holds its glass and is larger than they are (as the zone
// form asks of a door's wall), else the whole wall drawn, the doors going (a door is never counted
// beside the whole wall drawn); a wall area of the user's other than the drawing's (a wall partly
// against a lower building) keeps its proportion of the wall drawn. A piece takes the wall's
// proportion and leaves the doors to the wall. A roof's area of the user's keeps its proportion
// of the roof drawn; a floor's edge strip and core their difference from the drawing's.
class SurfaceMerge {
public:
    SurfaceMerge(const SurfaceSources& in, int glassDecimals);
    SurfaceValues merged();
    // After merged(): whether the doors set into the wall find no room beside it as now drawn, and
    // why the wall's window was replaced ("" when it was not).
    bool doorsGo() const { return doorsGo_; }
    const std::string& windowReason() const { return windowReason_; }

private:
    bool setIn() const { return !in_.doors.empty(); }
    void takeNewValue(std::size_t v);
    void mergeWindow();
    void takeWindow(const WallWindow& window);
    void mergeArea();
    void mergeOtherArea();

    const SurfaceSources& in_;
    int glassDecimals_;
    bool wall_;
    const SurfaceValues kept_, was_, is_;
    SurfaceValues values_;
    double lengthRatio_ = 1;
    bool doorsGo_ = false;
    std::string windowReason_;
};

}  // namespace haldrix::resketch
