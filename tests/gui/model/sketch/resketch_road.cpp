#include "gui/model/sketch/resketch_road.h"

#include "model/files/project_save.h"
#include "model/files/zone_surface_file.h"
#include "model/sketch/resketch_lines.h"
#include "model/text/text_layer.h"
#include "shell/startup_rules.h"
#include "zones/zone_editor_state.h"
#include "zones/zone_step.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace haldrix::test {

// ---- The project as the message speaks of it ---------------------------------------------------

NamedSurface named(const SurfaceRecord& r, int unitSystem)
{
    NamedSurface s;
    const SurfaceValues values = resketch::toldValuesOf(r, unitSystem);
    for (std::size_t v = 0; v < values.size(); ++v)
        s.values[v] = trimmed(values[v]);
    if (r.exposure == 6)
        s.name = "roof";
    else if (r.exposure == 7)
        s.name = "floor edge";
    else if (r.exposure >= 71 && r.exposure <= 76)
        s.name = "floor core";
    else {
        static const char* facing[] = {"north", "east", "south", "west"};
        const int facade = static_cast<int>((r.orientation + 45) / 90) % 4;
        s.name = std::string(facing[facade]) + (r.wallId == 11 ? " door" : " wall");
    }
    return s;
}

ProjectState stateOf(const ProjectModel& m)
{
    ProjectState state;
    for (int z = 1; z <= m.zoning.zoneCount; ++z) {
        const ZoneRecord& zone = m.zoning.zones[static_cast<std::size_t>(z)];
        ZoneState& s = state.zones[zone.number];
        s.name = zone.name;
        s.floorArea = trimmed(printForm(zone.floorArea));
        s.people = trimmed(zone.fields[ZoneField::People]);
        for (int k = 1; k <= zone.surfaceCount; ++k)
            s.surfaces.push_back(named(m.zoning.surfaces[static_cast<std::size_t>(z)][static_cast<std::size_t>(k)],
                                       m.identity.unitSystem));
    }
    state.floorArea = trimmed(m.identity.projectInfo[ProjectInfoField::FloorArea]);
    state.rotation = trimmed(m.identity.projectInfo[ProjectInfoField::Rotation]);
    return state;
}

namespace {

// ---- The message read back ----------------------------------------------------------------------

const std::vector<std::string> valueNames = {"wall type", "area", "orientation", "exposure", "shading", "window type",
                                             "glass", "slope", "season", "blind", "transmittance", "sill", "top",
                                             "ground reflectance"};

struct ValueChange {
    int value = -1;  // the surface value; -1 the zone's floor area, -2 its name, -3 its people
    std::string was, is;
};

// One line of the message: "Zone 1-1: south wall glass 462 -> 385 sq.ft, area 1380 -> 1150 sq.ft".
struct MessageLine {
    std::string zone;
    std::string surface;  // empty for the zone itself
    enum Kind {
        Changed, SurfaceAdded, SurfaceRemoved, ZoneAdded, ZoneRemoved, Building, Rotation, Turned, Kept, StaysRemoved
    } kind = Changed;
    std::vector<ValueChange> changes;
    // What a surface that goes or comes is told to hold beyond its values: its devices one by one
    // (0 and 1 its fins, 2 its overhang or shade), and the doors set into a wall that goes (area and
    // glass).
    std::vector<std::pair<std::size_t, std::string>> devices;
    std::vector<std::pair<std::string, std::string>> doors;
    std::string text;
};

std::string withoutUnitAndReason(std::string text)
{
    if (const std::size_t reason = text.find(" ("); reason != std::string::npos)
        text.erase(reason);
    for (const char* unit : {" sq.ft", " sq.m", " ft", " m"})
        if (text.size() > std::string(unit).size() && text.ends_with(unit))
            text.erase(text.size() - std::string(unit).size());
    return text;
}

std::vector<std::string> splitParts(const std::string& text)
{
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t comma; (comma = text.find(", ", from)) != std::string::npos; from = comma + 2)
        parts.push_back(text.substr(from, comma - from));
    parts.push_back(text.substr(from));
    return parts;
}

