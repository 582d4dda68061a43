// Finishing a sketch against the sketch as it was opened: nothing changed writes and changes
// nothing; a change turns the sketch into zones again, and what the change does not reach keeps
// the project's values (the user's walls, windows, doors and zone data).
#include "model/sketch/resketch_merge.h"

#include "model/data/type_zone_fields.h"
#include "model/files/zone_surface_file.h"
#include "model/project/project_model.h"
#include "model/sketch/wall_window.h"
#include "model/text/text_layer.h"
#include "gui/model/sketch/drawn_levels.h"
#include "gui/model/sketch/sketch_golden.h"
#include "gui/support/shipped_building_type.h"
#include "gui/support/temp_app_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace haldrix {
namespace {

namespace fs = std::filesystem;

// Zone 1 to the west, zone 2 to the east, both four cells deep, on a level of 2 ft cells, 10 ft
// high.
SketchLevel twoZones()
{
    return test::drawnLevel(1, {"11112222", "11112222", "11112222", "11112222"});
}

// A change the user makes in the sketch editor.
struct SketchEdit {
    const char* what;
    void (*change)(BuildingSketch&);
};

class ResketchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        model->appPath = app.path();
        model->weather.siteLatitude = 40;
        test::useShippedBuildingType(app, *model, 26);
        model->zoning.windowRatioByFacade = {0.3f, 0.3f, 0.3f, 0.3f, 0, 0};
    }

    BuildingSketch sketchOf(std::vector<SketchLevel> levels, float rotation = 0) const
    {
        return BuildingSketch(app.path(), std::move(levels), 2, rotation);
    }

    // The project's zones made from `sketch`, then the user's work on them, and the sketch
    // opened again.
    SketchAsOpened madeAndEdited(const BuildingSketch& sketch)
    {
        EXPECT_EQ(FinishSketch(*model, sketch).result, FinishOutcome::Result::Converted);
        model->session.resketched = 0;
        model->session.savedSinceEdit = 1;
        for (int z = 1; z <= model->zoning.zoneCount; ++z) {
            zone(z).opened = 1;
            zone(z).floorAreaResketched = false;
            zone(z).fields[ZoneField::People] = "9.6";
            zone(z).fields[ZoneField::HvacType] = std::to_string(z + 3);
        }
        // Zone 1: a wall of another type, a window set lower and shorter with less glass, ground
        // reflectance, side fins, and a glazed door beside the south wall.
        SurfaceRecord& south = wall(1, 180);
        south.wallId = 7;
        south.glassArea = 25;
        south.sillHeight = 0;
        south.windowHeight = 6.7f;
        south.groundReflectance = 0.2f;
        wall(1, 270).shading = "R1. L1. T.25";
        SurfaceRecord door = south;
        door.wallId = 11;
        door.area = 20;
        door.windowId = 4;
        door.glassArea = 14;
        addSurface(1, door);
        // Zone 2: its north wall removed (it stands against a building the sketch does not show).
        removeSurface(2, index(2, 0));
        return sketchAsOpened(*model, sketch);
    }

    ZoneRecord& zone(int z) { return model->zoning.zones[static_cast<std::size_t>(z)]; }
    static WallWindow windowOf(const SurfaceRecord& s) { return {s.glassArea, s.sillHeight, s.windowHeight}; }
    static float turned(float orientation, float turn) { return std::fmod(orientation + turn, 360.0f); }
    static std::vector<std::string> withHeading(std::vector<std::string> lines)
    {
        lines.insert(lines.begin(), "The new sketch replaced these values of the zones:");
        return lines;
    }
    int index(int z, float orientation)
    {
        for (int s = 1; s <= zone(z).surfaceCount; ++s) {
            const SurfaceRecord& r = model->zoning.surfaces[static_cast<std::size_t>(z)][static_cast<std::size_t>(s)];
            if (r.exposure == 2 && r.orientation == orientation && r.wallId != 11)
                return s;
        }
        ADD_FAILURE() << "zone " << z << " has no wall facing " << orientation;
        return 0;
    }
    SurfaceRecord& wall(int z, float orientation)
    {
        return model->zoning.surfaces[static_cast<std::size_t>(z)][static_cast<std::size_t>(index(z, orientation))];
    }
    void addSurface(int z, const SurfaceRecord& s)
    {
        model->zoning.surfaces[static_cast<std::size_t>(z)][static_cast<std::size_t>(++zone(z).surfaceCount)] = s;
    }
    void removeSurface(int z, int s)
    {
        auto& list = model->zoning.surfaces[static_cast<std::size_t>(z)];
        for (int i = s; i < zone(z).surfaceCount; ++i)
            list[static_cast<std::size_t>(i)] = list[static_cast<std::size_t>(i + 1)];
        --zone(z).surfaceCount;
    }
    std::vector<SurfaceValues> surfaces(const ProjectModel& m, int z) const
    {
        std::vector<SurfaceValues> list;
        for (int s = 1; s <= m.zoning.zones[static_cast<std::size_t>(z)].surfaceCount; ++s)
            list.push_back(surfaceValuesOf(m.zoning.surfaces[static_cast<std::size_t>(z)][static_cast<std::size_t>(s)]));
        return list;
    }
    FinishOutcome finish(const BuildingSketch& sketch, const SketchAsOpened& opened)
    {
        FinishOutcome outcome = FinishSketch(*model, sketch, &opened);
        for (const SketchNotice& notice : outcome.notices)
            ADD_FAILURE() << notice.title << ": " << notice.text;
        return outcome;
    }

    // Zone z holds the record a zone of a new project of the office type starts from.
    void expectTypeDefaults(int z)
    {
        const ZoneRecord defaults = typeDefaultZone(*model);
        for (int f = ZoneField::InternalMass; f <= ZoneField::MaintenanceCost; ++f) {
            if (f != ZoneField::People) {
                EXPECT_EQ(zone(z).fields[static_cast<std::size_t>(f)], defaults.fields[static_cast<std::size_t>(f)]) << f;
            }
        }
        EXPECT_EQ(zone(z).fields[ZoneField::HvacType], "4");      // the office's packaged VAV
        EXPECT_EQ(zone(z).fields[ZoneField::CoolingEfficiency], "9.9");
        EXPECT_EQ(zone(z).fields[ZoneField::People], "");         // the zone step gives the people
        EXPECT_FLOAT_EQ(zone(z).areaPerPerson, 200);
        EXPECT_EQ(zone(z).naturalVentilation, "No");
        EXPECT_EQ(zone(z).windowFraction, (std::array<float, facadeCount>{0.3f, 0.3f, 0.3f, 0.3f, 0}));
    }
    // A project made afresh from `sketch` and edited by the user (madeAndEdited).
    SketchAsOpened startOver(const BuildingSketch& sketch)
    {
        model = std::make_unique<ProjectModel>();
        SetUp();
        return madeAndEdited(sketch);
    }
    // The project saved as it now stands, drawn from `sketch`: what a re-sketch gives back.
    void saved(const BuildingSketch& sketch) { rememberAsFiled(*model, sketch.sketchFileLines()); }
    // A project made afresh from `sketch` (madeAndEdited) with its 20 sq.ft door set into zone 1's
    // south wall, and saved.
    void savedWithTheDoorSetIn(const BuildingSketch& sketch)
    {
        startOver(sketch);
        wall(1, 180).area = 60;
        saved(sketch);
    }
    // The sketch opened again on the project as the last finish left it.
    SketchAsOpened reopened(const BuildingSketch& sketch)
    {
        model->session.resketched = 0;
        return sketchAsOpened(*model, sketch);
    }
    // The lines of the message that tells what the conversion changed of the zones.
    static std::vector<std::string> replacedLines(const FinishOutcome& outcome)
    {
        return outcome.replaced ? splitLines(outcome.replaced->text) : std::vector<std::string>{};
    }
    // Those of its lines that begin with `start`.
    static std::vector<std::string> replacedLines(const FinishOutcome& outcome, const std::string& start)
    {
        std::vector<std::string> lines;
        for (const std::string& line : replacedLines(outcome))
            if (line.starts_with(start))
                lines.push_back(line);
        return lines;
    }

    test::TempAppFolder app;
    std::unique_ptr<ProjectModel> model = std::make_unique<ProjectModel>();
};

