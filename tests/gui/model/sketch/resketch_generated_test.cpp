// The re-sketch's contract (resketch_merge.h) over generated roads: from a list of fixed seeds, a
// sample (the office or the school, in its own units or saved in the other's) with or without
// facades of the user's own, and
// chains of two to five sketch sessions that draw random rectangles over it (new zones, a zone's own
// number extending it, inside other zones, across the building's corners, apart from it, on either
// level) and give them back again in any order, with saves and reopenings at random between. Every
// session is checked (resketch_invariants.h), and every reverse must give the project back.
//
// The roads over several sessions draw from seeds of their own: a zone removed (erased, or drawn
// over under another number), its number drawn elsewhere at another size or on another level in a
// later sketch, and drawn back in a third or later one, nothing saved between; the building turned
// in project information and in the sketch between sessions, with zones swapped, moved or
// renumbered; a level's ceiling lowered below its doors and windows and raised again; the user's
// facades (a zone whose every wall holds a window of the user's among them) made since the
// project was saved, so that no file holds them.
//
// The roads of swaps draw from seeds of their own: two or three zones of a level erased, drawn on
// one another's places in a later sketch and given back to their own in a third or later one,
// nothing saved between (saved at the end or not), with the building turned in project
// information or in the sketch between or not, with the user's facades or not: given back, the
// project is the one it started from to the byte.
//
// The roads of moves draw from seeds of their own: two to four zones of a level each drawn in one
// sketch on the place of the next (a ring; or a chain whose first place is erased and whose last
// zone is drawn apart), the rectangles given back over as many sketches, one or two a sketch in any
// order, nothing saved between, with the user's facades saved or made since the save, drawn by the
// sketch editor's presses and releases: given back, the project is the one it started from to the
// byte. The oracle: the same operations joined into one sketch session; where that session gives
// the project back, label lines included, so must the road of sessions.
//
// HALDRIX_RESKETCH_CASES sets how many seeds to run (a long run: several thousand), from
// HALDRIX_RESKETCH_FIRST on (1 unless set); HALDRIX_RESKETCH_UNITS=both saves half the samples in
// the other units first; HALDRIX_RESKETCH_SEED runs that one seed alone; HALDRIX_RESKETCH_ROW writes each road out as a row
// of the table, with the messages its sessions showed. A seed that ever fails becomes a row of the table
// of roads (resketch_roads_test.cpp).
#include "gui/model/sketch/resketch_invariants.h"
#include "model/files/project_file_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace haldrix {
namespace {

using test::Between;
using test::Rectangle;
using test::Step;
using test::Variant;

// The cells a level's zones cover: their bounds and the zones drawn.
struct Drawn {
    int row1 = 61, column1 = 91, row2 = 0, column2 = 0;
    std::vector<int> zones;
};

Drawn drawnOn(const SketchLevel& level)
{
    Drawn d;
    for (int row = 1; row <= sketchGridRows; ++row)
        for (int column = 1; column <= sketchGridColumns; ++column)
            if (const int zone = level.cell(row, column); zone > 0) {
                d.row1 = std::min(d.row1, row);
                d.row2 = std::max(d.row2, row);
                d.column1 = std::min(d.column1, column);
                d.column2 = std::max(d.column2, column);
                if (std::find(d.zones.begin(), d.zones.end(), zone) == d.zones.end())
                    d.zones.push_back(zone);
            }
    return d;
}

// The cells of zone `zone` on a level: its bounds (none where it is not drawn there).
std::optional<Rectangle> boundsOf(const SketchLevel& level, int levelNumber, int zone)
{
    Rectangle r{levelNumber, zone, 61, 91, 0, 0};
    for (int row = 1; row <= sketchGridRows; ++row)
        for (int column = 1; column <= sketchGridColumns; ++column)
            if (level.cell(row, column) == zone) {
                r.row1 = std::min(r.row1, row);
                r.row2 = std::max(r.row2, row);
                r.column1 = std::min(r.column1, column);
                r.column2 = std::max(r.column2, column);
            }
    if (r.row2 == 0)
        return std::nullopt;
    return r;
}

// Zones `first` and `second` of a level drawn each over the other's place: swapped.
std::vector<Rectangle> swapped(const SketchLevel& level, int levelNumber, int first, int second)
{
    Rectangle overFirst = *boundsOf(level, levelNumber, first), overSecond = *boundsOf(level, levelNumber, second);
    overFirst.zone = second;
    overSecond.zone = first;
    return {overFirst, overSecond};
}

unsigned fromEnvironment(const char* name, unsigned otherwise)
{
    const char* value = std::getenv(name);
    return value && *value ? static_cast<unsigned>(std::strtoul(value, nullptr, 10)) : otherwise;
}

class ResketchGenerated : public test::InvariantRoad {
protected:
    // The seeds of one quarter of the run, which the four tests run side by side: the suite's seeds
    // are 1 to 240 in each sample's own units and 1 to 120 with the sample saved in the other units
    // for the chains (120 and 60 for the roads over sessions, 80 and 40 for swaps and moves);
    // HALDRIX_RESKETCH_CASES and _FIRST set others, HALDRIX_RESKETCH_SEED runs one seed, and
    // HALDRIX_RESKETCH_UNITS=both runs each seed in the units its own generator draws, =other each in
    // the other units.
    enum class Roads { Chains, OverSessions, Swaps, Moves };
    void everySeed(unsigned quarter, Roads roads = Roads::Chains)
    {
        constexpr unsigned quarters = 4;
        const std::string units = std::getenv("HALDRIX_RESKETCH_UNITS") ? std::getenv("HALDRIX_RESKETCH_UNITS") : "";
        const bool drawnUnits = units == "both" || units == "other";
        // (Drawn from a generator of its own, so that the road of a seed is the one it always was.)
        const auto otherUnitsOf = [&](unsigned seed) {
            return units == "other" || std::mt19937(seed ^ 0x5eedu)() % 2 == 1;
        };
        const auto take = [&](unsigned seed, bool otherUnits) {
            if (roads == Roads::OverSessions)
                roadOverSessions(seed, otherUnits);
            else if (roads == Roads::Swaps)
                roadOfSwaps(seed, otherUnits);
            else if (roads == Roads::Moves)
                roadOfMoves(seed, otherUnits);
            else
                road(seed, otherUnits);
        };
        if (const unsigned one = fromEnvironment("HALDRIX_RESKETCH_SEED", 0); one != 0) {
            if (one % quarters == quarter)
                take(one, drawnUnits && otherUnitsOf(one));
            return;
        }
        const unsigned cases = fromEnvironment("HALDRIX_RESKETCH_CASES", roads == Roads::Chains         ? 240
                                                                         : roads == Roads::OverSessions ? 120
                                                                                                        : 80);
        const unsigned first = std::max(1u, fromEnvironment("HALDRIX_RESKETCH_FIRST", 1));
        for (unsigned seed = first; seed < first + cases; ++seed)
            if (seed % quarters == quarter)
                take(seed, drawnUnits && otherUnitsOf(seed));
        if (drawnUnits)
            return;
        for (unsigned seed = first; seed < first + cases / 2; ++seed)
            if (seed % quarters == quarter)
                take(seed, true);
    }

