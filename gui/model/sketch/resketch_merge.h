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
// the overhang changes).
//
// Surfaces are matched by kind and orientation, the closest areas first whatever their order. A
// surface the change reached (drawn anew, or at another size) that the sketch draws as it stood
// when the project was opened or last saved (the same zone, kind, place and area, `asFiled` and
// ProjectAsFiled) takes back every value the project file holds for it, the doors of its place
// included: a change and its reverse give the project back. Otherwise a wall keeps the user's
// values (types, sill and top, ground reflectance, shading, season, blind) whatever its new size:
// its glass and the doors set into it follow its length (a 52 m piece of a 60 m wall keeps 52/60
// of the glass, which fits the same band), and a wall area of the user's other than the drawing's
// (a wall partly against a lower building) keeps its proportion of the wall drawn; only a window
// that no longer fits (its top above the ceiling) takes the drawing's window whole. A piece of a
// wall that the drawing gives apart from it (a zone beside it gives the part beside it a fin)
// takes the wall's values too; only surfaces new to the project take the drawing's. A surface of
// the project that the sketch never gave (a door) stays; one the user removed stays removed (so
// does every surface the drawing gives in its place); a door set into a wall the drawing no longer
// gives, or that leaves it no room, goes with it, and so does a door left without a wall larger
// than it facing its way.
//
// Every value the conversion changes on a surface that stands, every surface it takes away (with
// the values of the user's it held and the zones that now stand in its place) or adds, every zone
// it adds or removes and a turn of the building are told (`SketchConversion::replacedValues`),
// so that what the message names is exactly what changed.
#include "model/sketch/sketch_conversion.h"

#include <optional>
#include <string>

namespace haldrix {

struct ProjectModel;

// Fills in, for every zone of `conversion`, the project zone it continues and the values it keeps
// (`asOpened` is the conversion of the sketch as opened, empty when unknown: then a continued zone
// takes the conversion's surfaces and keeps its other data; `asFiled` the conversion of the sketch
// the project file holds, empty when none). Returns a refusal text when a zone would hold more than
// 33 surfaces.
std::optional<std::string> keepProjectValues(const ProjectModel& model, const SketchConversion& asOpened,
                                             const SketchConversion& asFiled, SketchConversion& conversion);

}  // namespace haldrix
