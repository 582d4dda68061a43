#pragma once
// The re-sketch's merge of a surface's shading devices: the drawing's with the user's. A shading
// text holds three devices, each a letter and a number, separated by blanks (" R1. N0. T.25": a fin
// on the right, none on the left, an overhang of a quarter of the window's height); the drawing
// gives the fins from the walls beside the surface and the overhang from its facade, and each
// device is merged on its own. (How the simulation reads a device is input_rules/shading_devices.h.)
#include <string>
#include <vector>

namespace haldrix {

// What a new drawing makes of a surface's shading: each device the drawing gives anew (where
// `now` differs from `before`, the drawing's shading as the sketch was opened) takes the place of
// a stored device that is the drawing's; a device the user set (other than `before`'s) stays, so
// that the user's fin comes back when a zone drawn beside the wall, which gives it a fin of the
// building's own, is erased again, whatever was saved between. The other devices stay as `stored`
// holds them, in its own spacing. Texts that do not hold three devices each are one value: `now`
// where it differs from `before` and `stored` is `before`'s.
std::string mergeShading(const std::string& stored, const std::string& before, const std::string& now);

// Whether `stored` holds a device the user set (other than `before`'s) that the drawing now gives
// anew (as `now` holds it): the device stays, but a project file saved so holds it as the
// drawing's, which it is then taken for. Texts that do not hold three devices each are one value.
bool usersDeviceNowDrawn(const std::string& stored, const std::string& before, const std::string& now);

// How many of the three devices of two shading texts differ (a text that does not hold three
// devices differs in all three unless it is the other's): the closer a surface's shading is to
// another's, the likelier it stands where that one stood.
int devicesDiffering(const std::string& a, const std::string& b);

// The devices of `stored` that the user set (those not as `drawn`, the drawing's shading, gives
// them), as the message after Finished Sketch names them: "fins R.3 L.3" (both fins where either
// is the user's), then "overhang T.25" ("shade F.4" for a facing shade, "no overhang" where the user
// took the drawing's away). Texts
// that do not hold three devices each are one value: "shading" and the devices of `stored`.
std::vector<std::string> usersShadingDevices(const std::string& stored, const std::string& drawn);

}  // namespace haldrix