    // The road of seed `seed`, with the sample saved in the other units where `otherUnits`. With
    // HALDRIX_RESKETCH_ROW set, its sessions are written out as a row of the table of roads.
    void road(unsigned seed, bool otherUnits)
    {
        std::mt19937 random(seed);
        const auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
        const char* sample = pick(0, 1) ? "School-Minneapolis.inp" : "Office-Miami.inp";
        const auto variant = static_cast<Variant>(pick(0, 8));
        const int facade = pick(0, 40);
        const bool si = (std::string(sample) == "School-Minneapolis.inp") != otherUnits;
        const std::string what = "seed " + std::to_string(seed) + ": " + sample + (otherUnits ? (si ? " in SI" : " in I-P") : "") +
                                 ", " + test::variantName(variant) + " (facade " + std::to_string(facade) + ")";
        SCOPED_TRACE(what);
        failuresBefore_ = failures();
        start(sample, variant, facade, otherUnits);
        const auto between = [&] { return static_cast<Between>(pick(0, 2)); };
        const Rectangle a = randomRectangle(random), b = randomRectangle(random);
        std::vector<Step> steps;
        // The chains: crossed, nested, a cycle, two drawn in one sketch, two given back in one, the
        // building turned and turned back, a ceiling raised and lowered back.
        // ... and the shapes of whole zones: a zone renumbered and drawn back, two zones swapped, a
        // zone moved, a zone extended by its own number into an L, a U or around a courtyard, three or
        // four rectangles drawn in one sketch and given back in other orders and sketches, a
        // rectangle across two zones.
        const int level = pick(1, static_cast<int>(startLevels().size()));
        const SketchLevel& drawnLevel = startLevels()[static_cast<std::size_t>(level - 1)];
        const Drawn onLevel = drawnOn(drawnLevel);
        const auto zoneBounds = [&](int zone) { return *boundsOf(drawnLevel, level, zone); };
        const auto anyZone = [&] {
            return onLevel.zones[static_cast<std::size_t>(pick(0, static_cast<int>(onLevel.zones.size()) - 1))];
        };
        const auto otherNumber = [&] {
            int number = 0;
            do
                number = pick(1, levelZoneCount);
            while (std::find(onLevel.zones.begin(), onLevel.zones.end(), number) != onLevel.zones.end());
            return number;
        };
        mayRemoveZones_ = false;
        int chain = pick(0, 14);
        if (onLevel.zones.empty() || (chain == 10 && onLevel.zones.size() < 2))
            chain = 0;
        switch (chain) {
        case 0: steps = {{{a}, {}, between()}, {{}, {0}, between()}}; break;
        case 1: steps = {{{a}, {}, between()}, {{b}, {}, between()}, {{}, {0}, between()}, {{}, {1}, between()}}; break;
        case 2: steps = {{{a}, {}, between()}, {{b}, {}, between()}, {{}, {1}, between()}, {{}, {0}, between()}}; break;
        case 3: steps = {{{a}, {}, between()}, {{}, {0}, between()}, {{a}, {}, between()}, {{}, {1}, between()}}; break;
        case 4: steps = {{{a, b}, {}, between()}, {{}, {0}, between()}, {{}, {1}, between()}}; break;
        case 5: steps = {{{a}, {}, between()}, {{b}, {}, between()}, {{}, {0, 1}, between()}}; break;
        case 6:
            steps = {{{a}, {}, between()}, {{b}, {}, between()}, {{}, {0}, between()}, {{a}, {}, between()},
                     {{}, {1, 2}, between()}};
            break;
        case 7: {
            const float turn = static_cast<float>(90 * pick(1, 3));
            steps = {{{a}, {}, between(), turn}, {{}, {0}, between(), 0.0f}};
            break;
        }
        case 8: {
            const float height = startLevels()[static_cast<std::size_t>(level - 1)].ceilingHeight;
            const float higher = height + (model->identity.unitSystem == UnitSystem::SI ? 0.5f : 1.0f);
            steps = {{{a}, {}, between(), std::nullopt, std::pair<int, float>(level, higher)},
                     {{}, {0}, between(), std::nullopt, std::pair<int, float>(level, height)}};
            break;
        }
        case 9: {
            // Drawn over whole under another number and, in the next sketch with nothing saved
            // between (saved so, it would come back with its building type's data), drawn back.
            Rectangle renumbered = zoneBounds(anyZone());
            renumbered.zone = otherNumber();
            mayRemoveZones_ = true;
            steps = {{{renumbered}, {}, Between::Nothing}, {{}, {0}, between()}};
            break;
        }
        case 10: {
            const int first = anyZone();
            int second = first;
            while (second == first)
                second = anyZone();
            // (Saved while swapped or not: each side's walls go with their place and come back.)
            steps = {{swapped(drawnLevel, level, first, second), {}, between()}, {{}, {0, 1}, between()}};
            break;
        }
        case 11: {
            // Erased where it stands and drawn as large apart from the building.
            const int zone = anyZone();
            Rectangle erased = zoneBounds(zone), moved = erased;
            erased.zone = 0;
            const int width = moved.column2 - moved.column1, depth = moved.row2 - moved.row1;
            moved.column1 = onLevel.column2 + 3 + width <= sketchGridColumns ? onLevel.column2 + 3 : 1;
            moved.row1 = pick(1, std::max(1, sketchGridRows - depth));
            moved.column2 = std::min(sketchGridColumns, moved.column1 + width);
            moved.row2 = std::min(sketchGridRows, moved.row1 + depth);
            if (pick(0, 1))
                steps = {{{erased, moved}, {}, between()}, {{}, {0, 1}, between()}};
            else
                steps = {{{erased, moved}, {}, between()}, {{}, {1}, between()}, {{}, {0}, between()}};
            break;
        }
        case 12: {
            // Legs of its own number on its south or north side, and a bar across their ends.
            const Rectangle z = zoneBounds(anyZone());
            const int depth = pick(2, 6), leg = std::max(1, std::min(pick(1, 6), (z.column2 - z.column1) / 3));
            const bool south = pick(0, 1) == 1;
            const int near1 = south ? z.row1 - depth : z.row2 + 1, near2 = south ? z.row1 - 1 : z.row2 + depth;
            const Rectangle left{level, z.zone, near1, z.column1, near2, z.column1 + leg - 1};
            const Rectangle right{level, z.zone, near1, z.column2 - leg + 1, near2, z.column2};
            const int bar = south ? near1 - 1 : near2 + 1;
            const Rectangle across{level, z.zone, bar, z.column1, bar - (south ? pick(0, 2) : -pick(0, 2)), z.column2};
            switch (pick(0, 2)) {
            case 0: steps = {{{left}, {}, between()}, {{}, {0}, between()}}; break;  // an L
            case 1: steps = {{{left, right}, {}, between()}, {{}, {1}, between()}, {{}, {0}, between()}}; break;  // a U
            default:  // around a courtyard
                steps = {{{left, right, across}, {}, between()}, {{}, {2, 0}, between()}, {{}, {1}, between()}};
                break;
            }
            break;
        }
        case 13: {
            const Rectangle c = randomRectangle(random), d = randomRectangle(random);
            if (pick(0, 1))
                steps = {{{a, b, c, d}, {}, between()}, {{}, {2, 0}, between()}, {{}, {3, 1}, between()}};
            else
                steps = {{{a, b, c}, {}, between()}, {{}, {1}, between()}, {{}, {2, 0}, between()}};
            break;
        }
        default: {
            // Across the side between a zone and the one beside it.
            const Rectangle z = zoneBounds(anyZone());
            const int width = pick(2, 8), depth = pick(1, 6);
            const int column = (pick(0, 1) ? z.column2 : z.column1) - width / 2;
            const int row = pick(z.row1, std::max(z.row1, z.row2 - depth + 1));
            const Rectangle across{level, pick(0, 1) ? z.zone : otherNumber(), row, std::max(1, column),
                                   std::min(sketchGridRows, row + depth - 1),
                                   std::min(sketchGridColumns, std::max(1, column) + width - 1)};
            steps = {{{across}, {}, between()}, {{}, {0}, between()}};
            break;
        }
        }
        for (Step& step : steps)
            for (Rectangle& r : step.drawn) {
                r.row1 = std::clamp(r.row1, 1, sketchGridRows);
                r.row2 = std::clamp(r.row2, 1, sketchGridRows);
                r.column1 = std::clamp(r.column1, 1, sketchGridColumns);
                r.column2 = std::clamp(r.column2, 1, sketchGridColumns);
            }
        if (std::getenv("HALDRIX_RESKETCH_ROW")) {
            std::string row = "{\"" + what + "\", \"" + sample + "\", variant(Variant::" + variantCode(variant) + ", " +
                              std::to_string(facade) + "),\n {";
            for (std::size_t k = 0; k < steps.size(); ++k)
                row += (k ? ",\n  " : "") + test::rowText(steps[k]);
            std::printf("%s}%s},\n", row.c_str(), otherUnits ? ", true, true" : "");
        }
        for (const Step& step : steps)
            if (!run(step))
                break;
        if (std::getenv("HALDRIX_RESKETCH_ROW"))
            std::printf("%s", told().c_str());
    }