// What counts as a change: everything the zones come from; the sketch file's other values are
// a change of the sketch file alone.
TEST_F(ResketchTest, AChangeIsWhatTheZonesComeFrom)
{
    const BuildingSketch opened = sketchOf({twoZones()});
    const SketchAsOpened asOpened = sketchAsOpened(*model, opened);
    const WindowSizerValues sizer = windowSizerValues(*model);
    EXPECT_EQ(sketchChange(asOpened, opened, sizer), SketchChange::None);

    struct Case {
        const char* what;
        void (*edit)(BuildingSketch&, WindowSizerValues&);
        SketchChange change;
    };
    const std::vector<Case> cases = {
        {"a cell drawn", [](BuildingSketch& s, WindowSizerValues&) { s.setCell(1, 1, 3); }, SketchChange::Zones},
        {"a cell erased", [](BuildingSketch& s, WindowSizerValues&) { s.setCell(40, 20, 0); }, SketchChange::Zones},
        {"a drawn zone renamed", [](BuildingSketch& s, WindowSizerValues&) { s.setZoneName(2, "Lobby"); }, SketchChange::Zones},
        {"floors", [](BuildingSketch& s, WindowSizerValues&) { s.setFloorCount(2); }, SketchChange::Zones},
        {"ceiling height", [](BuildingSketch& s, WindowSizerValues&) { s.setCeilingHeight(12); }, SketchChange::Zones},
        {"rotation", [](BuildingSketch& s, WindowSizerValues&) { s.setRotation(30); }, SketchChange::Zones},
        {"grid size", [](BuildingSketch& s, WindowSizerValues&) { s.setGridSize(3); }, SketchChange::Zones},
        {"a level added", [](BuildingSketch& s, WindowSizerValues&) { s.addLevel(); }, SketchChange::Zones},
        {"a window ratio", [](BuildingSketch&, WindowSizerValues& v) { v.ratios[Facade::South] = 0.4f; }, SketchChange::Zones},
        {"a projection factor", [](BuildingSketch&, WindowSizerValues& v) { v.projectionFactors[1] = ".5"; }, SketchChange::Zones},
        {"a zone not drawn named", [](BuildingSketch& s, WindowSizerValues&) { s.setZoneName(9, "Store"); },
         SketchChange::SketchFileOnly},
        {"a name label moved", [](BuildingSketch& s, WindowSizerValues&) { s.setZoneRecord(1, {120, 300, 0, 0, 0, 0}); },
         SketchChange::SketchFileOnly},
    };
    for (const Case& c : cases) {
        BuildingSketch edited = opened;
        WindowSizerValues values = sizer;
        c.edit(edited, values);
        EXPECT_EQ(sketchChange(asOpened, edited, values), c.change) << c.what;
    }
}

// Finished with nothing changed: no file is written, and the zones, the user's values among
// them, stay as they were; the project is not re-sketched.
TEST_F(ResketchTest, NothingChangedWritesAndChangesNothing)
{
    const BuildingSketch sketch = sketchOf({twoZones()});
    const SketchAsOpened opened = madeAndEdited(sketch);
    for (const std::string& file : test::conversionFiles(app.path()))
        fs::remove(app.file(file));
    fs::remove(app.file("sketch/bld_mtx.i1"));
    const ProjectModel before = *model;

    EXPECT_EQ(finish(sketch, opened).result, FinishOutcome::Result::Unchanged);
    EXPECT_TRUE(test::conversionFiles(app.path()).empty());
    EXPECT_FALSE(fs::exists(app.file("sketch/bld_mtx.i1")));
    EXPECT_EQ(model->zoning.zoneCount, 2);
    for (int z = 1; z <= 2; ++z) {
        EXPECT_EQ(surfaces(*model, z), surfaces(before, z)) << z;
        EXPECT_EQ(zone(z).fields, before.zoning.zones[static_cast<std::size_t>(z)].fields) << z;
        EXPECT_EQ(zone(z).opened, 1) << z;
    }
    EXPECT_FALSE(model->session.resketched);
    EXPECT_TRUE(model->session.savedSinceEdit);

    // Only a name label moved: the sketch file alone is written.
    BuildingSketch moved = sketch;
    moved.setZoneRecord(1, {120, 300, 0, 0, 0, 0});
    EXPECT_EQ(finish(moved, opened).result, FinishOutcome::Result::SketchFileOnly);
    EXPECT_EQ(test::conversionFiles(app.path()), std::vector<std::string>{"sketch/bld_mtx.all"});
    EXPECT_EQ(splitLines(app.read("sketch/bld_mtx.all")), moved.sketchFileLines());
    EXPECT_EQ(surfaces(*model, 1), surfaces(before, 1));
    EXPECT_FALSE(model->session.resketched);
    EXPECT_FALSE(model->session.savedSinceEdit);
}

// A zone renamed: the zones are made again, and each keeps every value of the user's, its door
// and its removed wall included; only the renamed zone awaits confirming.
TEST_F(ResketchTest, ARenamedZoneKeepsEveryValueOfTheUsers)
{
    const BuildingSketch sketch = sketchOf({twoZones()});
    const SketchAsOpened opened = madeAndEdited(sketch);
    const ProjectModel before = *model;
    BuildingSketch renamed = sketch;
    renamed.setZoneName(2, "Lobby");

    EXPECT_EQ(finish(renamed, opened).result, FinishOutcome::Result::Converted);
    EXPECT_TRUE(model->session.resketched);
    ASSERT_EQ(model->zoning.zoneCount, 2);
    for (int z = 1; z <= 2; ++z) {
        EXPECT_EQ(surfaces(*model, z), surfaces(before, z)) << z;
        EXPECT_EQ(zone(z).fields[ZoneField::People], "9.6") << z;
        EXPECT_FALSE(zone(z).floorAreaResketched) << z;
        // The zone file holds the same: the zone step reads the surfaces back from it.
        const std::vector<SurfaceRecord> read = readZoneSurfaceFile(*model, zone(z).number);
        ASSERT_EQ(read.size(), surfaces(before, z).size()) << z;
        for (std::size_t s = 0; s < read.size(); ++s)
            EXPECT_EQ(surfaceValuesOf(read[s]), surfaces(before, z)[s]) << z << "/" << s;
    }
    EXPECT_EQ(zone(1).name, "Zone 1-1");
    EXPECT_EQ(zone(1).opened, 1);
    EXPECT_EQ(zone(2).name, "Lobby");
    EXPECT_EQ(zone(2).fields[ZoneField::Name], "Lobby");
    EXPECT_EQ(zone(2).opened, 0);
}

// A new south window ratio: the south walls take the glass it gives; the other walls keep the
// user's glass, and every wall its type, window heights, reflectance and shading; the door stays.
TEST_F(ResketchTest, ANewWindowRatioGivesGlassAndKeepsTheRest)
{
    const BuildingSketch sketch = sketchOf({twoZones()});
    const SketchAsOpened opened = madeAndEdited(sketch);
    const ProjectModel before = *model;
    wall(2, 90).glassArea = 33;  // a wall whose facade keeps its ratio
    model->zoning.windowRatioByFacade[Facade::South] = 0.5f;

    EXPECT_EQ(finish(sketch, opened).result, FinishOutcome::Result::Converted);
    const SurfaceRecord& south = wall(1, 180);
    EXPECT_FLOAT_EQ(south.glassArea, 40);  // half of 4 cells x 2 ft x 10 ft
    EXPECT_EQ(south.wallId, 7);
    EXPECT_FLOAT_EQ(south.sillHeight, 0);
    EXPECT_FLOAT_EQ(south.windowHeight, 6.7f);
    EXPECT_FLOAT_EQ(south.groundReflectance, 0.2f);
    EXPECT_FLOAT_EQ(wall(2, 90).glassArea, 33);
    EXPECT_EQ(wall(1, 270).shading, "R1. L1. T.25");
    EXPECT_FLOAT_EQ(wall(2, 180).glassArea, 40);
    EXPECT_EQ(zone(1).surfaceCount, before.zoning.zones[1].surfaceCount);
    const SurfaceRecord& door = model->zoning.surfaces[1][static_cast<std::size_t>(zone(1).surfaceCount)];
    EXPECT_EQ(door.wallId, 11);
    EXPECT_FLOAT_EQ(door.glassArea, 14);
    EXPECT_EQ(zone(2).surfaceCount, before.zoning.zones[2].surfaceCount);  // its north wall stays removed
    EXPECT_EQ(zone(1).opened, 0);
    EXPECT_EQ(zone(1).fields[ZoneField::People], "9.6");
    EXPECT_FALSE(zone(1).floorAreaResketched);
}

