#pragma once
// What a new conversion of the sketch keeps of the project's zones. The conversion gives each zone
// its number, name, floor area and floors, and each surface its area, orientation, kind, shading
// and glass, from the drawing and the window sizer; the rest of a surface (wall and window types,
// a wall's ground, season, blind, transmittance, sill and window heights, ground reflectance) are
// defaults the drawing does not describe. A zone of the conversion that continues a project zone
// (the zone of the same number) therefore takes a value of the conversion only where the change
// since the sketch was opened changed it: each value the conversion gives now is compared with the
// one it gives the sketch as opened, and where the two agree the project's value stays, whatever
// the user made of it. The shading is three devices, each its own value (the fins stay when only
// the overhang changes). A wall's window (glass, sill and top) is one value: one the user set
// stays whole while it fits the wall as now drawn (the window sizer's new ratio of its facade
// gives it new glass in the user's band where that fits), else the wall takes the drawing's
// window whole. Surfaces are matched by kind and orientation, the closest areas first whatever
// their order (a wall drawn in two pieces and whole again continues in the larger piece): a
// surface of the project that the sketch never gave (a door) stays, one the drawing no longer
// gives goes, and one the user removed stays removed (so does every surface the drawing gives in
// its place). A door set into its wall stays in it when the wall's size changes; where the wall
// drawn leaves no room for it, or the drawing no longer gives the wall, the door goes with it (a
// door is never counted beside the whole wall drawn), and so does a door the drawing leaves
// without a wall larger than it facing its way. What the conversion replaced of the values the
// user set, and the doors it took away, are told (`SketchConversion::replacedValues`); so is every
// surface it took away that held values the user set (a roof's or floor's sill and top heights are
// none), with those values and the zones that now stand in its place, and every wall or roof it
// gives back, as drawn, where a zone of the sketch as opened stood against it that is now erased
// (what the user may once have set on it is not kept anywhere, so it is not given back).
#include "model/sketch/sketch_conversion.h"

#include <optional>
#include <string>

namespace haldrix {

struct ProjectModel;

// Fills in, for every zone of `conversion`, the project zone it continues and the values it keeps
// (`asOpened` is the conversion of the sketch as opened, empty when unknown: then a continued zone
// takes the conversion's surfaces and keeps its other data). Returns a refusal text when a zone
// would hold more than 33 surfaces.
std::optional<std::string> keepProjectValues(const ProjectModel& model, const SketchConversion& asOpened,
                                             SketchConversion& conversion);

}  // namespace haldrix