// One value a line tells a surface held (`held`) or, new to its zone, holds: "glass 42 sq.ft", its
// fins "fins R.3 L.3", its overhang "overhang T.25", a door set into it "door 60 sq.ft with glass 42
// sq.ft"; false for a part not read.
bool readHeld(const std::string& part, bool held, MessageLine& m)
{
    if (part.starts_with("fins ")) {
        const std::string fins = part.substr(5);
        const auto words = blankSeparatedWords(fins);
        if (words.size() != 2)
            return false;
        m.devices.emplace_back(0, std::string(words[0]));
        m.devices.emplace_back(1, std::string(words[1]));
        return true;
    }
    for (const std::string device : {"overhang ", "shade "})
        if (part.starts_with(device)) {
            m.devices.emplace_back(2, part.substr(device.size()));
            return true;
        }
    if (part == "no overhang" || part == "no shade")
        return true;
    // (A door that holds its glass empty is told without it.)
    if (part.starts_with("door ")) {
        const std::size_t glass = part.find(" with glass ");
        m.doors.emplace_back(withoutUnitAndReason(part.substr(5, glass == std::string::npos ? std::string::npos : glass - 5)),
                             glass == std::string::npos
                                 ? std::string()
                                 : withoutUnitAndReason(part.substr(glass + std::string(" with glass ").size())));
        return true;
    }
    std::size_t value = valueNames.size();
    for (std::size_t v = 0; v < valueNames.size(); ++v)
        if (part.starts_with(valueNames[v] + " ") && (value == valueNames.size() || valueNames[v].size() > valueNames[value].size()))
            value = v;
    if (value == valueNames.size())
        return false;
    const std::string text = withoutUnitAndReason(part.substr(valueNames[value].size() + 1));
    m.changes.push_back({static_cast<int>(value), held ? text : "", held ? "" : text});
    return true;
}

// The values told after a line's ": ", each read by readHeld.
void readHeldParts(const std::string& parts, bool held, MessageLine& m)
{
    for (const std::string& part : splitParts(parts))
        if (!readHeld(part, held, m))
            ADD_FAILURE() << "a value not read: \"" << part << "\" in " << m.text;
}

// The lines of a message after its heading, each read as far as the checks need; a line not read
// fails the test.
std::vector<MessageLine> readMessage(const std::string& text)
{
    std::vector<MessageLine> lines;
    std::vector<std::string> all = splitLines(text);
    if (!all.empty())
        all.erase(all.begin());  // the heading
    for (const std::string& line : all) {
        MessageLine m;
        m.text = line;
        if (line.starts_with("Building: floor area ") && line.find(" -> ") != std::string::npos) {
            m.kind = MessageLine::Building;
            const std::string rest = line.substr(std::string("Building: floor area ").size());
            const std::size_t arrow = rest.find(" -> ");
            m.changes.push_back({-1, rest.substr(0, arrow), withoutUnitAndReason(rest.substr(arrow + 4))});
            lines.push_back(m);
            continue;
        }
        if (line.starts_with("Building: rotation ") && line.find(" -> ") != std::string::npos) {
            m.kind = MessageLine::Rotation;
            const std::string rest = line.substr(std::string("Building: rotation ").size());
            const std::size_t arrow = rest.find(" -> ");
            m.changes.push_back({-1, rest.substr(0, arrow), rest.substr(arrow + 4)});
            lines.push_back(m);
            continue;
        }
        if (line.starts_with("The building turned from ")) {
            // "The building turned from 0 to 90 degrees: ...": every wall and door turns with it.
            m.kind = MessageLine::Turned;
            const std::string rest = line.substr(std::string("The building turned from ").size());
            m.changes.push_back({-1, trimmed(rest.substr(0, rest.find(" to "))),
                                 trimmed(rest.substr(rest.find(" to ") + 4, rest.find(" degrees") - rest.find(" to ") - 4))});
            lines.push_back(m);
            continue;
        }
        if (!line.starts_with("Zone ") || line.find(": ") == std::string::npos) {
            ADD_FAILURE() << "a line of no zone: " << line;
            continue;
        }
        m.zone = line.substr(5, line.find(": ") - 5);
        std::string rest = line.substr(line.find(": ") + 2);
        if (rest.starts_with("added as drawn") || rest.starts_with("given back")) {
            m.kind = MessageLine::ZoneAdded;
            lines.push_back(m);
            continue;
        }
        if (rest.starts_with("removed")) {
            m.kind = MessageLine::ZoneRemoved;
            lines.push_back(m);
            continue;
        }
        for (const char* name : {"north wall", "east wall", "south wall", "west wall", "north door", "east door",
                                 "south door", "west door", "roof", "floor edge", "floor core"})
            if (rest.starts_with(std::string(name) + " ")) {
                m.surface = name;
                rest = rest.substr(m.surface.size() + 1);
                break;
            }
        if (!m.surface.empty() && rest.starts_with("shading ") && rest.find(" stays the project's") != std::string::npos) {
            // A fin or shade of the user's the drawing now gives too: nothing changes.
            m.kind = MessageLine::Kept;
            m.changes.push_back({static_cast<int>(surfaceShadingValue), "",
                                 rest.substr(8, rest.find(" stays the project's") - 8)});
            lines.push_back(m);
            continue;
        }
        if (!m.surface.empty() && rest.starts_with("stays removed (")) {
            // A side the user removed that the drawing no longer gives: nothing changes.
            m.kind = MessageLine::StaysRemoved;
            lines.push_back(m);
            continue;
        }
        if (!m.surface.empty() && (rest.starts_with("added") || rest.starts_with("given back"))) {
            m.kind = MessageLine::SurfaceAdded;
            // The values it holds, after the colon that ends why it came.
            const std::size_t reason = rest.rfind(')');
            if (const std::size_t colon = rest.find(": ", reason == std::string::npos ? 0 : reason);
                colon != std::string::npos)
                readHeldParts(rest.substr(colon + 2), false, m);
            else
                ADD_FAILURE() << "a surface added without its values: " << line;
            lines.push_back(m);
            continue;
        }
        if (!m.surface.empty() && rest.find(" -> ") == std::string::npos &&
            (rest.starts_with("removed") || rest.find(" removed") != std::string::npos)) {
            m.kind = MessageLine::SurfaceRemoved;
            // The values it held, named after its reason: they tell it from others of its name,
            // and it must have held them.
            std::size_t at = rest.find("removed") + 7;
            if (const std::string withWall = " with its wall"; rest.compare(at, withWall.size(), withWall) == 0)
                at += withWall.size();
            if (rest.compare(at, 2, " (") == 0)
                at = rest.find(')', at) + 1;
            if (rest.compare(at, 2, ": ") == 0)
                readHeldParts(rest.substr(at + 2), true, m);
            lines.push_back(m);
            continue;
        }
        for (const std::string& part : splitParts(rest)) {
            const std::size_t arrow = part.find(" -> ");
            ValueChange change;
            std::string name;
            if (m.surface.empty()) {
                for (const char* zoneValue : {"floor area", "name", "people"})
                    if (part.starts_with(std::string(zoneValue) + " "))
                        name = zoneValue;
                change.value = name == "floor area" ? -1 : name == "people" ? -3 : -2;
            } else {
                for (std::size_t v = 0; v < valueNames.size(); ++v)
                    if (part.starts_with(valueNames[v] + " ") && valueNames[v].size() > name.size()) {
                        name = valueNames[v];
                        change.value = static_cast<int>(v);
                    }
            }
            if (name.empty() || arrow == std::string::npos) {
                ADD_FAILURE() << "a value not read: \"" << part << "\" in " << line;
                continue;
            }
            change.was = withoutUnitAndReason(part.substr(name.size() + 1, arrow - name.size() - 1));
            change.is = withoutUnitAndReason(part.substr(arrow + 4));
            m.changes.push_back(change);
        }
        lines.push_back(m);
    }
    return lines;
}