    // What a road of seed `seed` starts from (drawn from `random`): a sample and the user's facades,
    // saved with it or made since the save (`unsaved`, drawn from `random` too where not given), in
    // the other units where `otherUnits`; `what` names the road ("sessions, seed 7: ...").
    struct RoadStart {
        const char* sample;
        Variant variant;
        int facade;
        bool unsaved;
        bool otherUnits;
        std::string what;
    };
    static RoadStart roadStart(const char* kind, unsigned seed, std::mt19937& random, bool otherUnits,
                               std::optional<bool> unsaved = std::nullopt)
    {
        const auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
        RoadStart road{pick(0, 1) ? "School-Minneapolis.inp" : "Office-Miami.inp", Variant::None, 0, false, otherUnits, ""};
        road.variant = static_cast<Variant>(pick(0, 8));
        road.facade = pick(0, 40);
        road.unsaved = unsaved ? *unsaved : pick(0, 1) == 1;
        const bool si = (std::string(road.sample) == "School-Minneapolis.inp") != otherUnits;
        road.what = std::string(kind) + ", seed " + std::to_string(seed) + ": " + road.sample +
                    (otherUnits ? (si ? " in SI" : " in I-P") : "") + ", " + test::variantName(road.variant) +
                    " (facade " + std::to_string(road.facade) + ")" + (road.unsaved ? " since the save" : "");
        return road;
    }
    // The project the road starts from.
    void startRoad(const RoadStart& road)
    {
        failuresBefore_ = failures();
        const auto made = [&road](ProjectModel& m) { test::makeVariant(m, road.variant, road.facade); };
        if (road.unsaved)
            start(road.sample, [](ProjectModel&) {}, road.otherUnits, made);
        else
            start(road.sample, made, road.otherUnits);
    }

