// A zone drawn against the outside of a sample and erased again, as a user does it, at places
// along every outside wall of both samples and both levels of each (at either end of a wall, in its
// middle, past a corner, off a corner and apart from the building): the sample saved, the sketch
// editor with the zone drawn, "<< Back", the zone step with every zone confirmed, the sketch again
// with Edit > Erase Window over the same rectangle, "<< Back", the zone step, the project saved.
// The project saved at the end is the one saved before, byte for byte, and each re-sketch's
// message names exactly what differs between the project before it and after its zone step: every
// value changed on a surface that stands, every surface and zone added or removed.
#include "model/files/project_open.h"
#include "model/files/project_save.h"
#include "model/files/zone_surface_file.h"
#include "model/sketch/sketch_conversion.h"
#include "model/text/text_layer.h"
#include "shell/startup_rules.h"
#include "sketch/sketch_editor.h"
#include "zones/zone_editor_state.h"
#include "zones/zone_step.h"
#include "gui/support/app_copy.h"
#include "support/scoped_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace haldrix {
namespace {

// ---- The project as the message speaks of it ---------------------------------------------------

// A surface as the message names it ("south wall", "east door", "roof", "floor edge", "floor
// core"), with its values as the zone file holds them, blanks trimmed.
struct NamedSurface {
    std::string name;
    std::array<std::string, surfaceValueCount> values;
    bool operator==(const NamedSurface&) const = default;
};

NamedSurface named(const SurfaceRecord& r)
{
    NamedSurface s;
    const SurfaceValues values = surfaceValuesOf(r);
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

struct ZoneState {
    std::string name;
    std::string floorArea;
    std::string people;
    std::vector<NamedSurface> surfaces;
};
using ProjectState = std::map<std::string, ZoneState>;

ProjectState stateOf(const ProjectModel& m)
{
    ProjectState state;
    for (int z = 1; z <= m.zoning.zoneCount; ++z) {
        const ZoneRecord& zone = m.zoning.zones[static_cast<std::size_t>(z)];
        ZoneState& s = state[zone.number];
        s.name = zone.name;
        s.floorArea = trimmed(printForm(zone.floorArea));
        s.people = trimmed(zone.fields[ZoneField::People]);
        for (int k = 1; k <= zone.surfaceCount; ++k)
            s.surfaces.push_back(named(m.zoning.surfaces[static_cast<std::size_t>(z)][static_cast<std::size_t>(k)]));
    }
    return state;
}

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
    enum Kind { Changed, SurfaceAdded, SurfaceRemoved, ZoneAdded, ZoneRemoved } kind = Changed;
    std::vector<ValueChange> changes;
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
        if (!m.surface.empty() && (rest.starts_with("added") || rest.starts_with("given back"))) {
            m.kind = MessageLine::SurfaceAdded;
            lines.push_back(m);
            continue;
        }
        if (!m.surface.empty() && rest.find(" -> ") == std::string::npos &&
            (rest.starts_with("removed") || rest.find(" removed") != std::string::npos)) {
            m.kind = MessageLine::SurfaceRemoved;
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

// What differs between `before` and `after` that `message` does not name, and what it names that
// did not happen; empty when the message names exactly what changed.
std::vector<std::string> unexplained(const ProjectState& before, const ProjectState& after, const std::string& message)
{
    std::vector<std::string> faults;
    const std::vector<MessageLine> lines = readMessage(message);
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
            continue;
        }
        const ZoneState& was = before.at(number);
        const ZoneState& is = after.at(number);
        std::vector<NamedSurface> work = was.surfaces;
        std::vector<bool> touched(work.size(), false);
        std::string floorArea = was.floorArea, name = was.name, people = was.people;
        std::vector<std::string> added;
        for (const MessageLine* line : told) {
            if (line->kind == MessageLine::ZoneAdded || line->kind == MessageLine::ZoneRemoved) {
                faults.push_back("zone " + number + " stands, but: " + line->text);
                continue;
            }
            if (line->kind == MessageLine::SurfaceAdded) {
                added.push_back(line->surface);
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
                    if (std::find(is.surfaces.begin(), is.surfaces.end(), work[i]) == is.surfaces.end())
                        chosen = i;
                    continue;
                }
                if (std::all_of(line->changes.begin(), line->changes.end(),
                                [&](const ValueChange& c) { return holds(work[i], c); }))
                    chosen = i;
            }
            if (chosen == work.size()) {
                faults.push_back("told " + line->text + ", but no such surface stood");
                continue;
            }
            if (line->kind == MessageLine::SurfaceRemoved) {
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
        std::vector<std::string> new_;
        for (const NamedSurface& s : rest)
            new_.push_back(s.name);
        std::sort(new_.begin(), new_.end());
        std::sort(added.begin(), added.end());
        if (new_ != added) {
            std::string text = "zone " + number + ": surfaces new";
            for (const NamedSurface& s : rest)
                text += " {" + describe(s) + "}";
            text += ", told added:";
            for (const std::string& a : added)
                text += " " + a;
            faults.push_back(text);
        }
    }
    return faults;
}

// ---- The user's road ----------------------------------------------------------------------------

// A zone drawn on `level` over the cells of columns `column1` to `column2` and rows `row1` to `row2`
// (from 1 at the left and the bottom).
struct Place {
    std::string what;
    int level;
    int zone;
    int column1, row1, column2, row2;
};

// The places along the four sides of a building whose level fills columns `c0` to `c1` and rows
// `r0` to `r1`, for a zone `depth` cells deep and `length` cells long: at either end of each side,
// in its middle, past either corner, and off two corners.
std::vector<Place> placesAround(const std::string& what, int level, int zone, int c0, int r0, int c1, int r1, int depth,
                                int westDepth, int length)
{
    std::vector<Place> places;
    const int half = length / 2;
    const auto along = [&](const std::string& side, int from, int to, auto place) {
        const int middle = (from + to) / 2;
        place(side + " end at the start", from, from + length - 1);
        place(side + " middle", middle - half, middle - half + length - 1);
        place(side + " end at the end", to - length + 1, to);
        place(side + " past the start corner", from - half, from - half + length - 1);
        place(side + " past the end corner", to - half + 1, to - half + length);
    };
    const auto name = [&](const std::string& text) { return what + ", level " + std::to_string(level) + ", " + text; };
    // A place past a corner at the sheet's edge stops there.
    const auto column = [](int c) { return std::clamp(c, 1, 90); };
    const auto row = [](int r) { return std::clamp(r, 1, 60); };
    along("south", c0, c1, [&](const std::string& t, int a, int b) { places.push_back({name(t), level, zone, column(a), r0 - depth, column(b), r0 - 1}); });
    along("north", c0, c1, [&](const std::string& t, int a, int b) { places.push_back({name(t), level, zone, column(a), r1 + 1, column(b), r1 + depth}); });
    along("west", r0, r1, [&](const std::string& t, int a, int b) { places.push_back({name(t), level, zone, c0 - westDepth, row(a), c0 - 1, row(b)}); });
    along("east", r0, r1, [&](const std::string& t, int a, int b) { places.push_back({name(t), level, zone, c1 + 1, row(a), c1 + depth, row(b)}); });
    places.push_back({name("off the south-west corner"), level, zone, c0 - westDepth, r0 - depth, c0 - 1, r0 - 1});
    places.push_back({name("off the north-east corner"), level, zone, c1 + 1, r1 + 1, c1 + depth, r1 + depth});
    return places;
}

// The places of both samples: along every outside wall of both levels of each, and the places the
// faults were found at.
struct Sample {
    const char* file;
    std::vector<Place> places;
};
std::vector<Sample> samplePlaces()
{
    std::vector<Place> office = placesAround("office", 1, 6, 11, 11, 70, 50, 4, 4, 8);
    // The office's upper level is its ground floor again: its middles and the corners off it do.
    for (const Place& p : placesAround("office", 2, 6, 11, 11, 70, 50, 4, 4, 8))
        if (p.what.find("middle") != std::string::npos || p.what.find("off the") != std::string::npos)
            office.push_back(p);
    office.push_back({"office, zone 6 against the middle of 1-1's south wall", 1, 6, 31, 7, 38, 10});
    office.push_back({"office, zone 6 against 1-4's west wall", 1, 6, 7, 31, 10, 38});
    office.push_back({"office, zone 6 apart from the building", 1, 6, 86, 55, 89, 58});
    std::vector<Place> school = placesAround("school", 1, 5, 21, 16, 80, 45, 4, 4, 8);
    const std::vector<Place> gymnasium = placesAround("school", 2, 2, 3, 17, 20, 46, 4, 2, 8);
    school.insert(school.end(), gymnasium.begin(), gymnasium.end());
    school.push_back({"school, zone 5 against 1-1's south wall", 1, 5, 41, 12, 48, 15});
    school.push_back({"school, zone 2 against the gymnasium's east wall", 2, 2, 21, 26, 24, 33});
    school.push_back({"school, zone 5 against 1-4's east wall", 1, 5, 81, 26, 84, 33});
    school.push_back({"school, zone 5 against 1-2's east wall", 1, 5, 81, 36, 84, 43});
    return {{"Office-Miami.inp", office}, {"School-Minneapolis.inp", school}};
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
                original.count(zone.number) ? original.at(zone.number).surfaces : std::vector<NamedSurface>{};
            for (int k = 1; k <= zone.surfaceCount; ++k) {
                const NamedSurface s = named(m.zoning.surfaces[static_cast<std::size_t>(z)][static_cast<std::size_t>(k)]);
                if (s.name == line.surface && std::find(held.begin(), held.end(), s) == held.end() &&
                    added.insert({zone.number, k - 1}).second)
                    break;
            }
        }
    }
    return added;
}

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