// Whether `surface` holds `was` for the value of `change` (a shading device among its devices).
bool holds(const NamedSurface& surface, const ValueChange& change)
{
    const std::string& value = surface.values[static_cast<std::size_t>(change.value)];
    if (change.value == static_cast<int>(surfaceShadingValue)) {
        for (std::string_view device : blankSeparatedWords(value))
            if (device == change.was)
                return true;
        return value == change.was;
    }
    return value == change.was;
}

// Whether `surface` held every value `line` tells of it, each device at its place.
bool holdsTold(const NamedSurface& surface, const MessageLine& line)
{
    const auto devices = blankSeparatedWords(surface.values[surfaceShadingValue]);
    return std::all_of(line.changes.begin(), line.changes.end(), [&](const ValueChange& c) { return holds(surface, c); }) &&
           std::all_of(line.devices.begin(), line.devices.end(), [&](const auto& device) {
               return devices.size() == 3 && devices[device.first] == device.second;
           });
}

// Whether `surface`, new to its zone, holds every value `line` tells it holds.
bool holdsAsTold(const NamedSurface& surface, const MessageLine& line)
{
    return std::all_of(line.changes.begin(), line.changes.end(), [&](const ValueChange& c) {
        const std::string& value = surface.values[static_cast<std::size_t>(c.value)];
        if (c.value != static_cast<int>(surfaceShadingValue))
            return value == c.is;
        const auto held = blankSeparatedWords(value), told = blankSeparatedWords(c.is);
        return std::equal(held.begin(), held.end(), told.begin(), told.end());
    });
}