    // The road over several sessions of seed `seed` (its own generator), with the sample saved in
    // the other units where `otherUnits`.
    void roadOverSessions(unsigned seed, bool otherUnits)
    {
        std::mt19937 random(seed ^ 0x5e55u);
        const auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
        // (The user's facades saved with the project, or made since it was saved.)
        const RoadStart road = roadStart("sessions", seed, random, otherUnits);
        SCOPED_TRACE(road.what);
        startRoad(road);
        const bool si = model->identity.unitSystem == UnitSystem::SI;
        const auto between = [&] { return static_cast<Between>(pick(0, 2)); };
        const int level = pick(1, static_cast<int>(startLevels().size()));
        const SketchLevel& drawnLevel = startLevels()[static_cast<std::size_t>(level - 1)];
        const Drawn onLevel = drawnOn(drawnLevel);
        mayRemoveZones_ = true;
        if (onLevel.zones.empty())
            return;
        const auto anyZone = [&] {
            return onLevel.zones[static_cast<std::size_t>(pick(0, static_cast<int>(onLevel.zones.size()) - 1))];
        };
        const auto zoneBounds = [&](int zone) { return *boundsOf(drawnLevel, level, zone); };
        const auto otherNumber = [&] {
            int number = 0;
            do
                number = pick(1, levelZoneCount);
            while (std::find(onLevel.zones.begin(), onLevel.zones.end(), number) != onLevel.zones.end());
            return number;
        };
        // A rectangle of `zone` apart from the building on level `on`, of another size than `like`.
        const auto apart = [&](int on, int zone, const Rectangle& like) {
            const Drawn there = drawnOn(startLevels()[static_cast<std::size_t>(on - 1)]);
            const int width = std::max(1, (like.column2 - like.column1 + 1) * pick(3, 12) / 8);
            const int depth = std::max(1, (like.row2 - like.row1 + 1) * pick(3, 12) / 8);
            Rectangle r{on, zone, 1, 1, 1, 1};
            r.column1 = there.column2 + 3 + std::min(width, 10) <= sketchGridColumns ? there.column2 + 3 : 1;
            r.row1 = pick(1, std::max(1, sketchGridRows - depth));
            r.column2 = std::min(sketchGridColumns, r.column1 + std::min(width, 10) - 1);
            r.row2 = std::min(sketchGridRows, r.row1 + depth - 1);
            return r;
        };
        const float rotation = static_cast<float>(90 * pick(1, 3));
        const float startRotation = this->startRotation();
        std::vector<Step> steps;
        switch (pick(0, 5)) {
        case 0: {
            // Removed (erased, or drawn over under another number), its number drawn elsewhere at
            // another size in a later sketch, drawn back in a third or later one.
            const int zone = anyZone();
            Rectangle over = zoneBounds(zone);
            over.zone = pick(0, 1) ? 0 : otherNumber();
            steps = {{{over}, {}, Between::Nothing}, {{apart(level, zone, over)}, {}, Between::Nothing}};
            if (pick(0, 1))
                steps.push_back({{}, {1, 0}, between()});
            else
                steps.insert(steps.end(), {{{}, {1}, Between::Nothing}, {{}, {0}, between()}});
            break;
        }
        case 1: {
            // Moved to another level (its number there another zone's) and back.
            const int zone = anyZone();
            Rectangle erased = zoneBounds(zone);
            erased.zone = 0;
            const int other = startLevels().size() > 1 ? (level == 1 ? 2 : 1) : level;
            steps = {{{erased}, {}, Between::Nothing}, {{apart(other, zone, erased)}, {}, Between::Nothing},
                     {{}, {0, 1}, between()}};
            break;
        }
        case 2: {
            // Turned in project information with two zones swapped; swapped back, turned back in
            // project information or in the sketch.
            if (onLevel.zones.size() < 2)
                return;
            const int first = anyZone();
            int second = first;
            while (second == first)
                second = anyZone();
            Step back{{}, {0, 1}, between()};
            if (pick(0, 1))
                back.typedRotation = startRotation;
            else
                back.turnTo = startRotation;
            steps = {{swapped(drawnLevel, level, first, second), {}, Between::Nothing, std::nullopt, std::nullopt, rotation},
                     back};
            break;
        }
        case 3: {
            // Renumbered with the building turned in project information, drawn back after a
            // sketch that turns it back.
            Rectangle renumbered = zoneBounds(anyZone());
            renumbered.zone = otherNumber();
            steps = {{{renumbered}, {}, Between::Nothing, std::nullopt, std::nullopt, rotation},
                     {{}, {}, Between::Nothing, startRotation},
                     {{}, {0}, between()}};
            break;
        }
        case 4: {
            // A level's ceiling drawn below its doors and windows, a rectangle drawn, the ceiling
            // raised again and the rectangle given back.
            const float height = drawnLevel.ceilingHeight;
            const float low = si ? 2.0f : 6.0f;
            const Rectangle moved = apart(level, otherNumber(), zoneBounds(anyZone()));
            steps = {{{}, {}, Between::Nothing, std::nullopt, std::pair<int, float>(level, low)},
                     {{moved}, {}, Between::Nothing},
                     {{}, {0}, between(), std::nullopt, std::pair<int, float>(level, height)}};
            break;
        }
        default: {
            // Moved apart with the building turned in project information, moved back with it
            // turned back in the sketch.
            const int zone = anyZone();
            Rectangle erased = zoneBounds(zone);
            erased.zone = 0;
            steps = {{{erased, apart(level, zone, erased)}, {}, Between::Nothing, std::nullopt, std::nullopt, rotation},
                     {{}, {0, 1}, between(), startRotation}};
            break;
        }
        }
        takeSteps(steps, road);
    }

