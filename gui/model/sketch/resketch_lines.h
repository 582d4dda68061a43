#pragma once
// The message after a re-sketch (resketch_merge.h): what it changed of the zones, told one surface
// or zone a line ("Zone 1-1: south wall glass 462 -> 385 sq.ft, area 1380 -> 1150 sq.ft"), each
// value as it was and as it is, with the units of the project.
#include "model/files/zone_surface_file.h"
#include "model/project/project_records.h"

#include <string>
#include <utility>
#include <vector>

namespace haldrix::resketch {

// The lines of the message, built part by part: the values of one surface or zone, then the line
// that names it.
class ChangeLines {
public:
    ChangeLines(int unitSystem, std::vector<std::string>& lines);

    // One value, as it was and as it is now: "floor area 620 -> 864 sq.m".
    void value(const std::string& name, const std::string& was, const std::string& is, const char* unit = "");
    // ... of a number that changed, told apart from what it was (numbersApart).
    void numbers(const std::string& name, double was, double is, const char* unit = "");
    // Value `v` of a surface (surfaceValueCount of them), in its unit: "glass 462 -> 385 sq.ft".
    void surfaceValue(std::size_t v, const std::string& was, const std::string& is);
    // A surface's value as it stands: "glass 462 sq.ft"; nothing for a value it holds empty.
    void surfaceHeld(std::size_t v, const std::string& text);
    // A value told in words of its own ("fins R.3 L.3").
    void part(const std::string& text);
    // Why the values told last changed, said right after them.
    void because(const std::string& reason);
    const char* areaUnit() const { return areaUnit_; }
    int unitSystem() const { return unitSystem_; }
    // An area in the project's unit: "60 sq.ft".
    std::string area(float area) const;
    // Two areas, printed so that they differ where they differ (numbersApart).
    std::pair<std::string, std::string> areasApart(float a, float b) const;

    // Ends the line of `what` of zone `zone` ("south wall", or empty for the zone itself); a line
    // without a value is told only when `always`.
    void endLine(const std::string& zone, const std::string& what, bool always = false);
    // A line of its own, of no one zone.
    void line(const std::string& text) { lines_.push_back(text); }

private:
    const char* unitOf(std::size_t v) const;

    int unitSystem_;
    const char* areaUnit_;
    const char* lengthUnit_;
    std::vector<std::string>& lines_;
    std::vector<std::string> parts_;
};

// Two numbers as a message prints them, in the print form, or, where that gives two different numbers
// alike, with all the digits that tell them apart: no number is told as more or less than itself.
std::pair<std::string, std::string> numbersApart(double a, double b);

// The values of a surface as a message tells them: its glass the glass area the value stands for
// (in I-P a value of 1 or less on a surface with an area is that fraction of it).
SurfaceValues toldValuesOf(const SurfaceRecord& surface, int unitSystem);

// Whether a surface holds a value the drawing (`drawn`, the surface it gave in its place) does
// not give it: drawn again, it would not come back as it stands.
bool holdsUsersValues(const SurfaceRecord& stored, const SurfaceRecord& drawn);

// Tells what a surface that goes held: a wall's or roof's area and glass, and every value of the
// user's (those not as the drawing, `drawn` where known, gives them): a wall's window (sill and
// top) whole, the shading device by device, and the doors the user set into it with their glass.
void tellRemovedValues(const SurfaceRecord& stored, const SurfaceRecord* drawn,
                       const std::vector<SurfaceRecord>& doorsSetIn, ChangeLines& told);

// Tells what a zone that goes held besides its walls: its floor area, its people (`people`, as the
// zone step gives them) and each of its doors with its glass ("floor area 768 sq.ft, people 3.8,
// south door 60 sq.ft with glass 42 sq.ft").
void tellRemovedZone(const ZoneRecord& zone, const std::string& people, const std::vector<SurfaceRecord>& surfaces,
                     ChangeLines& told);

// Tells a door's, or any surface's, area and glass: "area 60 sq.ft, glass 42 sq.ft"; with
// `shading`, its shading too, which tells a part of a wall from the others.
void tellHeldArea(const SurfaceRecord& surface, ChangeLines& told, bool shading = false);

// Tells a surface new to its zone as it now stands: "area 24 sq.ft, glass 8 sq.ft, sill 2.5 ft,
// top 6.7 ft, shading R1. N0. T.5, ground reflectance 0" (a roof's sill and top heights mean
// nothing, nor does a floor's window; with `floorsGround`, a floor's ground reflectance, the one
// value of a floor the user sets).
void tellHeld(const SurfaceRecord& surface, ChangeLines& told, bool floorsGround = false);

// Tells every value of a surface that stands that changed from `was` to `is`: the other values,
// then the shading device by device, the window with why it was replaced (`windowReason`), and the
// area; the orientation only where the building did not turn (the turn is told once for every
// surface); `filed` says that the values are those the project file holds.
void tellChanges(const SurfaceRecord& was, const SurfaceRecord& is, const std::string& windowReason, bool filed,
                 bool buildingTurned, ChangeLines& told);

}  // namespace haldrix::resketch