// `surface` with the values of `changes` (a shading device at each place it stands where `after`
// holds the new one).
NamedSurface changed(NamedSurface surface, const std::vector<ValueChange>& changes, const std::vector<NamedSurface>& after)
{
    for (const ValueChange& change : changes) {
        std::string& value = surface.values[static_cast<std::size_t>(change.value)];
        if (change.value != static_cast<int>(surfaceShadingValue) || value == change.was) {
            value = change.is;
            continue;
        }
        std::vector<std::string> devices;
        for (std::string_view device : blankSeparatedWords(value))
            devices.emplace_back(device);
        for (std::size_t d = 0; d < devices.size(); ++d) {
            if (devices[d] != change.was)
                continue;
            std::vector<std::string> tried = devices;
            tried[d] = change.is;
            const bool found = std::any_of(after.begin(), after.end(), [&](const NamedSurface& a) {
                const auto words = blankSeparatedWords(a.values[surfaceShadingValue]);
                return words.size() == tried.size() && std::equal(words.begin(), words.end(), tried.begin());
            });
            if (found || d + 1 == devices.size() || std::count(devices.begin(), devices.end(), change.was) == 1) {
                devices = tried;
                break;
            }
        }
        std::string text;
        for (const std::string& device : devices)
            text += (text.empty() ? "" : " ") + device;
        value = text;
    }
    return surface;
}

std::string describe(const NamedSurface& s)
{
    std::string text = s.name + ":";
    for (const std::string& value : s.values)
        text += " [" + value + "]";
    return text;
}

// A wall or door turned with the building, by the name it then has.
NamedSurface turnedBy(NamedSurface surface, double turn)
{
    if (turn == 0 || surface.name == "roof" || surface.name.starts_with("floor"))
        return surface;
    SurfaceRecord r;
    r.exposure = 2;
    r.wallId = surface.name.ends_with(" door") ? 11 : 6;
    double degrees = std::fmod(numberOf(surface.values[surfaceOrientationValue]) + turn, 360.0);
    if (degrees < 0)
        degrees += 360;
    r.orientation = static_cast<float>(degrees);
    surface.values[surfaceOrientationValue] = trimmed(printForm(r.orientation));
    surface.name = named(r).name;
    return surface;
}

}  // namespace

// What the line of a zone removed does not tell of what the zone held: its floor area, its people
// and each door with its area, as a wall removed tells its doors.
static std::vector<std::string> untoldOfZoneRemoved(const ZoneState& was, const MessageLine& line)
{
    std::vector<std::string> faults;
    std::vector<std::string> held = {"floor area " + trimmed(was.floorArea) + " "};
    if (!trimmed(was.people).empty())
        held.push_back("people " + trimmed(was.people));
    for (const NamedSurface& s : was.surfaces)
        if (s.name.ends_with(" door"))
            held.push_back(s.name + " " + trimmed(s.values[surfaceAreaValue]) + " ");
    for (const std::string& text : held)
        if (line.text.find(text) == std::string::npos)
            faults.push_back("told " + line.text + ", without " + text);
    return faults;
}

