#pragma once
// The re-sketch's contract (resketch_merge.h) held on a road of sketch sessions: a sample, with the
// user's own facades or not, opened; rectangles of cells drawn over the sketch and given back again
// in sessions of the sketch editor ("<< Back"), each followed by the zone step with every zone
// confirmed, and saves and reopenings between. After every session its message must name exactly
// what changed, the geometry must hold (each wall record on a piece the drawing gives, with its fins
// and shade, no piece holding more than its area), the facades' glass and doors must follow their lengths and
// the user's walls and doors stay while their facade stands; whenever every rectangle is given back,
// the project is the one it started from, within the rounding of its numbers (to the byte where
// nothing was saved between; with a save, walls next to each other alike in all but area and glass
// taken as one wall holding both), but for a wall or roof covered whole while the project was saved.
#include "gui/model/sketch/resketch_road.h"
#include "model/sketch/sketch_conversion.h"
#include "model/sketch/sketch_level.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace haldrix::test {

// Cells of one zone drawn on a level: rows and columns from 1 at the bottom and the left.
struct Rectangle {
    int level = 1;
    int zone = 1;
    int row1 = 1, column1 = 1, row2 = 1, column2 = 1;
};
std::string describe(const Rectangle& r);

// One session of the sketch editor on a road: rectangles drawn over the sketch as it stands, the
// rectangles `givenBack` (their numbers, in the order they were drawn from 0) given back to the
// cells they covered, the building turned, a level's ceiling height set, "<< Back" and the zone
// step; then what comes `after`.
struct Step {
    Step(std::vector<Rectangle> drawnHere, std::vector<int> givenBackHere, Between afterIt,
         std::optional<float> turnedTo = std::nullopt, std::optional<std::pair<int, float>> ceilingSet = std::nullopt,
         std::optional<float> rotationTyped = std::nullopt)
        : drawn(std::move(drawnHere)), givenBack(std::move(givenBackHere)), after(afterIt), turnTo(turnedTo),
          ceiling(ceilingSet), typedRotation(rotationTyped)
    {
    }
    std::vector<Rectangle> drawn;
    std::vector<int> givenBack;
    Between after = Between::Save;
    std::optional<float> turnTo;                   // typed in the sketch's rotation box
    std::optional<std::pair<int, float>> ceiling;  // level, height
    // The building's rotation typed in project information (and OK) before the sketch is opened.
    std::optional<float> typedRotation;
    // The zone step after it; without it the sketch is opened again before the zones (nothing can
    // be saved between).
    bool zoneStep = true;
    // Rectangles drawn in this session (their places in `drawn`) given back in it after all are drawn,
    // in this order: the operations of sessions of their own joined into one.
    std::vector<int> givenBackAfter;
};
// The step as a session of a row of the table of roads (resketch_roads_test.cpp) is written.
std::string rowText(const Step& step);

// What the user made of the sample's facades before the sketch is opened: a facade's wall split into
// two or three walls of their own windows, a second door, doors in two walls of a facade, fins of
// their own, a sill and top of their own on every wall, three walls with doors in two of them, fins
// and an overhang of their own.
enum class Variant { None, TwoWalls, ThreeWalls, TwoDoors, DoorsInTwoWalls, Fins, SillAndTop, ThreeWallsDoorsInTwo,
                     FinsAndOverhang };
const char* variantName(Variant v);
// `variant` made on the facade `facade` of the project (an index into its facades that hold a door
// where the variant needs one, else into its facades).
void makeVariant(ProjectModel& m, Variant variant, int facade);

// A side of a zone: a facade (the way it faces, in hundredths of a degree) or its roof (-1).
using SideOfZone = std::pair<std::string, long>;

// The label lines of the building matrix ("ZoneName[...]": a zone's name, its label's place and
// its last rectangle) of a project file's text.
std::string labelLines(const std::string& body);
// Where the lines of a message after Finished Sketch are untrue: a value named without what it holds
// ("glass  sq.m, shading , ground reflectance "), a number called less than one it is not less than.
std::vector<std::string> untrueWords(const std::string& message);

// A project file's body with the place of each zone's label and its last rectangle left out of the
// sketch's zone lines: where the project was saved between, the editor placed a label drawn back
// where the file saved then left it.
std::string labelPlacesLeftOut(const std::string& body);