// Where two saved projects differ beyond the rounding of the numbers written: a line that differs
// other than in a number off by one unit of its last decimal (a glass area of 462 saved as 463, a
// door of 4.2 sq.m as 4.3). The surfaces `asDrawn` of `after` are left out, and with each the
// surface of its zone and kind that `before` held and `after` no longer does. Empty when they are
// alike but for that rounding.
std::vector<std::string> beyondRounding(const std::string& after, const std::string& before,
                                        const std::set<SurfacePlace>& asDrawn = {})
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
        constexpr std::size_t key = 10;
        const bool keyed = a[i].size() > key && b[i].size() > key && a[i].compare(0, key, b[i], 0, key) == 0;
        const int decimals = keyed ? std::max(decimalsOfNumber(a[i].substr(key)), decimalsOfNumber(b[i].substr(key))) : -1;
        const bool numbers = keyed && decimalsOfNumber(a[i].substr(key)) >= 0 && decimalsOfNumber(b[i].substr(key)) >= 0;
        if (!numbers ||
            std::fabs(numberOf(a[i].substr(key)) - numberOf(b[i].substr(key))) > std::pow(10.0, -decimals) + 1e-6)
            faults.push_back("line " + std::to_string(i + 1) + ": \"" + a[i] + "\" where it was \"" + b[i] + "\"");
    }
    return faults;
}