// What differs between `before` and `after` that `message` does not name, and what it names that
// did not happen; empty when the message names exactly what changed.
std::vector<std::string> unexplained(const ProjectState& beforeStep, const ProjectState& afterStep,
                                     const std::string& message)
{
    std::vector<std::string> faults;
    const std::vector<MessageLine> lines = readMessage(message);
    const auto& before = beforeStep.zones;
    const auto& after = afterStep.zones;
    // The building's floor area, which the zone step gives the project information.
    std::string buildingArea = beforeStep.floorArea;
    for (const MessageLine& line : lines)
        if (line.kind == MessageLine::Building) {
            if (line.changes.size() != 1 || line.changes[0].was != buildingArea)
                faults.push_back("told " + line.text + ", but the building's floor area was " + buildingArea);
            else
                buildingArea = line.changes[0].is;
        }
    double turn = 0;
    for (const MessageLine& line : lines)
        if (line.kind == MessageLine::Turned)
            turn = numberOf(line.changes[0].is) - numberOf(line.changes[0].was);
    if (buildingArea != afterStep.floorArea)
        faults.push_back("the building's floor area " + beforeStep.floorArea + " -> " + afterStep.floorArea + " untold");
    // The building's rotation, which the zone step gives the project information: told where its
    // number changes.
    std::string rotation = beforeStep.rotation;
    for (const MessageLine& line : lines)
        if (line.kind == MessageLine::Rotation) {
            if (line.changes.size() != 1 || numberOf(line.changes[0].was) != numberOf(rotation))
                faults.push_back("told " + line.text + ", but the building's rotation was " + rotation);
            else
                rotation = line.changes[0].is;
        }
    if (numberOf(rotation) != numberOf(afterStep.rotation))
        faults.push_back("the building's rotation " + beforeStep.rotation + " -> " + afterStep.rotation + " untold");
    std::map<std::string, std::vector<const MessageLine*>> byZone;
    for (const MessageLine& line : lines)
        byZone[line.zone].push_back(&line);
    std::set<std::string> zones;
    for (const auto& [number, zone] : before)
        zones.insert(number);
    for (const auto& [number, zone] : after)
        zones.insert(number);
    for (const std::string& number : zones) {
        const std::vector<const MessageLine*>& told = byZone[number];
        const auto kindTold = [&](MessageLine::Kind kind) {
            return std::any_of(told.begin(), told.end(), [&](const MessageLine* l) { return l->kind == kind; });
        };
        if (!before.count(number) || !after.count(number)) {
            const MessageLine::Kind kind = before.count(number) ? MessageLine::ZoneRemoved : MessageLine::ZoneAdded;
            if (!kindTold(kind))
                faults.push_back("zone " + number + (before.count(number) ? " removed" : " added") + " untold");
            else if (kind == MessageLine::ZoneRemoved)
                for (const MessageLine* line : told)
                    if (line->kind == kind)
                        for (const std::string& fault : untoldOfZoneRemoved(before.at(number), *line))
                            faults.push_back(fault);
            continue;
        }
        const ZoneState& was = before.at(number);
        const ZoneState& is = after.at(number);
        std::vector<NamedSurface> work = was.surfaces;
        for (NamedSurface& surface : work)
            surface = turnedBy(surface, turn);
        std::vector<bool> touched(work.size(), false);
        std::string floorArea = was.floorArea, name = was.name, people = was.people;
        const std::vector<NamedSurface> heldBefore = work;
        std::vector<const MessageLine*> added;
        for (const MessageLine* line : told) {
            if (line->kind == MessageLine::ZoneAdded || line->kind == MessageLine::ZoneRemoved) {
                faults.push_back("zone " + number + " stands, but: " + line->text);
                continue;
            }
            if (line->kind == MessageLine::SurfaceAdded) {
                added.push_back(line);
                continue;
            }
            if (line->kind == MessageLine::StaysRemoved) {
                // (Named, as the line names it, by the way it faces now that the building turned.)
                if (std::any_of(heldBefore.begin(), heldBefore.end(),
                                [&](const NamedSurface& a) { return a.name == line->surface; }))
                    faults.push_back("told " + line->text + ", but the zone held such a surface");
                continue;
            }
            if (line->kind == MessageLine::Kept) {
                if (std::none_of(is.surfaces.begin(), is.surfaces.end(), [&](const NamedSurface& a) {
                        const auto held = blankSeparatedWords(a.values[surfaceShadingValue]);
                        const auto toldDevices = blankSeparatedWords(line->changes[0].is);
                        return a.name == line->surface &&
                               std::equal(held.begin(), held.end(), toldDevices.begin(), toldDevices.end());
                    }))
                    faults.push_back("told " + line->text + ", but no such surface stands");
                continue;
            }
            if (line->surface.empty()) {
                for (const ValueChange& change : line->changes) {
                    std::string& value = change.value == -1 ? floorArea : change.value == -3 ? people : name;
                    if (value != change.was)
                        faults.push_back("told " + line->text + ", but the zone held " + value);
                    value = change.is;
                }
                continue;
            }
            // The surface meant: of the name told, untouched so far, holding what the line says it
            // held; a surface that goes, the one the project no longer holds as it was.
            std::size_t chosen = work.size();
            for (std::size_t i = 0; i < work.size() && chosen == work.size(); ++i) {
                if (touched[i] || work[i].name != line->surface)
                    continue;
                if (line->kind == MessageLine::SurfaceRemoved) {
                    // One of surfaces alike goes where fewer of them stand after, holding what the
                    // line names of it.
                    const auto alike = std::count(work.begin(), work.end(), work[i]);
                    if (std::count(is.surfaces.begin(), is.surfaces.end(), work[i]) < alike &&
                        holdsTold(work[i], *line))
                        chosen = i;
                    continue;
                }
                if (holdsTold(work[i], *line))
                    chosen = i;
            }
            // Of surfaces that all held what the line says, the one that stands after as the line
            // leaves it (two parts of a wall alike but for their fins), and of those first one that
            // no longer stands as it was (a surface alike in the values named may stand unchanged).
            if (chosen < work.size() && line->kind == MessageLine::Changed) {
                // A surface stands changed where the project after holds one more such surface than
                // the lines read so far made (two walls may be changed into one alike).
                const auto fits = [&](std::size_t i) {
                    const NamedSurface becomes = changed(work[i], line->changes, is.surfaces);
                    std::ptrdiff_t made = 0;
                    for (std::size_t k = 0; k < work.size(); ++k)
                        made += touched[k] && work[k] == becomes ? 1 : 0;
                    const bool standsChanged =
                        std::count(is.surfaces.begin(), is.surfaces.end(), becomes) > made;
                    const bool gone = std::count(is.surfaces.begin(), is.surfaces.end(), work[i]) <
                                      std::count(work.begin(), work.end(), work[i]);
                    return (standsChanged ? 2 : 0) + (gone ? 1 : 0);
                };
                int best = fits(chosen);
                for (std::size_t i = chosen + 1; i < work.size(); ++i)
                    if (!touched[i] && work[i].name == line->surface &&
                        holdsTold(work[i], *line) &&
                        fits(i) > best) {
                        chosen = i;
                        best = fits(i);
                    }
            }
            // A surface that goes, named by its values, may leave one alike that the step changed
            // into it: any surface holding them is the one meant.
            if (chosen == work.size() && line->kind == MessageLine::SurfaceRemoved && !line->changes.empty())
                for (std::size_t i = 0; i < work.size() && chosen == work.size(); ++i)
                    if (!touched[i] && work[i].name == line->surface &&
                        holdsTold(work[i], *line))
                        chosen = i;
            if (chosen == work.size()) {
                faults.push_back("told " + line->text + ", but no such surface stood");
                continue;
            }
            if (line->kind == MessageLine::SurfaceRemoved) {
                // A wall, door or roof that goes is named with its area and glass (but for a value
                // it holds empty), and each door set into it with its own.
                const bool glazed = !line->surface.starts_with("floor");
                for (const std::size_t v : {surfaceAreaValue, surfaceGlassValue})
                    if (glazed && !work[chosen].values[v].empty() && std::none_of(line->changes.begin(), line->changes.end(),
                                               [&](const ValueChange& c) { return c.value == static_cast<int>(v); }))
                        faults.push_back("told " + line->text + ", without its " + valueNames[v]);
                const std::string doorName = line->surface.substr(0, line->surface.find(' ')) + " door";
                for (const auto& [area, glass] : line->doors)
                    if (std::none_of(heldBefore.begin(), heldBefore.end(), [&](const NamedSurface& d) {
                            return d.name == doorName && d.values[surfaceAreaValue] == area &&
                                   d.values[surfaceGlassValue] == glass;
                        }))
                        faults.push_back("told " + line->text + ", but the zone held no such " + doorName);
                work.erase(work.begin() + static_cast<std::ptrdiff_t>(chosen));
                touched.erase(touched.begin() + static_cast<std::ptrdiff_t>(chosen));
                continue;
            }
            work[chosen] = changed(work[chosen], line->changes, is.surfaces);
            touched[chosen] = true;
        }
        if (floorArea != is.floorArea)
            faults.push_back("zone " + number + " floor area " + was.floorArea + " -> " + is.floorArea + " untold");
        if (name != is.name)
            faults.push_back("zone " + number + " name " + was.name + " -> " + is.name + " untold");
        if (people != is.people)
            faults.push_back("zone " + number + " people " + was.people + " -> " + is.people + " untold");
        if (was.people != is.people && was.floorArea == is.floorArea)
            faults.push_back("zone " + number + " people " + was.people + " -> " + is.people + " without a new floor area");
        // What is left must stand after as it is; what stands after beyond it must be told as added.
        std::vector<NamedSurface> rest = is.surfaces;
        for (const NamedSurface& s : work) {
            const auto found = std::find(rest.begin(), rest.end(), s);
            if (found == rest.end()) {
                faults.push_back("zone " + number + ": " + describe(s) + " changed or went untold");
                continue;
            }
            rest.erase(found);
        }
        // Each told added is a new surface of its name holding the values told.
        for (const MessageLine* line : added) {
            const auto found = std::find_if(rest.begin(), rest.end(), [&](const NamedSurface& s) {
                return s.name == line->surface && holdsAsTold(s, *line);
            });
            if (found == rest.end()) {
                std::string text = "told " + line->text + ", but no new surface holds that; new:";
                for (const NamedSurface& s : rest)
                    text += " {" + describe(s) + "}";
                faults.push_back(text);
                continue;
            }
            rest.erase(found);
        }
        for (const NamedSurface& s : rest)
            faults.push_back("zone " + number + ": surface new untold {" + describe(s) + "}");
    }
    return faults;
}