// The building turned a quarter: every wall faces a new way, and each keeps the user's values
// where the turn does not change what the drawing gives (the glass too, where its new facade has
// the same ratio); the door turns with its wall.
TEST_F(ResketchTest, ARotationTurnsTheWallsAndTheirDoorsAndKeepsTheUsersValues)
{
    const BuildingSketch sketch = sketchOf({twoZones()});
    const SketchAsOpened opened = madeAndEdited(sketch);
    BuildingSketch turned = sketch;
    turned.setRotation(90);

    EXPECT_EQ(finish(turned, opened).result, FinishOutcome::Result::Converted);
    const SurfaceRecord& formerSouth = wall(1, 270);
    EXPECT_EQ(formerSouth.wallId, 7);
    EXPECT_FLOAT_EQ(formerSouth.glassArea, 25);
    EXPECT_FLOAT_EQ(formerSouth.sillHeight, 0);
    EXPECT_FLOAT_EQ(formerSouth.windowHeight, 6.7f);
    // The former west wall faces the pole now: the drawing gives it no overhang, but the user's own
    // overhang stays with its wall, and so do the user's fins.
    EXPECT_EQ(wall(1, 0).shading, "R1. L1. T.25");
    const SurfaceRecord& door = model->zoning.surfaces[1][static_cast<std::size_t>(zone(1).surfaceCount)];
    EXPECT_EQ(door.wallId, 11);
    EXPECT_FLOAT_EQ(door.orientation, 270);
    EXPECT_EQ(model->sketch.buildingRotationText, " 90");
}

// Zone 1 drawn a row deeper: its longer walls take their new areas and glass, the walls the
// change did not reach keep the user's, and its floor area is new (its people follow it at the
// zone step). A new zone drawn against zone 2's removed north wall: zone 2 loses nothing.
TEST_F(ResketchTest, ADrawnChangeReachesOnlyWhatItChanges)
{
    const BuildingSketch sketch = sketchOf({twoZones()});
    const SketchAsOpened opened = madeAndEdited(sketch);
    const ProjectModel before = *model;
    BuildingSketch drawn = sketch;
    drawn.fillCells(41, 20, 41, 23, 1);  // a row above zone 1
    drawn.fillCells(41, 24, 42, 27, 3);  // zone 3 above zone 2

    EXPECT_EQ(finish(drawn, opened).result, FinishOutcome::Result::Converted);
    ASSERT_EQ(model->zoning.zoneCount, 3);
    EXPECT_FLOAT_EQ(zone(1).floorArea, 80);
    EXPECT_TRUE(zone(1).floorAreaResketched);
    EXPECT_EQ(zone(1).opened, 0);
    const SurfaceRecord& westWall = wall(1, 270);
    EXPECT_FLOAT_EQ(westWall.area, 100);
    EXPECT_FLOAT_EQ(westWall.glassArea, 30);
    EXPECT_EQ(westWall.shading, "R1. L1. T.25");  // the shading the drawing gives is unchanged
    const SurfaceRecord& south = wall(1, 180);
    EXPECT_EQ(south.wallId, 7);
    EXPECT_FLOAT_EQ(south.glassArea, 25);
    EXPECT_FLOAT_EQ(south.windowHeight, 6.7f);
    // Zone 2: the new zone covers its north side; its walls are what they were.
    EXPECT_FALSE(zone(2).floorAreaResketched);
    EXPECT_FLOAT_EQ(wall(2, 180).area, before.zoning.surfaces[2][static_cast<std::size_t>(index(2, 180))].area);
    EXPECT_EQ(zone(2).fields[ZoneField::HvacType], "5");
    EXPECT_EQ(zone(3).number, "1-3");
    EXPECT_TRUE(zone(3).floorAreaResketched);
    EXPECT_EQ(zone(3).opened, 0);
}

