#pragma once
// What a new conversion of the sketch keeps of the project's zones. The conversion gives each zone
// its number, name, floor area and floors, and each surface its area, orientation, kind, shading
// and glass, from the drawing and the window sizer; the rest of a surface (wall and window types,
// a wall's ground, season, blind, transmittance, sill and window heights, ground reflectance) are
// defaults the drawing does not describe. A zone of the conversion that continues a project zone
// (the zone of the same number) therefore takes a value of the conversion only where the change
// since the sketch was opened changed it: each value the conversion gives now is compared with the
// one it gives the sketch as opened, and where the two agree the project's value stays, whatever
// the user made of it. The shading is three devices, each its own value: a device the drawing gives
// anew replaces one that was the drawing's, never one the user set (the fins stay when only the
// overhang changes, and the user's fin stays beside a fin the building now gives).
//
// Surfaces are matched by kind and orientation, the closest areas first whatever their order. A
// surface the change reached (drawn anew, or at another size) that the sketch draws as it stood
// when the project was opened or last saved (the same zone, kind, place and area, `asFiled` and
// ProjectAsFiled) takes back every value the project file holds for it, the doors of its place
// included: a change and its reverse give back the project's bytes. Otherwise one rule, which
// gives the project back whatever was saved between a change and its reverse: the walls of a zone
// that face one way are judged as a whole. A wall the drawing now gives in pieces (a zone beside it
// gives the part beside it a fin), or pieces it gives as one again, make one family with it: the
// family's glass follows the length of all its walls as drawn before and now (the pieces summed on
// either side), shared out by their lengths; every wall of it takes the values (types, sill and
// top, ground reflectance, shading, season, blind) of its wall that held the most glass; the doors
// set into its walls stay, in the wall that continues the user's, and follow the length of the
// family only where the wall that held them changed its own length (a wall of the zone's own drawn
// beside the door's wall leaves the door as it is). A value that follows a length is held to the
// decimals of its kind, or to one or two more where that would not give it back (surface_merge.h).
// A window that held its glass keeps it while its top is under the ceiling; only a window that no
// longer fits takes the drawing's window whole. A wall area of the user's other than the drawing's
// (a wall partly against a lower building) keeps its proportion of the wall drawn, a roof's too; a
// floor's edge strip and core keep their difference from the drawing's. Only surfaces new to the
// zone take the drawing's values (a wall a zone drawn beside it covered whole, drawn again after
// the project was saved without it, is new); they stand after the surface the drawing gives before
// them, a family's walls where the first of its walls stood. A surface of the project that the
// sketch never gave (a door) stays; one the user removed stays removed (so does every surface the
// drawing gives in its place); a door set into a wall the drawing no longer gives, or that leaves it
// no room, goes with it, and so does a door left without a wall larger than it facing its way.
//
// Every value the conversion changes on a surface that stands, every surface it takes away (with
// the values of the user's it held and the zones that now stand in its place) or adds, every zone
// it adds or removes, the people that follow a zone's new floor area and a turn of the building are
// told (`SketchConversion::replacedValues`), so that what the message names is exactly what changed.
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