// The decimals a number is written with ("30.8": 1), or -1 for a text that is no number.
int decimalsOfNumber(const std::string& text)
{
    const std::string number = trimmed(text);
    if (number.empty() || number.find_first_not_of("-.0123456789") != std::string::npos)
        return -1;
    const std::size_t point = number.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(number.size() - point - 1);
}

// A surface of a zone by its place in the zone's list (from 0).
using SurfacePlace = std::pair<std::string, int>;

// The surfaces of the project `m` that the step told by `message` added as the drawing gives them
// and that `original` did not hold as they now are: a wall the zone drawn beside covered whole is
// no longer in the project saved between, and comes back as new.
std::set<SurfacePlace> addedAsDrawn(const ProjectModel& m, const ProjectState& original, const std::string& message)
{
    std::set<SurfacePlace> added;
    for (const MessageLine& line : readMessage(message)) {
        if (line.kind != MessageLine::SurfaceAdded || line.text.find(" added as drawn") == std::string::npos)
            continue;
        for (int z = 1; z <= m.zoning.zoneCount; ++z) {
            const ZoneRecord& zone = m.zoning.zones[static_cast<std::size_t>(z)];
            if (zone.number != line.zone)
                continue;
            const std::vector<NamedSurface>& held =
                original.zones.count(zone.number) ? original.zones.at(zone.number).surfaces : std::vector<NamedSurface>{};
            for (int k = 1; k <= zone.surfaceCount; ++k) {
                const NamedSurface s = named(m.zoning.surfaces[static_cast<std::size_t>(z)][static_cast<std::size_t>(k)],
                                             m.identity.unitSystem);
                if (s.name == line.surface && std::find(held.begin(), held.end(), s) == held.end() &&
                    added.insert({zone.number, k - 1}).second)
                    break;
            }
        }
    }
    return added;
}

