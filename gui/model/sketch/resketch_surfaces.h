#pragma once
// The surfaces of a re-sketch as the merge of the zones sees them (resketch_merge.h): their kinds
// and places, which surface of one list continues which of another, the zone's own surfaces
// (doors) set into a wall, and the names the message gives them.
#include "model/project/project_records.h"

#include <cstddef>
#include <string>
#include <vector>

namespace haldrix::resketch {

enum class SurfaceKind { Wall, Roof, Floor, Core };
SurfaceKind kindOf(const SurfaceRecord& s);

// A wall's orientation turned by `turn` degrees, within 0 to 360 as the conversion gives it.
double turned(double orientation, double turn);

// Whether `b` stands where `a` stands once the building turned by `turn` degrees (roofs and floors
// face no way).
bool samePlace(const SurfaceRecord& a, const SurfaceRecord& b, double turn);

// For each surface of `from`, the surface of `to` in the same place that continues it; -1 where
// there is none. The closest sizes pair first, whatever the order of the lists: a wall drawn in
// two pieces (a zone beside its end gives one end a fin) and drawn whole again continues in its
// larger piece, never in the sliver, however the tracing ordered them. Among equal sizes a
// surface of the same type (a wall before a door of the user's), then one with fewer shading
// devices other (the piece without the new fin; the piece with its own fin where the user set an
// overhang of their own), then the first of `from`, then of `to`.
std::vector<int> pairSurfaces(const std::vector<SurfaceRecord>& from, const std::vector<SurfaceRecord>& to,
                              double turn);
// The pairs the other way round, for a list `to` of `size` surfaces.
std::vector<int> inverse(const std::vector<int>& pairs, std::size_t size);

// The facade a surface faces (a wall's within 45 degrees of its orientation).
int facadeOf(const SurfaceRecord& s);
// A surface as the message names it: a wall by the way it faces ("south wall", "south door",
// "roof", "floor edge", "floor core").
std::string surfaceName(const SurfaceRecord& s);

// The surfaces of a zone the user holds (the project's, or those its file holds) and, for each,
// the surface of the drawing it stands for (-1 for one of the zone's own, which the sketch never
// gives: a door).
struct UsersSurfaces {
    const std::vector<SurfaceRecord>& surfaces;
    std::vector<int> drawnAs;

    // The zone's own surfaces in the place of surface `s`.
    std::vector<std::size_t> ownBeside(std::size_t s) const;
    // The zone's own surfaces (doors) the user set into surface `s`: they and it make up `drawn`,
    // the surface the drawing gave it as. The engine counts every surface on its own.
    std::vector<std::size_t> setInto(std::size_t s, const SurfaceRecord& drawn) const;
};

}  // namespace haldrix::resketch