    // The road of swaps of seed `seed` (its own generator), with the sample saved in the other units
    // where `otherUnits`.
    void roadOfSwaps(unsigned seed, bool otherUnits)
    {
        std::mt19937 random(seed ^ 0x5a4bu);
        const auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
        // (Drawn from a generator of their own, so that the road of a seed is the one it always was.)
        std::mt19937 further(seed ^ 0x5a4cu);
        const bool unsaved = std::uniform_int_distribution<int>(0, 1)(further) == 1;
        RoadStart road = roadStart("swaps", seed, random, otherUnits, unsaved);
        const bool sameSession = std::uniform_int_distribution<int>(0, 1)(further) == 1;
        if (sameSession)
            road.what += ", erased and drawn in one sketch";
        SCOPED_TRACE(road.what);
        startRoad(road);
        const int level = pick(1, static_cast<int>(startLevels().size()));
        const SketchLevel& drawnLevel = startLevels()[static_cast<std::size_t>(level - 1)];
        std::vector<int> zones = drawnOn(drawnLevel).zones;
        mayRemoveZones_ = true;
        if (zones.size() < 2)
            return;
        std::shuffle(zones.begin(), zones.end(), random);
        zones.resize(std::min<std::size_t>(zones.size(), static_cast<std::size_t>(pick(2, 3))));
        // Each erased, each drawn on the place of the next (a ring), and the rectangles of both.
        std::vector<Rectangle> erased, ring;
        for (std::size_t k = 0; k < zones.size(); ++k) {
            Rectangle place = *boundsOf(drawnLevel, level, zones[(k + 1) % zones.size()]);
            place.zone = zones[k];
            ring.push_back(place);
            Rectangle own = *boundsOf(drawnLevel, level, zones[k]);
            own.zone = 0;
            erased.push_back(own);
        }
        const int count = static_cast<int>(zones.size());
        std::vector<int> all, ringOnes, erasures;
        for (int r = 2 * count - 1; r >= 0; --r)
            all.push_back(r);
        for (int r = 0; r < count; ++r) {
            erasures.push_back(r);
            ringOnes.push_back(count + r);
        }
        const float rotation = static_cast<float>(90 * pick(1, 3));
        const float startRotation = this->startRotation();
        std::vector<Step> steps;
        switch (pick(0, 3)) {
        case 0: steps = {{erased, {}, Between::Nothing}, {ring, {}, Between::Nothing}, {{}, all, anyBetween(random)}}; break;
        case 1: {
            // Turned in project information with the ring; turned back with the zones given back,
            // in project information or in the sketch.
            Step back{{}, all, anyBetween(random)};
            if (pick(0, 1))
                back.typedRotation = startRotation;
            else
                back.turnTo = startRotation;
            steps = {{erased, {}, Between::Nothing},
                     {ring, {}, Between::Nothing, std::nullopt, std::nullopt, rotation},
                     back};
            break;
        }
        case 2:
            // A session between that draws nothing but turns the building and back.
            steps = {{erased, {}, Between::Nothing},
                     {ring, {}, Between::Nothing},
                     {{}, {}, Between::Nothing, std::nullopt, std::nullopt, rotation},
                     {{}, all, anyBetween(random), std::nullopt, std::nullopt, startRotation}};
            break;
        default:
            // The ring given back first (the zones erased again), then the erasures.
            steps = {{erased, {}, Between::Nothing},
                     {ring, {}, Between::Nothing},
                     {{}, ringOnes, Between::Nothing},
                     {{}, erasures, anyBetween(random)}};
            break;
        }
        if (sameSession) {
            // Erased and drawn on one another's places in one sketch.
            std::vector<Rectangle> both = erased;
            both.insert(both.end(), ring.begin(), ring.end());
            steps[1].drawn = both;
            steps.erase(steps.begin());
        }
        takeSteps(steps, road);
    }