// What comes between two sketch sessions.
enum class Between { Nothing, Save, SaveAndReopen };

class ResketchPlaces : public ::testing::Test {
protected:
    void open(const std::string& path, ProjectSource source)
    {
        model = std::make_unique<ProjectModel>();
        model->appPath = app.path();
        StartupProblems problems;
        RunStartupSequence(*model, 2026, 1, 1, problems);
        OpenProject(*model, source, path);
    }
    void open(const char* sample) { open(app.file(std::string("sample/") + sample), ProjectSource::Sample); }
    std::string save(const char* name)
    {
        SaveProjectAs(*model, app.file(name), model->identity.unitSystem);
        return app.read(name);
    }
    // The project saved, and with `reopened` the program ended and the file opened again.
    void between(Between what, const char* name)
    {
        if (what == Between::Nothing)
            return;
        save(name);
        if (what == Between::SaveAndReopen)
            open(app.file(name), ProjectSource::File);
    }

    // One session of the sketch editor: the sketch opened, `edit` on the level, "<< Back".
    FinishOutcome sketchSession(int level, const std::function<void(SketchEditor&)>& edit)
    {
        OpenedSketch opened = BuildingSketch::open(*model);
        EXPECT_FALSE(opened.failed);
        SketchEditor editor(std::move(opened.sketch), services.messages);
        editor.redraw();
        const SketchAsOpened asOpened = sketchAsOpened(*model, editor.sketch());
        for (int l = 1; l < level; ++l)
            editor.levelUp();
        edit(editor);
        return FinishSketch(*model, editor.sketch(), &asOpened);
    }
    static void drag(SketchEditor& editor, const Place& p)
    {
        const auto width = [](const std::string& name) { return 6.0 * static_cast<double>(name.size()); };
        editor.press(true, (p.column1 - 1) * 10, (p.row1 - 1) * 10);
        editor.move(p.column2 * 10, p.row2 * 10, true);
        editor.release(true, p.column2 * 10, p.row2 * 10, width);
    }

