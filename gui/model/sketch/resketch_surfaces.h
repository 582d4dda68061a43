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

// The facade a surface faces (a wall's within 45 degrees of its orientation).
int facadeOf(const SurfaceRecord& s);
// A surface as the message names it: a wall by the way it faces ("south wall", "south door",
// "roof", "floor edge", "floor core").
std::string surfaceName(const SurfaceRecord& s);

}  // namespace haldrix::resketch