// A door the user set into its wall (the wall's area less the door's, as the engine counts every
// surface on its own): when the drawing gives the wall a new size the door stays part of it, the
// wall taking the new size less the door, so that the two still make up the wall drawn; a wall of
// unchanged size keeps what the user set, and a door left on top of its whole wall keeps the user's
// proportion of the facade (wall and door 100 sq.ft of the 80 drawn, 120 of the 96). Where the wall
// drawn leaves no wall larger than the door, the wall takes the drawing's size and the door goes.
TEST_F(ResketchTest, ADoorSetIntoItsWallStaysPartOfItWhenTheWallChangesSize)
{
    struct Case {
        const char* what;
        bool doorSetIntoWall;
        void (*change)(BuildingSketch&);
        float wallArea;  // the south wall of zone 1 (the drawing gives it 80 ft2 as opened)
        int doors = 1;
    };
    const std::vector<Case> cases = {
        {"the level 2 ft higher", true, [](BuildingSketch& s) { s.setCeilingHeight(12); }, 76},
        {"the level 2 ft lower", true, [](BuildingSketch& s) { s.setCeilingHeight(8); }, 44},
        {"a zone renamed", true, [](BuildingSketch& s) { s.setZoneName(2, "Lobby"); }, 60},
        {"the door on top of its whole wall", false, [](BuildingSketch& s) { s.setCeilingHeight(12); }, 100},
        // Less wall than its glass would be left beside the door.
        {"the level so low the door leaves no room", true, [](BuildingSketch& s) { s.setCeilingHeight(3); }, 24, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model = std::make_unique<ProjectModel>();
        SetUp();
        const BuildingSketch sketch = sketchOf({twoZones()});
        const SketchAsOpened opened = madeAndEdited(sketch);  // a 20 ft2 door beside the 80 ft2 south wall
        if (c.doorSetIntoWall)
            wall(1, 180).area = 60;
        const int count = zone(1).surfaceCount;
        BuildingSketch changed = sketch;
        c.change(changed);

        EXPECT_EQ(finish(changed, opened).result, FinishOutcome::Result::Converted);
        EXPECT_FLOAT_EQ(wall(1, 180).area, c.wallArea);
        EXPECT_EQ(wall(1, 180).wallId, 7);
        ASSERT_EQ(zone(1).surfaceCount, count - 1 + c.doors);
        int doors = 0;
        for (int s = 1; s <= zone(1).surfaceCount; ++s) {
            const SurfaceRecord& r = model->zoning.surfaces[1][static_cast<std::size_t>(s)];
            if (r.wallId == 11) {
                ++doors;
                EXPECT_FLOAT_EQ(r.area, 20);
                EXPECT_FLOAT_EQ(r.glassArea, 14);
            }
        }
        EXPECT_EQ(doors, c.doors);
        // The zone file the zone step reads holds the same.
        const std::vector<SurfaceRecord> read = readZoneSurfaceFile(*model, "1-1");
        ASSERT_EQ(read.size(), static_cast<std::size_t>(zone(1).surfaceCount));
        EXPECT_FLOAT_EQ(read[static_cast<std::size_t>(index(1, 180) - 1)].area, c.wallArea);
    }
}

// A door the user set needs a wall of its zone facing its way and larger than it, as the zone form
// asks before it takes the zone: a door set into a wall drawn shorter follows its length, so that
// the wall beside it stays larger than it; where the drawing gives no wall there at all, the door
// goes with its wall. The message after Finished Sketch says so. Every zone is then one the zone
// form takes.
TEST_F(ResketchTest, ADoorStaysOnlyBesideAWallLargerThanIt)
{
    struct Case {
        const char* what;
        void (*change)(BuildingSketch&);
        std::vector<float> southWalls;  // of zone 1: the wall's area, then the door's
        std::vector<std::string> replaced;
    };
    const std::vector<Case> cases = {
        // 40 ft2 drawn: half the 20 ft2 door beside half the 60 ft2 wall.
        {"the wall drawn 4 ft long", [](BuildingSketch& s) { s.fillCells(37, 22, 40, 23, 0); }, {30, 10},
         {"Zone 1-1: south wall glass 10 -> 5 sq.ft, area 60 -> 30 sq.ft",
          "Zone 1-1: south door glass 14 -> 7 sq.ft, area 20 -> 10 sq.ft"}},
        {"a zone drawn along the wall", [](BuildingSketch& s) { s.fillCells(36, 20, 36, 23, 3); }, {},
         {"Zone 1-1: south wall removed (now inside, against zone 1-3; if the project is saved before it is drawn again, "
          "it comes back as drawn, without its door): wall type 7, area 60 sq.ft, glass 10 sq.ft, sill 0 ft, top 6.7 ft, "
          "ground reflectance .2, door 20 sq.ft with glass 14 sq.ft",
          "Zone 1-1: south door removed with its wall (now inside, against zone 1-3): area 20 sq.ft, glass 14 sq.ft"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BuildingSketch sketch = sketchOf({twoZones()});
        const SketchAsOpened opened = startOver(sketch);  // a 20 ft2 door beside the south wall
        wall(1, 180).area = 60;                             // set into it
        wall(1, 180).glassArea = 10;
        BuildingSketch changed = sketch;
        c.change(changed);

        const FinishOutcome outcome = finish(changed, opened);
        ASSERT_EQ(outcome.result, FinishOutcome::Result::Converted);
        std::vector<float> south;
        for (int s = 1; s <= zone(1).surfaceCount; ++s) {
            const SurfaceRecord& r = model->zoning.surfaces[1][static_cast<std::size_t>(s)];
            if (r.exposure == 2 && r.orientation == 180)
                south.push_back(r.area);
        }
        EXPECT_EQ(south, c.southWalls);
        EXPECT_EQ(replacedLines(outcome, "Zone 1-1: south"), c.replaced);
    }
}

// A wall or roof that a change takes away is told with the values the user set on it (fins, a
// skylight removed) and the zone that now stands in its place; drawn again when that zone goes,
// with nothing saved between, it comes back as the zone held it (no project file holds it), and
// that is told too, as is every other change: the floor's edge and core, the zone added and removed.
TEST_F(ResketchTest, ASurfaceTakenAwayIsToldWithTheUsersValuesAndAgainWhenItComesBack)
{
    struct Case {
        const char* what;
        std::function<void()> usersValues;  // on the project made from the sketch
        void (*cover)(BuildingSketch&);
        void (*uncover)(BuildingSketch&);
        std::vector<std::string> covered;
        std::vector<std::string> uncovered;
    };
    const std::vector<Case> cases = {
        {"fins on a wall, a zone drawn beside it", [this] { wall(1, 270).shading = "R.3 L.3 T.25"; },
         [](BuildingSketch& s) { s.fillCells(37, 18, 40, 19, 3); },
         [](BuildingSketch& s) { s.fillCells(37, 18, 40, 19, 0); },
         {"Zone 1-1: west wall removed (now inside, against zone 1-3; if the project is saved before it is drawn again, it "
          "comes back as drawn): area 80 sq.ft, glass 24 sq.ft, fins R.3 L.3, overhang T.25",
          "Zone 1-1: floor edge area 64 -> 48 sq.ft", "Zone 1-1: floor core added as drawn: area 16 sq.ft",
          "Zone 1-3: added as drawn, with its building type's zone data"},
         {"Zone 1-1: floor edge area 48 -> 64 sq.ft", "Zone 1-1: floor core removed",
          "Zone 1-1: west wall given back as it was before an earlier sketch took it away (now outside, where zone "
          "1-3 stood against it): area 80 sq.ft, glass 24 sq.ft, sill 2.5 ft, top 7.5 ft, shading R.3 L.3 T.25, "
          "ground reflectance 0",
          "Zone 1-3: removed (no longer drawn; if the project is saved before it is drawn again, it comes back as drawn, with its building type's zone data): floor area 32 sq.ft"}},
        {"a roof's skylight removed, a level drawn over it",
         [this] {
             for (int s = 1; s <= zone(1).surfaceCount; ++s)
                 if (model->zoning.surfaces[1][static_cast<std::size_t>(s)].exposure == SurfaceExposure::Roof)
                     model->zoning.surfaces[1][static_cast<std::size_t>(s)].glassArea = 0;
         },
         [](BuildingSketch& s) {
             s.addLevel();
             s.fillCells(37, 20, 40, 23, 1);
         },
         [](BuildingSketch& s) { s.eraseLevel(true); },  // the top level, on screen
         {"Zone 1-1: roof removed (now covered by zone 2-1; if the project is saved before it is drawn again, it comes back "
          "as drawn): area 64 sq.ft, glass 0 sq.ft",
          "Zone 2-1: added as drawn, with its building type's zone data"},
         {"Zone 1-1: roof given back as it was before an earlier sketch took it away (now open, where zone 2-1 stood "
          "over it): area 64 sq.ft, glass 0 sq.ft, shading N0. N0. N0., ground reflectance 0",
          "Zone 2-1: removed (no longer drawn; if the project is saved before it is drawn again, it comes back as drawn, with its building type's zone data): floor area 64 sq.ft"}},
        {"only the drawing's values on a wall", [] {},
         [](BuildingSketch& s) { s.fillCells(37, 28, 40, 29, 3); },
         [](BuildingSketch& s) { s.fillCells(37, 28, 40, 29, 0); },
         {"Zone 1-2: east wall removed (now inside, against zone 1-3): area 80 sq.ft, glass 24 sq.ft",
          "Zone 1-2: floor edge area 64 -> 48 sq.ft",
          "Zone 1-2: floor core added as drawn: area 16 sq.ft",
          "Zone 1-3: added as drawn, with its building type's zone data"},
         {"Zone 1-2: floor edge area 48 -> 64 sq.ft", "Zone 1-2: floor core removed",
          "Zone 1-2: east wall given back as it was before an earlier sketch took it away (now outside, where zone "
          "1-3 stood against it): area 80 sq.ft, glass 24 sq.ft, sill 2.5 ft, top 7.5 ft, shading N0. N0. T.5, "
          "ground reflectance 0",
          "Zone 1-3: removed (no longer drawn; if the project is saved before it is drawn again, it comes back as drawn, with its building type's zone data): floor area 32 sq.ft"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model = std::make_unique<ProjectModel>();
        SetUp();
        model->zoning.windowRatioByFacade[Facade::Roof] = 0.1f;
        const BuildingSketch sketch = sketchOf({twoZones()});
        const SketchAsOpened opened = madeAndEdited(sketch);
        c.usersValues();
        BuildingSketch covered = sketch;
        c.cover(covered);
        const FinishOutcome coveredOutcome = finish(covered, opened);
        ASSERT_EQ(coveredOutcome.result, FinishOutcome::Result::Converted);
        EXPECT_EQ(replacedLines(coveredOutcome), withHeading(c.covered));

        const SketchAsOpened coveredAsOpened = reopened(covered);
        BuildingSketch uncovered = covered;
        c.uncover(uncovered);
        const FinishOutcome uncoveredOutcome = finish(uncovered, coveredAsOpened);
        ASSERT_EQ(uncoveredOutcome.result, FinishOutcome::Result::Converted);
        EXPECT_EQ(replacedLines(uncoveredOutcome), withHeading(c.uncovered));
    }
}

// A wall whose drawing changes keeps the window the user set (sill and top, its glass following the
// wall's length) while it fits the wall as now drawn: its top not above the ceiling, its glass
// within the band between sill and top over the wall's length. Where it does not, the wall takes
// the drawing's window whole, which ends below the ceiling too. A window the drawing gave follows
// the drawing. (The south wall, with its door beside it, keeps the user's proportion of the facade:
// with the 20 sq.ft door 100 sq.ft of the 80 drawn, a wall of 100 of the 96 drawn higher.) The
// message after Finished Sketch names every value that changed.
TEST_F(ResketchTest, AUsersWindowStaysWholeWhileItFitsElseTheDrawingsWindowWhole)
{
    struct Case {
        const char* what;
        float userGlass;  // of zone 1's south wall, 8 ft long and 10 ft high as opened
        void (*change)(BuildingSketch&);
        WallWindow south;
        WallWindow drawnNorth;  // zone 1's north wall, whose window is the drawing's
        std::vector<std::string> replaced;  // the lines of zone 1's walls
    };
    const std::vector<Case> cases = {
        {"the level 2 ft higher", 25, [](BuildingSketch& s) { s.setCeilingHeight(12); }, {25, 0, 6.7f},
         {29, 2.5f, 7.5f},
         {"Zone 1-1: north wall glass 24 -> 29 sq.ft, area 80 -> 96 sq.ft",
          "Zone 1-1: west wall glass 24 -> 29 sq.ft, area 80 -> 96 sq.ft", "Zone 1-1: south wall area 80 -> 100 sq.ft"}},
        // (The user's own overhang of zone 1's west wall, which faces the pole now, stays with its
        // wall; the former north wall faces east and takes the overhang the drawing gives.)
        {"the building turned", 25, [](BuildingSketch& s) { s.setRotation(90); }, {25, 0, 6.7f}, {24, 2.5f, 7.5f},
         {"Zone 1-1: east wall shading N0. -> T.5"}},
        // (Half the glass to a tenth, which gives back the whole glass when the wall is drawn back.)
        {"the wall drawn 4 ft long, the glass in the same band", 25,
         [](BuildingSketch& s) { s.fillCells(37, 22, 40, 23, 0); }, {12.5f, 0, 6.7f}, {12, 2.5f, 7.5f},
         {"Zone 1-1: north wall glass 24 -> 12 sq.ft, area 80 -> 40 sq.ft",
          "Zone 1-1: south wall glass 25 -> 12.5 sq.ft, area 80 -> 40 sq.ft"}},
        {"the wall drawn 4 ft long, a band nearly full", 53,
         [](BuildingSketch& s) { s.fillCells(37, 22, 40, 23, 0); }, {26.5f, 0, 6.7f}, {12, 2.5f, 7.5f},
         {"Zone 1-1: north wall glass 24 -> 12 sq.ft, area 80 -> 40 sq.ft",
          "Zone 1-1: south wall glass 53 -> 26.5 sq.ft, area 80 -> 40 sq.ft"}},
        {"the level lowered below the window's top", 25, [](BuildingSketch& s) { s.setCeilingHeight(6); },
         {14, 2.5f, 6}, {14, 2.5f, 6},
         {"Zone 1-1: north wall glass 24 -> 14 sq.ft, top 7.5 -> 6 ft, area 80 -> 48 sq.ft",
          "Zone 1-1: west wall glass 24 -> 14 sq.ft, top 7.5 -> 6 ft, area 80 -> 48 sq.ft",
          "Zone 1-1: south wall glass 25 -> 14 sq.ft, sill 0 -> 2.5 ft, top 6.7 -> 6 ft (did not fit the resized wall), "
          "area 80 -> 40 sq.ft"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BuildingSketch sketch = sketchOf({twoZones()});
        const SketchAsOpened opened = startOver(sketch);
        wall(1, 180).glassArea = c.userGlass;
        BuildingSketch changed = sketch;
        c.change(changed);
        const float turn = changed.rotation();

        const FinishOutcome outcome = finish(changed, opened);
        ASSERT_EQ(outcome.result, FinishOutcome::Result::Converted);
        const SurfaceRecord& south = wall(1, turned(180, turn));
        EXPECT_EQ(windowOf(south), c.south);
        EXPECT_EQ(windowOf(wall(1, turned(0, turn))), c.drawnNorth);
        EXPECT_EQ(south.wallId, 7);
        EXPECT_FLOAT_EQ(south.groundReflectance, 0.2f);
        std::vector<std::string> walls;
        for (const std::string& line : replacedLines(outcome, "Zone 1-1: "))
            if (line.find(" wall ") != std::string::npos && line.find(" added") == std::string::npos)
                walls.push_back(line);
        EXPECT_EQ(walls, c.replaced);
        // No window of any zone ends above its ceiling or beyond its wall.
        const float height = changed.level(1).ceilingHeight;
        for (int z = 1; z <= model->zoning.zoneCount; ++z)
            for (int s = 1; s <= zone(z).surfaceCount; ++s) {
                const SurfaceRecord& r = model->zoning.surfaces[static_cast<std::size_t>(z)][static_cast<std::size_t>(s)];
                if (r.exposure == 2 && r.wallId != 11) {
                    EXPECT_TRUE(windowFitsWall(windowOf(r), r.area / height, height, 0)) << z << "/" << s;
                }
            }
    }
}

// A new window ratio of a facade gives its walls the ratio's glass, in the user's band where that
// fits; a glass the user set that it replaces is told.
TEST_F(ResketchTest, ANewWindowRatioReplacingTheUsersGlassIsTold)
{
    const BuildingSketch sketch = sketchOf({twoZones()});
    const SketchAsOpened opened = madeAndEdited(sketch);
    model->zoning.windowRatioByFacade[Facade::South] = 0.5f;
    const FinishOutcome outcome = finish(sketch, opened);
    EXPECT_EQ(windowOf(wall(1, 180)), (WallWindow{40, 0, 6.7f}));
    EXPECT_EQ(replacedLines(outcome, "Zone 1-1: "),
              std::vector<std::string>{"Zone 1-1: south wall glass 25 -> 40 sq.ft (new window ratio)"});

    // A ratio whose glass the user's band does not hold: the drawing's window whole.
    const SketchAsOpened again = reopened(sketch);
    model->zoning.windowRatioByFacade[Facade::South] = 0.8f;
    const FinishOutcome wider = finish(sketch, again);
    EXPECT_EQ(windowOf(wall(1, 180)), (WallWindow{64, 2, 10}));  // 8 ft of the 8 ft by 10 ft wall
    EXPECT_EQ(replacedLines(wider, "Zone 1-1: "),
              std::vector<std::string>{
                  "Zone 1-1: south wall glass 40 -> 64 sq.ft, sill 0 -> 2 ft, top 6.7 -> 10 ft (new window ratio)"});
}

// A wall the user removed stays removed whatever the change does to its drawing: drawn higher,
// drawn shorter, or drawn in two by a zone beside it.
TEST_F(ResketchTest, AWallTheUserRemovedStaysRemovedWhenItsDrawingChanges)
{
    const std::vector<SketchEdit> cases = {
        {"the level higher", [](BuildingSketch& s) { s.setCeilingHeight(12); }},
        {"the level lower", [](BuildingSketch& s) { s.setCeilingHeight(8); }},
        {"half its length covered by a new zone", [](BuildingSketch& s) { s.fillCells(41, 24, 42, 25, 3); }},
        {"its middle covered by a new zone", [](BuildingSketch& s) { s.fillCells(41, 25, 42, 26, 3); }},
    };
    for (const SketchEdit& c : cases) {
        SCOPED_TRACE(c.what);
        const BuildingSketch sketch = sketchOf({twoZones()});
        const SketchAsOpened opened = startOver(sketch);  // zone 2's north wall removed
        BuildingSketch changed = sketch;
        c.change(changed);

        ASSERT_EQ(finish(changed, opened).result, FinishOutcome::Result::Converted);
        std::vector<float> walls;
        for (int s = 1; s <= zone(2).surfaceCount; ++s) {
            const SurfaceRecord& r = model->zoning.surfaces[2][static_cast<std::size_t>(s)];
            if (r.exposure == 2)
                walls.push_back(r.orientation);
        }
        EXPECT_EQ(walls, (std::vector<float>{90, 180}));
    }
}

// A change and its reverse give the project back as it was: every surface of the user's (the
// window set lower and shorter, the fins, the door, the wall removed) and every zone value.
TEST_F(ResketchTest, AChangeAndItsReverseGiveTheProjectBack)
{
    const std::vector<SketchEdit> cases = {
        {"raised", [](BuildingSketch& s) { s.setCeilingHeight(12); }},
        {"lowered to the window's top", [](BuildingSketch& s) { s.setCeilingHeight(6.7f); }},
        {"turned a quarter", [](BuildingSketch& s) { s.setRotation(90); }},
        {"turned three quarters", [](BuildingSketch& s) { s.setRotation(270); }},
        {"drawn narrower", [](BuildingSketch& s) { s.fillCells(37, 22, 40, 23, 0); }},
        {"drawn deeper", [](BuildingSketch& s) { s.fillCells(41, 20, 41, 23, 1); }},
    };
    for (const SketchEdit& c : cases) {
        SCOPED_TRACE(c.what);
        const BuildingSketch sketch = sketchOf({twoZones()});
        const SketchAsOpened opened = startOver(sketch);
        // Fins of the user's beside the overhangs the drawing gives.
        wall(1, 270).shading = "R1. L1. T.5";
        wall(2, 90).shading = "R.3 L.3 T.5";
        saved(sketch);
        const ProjectModel before = *model;
        BuildingSketch changed = sketch;
        c.change(changed);
        ASSERT_EQ(finish(changed, opened).result, FinishOutcome::Result::Converted);
        const SketchAsOpened changedAsOpened = reopened(changed);

        ASSERT_EQ(finish(sketch, changedAsOpened).result, FinishOutcome::Result::Converted);
        ASSERT_EQ(model->zoning.zoneCount, 2);
        for (int z = 1; z <= 2; ++z) {
            const ZoneRecord& was = before.zoning.zones[static_cast<std::size_t>(z)];
            EXPECT_EQ(surfaces(*model, z), surfaces(before, z)) << z;
            EXPECT_EQ(zone(z).fields, was.fields) << z;
            EXPECT_FLOAT_EQ(zone(z).floorArea, was.floorArea) << z;
            EXPECT_EQ(zone(z).name, was.name) << z;
        }
    }
}

// A zone drawn off a corner gives the walls of that corner a fin at their end: each is drawn in
// two halves, both keeping the user's values (the door set into the one that continues the wall).
// The zone erased again, each wall comes back whole with the user's values as the project file
// holds them, whichever end the fin was at and however the tracing ordered the pieces, and the
// message names them.
TEST_F(ResketchTest, AWallDrawnInTwoAndWholeAgainKeepsTheUsersValues)
{
    const std::vector<SketchEdit> cases = {
        {"off zone 1's south-west corner", [](BuildingSketch& s) { s.fillCells(35, 18, 36, 19, 3); }},
        {"off zone 1's north-west corner", [](BuildingSketch& s) { s.fillCells(41, 18, 42, 19, 3); }},
        {"off zone 2's south-east corner", [](BuildingSketch& s) { s.fillCells(35, 28, 36, 29, 3); }},
        {"off zone 2's north-east corner", [](BuildingSketch& s) { s.fillCells(41, 28, 42, 29, 3); }},
    };
    for (const SketchEdit& c : cases) {
        SCOPED_TRACE(c.what);
        const BuildingSketch sketch = sketchOf({twoZones()});
        const SketchAsOpened opened = startOver(sketch);
        // A 10 ft2 door set into zone 1's south wall, which still fits beside the half wall.
        wall(1, 180).area = 70;
        model->zoning.surfaces[1][static_cast<std::size_t>(zone(1).surfaceCount)].area = 10;
        for (float orientation : {90.0f, 180.0f}) {
            SurfaceRecord& mine = wall(2, orientation);
            mine.glassArea = 10;
            mine.sillHeight = 1;
            mine.windowHeight = 6;
            mine.groundReflectance = 0.3f;
        }
        saved(sketch);
        const ProjectModel before = *model;
        BuildingSketch changed = sketch;
        c.change(changed);
        ASSERT_EQ(finish(changed, opened).result, FinishOutcome::Result::Converted);
        const SketchAsOpened changedAsOpened = reopened(changed);

        const FinishOutcome erased = finish(sketch, changedAsOpened);
        ASSERT_EQ(erased.result, FinishOutcome::Result::Converted);
        // The message names what came back as the project file holds it, the pieces that went and
        // the zone erased.
        const std::vector<std::string> lines = replacedLines(erased);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), "Zone 1-3: removed (no longer drawn; if the project is saved before it is drawn again, it comes back as drawn, with its building type's zone data): floor area 16 sq.ft");
        for (std::size_t k = 1; k + 1 < lines.size(); ++k)
            EXPECT_TRUE(lines[k].ends_with("(as the project file holds it)") || lines[k].find(" removed (drawn as one with the ") != std::string::npos)
                << lines[k];
        ASSERT_EQ(model->zoning.zoneCount, 2);
        for (int z = 1; z <= 2; ++z)
            EXPECT_EQ(surfaces(*model, z), surfaces(before, z)) << z;
    }
}

// A zone drawn on level 1 of two moves the second level's zones one place on: each keeps its
// own data, and the new zone starts from the building type's defaults, as a zone of a new project
// does (never from the record its place held).
TEST_F(ResketchTest, ZonesKeepTheirOwnDataWhenANewZoneMovesThemOn)
{
    const BuildingSketch sketch =
        sketchOf({test::drawnLevel(1, test::block(4, 4)), test::drawnLevel(2, test::block(4, 4))});
    const SketchAsOpened opened = madeAndEdited(sketch);
    ASSERT_EQ(zone(2).number, "2-1");
    zone(2).fields[ZoneField::HvacType] = "9";
    const std::vector<SurfaceValues> upper = surfaces(*model, 2);
    BuildingSketch drawn = sketch;
    drawn.fillCells(10, 60, 12, 62, 2);  // zone 1-2, far away

    EXPECT_EQ(finish(drawn, opened).result, FinishOutcome::Result::Converted);
    ASSERT_EQ(model->zoning.zoneCount, 3);
    EXPECT_EQ(zone(2).number, "1-2");
    EXPECT_EQ(zone(2).opened, 0);
    EXPECT_TRUE(zone(2).floorAreaResketched);
    expectTypeDefaults(2);
    EXPECT_EQ(zone(3).number, "2-1");
    EXPECT_EQ(zone(3).fields[ZoneField::HvacType], "9");
    EXPECT_EQ(zone(3).fields[ZoneField::People], "9.6");
    EXPECT_FALSE(zone(3).floorAreaResketched);
    EXPECT_EQ(surfaces(*model, 3), upper);
}

// A new zone takes its type's HVAC system from the project's HVAC table: a table that cannot be
// read refuses the conversion, naming the table, and leaves the project and its files as they were.
TEST_F(ResketchTest, ANewZoneWithoutItsHvacTableLeavesTheProjectAsItWas)
{
    const BuildingSketch sketch = sketchOf({twoZones()});
    const SketchAsOpened opened = madeAndEdited(sketch);
    const ProjectModel before = *model;
    const std::string zoneFile = app.read("temp/temp1-1.zon");
    fs::remove(app.file("Codes/HVAC-Eff-90.txt"));
    BuildingSketch drawn = sketch;
    drawn.fillCells(10, 60, 12, 62, 3);

    const FinishOutcome outcome = FinishSketch(*model, drawn, &opened);
    EXPECT_EQ(outcome.result, FinishOutcome::Result::Refused);
    ASSERT_EQ(outcome.notices.size(), 1u);
    EXPECT_NE(outcome.notices[0].text.find("The sketch was not turned into zones"), std::string::npos);
    EXPECT_NE(outcome.notices[0].text.find("HVAC-Eff-90.txt"), std::string::npos) << outcome.notices[0].text;
    EXPECT_EQ(model->zoning.zoneCount, 2);
    EXPECT_EQ(surfaces(*model, 1), surfaces(before, 1));
    EXPECT_FALSE(model->session.resketched);
    EXPECT_EQ(app.read("temp/temp1-1.zon"), zoneFile);
    EXPECT_FALSE(fs::exists(app.file("temp/temp1-3.zon")));
}

}  // namespace
}  // namespace haldrix

namespace haldrix {
namespace {

// The south walls of zone 1 and their doors, each as area, glass, sill, top, ground reflectance
// and wall type, in their order.
std::vector<std::vector<float>> southOf(const ProjectModel& m)
{
    std::vector<std::vector<float>> walls;
    for (int s = 1; s <= m.zoning.zones[1].surfaceCount; ++s) {
        const SurfaceRecord& r = m.zoning.surfaces[1][static_cast<std::size_t>(s)];
        if (r.exposure == 2 && r.orientation == 180)
            walls.push_back({r.area, r.glassArea, r.sillHeight, r.windowHeight, r.groundReflectance,
                             static_cast<float>(r.wallId)});
    }
    return walls;
}

bool tells(const FinishOutcome& outcome, const std::string& line)
{
    if (!outcome.replaced)
        return false;
    const std::vector<std::string> lines = splitLines(outcome.replaced->text);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Whether a line of the message begins with `start` and holds `part`.
bool tellsOf(const FinishOutcome& outcome, const std::string& start, const std::string& part)
{
    if (!outcome.replaced)
        return false;
    const std::vector<std::string> lines = splitLines(outcome.replaced->text);
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.starts_with(start) && line.find(part) != std::string::npos;
    });
}

// Zone 1's south wall drawn shorter (a column of the zone erased): it keeps the user's wall type,
// sill, top and ground reflectance; its glass and the door set into it follow its length (6 ft of
// 8: 25 sq.ft of glass are 18.75, the 20 sq.ft door with 14 sq.ft of glass 15 with 10.5, held to
// the decimals that make them exact, so that no chain of changes drifts), the wall taking the rest;
// the message names each value. Drawn back, the project gives back what its file holds: the values as the project was
// saved, byte for byte, where that was before the change, and the same values by the rule where
// the shorter wall was saved.
TEST_F(ResketchTest, AWallDrawnShorterKeepsTheUsersValuesItsGlassAndDoorFollowingItsLength)
{
    for (const bool savedShorter : {false, true}) {
        SCOPED_TRACE(savedShorter ? "saved shorter" : "saved as drawn first");
        const BuildingSketch sketch = sketchOf({twoZones()});
        savedWithTheDoorSetIn(sketch);
        const ProjectModel before = *model;
        BuildingSketch shorter = sketch;
        shorter.fillCells(37, 20, 40, 20, 0);

        const FinishOutcome drawn = finish(shorter, reopened(sketch));
        ASSERT_EQ(drawn.result, FinishOutcome::Result::Converted);
        EXPECT_EQ(southOf(*model),
                  (std::vector<std::vector<float>>{{45, 18.75f, 0, 6.7f, 0.2f, 7}, {15, 10.5f, 0, 6.7f, 0.2f, 11}}));
        EXPECT_TRUE(tells(drawn, "Zone 1-1: south wall glass 25 -> 18.75 sq.ft, area 60 -> 45 sq.ft")) << drawn.replaced->text;
        EXPECT_TRUE(tells(drawn, "Zone 1-1: south door glass 14 -> 10.5 sq.ft, area 20 -> 15 sq.ft")) << drawn.replaced->text;
        if (savedShorter)
            saved(shorter);

        const FinishOutcome back = finish(sketch, reopened(shorter));
        ASSERT_EQ(back.result, FinishOutcome::Result::Converted);
        if (savedShorter) {
            EXPECT_EQ(southOf(*model), (std::vector<std::vector<float>>{{60, 25, 0, 6.7f, 0.2f, 7}, {20, 14, 0, 6.7f, 0.2f, 11}}));
        } else {
            for (int z = 1; z <= 2; ++z)
                EXPECT_EQ(surfaces(*model, z), surfaces(before, z)) << z;
            EXPECT_TRUE(tells(back, "Zone 1-1: south wall glass 18.75 -> 25 sq.ft, area 45 -> 60 sq.ft (as the project file holds it)"))
                << back.replaced->text;
            EXPECT_TRUE(tells(back, "Zone 1-1: south door glass 10.5 -> 14 sq.ft, area 15 -> 20 sq.ft (as the project file holds it)"))
                << back.replaced->text;
        }
    }
}

// A zone drawn against the middle of zone 1's south wall draws the wall in two pieces (each with a
// fin beside the new zone): both keep the user's values, the wall's glass shared out by their
// lengths (12.5 sq.ft of its 25: 6.25 each); the door set into the wall follows the length of the
// facade (half of it) and stands in the piece that continues the wall, the other piece larger than
// it, and the piece apart is named as added with its fin. The zone erased again gives back the wall
// whole with its door, as the project file holds them.
TEST_F(ResketchTest, AWallDrawnInTwoKeepsTheUsersValuesOnBothPiecesAndWholeAgainIsGivenBack)
{
    const BuildingSketch sketch = sketchOf({twoZones()});
    savedWithTheDoorSetIn(sketch);
    const ProjectModel before = *model;
    BuildingSketch split = sketch;
    split.fillCells(35, 21, 36, 22, 3);

    const FinishOutcome drawn = finish(split, reopened(sketch));
    ASSERT_EQ(drawn.result, FinishOutcome::Result::Converted);
    EXPECT_EQ(southOf(*model), (std::vector<std::vector<float>>{
                                   {10, 6.25f, 0, 6.7f, 0.2f, 7}, {20, 6.25f, 0, 6.7f, 0.2f, 7}, {10, 7, 0, 6.7f, 0.2f, 11}}));
    EXPECT_TRUE(tells(drawn, "Zone 1-1: south wall shading N0. -> L1., glass 25 -> 6.25 sq.ft, area 60 -> 10 sq.ft"))
        << drawn.replaced->text;
    EXPECT_TRUE(tells(drawn, "Zone 1-1: south door glass 14 -> 7 sq.ft, area 20 -> 10 sq.ft")) << drawn.replaced->text;
    EXPECT_TRUE(tells(drawn, "Zone 1-1: south wall added, drawn apart from the south wall, with its values: area 20 sq.ft, "
                             "glass 6.25 sq.ft, sill 0 ft, top 6.7 ft, shading R1. N0. T.5, ground reflectance .2"))
        << drawn.replaced->text;

    BuildingSketch whole = split;
    whole.fillCells(35, 21, 36, 22, 0);
    const FinishOutcome erased = finish(whole, reopened(split));
    ASSERT_EQ(erased.result, FinishOutcome::Result::Converted);
    for (int z = 1; z <= 2; ++z)
        EXPECT_EQ(surfaces(*model, z), surfaces(before, z)) << z;
    EXPECT_TRUE(tells(erased, "Zone 1-1: south wall removed (drawn as one with the south wall, which takes its area and "
                              "glass): area 20 sq.ft, glass 6.25 sq.ft, shading R1. N0. T.5"))
        << erased.replaced->text;
    EXPECT_TRUE(tells(erased, "Zone 1-1: south door glass 7 -> 14 sq.ft, area 10 -> 20 sq.ft (as the project file holds it)"))
        << erased.replaced->text;
    EXPECT_TRUE(tells(erased, "Zone 1-3: removed (no longer drawn; if the project is saved before it is drawn again, it comes back as drawn, with its building type's zone data): floor area 16 sq.ft")) << erased.replaced->text;
}

// A wall area the user set below the wall drawn (a wall partly against a lower building) keeps its
// proportion of the wall drawn, whatever makes the wall larger or smaller; so does one held off the
// wall drawn by less than a tenth of a unit but beyond the rounding of the decimals it is written
// with (80.02 sq.ft on the 80 drawn, as a wall drawn small and saved holds its proportion).
TEST_F(ResketchTest, AWallAreaOfTheUsersKeepsItsProportionOfTheWallDrawn)
{
    const std::vector<std::pair<SketchEdit, std::pair<float, float>>> cases = {
        {{"the level 2 ft higher", [](BuildingSketch& s) { s.setCeilingHeight(12); }}, {48, 96.024f}},
        {{"the wall drawn 6 ft long", [](BuildingSketch& s) { s.fillCells(37, 20, 40, 20, 0); }}, {30, 60.015f}},
        {{"the wall drawn 10 ft long", [](BuildingSketch& s) { s.fillCells(37, 19, 40, 19, 1); }}, {50, 100.025f}},
    };
    for (const auto& [c, areas] : cases)
        for (const auto& [held, area] : {std::pair<float, float>(40, areas.first), {80.02f, areas.second}}) {
            SCOPED_TRACE(c.what + std::string(", the wall held as ") + trimmed(printForm(held)));
            const BuildingSketch sketch = sketchOf({twoZones()});
            startOver(sketch);
            wall(1, 0).area = held;  // of the 80 sq.ft drawn
            BuildingSketch changed = sketch;
            c.change(changed);
            const FinishOutcome outcome = finish(changed, reopened(sketch));
            ASSERT_EQ(outcome.result, FinishOutcome::Result::Converted);
            EXPECT_FLOAT_EQ(wall(1, 0).area, area);
            EXPECT_TRUE(tellsOf(outcome, "Zone 1-1: north wall ",
                                "area " + trimmed(printForm(held)) + " -> " + trimmed(printForm(area)) + " sq.ft"))
                << outcome.replaced->text;
        }
}

// A zone of the project erased and drawn again as it stood is given back as the project file holds
// it: its record (not its building type's defaults) and its surfaces, a wall the user removed still
// removed; the wall of its neighbour that stood against it goes again. Each step names the zone.
TEST_F(ResketchTest, AZoneErasedAndDrawnAgainIsGivenBackAsTheProjectFileHoldsIt)
{
    const BuildingSketch sketch = sketchOf({twoZones()});
    startOver(sketch);
    saved(sketch);
    const ProjectModel before = *model;
    BuildingSketch erased = sketch;
    erased.fillCells(37, 24, 40, 27, 0);

    const FinishOutcome gone = finish(erased, reopened(sketch));
    ASSERT_EQ(gone.result, FinishOutcome::Result::Converted);
    ASSERT_EQ(model->zoning.zoneCount, 1);
    EXPECT_TRUE(tells(gone, "Zone 1-2: removed (no longer drawn; if the project is saved before it is drawn again, it comes back as drawn, with its building type's zone data): floor area 64 sq.ft, people 9.6")) << gone.replaced->text;
    EXPECT_TRUE(tells(gone, "Zone 1-1: east wall added as drawn (now outside, where zone 1-2 stood against it; the project "
                            "file holds no such wall, so it takes the drawing's values): area 80 sq.ft, glass 24 sq.ft, "
                            "sill 2.5 ft, top 7.5 ft, shading N0. N0. T.5, ground reflectance 0"))
        << gone.replaced->text;

    const FinishOutcome back = finish(sketch, reopened(erased));
    ASSERT_EQ(back.result, FinishOutcome::Result::Converted);
    ASSERT_EQ(model->zoning.zoneCount, 2);
    EXPECT_TRUE(tells(back, "Zone 1-2: given back as the project file holds it")) << back.replaced->text;
    for (int z = 1; z <= 2; ++z) {
        EXPECT_EQ(surfaces(*model, z), surfaces(before, z)) << z;
        EXPECT_EQ(zone(z).fields, before.zoning.zones[static_cast<std::size_t>(z)].fields) << z;
    }
    EXPECT_FALSE(zone(2).floorAreaResketched);  // its people stay as the file holds them
}

// The walls of zone 1 facing `orientation` and the doors beside them, each as area, glass, sill,
// top and shading, in their order.
std::vector<std::string> facing(const ProjectModel& m, float orientation)
{
    std::vector<std::string> walls;
    for (int s = 1; s <= m.zoning.zones[1].surfaceCount; ++s) {
        const SurfaceRecord& r = m.zoning.surfaces[1][static_cast<std::size_t>(s)];
        if (r.exposure == 2 && r.orientation == orientation)
            walls.push_back(trimmed(printForm(r.area)) + " " + trimmed(printForm(r.glassArea)) + " " +
                            trimmed(printForm(r.sillHeight)) + " " + trimmed(printForm(r.windowHeight)) + " " + r.shading);
    }
    return walls;
}

// A zone drawn against the middle of a wall draws it in pieces, and erased, as one again: the wall
// and its pieces are judged as a whole whatever was saved between. Drawn in pieces, the wall's
// glass and the door set into it follow the length of all its pieces (16 ft of 24: a door of 40
// sq.ft is 26.6667); the user's own fins stay where the drawing gives a fin of the building's, so
// the pieces are alike and the wall stays one record over them; drawn as one again, the
// wall takes the glass and doors of its pieces back, in its place in the zone's list. The zone's own
// rectangle drawn beside another of its walls makes that facade longer (12 ft of 8): its door
// follows the facade's length as its glass does.
TEST_F(ResketchTest, AWallDrawnInPiecesAndAsOneAgainIsJudgedAsAWholeWhateverWasSavedBetween)
{
    const struct {
        const char* what;
        float orientation;                 // of the wall with the door
        std::array<int, 5> zone;           // the zone drawn: rows, columns, number
        std::vector<std::string> drawn;    // the walls of that way and their door, as drawn
    } cases[] = {
        {"a zone against the middle of the south wall", 180, {35, 24, 36, 27, 2},
         {"133.3333 40 0 6.7 R.3 L.3 T.5", "26.6667 0 0 7 N0. N0. N0."}},
        {"the zone's own rectangle below the south wall, beside the west wall", 270, {35, 24, 36, 27, 1},
         {"90 30 0 6.7 R.3 L.3 T.5", "30 0 0 7 N0. N0. N0."}},
    };
    for (const auto& c : cases) {
        for (const bool savedBetween : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (savedBetween ? ", saved between" : ""));
            model = std::make_unique<ProjectModel>();
            SetUp();
            const BuildingSketch sketch = sketchOf({test::drawnLevel(1, test::block(12, 4))});
            ASSERT_EQ(FinishSketch(*model, sketch).result, FinishOutcome::Result::Converted);
            model->session.resketched = 0;
            // The user's window and fins on the wall (24 ft of the south, 8 ft of the west), and a
            // 20 sq.ft glazed door set into it.
            SurfaceRecord& mine = wall(1, c.orientation);
            mine.glassArea = c.orientation == 180 ? 60 : 20;
            mine.sillHeight = 0;
            mine.windowHeight = 6.7f;
            mine.shading = "R.3 L.3 T.5";
            mine.area -= c.orientation == 180 ? 40 : 20;
            SurfaceRecord door = mine;
            door.wallId = 11;
            door.area = c.orientation == 180 ? 40 : 20;
            door.glassArea = 0;
            door.windowHeight = 7;
            door.shading = "N0. N0. N0.";
            addSurface(1, door);
            saved(sketch);
            const ProjectModel before = *model;
            BuildingSketch drawn = sketch;
            drawn.fillCells(c.zone[0], c.zone[1], c.zone[2], c.zone[3], c.zone[4]);

            ASSERT_EQ(finish(drawn, reopened(sketch)).result, FinishOutcome::Result::Converted);
            EXPECT_EQ(facing(*model, c.orientation), c.drawn);
            if (savedBetween)
                saved(drawn);
            ASSERT_EQ(finish(sketch, reopened(drawn)).result, FinishOutcome::Result::Converted);
            EXPECT_EQ(surfaces(*model, 1), surfaces(before, 1));
        }
    }
}

// A wall whose own fins take the place of those the drawing gives its pieces is one record over
// them. Where the drawing then gives one of those pieces a value of its own at the same lengths (a
// zone across a gap from it turns its overhang into a shade), the wall goes in parts: the record on
// the pieces still alike for it, and the piece's part with the shade. Given back with nothing saved,
// it is the one record again, to the byte; saved between, its two records, which the drawing makes
// alike again, are one again.
TEST_F(ResketchTest, AWallAlikeOnSeveralPiecesIsOneRecordInPartsWhereTheDrawingMakesThemDiffer)
{
    for (const bool savedBetween : {false, true}) {
        SCOPED_TRACE(savedBetween ? "saved between" : "nothing saved between");
        model = std::make_unique<ProjectModel>();
        SetUp();
        const BuildingSketch sketch = sketchOf({test::drawnLevel(1, test::block(12, 4))});
        ASSERT_EQ(FinishSketch(*model, sketch).result, FinishOutcome::Result::Converted);
        model->session.resketched = 0;
        SurfaceRecord& mine = wall(1, 180);
        mine.glassArea = 60;
        mine.sillHeight = 0;
        mine.windowHeight = 6.7f;
        mine.shading = "R.3 L.3 T.5";
        saved(sketch);
        // A zone against the middle of the south wall: pieces of 80 sq.ft (no fin), 40 (a fin on
        // the right) and 40 (on the left).
        BuildingSketch drawn = sketch;
        drawn.fillCells(35, 24, 36, 27, 2);
        ASSERT_EQ(finish(drawn, reopened(sketch)).result, FinishOutcome::Result::Converted);
        EXPECT_EQ(facing(*model, 180), (std::vector<std::string>{"160 40 0 6.7 R.3 L.3 T.5"}));
        saved(drawn);
        const ProjectModel before = *model;

        BuildingSketch shaded = drawn;
        shaded.fillCells(33, 22, 33, 23, 3);
        ASSERT_EQ(finish(shaded, reopened(drawn)).result, FinishOutcome::Result::Converted);
        EXPECT_EQ(facing(*model, 180),
                  (std::vector<std::string>{"120 30 0 6.7 R.3 L.3 T.5", "40 10 0 6.7 R.3 L.3 F.9"}));
        if (savedBetween)
            saved(shaded);
        ASSERT_EQ(finish(drawn, reopened(shaded)).result, FinishOutcome::Result::Converted);
        if (savedBetween)
            EXPECT_EQ(facing(*model, 180), (std::vector<std::string>{"160 40 0 6.7 R.3 L.3 T.5"}));
        else
            EXPECT_EQ(surfaces(*model, 1), surfaces(before, 1));
    }
}

}  // namespace
}  // namespace haldrix