    // The zone step: every zone opened and confirmed with OK, back to the main menu.
    void zoneStep()
    {
        ASSERT_FALSE(zones::prepareZoneData(*model).refused) << services.lastShown();
        for (int z = 1; z <= model->zoning.zoneCount; ++z) {
            zones::ZoneEditorState editor;
            editor.open(*model, z);
            ASSERT_TRUE(editor.checkForCommit(*model)) << "zone " << z << ": " << services.lastShown();
            editor.commit(*model);
        }
        zones::leaveZoneList(*model);
        zones::finishZoneStep(*model);
    }

    // One re-sketch and its zone step; the message must name exactly what changed.
    void resketch(const Place& p, bool erase, const std::string& step)
    {
        const ProjectState before = stateOf(*model);
        const FinishOutcome outcome = sketchSession(p.level, [&](SketchEditor& editor) {
            if (erase)
                editor.chooseWindowErase();
            else
                editor.pickZone(p.zone);
            drag(editor, p);
        });
        ASSERT_EQ(outcome.result, FinishOutcome::Result::Converted) << step;
        zoneStep();
        const std::string message = outcome.replaced ? outcome.replaced->text : "";
        for (const std::string& fault : unexplained(before, stateOf(*model), message))
            ADD_FAILURE() << step << ": " << fault << "\nthe message:\n" << message;
        // A zone drawn beside a wall changes its length, never its height: no window the user set
        // gives way to the drawing's.
        EXPECT_EQ(message.find("did not fit"), std::string::npos) << step << ":\n" << message;
        messages.push_back(step + ":\n" + message);
        lastMessage = message;
    }
    std::string told() const
    {
        std::string text;
        for (const std::string& m : messages)
            text += m + "\n";
        return text;
    }

    // The zone of the building beside the place (across one of its sides, else across a corner)
    // on the sketch as it stands; 0 for none.
    int zoneBeside(const Place& p) const
    {
        const OpenedSketch opened = BuildingSketch::open(*model);
        const SketchLevel& level = opened.sketch.level(p.level);
        for (int row = p.row1; row <= p.row2; ++row)
            for (int column : {p.column1 - 1, p.column2 + 1})
                if (level.cell(row, column) > 0)
                    return level.cell(row, column);
        for (int column = p.column1; column <= p.column2; ++column)
            for (int row : {p.row1 - 1, p.row2 + 1})
                if (level.cell(row, column) > 0)
                    return level.cell(row, column);
        for (int row : {p.row1 - 1, p.row2 + 1})
            for (int column : {p.column1 - 1, p.column2 + 1})
                if (level.cell(row, column) > 0)
                    return level.cell(row, column);
        return 0;
    }

    test::ScopedServices services;
    test::AppCopy app;
    std::unique_ptr<ProjectModel> model;
    std::vector<std::string> messages;
    std::string lastMessage;
};

TEST_F(ResketchPlaces, AZoneDrawnAndErasedGivesTheProjectBackAndEveryStepSaysWhatItChanged)
{
    for (const Sample& sample : samplePlaces())
        for (const Place& place : sample.places) {
            SCOPED_TRACE(place.what);
            open(sample.file);
            const std::string saved = save("before.inp");
            messages.clear();
            resketch(place, false, "drawn");
            resketch(place, true, "erased");
            EXPECT_EQ(save("after.inp"), saved) << told();
        }
}

// The same roads with the project saved between drawing the zone and erasing it, and with the
// program ended and the file opened again there (a test each, so that they run side by side): the
// project comes back within the rounding of the numbers its file holds, and otherwise to the byte.
// A wall the zone covered whole is not in the file saved between: it comes back as the drawing
// gives it (after the surface the drawing gives before it), and the step names it so.
class ResketchPlacesSavedBetween : public ResketchPlaces {
protected:
    void everyPlace(Between road)
    {
        for (const Sample& sample : samplePlaces())
            for (const Place& place : sample.places) {
                SCOPED_TRACE(place.what);
                open(sample.file);
                const std::string saved = save("before.inp");
                const ProjectState original = stateOf(*model);
                messages.clear();
                resketch(place, false, "drawn");
                between(road, "between.inp");
                resketch(place, true, "erased");
                const std::set<SurfacePlace> asDrawn = addedAsDrawn(*model, original, lastMessage);
                for (const std::string& fault : beyondRounding(save("after.inp"), saved, asDrawn))
                    ADD_FAILURE() << fault << "\n" << told();
            }
    }
};