    // The road of moves of seed `seed` (its own generator), with the sample saved in the other units
    // where `otherUnits`: two to four zones of a level each drawn in one sketch on the place of the
    // next (a ring; or a chain whose first place is erased and whose last zone is drawn apart), and
    // the rectangles given back over as many sketches, one or two a sketch in any order, nothing
    // saved between: given back, the project is the one it started from to the byte.
    void roadOfMoves(unsigned seed, bool otherUnits)
    {
        std::mt19937 random(seed ^ 0x3e0fu);
        const auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
        const RoadStart road = roadStart("moves", seed, random, otherUnits);
        SCOPED_TRACE(road.what);
        startRoad(road);
        const int level = pick(1, static_cast<int>(startLevels().size()));
        const SketchLevel& drawnLevel = startLevels()[static_cast<std::size_t>(level - 1)];
        const Drawn onLevel = drawnOn(drawnLevel);
        std::vector<int> zones = onLevel.zones;
        mayRemoveZones_ = true;
        if (zones.size() < 2)
            return;
        std::shuffle(zones.begin(), zones.end(), random);
        zones.resize(std::min<std::size_t>(zones.size(), static_cast<std::size_t>(pick(2, 4))));
        const auto place = [&](int zone, int drawnAs) {
            Rectangle r = *boundsOf(drawnLevel, level, zone);
            r.zone = drawnAs;
            return r;
        };
        const std::size_t count = zones.size();
        std::vector<Rectangle> moves;
        if (pick(0, 1) == 0) {
            // A ring: each on the place of the next.
            for (std::size_t k = 0; k < count; ++k)
                moves.push_back(place(zones[(k + 1) % count], zones[k]));
        } else {
            // A chain: the first place erased, each on the place of the next, the last apart (right
            // of the building; with no room there, from the sheet's left edge, over part of it).
            moves.push_back(place(zones[0], 0));
            for (std::size_t k = 0; k + 1 < count; ++k)
                moves.push_back(place(zones[k + 1], zones[k]));
            Rectangle apart = place(zones[count - 1], zones[count - 1]);
            const int width = apart.column2 - apart.column1, depth = apart.row2 - apart.row1;
            apart.column1 = onLevel.column2 + 3 + width <= sketchGridColumns ? onLevel.column2 + 3 : 1;
            apart.column2 = std::min(sketchGridColumns, apart.column1 + width);
            apart.row1 = pick(1, std::max(1, sketchGridRows - depth));
            apart.row2 = std::min(sketchGridRows, apart.row1 + depth);
            moves.push_back(apart);
        }
        std::vector<Step> steps = {{moves, {}, Between::Nothing}};
        std::vector<int> back(moves.size());
        for (std::size_t r = 0; r < back.size(); ++r)
            back[r] = static_cast<int>(r);
        std::shuffle(back.begin(), back.end(), random);
        for (std::size_t r = 0; r < back.size();) {
            const std::size_t now = std::min(back.size() - r, static_cast<std::size_t>(pick(0, 3) == 0 ? 2 : 1));
            steps.push_back({{}, std::vector<int>(back.begin() + static_cast<std::ptrdiff_t>(r),
                                                  back.begin() + static_cast<std::ptrdiff_t>(r + now)),
                             Between::Nothing});
            r += now;
        }
        // (By the editor's presses and releases, which give each zone drawn its label's place.)
        byTheEditor(true);
        takeSteps(steps, road);
        if (failures() > failuresBefore_ || !standing().empty())
            return;
        // The oracle: the same operations joined into one session; where it gives the project back,
        // label lines included, so must the road of sessions.
        const std::string roadEnd = projectFileBody(*model);
        const std::string roadTold = told();
        Step joined{moves, {}, Between::Nothing};
        joined.givenBackAfter = back;
        startRoad(road);
        session(joined);
        if (projectFileBody(*model) == startBody()) {
            EXPECT_EQ(roadEnd, startBody()) << "the same operations in one sketch give the project back, label lines "
                                               "included, but over several sketches they do not\n"
                                            << roadTold;
        }
    }

private:
    // The road's sessions, as far as they keep the contract; with HALDRIX_RESKETCH_ROW set, written
    // out as a row of the table of roads (the user's facades made since the save where `unsaved`),
    // with the messages its sessions showed.
    void takeSteps(const std::vector<Step>& steps, const RoadStart& road)
    {
        const bool row = std::getenv("HALDRIX_RESKETCH_ROW") != nullptr;
        if (row) {
            const std::string made =
                "variant(Variant::" + std::string(variantCode(road.variant)) + ", " + std::to_string(road.facade) + ")";
            std::string text = "{\"" + road.what + "\", \"" + road.sample + "\", " +
                               (road.unsaved ? std::string("asShipped") : made) + ",\n {";
            for (std::size_t k = 0; k < steps.size(); ++k)
                text += (k ? ",\n  " : "") + test::rowText(steps[k]);
            if (road.otherUnits || road.unsaved)
                text += std::string("}, true, ") + (road.otherUnits ? "true" : "false") + (road.unsaved ? ", " + made : "");
            else
                text += "}";
            std::printf("%s},\n", text.c_str());
        }
        for (const Step& step : steps)
            if (!run(step))
                break;
        if (row)
            std::printf("%s", told().c_str());
    }

