#pragma once
// The re-sketch as the tests of its invariants read it (resketch_merge.h): the project as the
// message after Finished Sketch speaks of it, that message read back and held against what changed,
// and two saved projects compared within the rounding of the numbers they hold.
#include "model/files/project_open.h"
#include "model/project/project_model.h"
#include "gui/support/app_copy.h"
#include "support/scoped_services.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace haldrix::test {

// A surface as the message names it ("south wall", "east door", "roof", "floor edge", "floor
// core"), with its values as the zone file holds them, blanks trimmed.
struct NamedSurface {
    std::string name;
    std::array<std::string, 14> values;
    bool operator==(const NamedSurface&) const = default;
};
// A surface as the message names it and tells its values (its glass the area the value stands for
// in the project's units, `unitSystem`).
NamedSurface named(const SurfaceRecord& r, int unitSystem = UnitSystem::SI);

struct ZoneState {
    std::string name;
    std::string floorArea;
    std::string people;
    std::vector<NamedSurface> surfaces;
};
// The project's zones by number, and the building's floor area and rotation as the project
// information holds them (the message names them as the zone step will give them).
struct ProjectState {
    std::map<std::string, ZoneState> zones;
    std::string floorArea;
    std::string rotation;
};
ProjectState stateOf(const ProjectModel& m);
// The project as the user is shown it: where the sketch was finished and the zones not opened since,
// as the zone step then gives it (the people that follow the floor areas drawn, the building's floor
// area), the model left as it is.
ProjectState heldStateOf(const ProjectModel& m);

// What differs between `before` and `after` that `message` does not name, and what it names that
// did not happen; empty when the message names exactly what changed. A line the reading does not
// know fails the test.
std::vector<std::string> unexplained(const ProjectState& before, const ProjectState& after, const std::string& message);

// The decimals a number is written with ("30.8": 1), or -1 for a text that is no number.
int decimalsOfNumber(const std::string& text);

// A surface of a zone by its place in the zone's list (from 0).
using SurfacePlace = std::pair<std::string, int>;

// The surfaces of the project `m` that the step told by `message` added as the drawing gives them
// and that `original` did not hold as they now are: a wall the zone drawn beside covered whole is
// no longer in the project saved between, and comes back as new.
std::set<SurfacePlace> addedAsDrawn(const ProjectModel& m, const ProjectState& original, const std::string& message);

// Where two saved projects differ beyond the rounding of the numbers written: a line that differs
// other than in a number off by one unit of its last decimal (a glass area of 462 saved as 463, a
// door of 4.2 sq.m as 4.3, a level's floor area in the sketch header 19375 as 19374.99), or a number held to more decimals off by a few hundredths of a unit of
// the other's last decimal (231.045 for 231). The building's floor area and a level's in the
// sketch header, sums the file writes to seven digits (to hundredths from 10000 on), may besides
// lie half a unit of their last decimal off for each of `saves` saves between (25187.5 saved four
// times as 25187.52). The surfaces `asDrawn` of `after` are left out, and with each the
// surface of its zone and kind that `before` held and `after` no longer does. Empty when they are
// alike but for that rounding.
std::vector<std::string> beyondRounding(const std::string& after, const std::string& before,
                                        const std::set<SurfacePlace>& asDrawn = {}, int saves = 1);

// While it lives, scratch folders are made in memory where the system keeps a folder there
// (/dev/shm): a re-sketch road writes, and syncs to disk, a few dozen small files a session.
class ScratchInMemory {
public:
    ScratchInMemory();
    ~ScratchInMemory();
    ScratchInMemory(const ScratchInMemory&) = delete;
    ScratchInMemory& operator=(const ScratchInMemory&) = delete;

private:
    bool set_ = false;
    std::optional<std::string> previous_;
};

// The zone step as the user takes it: every zone of `m` opened and confirmed with OK, back to the
// main menu. A refusal fails the test, with what `services` showed last where they are given.
void confirmEveryZone(ProjectModel& m, const ScopedServices* services = nullptr);

// What comes between two sketch sessions.
enum class Between { Nothing, Save, SaveAndReopen };

// The program's road in a folder of its own: a project opened, saved and opened again, and the zone
// step as the user takes it after a re-sketch.
class ResketchRoad : public ::testing::Test, private ScratchInMemory {
protected:
    void open(const std::string& path, ProjectSource source);
    void openSample(const char* sample) { open(app.file(std::string("sample/") + sample), ProjectSource::Sample); }
    std::string save(const char* name);
    // The project saved, and with SaveAndReopen the program ended and the file opened again.
    void between(Between what, const char* name);
    // The zone step: every zone opened and confirmed with OK, back to the main menu.
    void zoneStep();

    ScopedServices services;
    AppCopy app;
    std::unique_ptr<ProjectModel> model;
};

}  // namespace haldrix::test