namespace {

// The label of a sketch header line and the ":" after it ("Floor Area  :").
constexpr std::size_t sketchHeaderKey = 13;

// A saved project cut into its lines, each surface of a zone (its 14 lines) one block.
struct FileBlock {
    std::string zone;   // the zone the block stands in, or empty
    int surface = -1;   // its place in the zone's list (from 0), -1 for a line of its own
    std::vector<std::string> lines;
    std::string kind() const { return lines.size() > 3 ? lines[0] + lines[2] + lines[3] : ""; }  // type, orientation, exposure
};
std::vector<FileBlock> fileBlocks(const std::string& file)
{
    const std::vector<std::string> lines = splitLines(file);
    std::vector<FileBlock> blocks;
    std::string zone;
    int surface = -1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].starts_with("Zone No.  ")) {
            zone = lines[i].substr(10);
            surface = -1;
        } else if (lines[i] == "9999") {
            zone.clear();
        }
        if (!zone.empty() && lines[i].starts_with("Wall ID.") && i + surfaceValueCount <= lines.size()) {
            blocks.push_back({zone, ++surface, {lines.begin() + static_cast<std::ptrdiff_t>(i),
                                                lines.begin() + static_cast<std::ptrdiff_t>(i + surfaceValueCount)}});
            i += surfaceValueCount - 1;
        } else {
            blocks.push_back({zone, -1, {lines[i]}});
        }
    }
    return blocks;
}

}  // namespace