    static Between anyBetween(std::mt19937& random)
    {
        return static_cast<Between>(std::uniform_int_distribution<int>(0, 2)(random));
    }

    static const char* variantCode(Variant v)
    {
        static const char* codes[] = {"None", "TwoWalls", "ThreeWalls", "TwoDoors", "DoorsInTwoWalls", "Fins",
                                      "SillAndTop", "ThreeWallsDoorsInTwo", "FinsAndOverhang"};
        return codes[static_cast<int>(v)];
    }

    // One session, where its rectangles leave every zone of the project some cells (else the road
    // ends there: a zone drawn over whole is no longer the project's).
    bool run(const Step& step)
    {
        if (failures() > failuresBefore_ || (!mayRemoveZones_ && !keepsEveryZone(step.drawn, step.givenBack)))
            return false;
        return session(step) && failures() == failuresBefore_;
    }
    static int failures()
    {
        return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    }

    bool keepsEveryZone(const std::vector<Rectangle>& drawn, const std::vector<int>& givenBack) const
    {
        std::vector<SketchLevel> levels = startLevels();
        std::vector<Rectangle> all;
        for (const auto& [number, r] : standing())
            if (std::find(givenBack.begin(), givenBack.end(), number) == givenBack.end())
                all.push_back(r);
        all.insert(all.end(), drawn.begin(), drawn.end());
        for (const Rectangle& r : all) {
            if (r.level < 1 || r.level > static_cast<int>(levels.size()))
                return false;
            SketchLevel& level = levels[static_cast<std::size_t>(r.level - 1)];
            for (int row = r.row1; row <= r.row2; ++row)
                for (int column = r.column1; column <= r.column2; ++column)
                    level.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                        static_cast<std::uint8_t>(r.zone);
        }
        for (std::size_t l = 0; l < levels.size(); ++l) {
            const auto before = startLevels()[l].cellCounts(), after = levels[l].cellCounts();
            for (int z = 1; z <= levelZoneCount; ++z)
                if (before[static_cast<std::size_t>(z)] > 0 && after[static_cast<std::size_t>(z)] == 0)
                    return false;
        }
        return true;
    }

