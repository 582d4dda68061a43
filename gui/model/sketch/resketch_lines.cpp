#include "model/sketch/resketch_lines.h"

#include "model/project/surface_glass.h"
#include "model/sketch/resketch_surfaces.h"
#include "model/sketch/shading_merge.h"
#include "model/text/following_values.h"
#include "model/text/text_layer.h"

#include <array>

namespace haldrix::resketch {

namespace {

const std::array<const char*, surfaceValueCount> valueNames = {
    "wall type", "area", "orientation", "exposure", "shading", "window type", "glass",
    "slope", "season", "blind", "transmittance", "sill", "top", "ground reflectance"};

// The places of the values told by name here.
constexpr std::size_t wallTypeValue = 0, exposureValue = 3, windowTypeValue = 5, slopeValue = 7, blindValue = 9,
                      transmittanceValue = 10, groundReflectanceValue = 13;

bool isWindowValue(std::size_t v)
{
    return v == surfaceGlassValue || v == surfaceSillValue || v == surfaceTopValue;
}

}  // namespace

ChangeLines::ChangeLines(int unitSystem, std::vector<std::string>& lines)
    : unitSystem_(unitSystem), areaUnit_(unitSystem == UnitSystem::SI ? " sq.m" : " sq.ft"), lengthUnit_(unitSystem == UnitSystem::SI ? " m" : " ft"),
      lines_(lines)
{
}

void ChangeLines::value(const std::string& name, const std::string& was, const std::string& is, const char* unit)
{
    parts_.push_back(name + " " + trimmed(was) + " -> " + trimmed(is) + unit);
}

void ChangeLines::numbers(const std::string& name, double was, double is, const char* unit)
{
    const auto [wasText, isText] = numbersApart(was, is);
    value(name, wasText, isText, unit);
}

void ChangeLines::surfaceValue(std::size_t v, const std::string& was, const std::string& is)
{
    value(valueNames[v], was, is, unitOf(v));
}

void ChangeLines::surfaceHeld(std::size_t v, const std::string& text)
{
    // A value the surface holds empty (a door typed in by its wall ID, its other cells left empty) is
    // none of its values.
    if (trimmed(text).empty())
        return;
    parts_.push_back(valueNames[v] + std::string(" ") + trimmed(text) + unitOf(v));
}

void ChangeLines::part(const std::string& text)
{
    parts_.push_back(text);
}

void ChangeLines::because(const std::string& reason)
{
    if (!parts_.empty() && !reason.empty())
        parts_.back() += " (" + reason + ")";
}

std::string ChangeLines::area(float area) const
{
    return trimmed(printForm(area)) + areaUnit_;
}

std::pair<std::string, std::string> ChangeLines::areasApart(float a, float b) const
{
    const auto [aText, bText] = numbersApart(a, b);
    return {aText + areaUnit_, bText + areaUnit_};
}

std::pair<std::string, std::string> numbersApart(double a, double b)
{
    std::string aText = trimmed(printForm(a)), bText = trimmed(printForm(b));
    if (aText == bText && a != b) {
        aText = trimmed(printForm(a, Precision::Double));
        bText = trimmed(printForm(b, Precision::Double));
    }
    return {aText, bText};
}

void ChangeLines::endLine(const std::string& zone, const std::string& what, bool always)
{
    if (!parts_.empty() || always) {
        std::string line = "Zone " + zone + ": " + what;
        if (parts_.empty() && line.back() == ':')
            line.pop_back();
        for (std::size_t i = 0; i < parts_.size(); ++i)
            line += (i ? ", " : (what.empty() ? "" : " ")) + parts_[i];
        lines_.push_back(line);
    }
    parts_.clear();
}

const char* ChangeLines::unitOf(std::size_t v) const
{
    return v == surfaceAreaValue || v == surfaceGlassValue ? areaUnit_
           : v == surfaceSillValue || v == surfaceTopValue  ? lengthUnit_
                                                            : "";
}

namespace {

// The glass area a surface's glass value stands for, held as a glass area worked out is held (to
// the decimals of its kind, or up to three more).
float toldGlass(const SurfaceRecord& surface, int unitSystem)
{
    if (!glassIsFraction(surface.glassArea, surface.area, unitSystem))
        return surface.glassArea;
    return heldValue(glassAreaOf(surface, unitSystem), unitSystem == UnitSystem::SI ? 1 : 0);
}

// A door as a line names what a surface holds besides it: its area, and its glass where it holds one
// ("60 sq.ft with glass 42 sq.ft").
std::string doorHeld(const SurfaceRecord& door, const ChangeLines& told)
{
    return told.area(door.area) + (surfaceValueHeldEmpty(door, surfaceGlassValue)
                                       ? std::string()
                                       : " with glass " + told.area(toldGlass(door, told.unitSystem())));
}

}  // namespace

SurfaceValues toldValuesOf(const SurfaceRecord& surface, int unitSystem)
{
    SurfaceValues values = surfaceValuesOf(surface);
    if (glassIsFraction(surface.glassArea, surface.area, unitSystem))
        values[surfaceGlassValue] = printForm(toldGlass(surface, unitSystem));
    return values;
}

bool holdsUsersValues(const SurfaceRecord& stored, const SurfaceRecord& drawn)
{
    const SurfaceValues mine = surfaceValuesOf(stored), given = surfaceValuesOf(drawn);
    for (std::size_t v = 0; v < mine.size(); ++v)
        if (v != surfaceOrientationValue && v != surfaceShadingValue && trimmed(mine[v]) != trimmed(given[v]))
            return true;
    return !usersShadingDevices(stored.shading, drawn.shading).empty();
}

void tellRemovedValues(const SurfaceRecord& stored, const SurfaceRecord* drawn,
                       const std::vector<SurfaceRecord>& doorsSetIn, ChangeLines& told)
{
    const SurfaceValues mine = toldValuesOf(stored, told.unitSystem());
    const SurfaceValues given = drawn ? toldValuesOf(*drawn, told.unitSystem()) : SurfaceValues{};
    const SurfaceKind kind = kindOf(stored);
    const bool wall = kind == SurfaceKind::Wall;
    const bool glazed = wall || kind == SurfaceKind::Roof;
    const auto differs = [&](std::size_t v) { return !drawn || trimmed(mine[v]) != trimmed(given[v]); };
    const bool windowSet = differs(surfaceGlassValue) || differs(surfaceSillValue) || differs(surfaceTopValue);
    const auto tell = [&](std::size_t v) {
        if (differs(v))
            told.surfaceHeld(v, mine[v]);
    };
    tell(wallTypeValue);
    if (glazed) {
        told.surfaceHeld(surfaceAreaValue, mine[surfaceAreaValue]);
        told.surfaceHeld(surfaceGlassValue, mine[surfaceGlassValue]);
    } else {
        tell(surfaceAreaValue);
    }
    tell(windowTypeValue);
    // A window's sill and top heights belong to a wall: a roof's or a floor's mean nothing.
    if (wall && windowSet) {
        told.surfaceHeld(surfaceSillValue, mine[surfaceSillValue]);
        told.surfaceHeld(surfaceTopValue, mine[surfaceTopValue]);
    }
    for (const std::string& device : usersShadingDevices(stored.shading, drawn ? drawn->shading : std::string()))
        told.part(device);
    for (std::size_t v : {exposureValue, slopeValue, surfaceSeasonValue, blindValue, transmittanceValue,
                          groundReflectanceValue})
        tell(v);
    for (const SurfaceRecord& door : doorsSetIn)
        told.part("door " + doorHeld(door, told));
}

void tellRemovedZone(const ZoneRecord& zone, const std::string& people, const std::vector<SurfaceRecord>& surfaces,
                     ChangeLines& told)
{
    told.part("floor area " + told.area(zone.floorArea));
    if (!trimmed(people).empty())
        told.part("people " + trimmed(people));
    for (const SurfaceRecord& s : surfaces)
        if (s.wallId == doorWallType)
            told.part(surfaceName(s) + " " + doorHeld(s, told));
}

void tellHeldArea(const SurfaceRecord& surface, ChangeLines& told, bool shading)
{
    const SurfaceValues values = toldValuesOf(surface, told.unitSystem());
    told.surfaceHeld(surfaceAreaValue, values[surfaceAreaValue]);
    told.surfaceHeld(surfaceGlassValue, values[surfaceGlassValue]);
    if (shading)
        told.surfaceHeld(surfaceShadingValue, values[surfaceShadingValue]);
}

void tellHeld(const SurfaceRecord& surface, ChangeLines& told, bool floorsGround)
{
    const SurfaceValues values = toldValuesOf(surface, told.unitSystem());
    const SurfaceKind kind = kindOf(surface);
    told.surfaceHeld(surfaceAreaValue, values[surfaceAreaValue]);
    if (kind == SurfaceKind::Floor || kind == SurfaceKind::Core) {
        if (floorsGround)
            told.surfaceHeld(groundReflectanceValue, values[groundReflectanceValue]);
        return;
    }
    told.surfaceHeld(surfaceGlassValue, values[surfaceGlassValue]);
    if (kind == SurfaceKind::Wall) {
        told.surfaceHeld(surfaceSillValue, values[surfaceSillValue]);
        told.surfaceHeld(surfaceTopValue, values[surfaceTopValue]);
    }
    told.surfaceHeld(surfaceShadingValue, values[surfaceShadingValue]);
    told.surfaceHeld(groundReflectanceValue, values[groundReflectanceValue]);
}

// Every value of a surface that stands that the merge changed (`was` as the project held it, `is`
// as it is now): the other values, then the shading device by device, the window with why it was
// replaced, and the area; the orientation only where the building did not turn (the turn is told
// once for every surface).
void tellChanges(const SurfaceRecord& was, const SurfaceRecord& is, const std::string& windowReason, bool filed,
                 bool buildingTurned, ChangeLines& told)
{
    const SurfaceValues kept = toldValuesOf(was, told.unitSystem()), now = toldValuesOf(is, told.unitSystem());
    for (std::size_t v = 0; v < kept.size(); ++v) {
        const bool own = v == surfaceShadingValue || v == surfaceAreaValue || isWindowValue(v);
        if (!own && kept[v] != now[v] && !(v == surfaceOrientationValue && buildingTurned))
            told.surfaceValue(v, kept[v], now[v]);
    }
    // One device that changed by itself ("shading N0. -> L1."), more than one as the whole text.
    const auto keptDevices = blankSeparatedWords(was.shading), nowDevices = blankSeparatedWords(is.shading);
    if (devicesDiffering(was.shading, is.shading) == 1 && keptDevices.size() == nowDevices.size()) {
        for (std::size_t d = 0; d < keptDevices.size(); ++d)
            if (keptDevices[d] != nowDevices[d])
                told.value("shading", std::string(keptDevices[d]), std::string(nowDevices[d]));
    } else if (devicesDiffering(was.shading, is.shading) > 0) {
        told.value("shading", was.shading, is.shading);
    }
    bool windowTold = false;
    for (std::size_t v : {surfaceGlassValue, surfaceSillValue, surfaceTopValue})
        if (kept[v] != now[v]) {
            told.surfaceValue(v, kept[v], now[v]);
            windowTold = true;
        }
    if (windowTold)
        told.because(windowReason);
    if (kept[surfaceAreaValue] != now[surfaceAreaValue])
        told.surfaceValue(surfaceAreaValue, kept[surfaceAreaValue], now[surfaceAreaValue]);
    if (filed)
        told.because("as the project file holds it");
}

}  // namespace haldrix::resketch