// Where two saved projects differ beyond the rounding of the numbers written: a line that differs
// other than in a number off by one unit of its last decimal (a glass area of 462 saved as 463, a
// door of 4.2 sq.m as 4.3, a level's floor area in the sketch header 19375 as 19374.99). The surfaces `asDrawn` of `after` are left out, and with each the
// surface of its zone and kind that `before` held and `after` no longer does. Empty when they are
// alike but for that rounding.
std::vector<std::string> beyondRounding(const std::string& after, const std::string& before,
                                        const std::set<SurfacePlace>& asDrawn, int saves)
{
    std::vector<FileBlock> afterBlocks = fileBlocks(after), beforeBlocks = fileBlocks(before);
    for (const SurfacePlace& place : asDrawn) {
        const auto drawn = std::find_if(afterBlocks.begin(), afterBlocks.end(), [&](const FileBlock& b) {
            return b.zone == place.first && b.surface == place.second;
        });
        if (drawn == afterBlocks.end())
            continue;
        const auto held = std::find_if(beforeBlocks.begin(), beforeBlocks.end(), [&](const FileBlock& b) {
            return b.zone == drawn->zone && b.surface >= 0 && b.kind() == drawn->kind() &&
                   std::none_of(afterBlocks.begin(), afterBlocks.end(), [&](const FileBlock& a) {
                       return a.zone == b.zone && a.lines == b.lines;
                   });
        });
        afterBlocks.erase(drawn);
        if (held != beforeBlocks.end())
            beforeBlocks.erase(held);
    }
    std::vector<std::string> a, b;
    for (const FileBlock& block : afterBlocks)
        a.insert(a.end(), block.lines.begin(), block.lines.end());
    for (const FileBlock& block : beforeBlocks)
        b.insert(b.end(), block.lines.begin(), block.lines.end());
    std::vector<std::string> faults;
    if (a.size() != b.size())
        faults.push_back(std::to_string(a.size()) + " lines where there were " + std::to_string(b.size()));
    for (std::size_t i = 0; i < std::min(a.size(), b.size()) && faults.size() < 20; ++i) {
        if (a[i] == b[i])
            continue;
        // (A line's number stands after its 10-character key, or a sketch header's after its label
        // and ":", "Floor Area  : 19375".)
        const bool header = a[i].size() > sketchHeaderKey && a[i][sketchHeaderKey - 1] == ':';
        const std::size_t key = header ? sketchHeaderKey : 10;
        const bool keyed = a[i].size() > key && b[i].size() > key && a[i].compare(0, key, b[i], 0, key) == 0;
        const int decimals = keyed ? std::max(decimalsOfNumber(a[i].substr(key)), decimalsOfNumber(b[i].substr(key))) : -1;
        const int fewer = keyed ? std::min(decimalsOfNumber(a[i].substr(key)), decimalsOfNumber(b[i].substr(key))) : -1;
        const bool numbers = keyed && decimalsOfNumber(a[i].substr(key)) >= 0 && decimalsOfNumber(b[i].substr(key)) >= 0;
        // (A number held beyond the decimals of its kind may come back a few hundredths of a unit of
        // the last decimal off, following_values.h.)
        const bool floorAreaSum = a[i].starts_with("FloorArea ") || a[i].starts_with("Floor Area  :") ||
                                  a[i].starts_with("Section Area:");
        const double within = std::max({std::pow(10.0, -decimals), 0.05 * std::pow(10.0, -fewer),
                                        floorAreaSum ? saves * 0.5 * std::pow(10.0, -decimals) : 0.0});
        if (!numbers || std::fabs(numberOf(a[i].substr(key)) - numberOf(b[i].substr(key))) > within + 1e-6)
            faults.push_back("line " + std::to_string(i + 1) + ": \"" + a[i] + "\" where it was \"" + b[i] + "\"");
    }
    return faults;
}


ScratchInMemory::ScratchInMemory()
{
    const char* memory = "/dev/shm";
    if (::access(memory, W_OK | X_OK) != 0)
        return;
    if (const char* tmp = std::getenv("TMPDIR"))
        previous_ = tmp;
    set_ = ::setenv("TMPDIR", memory, 1) == 0;
}

ScratchInMemory::~ScratchInMemory()
{
    if (!set_)
        return;
    if (previous_)
        ::setenv("TMPDIR", previous_->c_str(), 1);
    else
        ::unsetenv("TMPDIR");
}

void ResketchRoad::open(const std::string& path, ProjectSource source)
{
    model = std::make_unique<ProjectModel>();
    model->appPath = app.path();
    StartupProblems problems;
    RunStartupSequence(*model, 2026, 1, 1, problems);
    OpenProject(*model, source, path);
}

std::string ResketchRoad::save(const char* name)
{
    SaveProjectAs(*model, app.file(name), model->identity.unitSystem);
    return app.read(name);
}

void ResketchRoad::between(Between what, const char* name)
{
    if (what == Between::Nothing)
        return;
    save(name);
    if (what == Between::SaveAndReopen)
        open(app.file(name), ProjectSource::File);
}

void confirmEveryZone(ProjectModel& m, const ScopedServices* services)
{
    const auto shown = [&] { return services ? services->lastShown() : std::string(); };
    ASSERT_FALSE(zones::prepareZoneData(m).refused) << shown();
    for (int z = 1; z <= m.zoning.zoneCount; ++z) {
        zones::ZoneEditorState editor;
        editor.open(m, z);
        ASSERT_TRUE(editor.checkForCommit(m)) << "zone " << z << ": " << shown();
        editor.commit(m);
    }
    zones::leaveZoneList(m);
    zones::finishZoneStep(m);
}

ProjectState heldStateOf(const ProjectModel& m)
{
    if (!m.session.resketched)
        return stateOf(m);
    const auto copy = std::make_unique<ProjectModel>(m);
    confirmEveryZone(*copy);
    return stateOf(*copy);
}

void ResketchRoad::zoneStep()
{
    confirmEveryZone(*model, &services);
}

}  // namespace haldrix::test