    Rectangle randomRectangle(std::mt19937& random) const
    {
        const auto pick = [&](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
        Rectangle r;
        r.level = pick(1, static_cast<int>(startLevels().size()));
        const Drawn d = drawnOn(startLevels()[static_cast<std::size_t>(r.level - 1)]);
        // A new zone, or a zone's own number.
        if (pick(0, 2) == 0 && !d.zones.empty()) {
            r.zone = d.zones[static_cast<std::size_t>(pick(0, static_cast<int>(d.zones.size()) - 1))];
        } else {
            do
                r.zone = pick(1, levelZoneCount);
            while (std::find(d.zones.begin(), d.zones.end(), r.zone) != d.zones.end());
        }
        const int width = pick(1, 12), depth = pick(1, 8);
        const auto clampRow = [](int row) { return std::clamp(row, 1, sketchGridRows); };
        const auto clampColumn = [](int column) { return std::clamp(column, 1, sketchGridColumns); };
        int row = 0, column = 0;
        switch (pick(0, 5)) {
        case 0:  // against the south or north side
            column = pick(d.column1 - width + 1, d.column2);
            row = pick(0, 1) ? d.row1 - depth : d.row2 + 1;
            r = {r.level, r.zone, row, column, row + depth - 1, column + width - 1};
            break;
        case 1:  // against the west or east side
            row = pick(d.row1 - width + 1, d.row2);
            column = pick(0, 1) ? d.column1 - depth : d.column2 + 1;
            r = {r.level, r.zone, row, column, row + width - 1, column + depth - 1};
            break;
        case 2:  // across a corner
            row = (pick(0, 1) ? d.row1 : d.row2) - pick(0, depth - 1);
            column = (pick(0, 1) ? d.column1 : d.column2) - pick(0, width - 1);
            r = {r.level, r.zone, row, column, row + depth - 1, column + width - 1};
            break;
        case 3:  // inside the building
            row = pick(d.row1, std::max(d.row1, d.row2 - depth + 1));
            column = pick(d.column1, std::max(d.column1, d.column2 - width + 1));
            r = {r.level, r.zone, row, column, row + depth - 1, column + width - 1};
            break;
        case 4:  // apart from it
            row = pick(1, sketchGridRows - depth + 1);
            column = d.column2 + 3 <= sketchGridColumns - width ? pick(d.column2 + 3, sketchGridColumns - width + 1) : 1;
            r = {r.level, r.zone, row, column, row + depth - 1, column + width - 1};
            break;
        default:  // anywhere near it
            row = pick(d.row1 - 6, d.row2 + 1);
            column = pick(d.column1 - 6, d.column2 + 1);
            r = {r.level, r.zone, row, column, row + depth - 1, column + width - 1};
            break;
        }
        r.row1 = clampRow(r.row1);
        r.row2 = clampRow(r.row2);
        r.column1 = clampColumn(r.column1);
        r.column2 = clampColumn(r.column2);
        return r;
    }

    int failuresBefore_ = 0;
    bool mayRemoveZones_ = false;  // the chain covers a zone whole, with nothing saved before it comes back
};

}  // namespace

TEST_F(ResketchGenerated, RoadsOfTheFirstQuarterOfTheSeeds)
{
    everySeed(0);
}

TEST_F(ResketchGenerated, RoadsOfTheSecondQuarterOfTheSeeds)
{
    everySeed(1);
}

TEST_F(ResketchGenerated, RoadsOfTheThirdQuarterOfTheSeeds)
{
    everySeed(2);
}

TEST_F(ResketchGenerated, RoadsOfTheLastQuarterOfTheSeeds)
{
    everySeed(3);
}

TEST_F(ResketchGenerated, RoadsOverSessionsOfTheFirstQuarterOfTheSeeds)
{
    everySeed(0, Roads::OverSessions);
}

TEST_F(ResketchGenerated, RoadsOverSessionsOfTheSecondQuarterOfTheSeeds)
{
    everySeed(1, Roads::OverSessions);
}

TEST_F(ResketchGenerated, RoadsOverSessionsOfTheThirdQuarterOfTheSeeds)
{
    everySeed(2, Roads::OverSessions);
}

TEST_F(ResketchGenerated, RoadsOverSessionsOfTheLastQuarterOfTheSeeds)
{
    everySeed(3, Roads::OverSessions);
}

TEST_F(ResketchGenerated, RoadsOfSwapsOfTheFirstQuarterOfTheSeeds)
{
    everySeed(0, Roads::Swaps);
}

TEST_F(ResketchGenerated, RoadsOfSwapsOfTheSecondQuarterOfTheSeeds)
{
    everySeed(1, Roads::Swaps);
}

TEST_F(ResketchGenerated, RoadsOfSwapsOfTheThirdQuarterOfTheSeeds)
{
    everySeed(2, Roads::Swaps);
}

TEST_F(ResketchGenerated, RoadsOfSwapsOfTheLastQuarterOfTheSeeds)
{
    everySeed(3, Roads::Swaps);
}

TEST_F(ResketchGenerated, RoadsOfMovesOfTheFirstQuarterOfTheSeeds)
{
    everySeed(0, Roads::Moves);
}

TEST_F(ResketchGenerated, RoadsOfMovesOfTheSecondQuarterOfTheSeeds)
{
    everySeed(1, Roads::Moves);
}

TEST_F(ResketchGenerated, RoadsOfMovesOfTheThirdQuarterOfTheSeeds)
{
    everySeed(2, Roads::Moves);
}

TEST_F(ResketchGenerated, RoadsOfMovesOfTheLastQuarterOfTheSeeds)
{
    everySeed(3, Roads::Moves);
}

}  // namespace haldrix