TEST_F(ResketchPlacesSavedBetween, AZoneDrawnAndErasedGivesTheProjectBackWhenItWasSavedBetween)
{
    everyPlace(Between::Save);
}

TEST_F(ResketchPlacesSavedBetween, AZoneDrawnAndErasedGivesTheProjectBackWhenItWasOpenedAgainBetween)
{
    everyPlace(Between::SaveAndReopen);
}

// Two zones drawn and erased in crossed order (the first drawn is the first erased), the project
// saved, or saved and opened again, after every step: it comes back within the rounding of the
// numbers its file holds.
TEST_F(ResketchPlaces, TwoZonesDrawnAndErasedInCrossedOrderWithSavesBetweenGiveTheProjectBack)
{
    const struct {
        const char* sample;
        Place first, second;
    } chains[] = {
        {"Office-Miami.inp", {"zone 6 against 1-1's south wall", 1, 6, 31, 7, 38, 10},
         {"zone 7 against 1-1's south wall east of it", 1, 7, 45, 7, 52, 10}},
        {"Office-Miami.inp", {"zone 6 against 1-4's west wall", 1, 6, 7, 31, 10, 38},
         {"zone 7 off the south-west corner", 1, 7, 7, 7, 10, 10}},
        {"School-Minneapolis.inp", {"zone 5 against 1-1's south wall", 1, 5, 41, 12, 48, 15},
         {"zone 6 against 1-4's east wall", 1, 6, 81, 26, 84, 33}},
        {"School-Minneapolis.inp", {"zone 2 against the gymnasium's east wall", 2, 2, 21, 26, 24, 33},
         {"zone 3 against the gymnasium's south wall", 2, 3, 8, 13, 15, 16}},
    };
    for (const auto& chain : chains)
        for (const Between road : {Between::Save, Between::SaveAndReopen}) {
            SCOPED_TRACE(std::string(chain.sample) + ": " + chain.first.what + ", then " + chain.second.what +
                         (road == Between::Save ? ", saved between" : ", saved and opened again between"));
            open(chain.sample);
            const std::string saved = save("before.inp");
            messages.clear();
            resketch(chain.first, false, "first drawn");
            between(road, "step1.inp");
            resketch(chain.second, false, "second drawn");
            between(road, "step2.inp");
            resketch(chain.first, true, "first erased");
            between(road, "step3.inp");
            resketch(chain.second, true, "second erased");
            for (const std::string& fault : beyondRounding(save("after.inp"), saved))
                ADD_FAILURE() << fault << "\n" << told();
        }
}

// A zone of the building extended by a rectangle of its own number at every place beside it, and
// the rectangle erased again: the project saved is the one saved before, byte for byte (the doors
// of walls the rectangle did not lengthen as they were, each surface in its place, the zone's
// rectangle in the sketch as it was), and each step names what it changed.
TEST_F(ResketchPlaces, AZoneExtendedAndCutBackGivesTheProjectBack)
{
    std::vector<Sample> samples = samplePlaces();
    // The gymnasium over the classrooms' roof, its rectangle of its own number.
    samples[1].places.push_back({"school, the gymnasium over the classrooms' roof", 2, 1, 21, 17, 28, 46});
    samples[1].places.push_back({"school, a bump on the gymnasium's south side", 2, 1, 9, 13, 16, 16});
    samples[0].places.push_back({"office, zone 1 east of the building", 1, 1, 71, 15, 78, 18});
    for (const Sample& sample : samples)
        for (Place place : sample.places) {
            open(sample.file);
            place.zone = zoneBeside(place);
            if (place.zone == 0)
                continue;
            SCOPED_TRACE(place.what + ", zone " + std::to_string(place.level) + "-" + std::to_string(place.zone));
            const std::string saved = save("before.inp");
            messages.clear();
            resketch(place, false, "extended");
            resketch(place, true, "cut back");
            EXPECT_EQ(save("after.inp"), saved) << told();
        }
}

}  // namespace
}  // namespace haldrix