class InvariantRoad : public ResketchRoad {
protected:
    // The sample (saved in the other units first where `otherUnits`) with the user's changes
    // `edit`, saved and opened again, and then `unsaved`, changes made since (so that no file holds
    // them): the project every reverse gives back.
    void start(const char* sample, const std::function<void(ProjectModel&)>& edit, bool otherUnits = false,
               const std::function<void(ProjectModel&)>& unsaved = {});
    // ... with `variant` on its facade `facade` (makeVariant).
    void start(const char* sample, Variant variant, int facade, bool otherUnits = false)
    {
        start(sample, [&](ProjectModel& m) { makeVariant(m, variant, facade); }, otherUnits);
    }
    // One session (Step) with every invariant checked after its zone step. False where the
    // conversion refused the sketch (nothing changed; the rectangles drawn are not kept).
    bool session(const Step& step);
    // Whether the sessions draw by the sketch editor's presses and releases, each of which gives the
    // zone drawn the rectangle and name position the editor gives it (so that the label lines of the
    // building matrix are the editor's), or cell by cell.
    void byTheEditor(bool on) { byTheEditor_ = on; }
    // The rectangles that stand (by number).
    const std::map<int, Rectangle>& standing() const { return standing_; }
    // The lines of every message so far, with the sessions that told them, for a failure.
    const std::string& told() const { return told_; }
    // The message of the last session.
    const std::string& lastMessage() const { return lastMessage_; }
    // The project file's body as the project started.
    const std::string& startBody() const { return startBody_; }
    // ... and as it is now, compared with it: the places of labels left out where the project was
    // saved since.
    std::string bodyAsCompared(const std::string& body) const
    {
        return savedSinceStart_ ? labelPlacesLeftOut(body) : body;
    }
    // The levels of the sketch the project started from, and the building's rotation then.
    const std::vector<SketchLevel>& startLevels() const { return startLevels_; }
    float startRotation() const { return startRotation_; }

private:
    struct Side {
        double drawn = 0;   // the drawing's area of the side
        double height = 0;  // its level's ceiling height
        std::vector<SurfaceRecord> walls, doors;
        std::vector<std::pair<float, float>> drawnWindows;  // the sill and top the drawing gives its pieces
        std::vector<SurfaceRecord> pieces;                  // the drawing's pieces of a facade
    };
    using Sides = std::map<SideOfZone, Side>;
    // The sides of the project's zones, the facades by the way they faced as the project started.
    Sides sidesOf(const ProjectModel& m, const SketchConversion& drawing) const;
    bool asStarted() const;

    // The side of the project as it started whose walls `side` holds now (itself, or one whose
    // place its zone took); none for a side the drawing gave anew.
    std::optional<SideOfZone> originOf(const SideOfZone& side) const;
    // Where the sides of the project as it started stand after a session drawn as `levels`.
    void followPlaces(const Sides& now, const std::vector<SketchLevel>& levels);
    void checkGeometry(const Sides& now);
    void checkPieces(const SideOfZone& side, const Side& facts, double proportion,
                     const std::array<std::set<std::string>, 3>& usersDevices);
    // (`holdersBefore`: the holders as the session found them; `windowsRedrawn`: the session turned
    // the building or set a ceiling height.)
    void checkShares(const Sides& before, const Sides& now, const std::string& message,
                     const std::map<SideOfZone, SideOfZone>& holdersBefore, bool windowsRedrawn);
    void checkGivenBack();

    std::string startBody_;
    std::vector<SketchLevel> startLevels_;
    std::map<SideOfZone, double> proportions_;  // of the sides the project started with
    std::map<SideOfZone, int> startDoors_;
    // The fins and shades of the user's on each side as the project started (a device of a wall not
    // one the drawing gave any piece of the side there), by their place in a shading text.
    std::map<SideOfZone, std::array<std::set<std::string>, 3>> usersDevices_;
    Sides sides_;                               // after the last session
    std::map<int, Rectangle> standing_;
    float startRotation_ = 0, rotation_ = 0;  // the walls' as the project started and now
    float heldRotation_ = 0;                   // the project's, which the sketch opens with
    std::map<int, float> startCeilings_, ceilings_;
    int nextRectangle_ = 0;
    // Where the walls of each side of the project as it started stand: the side of its own zone,
    // or of the zone that took its place (two zones swapped); the levels as the last session left them.
    std::map<SideOfZone, SideOfZone> holders_;
    // The proportion of a side that holds none of those, drawn anew from its zone's own side as the
    // project file holds it (another side holding that one's walls), where it went with its place to
    // another zone: the file's walls keep their proportion to their drawing.
    std::map<SideOfZone, double> anewProportions_;
    std::vector<SketchLevel> levelsBefore_;
    std::set<SideOfZone> gone_;                 // sides whose walls the drawing now gives no place
    std::set<SideOfZone> savedWithoutThem_;     // ... saved while it gave nothing of them
    bool savedSinceStart_ = false;
    int savesSinceStart_ = 0;
    // The zones of which a step told that a fin or shade of the user's stays where the drawing now
    // gives it too, and those saved so: the file holds it as the drawing's (resketch_merge.h).
    std::set<std::string> toldUsersDeviceNowDrawn_;
    std::set<std::string> savedUsersDeviceAsDrawn_;
    // The zones a session removed since the project was last saved, with their names: drawn again,
    // each takes back its record.
    std::map<std::string, std::string> removedUnsaved_;
    // Since the save: the places (cells) of the zones removed, and the zones drawn again elsewhere,
    // which carry their own sides, with their own places; `carriedAsOpened_` as the last session
    // found them.
    using Cells = std::set<std::pair<int, int>>;
    std::map<std::string, Cells> ownPlaces_, carried_, carriedAsOpened_;
    // The levels as the project file holds them.
    std::vector<SketchLevel> filedLevels_;
    std::set<SideOfZone> filedSides_;  // the sides of zones the project file holds surfaces of
    // The sides of `m`'s zones that hold surfaces, the facades by the way they faced as the project started.
    std::set<SideOfZone> sidesHeld(const ProjectModel& m) const;
    int sessions_ = 0;
    std::string told_, lastMessage_;
    bool byTheEditor_ = false;
};

}  // namespace haldrix::test
