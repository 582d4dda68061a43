#include "model/sketch/sketch_conversion.h"

#include "model/files/zone_surface_file.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"
#include "gui/model/sketch/drawn_levels.h"
#include "gui/model/sketch/sketch_golden.h"
#include "gui/support/shipped_building_type.h"
#include "gui/support/temp_app_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace haldrix {
namespace {

namespace fs = std::filesystem;

// One surface of a zone file as the conversion writes it, from hand-worked values.
std::string surfaceLines(const std::string& wallType, const std::string& area, const std::string& orientation,
                         const std::string& exposure, const std::string& shading, const std::string& glass,
                         bool si = false)
{
    const bool wall = exposure == "2   ";
    return wallType + "\r\n" + area + "\r\n" + orientation + "\r\n" + exposure + "\r\n" + shading + "\r\n 1  \r\n" +
           glass + "\r\n" + (wall ? "90" : "0") + "\r\nB\r\n 0 \r\n 0 \r\n" + (si ? " .75 \r\n 2.25 \r\n" : " 2.5 \r\n 7.5 \r\n") +
           "0.0\r\n";
}

class SketchConversionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        model_ = std::make_unique<ProjectModel>();
        model_->appPath = app_.path();
        model_->weather.siteLatitude = 40;
        test::useShippedBuildingType(app_, *model_, 26);
        model_->zoning.windowRatioByFacade = {0.3f, 0.3f, 0.3f, 0.3f, 0, 0};
    }

    BuildingSketch sketchOf(std::vector<SketchLevel> levels, float grid = 2, float rotation = 0) const
    {
        return BuildingSketch(app_.path(), std::move(levels), grid, rotation);
    }

    FinishOutcome finish(const BuildingSketch& sketch)
    {
        FinishOutcome outcome = FinishSketch(*model_, sketch);
        for (const SketchNotice& notice : outcome.notices)
            ADD_FAILURE() << notice.title << ": " << notice.text;
        EXPECT_EQ(outcome.result, FinishOutcome::Result::Converted);
        return outcome;
    }

    const ZoneRecord& zone(const std::string& number) const
    {
        for (int z = 1; z <= model_->zoning.zoneCount; ++z)
            if (model_->zoning.zones[static_cast<std::size_t>(z)].number == number)
                return model_->zoning.zones[static_cast<std::size_t>(z)];
        ADD_FAILURE() << "no zone " << number;
        return model_->zoning.zones[0];
    }

    // (area, orientation, exposure, glass) of each surface of zone n, in file order.
    std::vector<std::tuple<float, float, int, float>> surfacesOf(int n) const
    {
        std::vector<std::tuple<float, float, int, float>> list;
        const ZoneRecord& z = model_->zoning.zones[static_cast<std::size_t>(n)];
        for (int s = 1; s <= z.surfaceCount; ++s) {
            const SurfaceRecord& r = model_->zoning.surfaces[static_cast<std::size_t>(n)][static_cast<std::size_t>(s)];
            list.emplace_back(r.area, r.orientation, r.exposure, r.glassArea);
        }
        return list;
    }

    test::TempAppFolder app_;
    std::unique_ptr<ProjectModel> model_;
};

using Surfaces = std::vector<std::tuple<float, float, int, float>>;

// The example the conversion is known by: one zone of 10 x 5 cells of 2 ft, 10 ft high.
TEST_F(SketchConversionTest, TenByFiveZone)
{
    finish(sketchOf({test::drawnLevel(1, test::block(10, 5))}));
    ASSERT_EQ(model_->zoning.zoneCount, 1);
    const ZoneRecord& z = model_->zoning.zones[1];
    EXPECT_EQ(z.number, "1-1");
    EXPECT_EQ(z.name, "Zone 1-1");
    EXPECT_FLOAT_EQ(z.floorArea, 200);
    EXPECT_EQ(z.floorMultiplier, 1);
    EXPECT_FLOAT_EQ(model_->identity.sketchFloorArea, 200);
    // Walls: 10 cells x 2 ft x 10 ft = 200 north and south, 100 east and west, 30 % glass; the
    // roof has no skylight; the floor's perimeter strip is 3 ft x 60 ft of walls = 180 of its
    // 200 sq ft, the core 20 with the exposure of a ratio up to 2 (200 / 180).
    EXPECT_EQ(surfacesOf(1), (Surfaces{{200, 0, 2, 60}, {100, 270, 2, 30}, {200, 180, 2, 60}, {100, 90, 2, 30},
                                       {200, 0, 6, 0}, {180, 0, 7, 0}, {20, 0, 71, 0}}));
    // Latitude 40: the south wall faces the equator; on the first level east, west and south
    // walls get the overhang .5, the north wall none.
    const std::string expected =
        surfaceLines(" 6  ", " 200 ", " 0 ", "2   ", " N0. N0. N0.", " 60") +
        surfaceLines(" 6  ", " 100 ", " 270 ", "2   ", " N0. N0. T.5", " 30") +
        surfaceLines(" 6  ", " 200 ", " 180 ", "2   ", " N0. N0. T.5", " 60") +
        surfaceLines(" 6  ", " 100 ", " 90 ", "2   ", " N0. N0. T.5", " 30") +
        surfaceLines(" 1  ", " 200 ", " 0 ", "6   ", " N0. N0. N0.", " 0") +
        surfaceLines(" 10 ", " 180 ", " 0 ", "7   ", " N0. N0. N0.", " 0.0") +
        surfaceLines(" 10 ", " 20 ", " 0 ", "71  ", " N0. N0. N0.", " 0.0") + "end\r\n";
    EXPECT_EQ(app_.read("temp/temp1-1.zon"), expected);
    EXPECT_EQ(app_.read("temp/zname.tmp"), "1-1  Zone 1-1\r\n99\r\n");
    EXPECT_EQ(app_.read("temp/zarea.tmp"), "Zone..Area \r\n1-1   200\r\n 0\r\n99\r\n");
    EXPECT_EQ(model_->sketch.buildingRotationText, " 0");
    EXPECT_EQ(model_->zoning.zones[1].fields[ZoneField::FloorArea], " 200");
    for (int slot : {1, 6, 10})
        EXPECT_EQ(model_->envelope.wallTypes[static_cast<std::size_t>(slot)].inUse, 1) << slot;
    EXPECT_EQ(model_->envelope.wallTypes[2].inUse, 0);
    EXPECT_EQ(model_->envelope.windowTypes[1].inUse, 1);
    EXPECT_EQ(model_->session.resketched, 1);
    test::expectGoldenFiles(app_.path(), "ten-by-five");

    // The zone file reads back as the zone editor and the project reader read it.
    const std::vector<SurfaceRecord> read = readZoneSurfaceFile(*model_, "1-1");
    ASSERT_EQ(read.size(), 7u);
    for (std::size_t s = 0; s < read.size(); ++s)
        EXPECT_EQ(surfaceValuesOf(read[s]), surfaceValuesOf(model_->zoning.surfaces[1][s + 1])) << s;
}

TEST_F(SketchConversionTest, ResidentialRoofsTakeWallTypeTwo)
{
    for (int type : {24, 33}) {
        test::useShippedBuildingType(app_, *model_, type);
        model_->envelope.wallTypes[1].inUse = 0;
        finish(sketchOf({test::drawnLevel(1, test::block(10, 5))}));
        EXPECT_EQ(model_->zoning.surfaces[1][5].wallId, 2) << type;
        EXPECT_EQ(model_->envelope.wallTypes[2].inUse, 1) << type;
        EXPECT_EQ(model_->envelope.wallTypes[1].inUse, 0) << type;
    }
}

// Two zones side by side: the edge they share is no wall of either.
TEST_F(SketchConversionTest, TwoAdjacentZones)
{
    finish(sketchOf({test::drawnLevel(1, {"1111112222", "1111112222", "1111112222", "1111112222", "1111112222"})}));
    ASSERT_EQ(model_->zoning.zoneCount, 2);
    // Zone 1: 6 x 5 cells, 120 sq ft; walls north and south 6 x 2 x 10, west 5 x 2 x 10; its
    // strip 3 x (6 + 6 + 5) x 2 = 102, core 18. Zone 2: 4 x 5 cells, 80 sq ft; strip
    // 3 x (4 + 4 + 5) x 2 = 78, core 2.
    const auto sorted = [](Surfaces list) {
        std::sort(list.begin(), list.end());
        return list;
    };
    EXPECT_EQ(sorted(surfacesOf(1)), sorted({{120, 0, 2, 36}, {100, 270, 2, 30}, {120, 180, 2, 36}, {120, 0, 6, 0},
                                            {102, 0, 7, 0}, {18, 0, 71, 0}}));
    EXPECT_EQ(sorted(surfacesOf(2)), sorted({{80, 0, 2, 24}, {100, 90, 2, 30}, {80, 180, 2, 24}, {80, 0, 6, 0},
                                            {78, 0, 7, 0}, {2, 0, 71, 0}}));
    EXPECT_FLOAT_EQ(model_->identity.totalFloorArea, 200);
    test::expectGoldenFiles(app_.path(), "adjacent-zones");
}

// A ring around a courtyard of 2 x 2 cells: the courtyard's walls face the building across two
// cells (shade sin(atan(10 / 4)) = .93, rounded .9) with the building diagonally on both sides.
TEST_F(SketchConversionTest, Courtyard)
{
    finish(sketchOf({test::drawnLevel(1, {"11111111", "11111111", "11111111", "111..111", "111..111", "11111111",
                                          "11111111", "11111111"})}));
    // 60 cells, 240 sq ft; outer walls 8 x 2 x 10 = 160; courtyard walls 2 x 2 x 10 = 40; the
    // perimeter strip 3 x (32 + 8) x 2 = 240 covers the whole floor: no core.
    std::map<std::string, int> shadings;
    for (int s = 1; s <= model_->zoning.zones[1].surfaceCount; ++s) {
        const SurfaceRecord& r = model_->zoning.surfaces[1][static_cast<std::size_t>(s)];
        ++shadings[r.shading];
        if (r.shading == " R1. L1. F.9") {
            EXPECT_FLOAT_EQ(r.area, 40);
            EXPECT_FLOAT_EQ(r.glassArea, 12);
        }
    }
    EXPECT_EQ(shadings[" R1. L1. F.9"], 4);
    EXPECT_EQ(model_->zoning.zones[1].surfaceCount, 10);
    const SurfaceRecord& floor = model_->zoning.surfaces[1][10];
    EXPECT_EQ(floor.exposure, 7);
    EXPECT_FLOAT_EQ(floor.area, 240);
    test::expectGoldenFiles(app_.path(), "courtyard");
}

// Level 2, two floors, covers the western half of level 1: level 1 keeps a roof over its 25 open
// cells, level 2 has no floor; level 2's walls take the window sizer's projection factors.
TEST_F(SketchConversionTest, TwoLevelsWithASmallerUpperLevel)
{
    SketchLevel upper = test::drawnLevel(2, test::block(5, 5), 10, 2);
    upper.zoneNames[1] = "Upper office";
    finish(sketchOf({test::drawnLevel(1, test::block(10, 5)), upper}));
    ASSERT_EQ(model_->zoning.zoneCount, 2);
    EXPECT_EQ(surfacesOf(1), (Surfaces{{200, 0, 2, 60}, {100, 270, 2, 30}, {200, 180, 2, 60}, {100, 90, 2, 30},
                                       {100, 0, 6, 0}, {180, 0, 7, 0}, {20, 0, 71, 0}}));
    EXPECT_EQ(surfacesOf(2), (Surfaces{{100, 0, 2, 30}, {100, 270, 2, 30}, {100, 180, 2, 30}, {100, 90, 2, 30},
                                       {100, 0, 6, 0}}));
    const ZoneRecord& top = zone("2-1");
    EXPECT_EQ(top.name, "Upper office");
    EXPECT_EQ(top.floorMultiplier, 2);
    EXPECT_FLOAT_EQ(model_->identity.totalFloorArea, 200 + 2 * 100);
    EXPECT_EQ(model_->zoning.surfaces[2][2].shading, " N0. N0. T.25");
    EXPECT_EQ(model_->zoning.surfaces[2][1].shading, " N0. N0. N0.");
    EXPECT_EQ(model_->sketch.levelCount, 2);
    EXPECT_EQ(model_->sketch.levels[2].repeatFloors, 2);
    EXPECT_EQ(app_.read("temp/zarea.tmp"), "1-1   200\r\nZone..Area \r\n2-1   100\r\n 0\r\n99\r\n");
    test::expectGoldenFiles(app_.path(), "two-levels");
}

// The rotation turns every wall; the glass follows the facade it then faces.
TEST_F(SketchConversionTest, RotationTurnsTheFacades)
{
    model_->zoning.windowRatioByFacade = {0.1f, 0.2f, 0.3f, 0.4f, 0, 0};
    // 30 degrees: north 30 (facade north), west 300 (west), south 210 (south), east 120 (east).
    finish(sketchOf({test::drawnLevel(1, test::block(10, 5))}, 2, 30));
    EXPECT_EQ(surfacesOf(1), (Surfaces{{200, 30, 2, 20}, {100, 300, 2, 40}, {200, 210, 2, 60}, {100, 120, 2, 20},
                                       {200, 0, 6, 0}, {180, 0, 7, 0}, {20, 0, 71, 0}}));
    EXPECT_EQ(model_->sketch.buildingRotationText, " 30");
    test::expectGoldenFiles(app_.path(), "rotation-30");
    // 330 degrees: north 330 still counts as north, west 240, south 150, east 60.
    finish(sketchOf({test::drawnLevel(1, test::block(10, 5))}, 2, 330));
    EXPECT_EQ(surfacesOf(1), (Surfaces{{200, 330, 2, 20}, {100, 240, 2, 40}, {200, 150, 2, 60}, {100, 60, 2, 20},
                                       {200, 0, 6, 0}, {180, 0, 7, 0}, {20, 0, 71, 0}}));
    test::expectGoldenFiles(app_.path(), "rotation-330");
}

// A rotation with a fraction of a degree turns every wall by that fraction: the zone file, the
// model and what the writers print keep it (the engine takes any orientation within a turn).
TEST_F(SketchConversionTest, ARotationKeepsItsFractionOfADegree)
{
    finish(sketchOf({test::drawnLevel(1, test::block(10, 5))}, 2, 12.5f));
    EXPECT_EQ(surfacesOf(1), (Surfaces{{200, 12.5f, 2, 60}, {100, 282.5f, 2, 30}, {200, 192.5f, 2, 60},
                                       {100, 102.5f, 2, 30}, {200, 0, 6, 0}, {180, 0, 7, 0}, {20, 0, 71, 0}}));
    EXPECT_EQ(model_->sketch.buildingRotationText, " 12.5");
    EXPECT_EQ(splitLines(app_.read("temp/temp1-1.zon"))[16], " 282.5 ");
    EXPECT_EQ(surfaceValuesOf(model_->zoning.surfaces[1][2])[2], " 282.5 ");
    EXPECT_FLOAT_EQ(readZoneSurfaceFile(*model_, "1-1")[1].orientation, 282.5f);
}

// A new SI project's sketch from the blank template: cells of 1 m, rooms 3.5 m high, glass to
// 0.1 sq m, sill .75 m and window top 2.25 m.
TEST_F(SketchConversionTest, OneMetreGridInSi)
{
    app_.write("sketch/bld_mtx.all", crLfJoined(sketchFileLines({blankLevel(1, 10)}, 2, 0)));
    model_->identity.unitSystem = UnitSystem::SI;
    model_->sketch.newSketch = 1;
    BuildingSketch sketch = BuildingSketch::open(*model_).sketch;
    ASSERT_TRUE(sketch.fillCells(40, 20, 36, 29, 1));
    finish(sketch);
    // Walls 10 x 1 x 3.5 = 35 (glass 10.5) and 5 x 1 x 3.5 = 17.5 (glass 5.25, rounded 5.3); the
    // strip 1 m x 30 m = 30 of 50 sq m, the core 20.
    EXPECT_EQ(surfacesOf(1), (Surfaces{{35, 0, 2, 10.5f}, {17.5f, 270, 2, 5.3f}, {35, 180, 2, 10.5f},
                                       {17.5f, 90, 2, 5.3f}, {50, 0, 6, 0}, {30, 0, 7, 0}, {20, 0, 71, 0}}));
    EXPECT_EQ(model_->identity.unitDecimals, 1);
    EXPECT_EQ(model_->sketch.newSketch, 0);
    const std::vector<std::string> zoneFile = splitLines(app_.read("temp/temp1-1.zon"));
    EXPECT_EQ(zoneFile[6], " 10.5");
    EXPECT_EQ(zoneFile[11], " .75 ");
    EXPECT_EQ(zoneFile[12], " 2.25 ");
    EXPECT_EQ(splitLines(app_.read("sketch/bld_mtx.all"))[0], "Grid Size   : 1");
    EXPECT_EQ(splitLines(app_.read("sketch/bld_mtx.all"))[3], "Room Height : 3.5");
    test::expectGoldenFiles(app_.path(), "si-one-metre");
}

TEST_F(SketchConversionTest, GlassAndOverhangsByUnitsAndHemisphere)
{
    // A wall of 1.2: 0.36 of glass is 0.4 in an SI project and none in an I-P one. The wall is the
    // north end of a strip one cell wide and 25 deep, a zone of 4, the smallest the simulation takes.
    const SketchLevel thin = test::drawnLevel(1, test::block(1, 25), 3);
    model_->identity.unitSystem = UnitSystem::SI;
    finish(sketchOf({thin}, 0.4f));
    EXPECT_FLOAT_EQ(model_->zoning.surfaces[1][1].area, 1.2f);
    EXPECT_FLOAT_EQ(model_->zoning.surfaces[1][1].glassArea, 0.4f);
    model_->identity.unitSystem = UnitSystem::IP;
    finish(sketchOf({thin}, 0.4f));
    EXPECT_FLOAT_EQ(model_->zoning.surfaces[1][1].glassArea, 0);
    // A wall of 3 sq.ft: its 0.9 of glass would round to 1, which the engine reads as the whole
    // wall; it holds the ratio, which the engine reads as that glass.
    finish(sketchOf({thin}, 1));
    EXPECT_FLOAT_EQ(model_->zoning.surfaces[1][1].area, 3);
    EXPECT_FLOAT_EQ(model_->zoning.surfaces[1][1].glassArea, 0.3f);
    EXPECT_EQ(splitLines(app_.read("temp/temp1-1.zon"))[6], " .3");

    // Which walls of level 2 get the sizer's projection factor, by latitude.
    model_->zoning.projectionFactorTexts = {".1", ".2", ".3", ".4"};
    const std::vector<std::pair<float, std::map<int, std::string>>> cases = {
        {40, {{0, " N0."}, {90, " T.2"}, {180, " T.3"}, {270, " T.4"}}},
        {-33, {{0, " T.1"}, {90, " T.2"}, {180, " N0."}, {270, " T.4"}}},
        {0, {{0, " N0."}, {90, " T.2"}, {180, " N0."}, {270, " T.4"}}},
        // Boxes left empty or at a point are no overhang; a deep overhang is written as typed.
        {40, {{0, " N0."}, {90, " T0."}, {180, " T0."}, {270, " T1.5"}}}};
    for (const auto& [latitude, codes] : cases) {
        if (&codes == &cases.back().second)
            model_->zoning.projectionFactorTexts = {"3", ".", "", "1.5"};
        model_->weather.siteLatitude = latitude;
        finish(sketchOf({test::drawnLevel(1, test::block(3, 3)), test::drawnLevel(2, test::block(3, 3))}));
        const ZoneRecord& upper = zone("2-1");
        const std::size_t n = static_cast<std::size_t>(&upper - &model_->zoning.zones[0]);
        for (int s = 1; s <= upper.surfaceCount; ++s) {
            const SurfaceRecord& r = model_->zoning.surfaces[n][static_cast<std::size_t>(s)];
            if (r.exposure == 2) {
                EXPECT_EQ(r.shading, " N0. N0." + codes.at(r.orientation)) << latitude << " " << r.orientation;
            }
        }
    }
}

// Fault mended: a zone without any exterior surface (wholly inside and covered) had a stale
// surface count and zone file; zone files of zones that are gone are removed.
TEST_F(SketchConversionTest, AZoneWithoutSurfacesGetsAnEmptyZoneFile)
{
    app_.write("temp/temp2-2.zon", "stale\r\n");
    app_.write("temp/temp9-9.zon", "end\r\n");
    model_->zoning.zones[3].number = "2-2";
    model_->zoning.zones[3].surfaceCount = 5;
    const std::vector<std::string> ring = {"11111", "12221", "12221", "11111"};
    finish(sketchOf({test::drawnLevel(1, test::block(5, 4)), test::drawnLevel(2, ring),
                     test::drawnLevel(3, test::block(5, 4))}));
    EXPECT_EQ(zone("2-2").surfaceCount, 0);
    EXPECT_EQ(app_.read("temp/temp2-2.zon"), "end\r\n");
    EXPECT_FALSE(fs::exists(app_.file("temp/temp9-9.zon")));
}

// Fault mended: a zone with no exterior wall on the first level (the core of a plan) keeps its
// whole floor as a core slab instead of losing it.
TEST_F(SketchConversionTest, AnInnerZoneKeepsItsFloor)
{
    finish(sketchOf({test::drawnLevel(1, {"11111", "12221", "12221", "11111"})}));
    EXPECT_EQ(surfacesOf(2), (Surfaces{{24, 0, 6, 0}, {24, 0, 76, 0}}));
}

// Fault mended: the sketch file is rebuilt from the levels, whatever became of their files.
TEST_F(SketchConversionTest, AShortLevelFileNoLongerCutsTheSketchFile)
{
    app_.write("sketch/bld_mtx.all", crLfJoined(sketchFileLines({test::drawnLevel(1, test::block(4, 4)),
                                                                 test::drawnLevel(2, test::block(3, 3)),
                                                                 test::drawnLevel(3, test::block(2, 2))},
                                                                2, 0)));
    const BuildingSketch sketch = BuildingSketch::open(*model_).sketch;
    app_.write("sketch/bld_mtx.i2", "Grid Size   : 2\r\nRotation    : 0\r\n");
    finish(sketch);
    const std::vector<std::string> rebuilt = splitLines(app_.read("sketch/bld_mtx.all"));
    EXPECT_EQ(rebuilt.size(), 3u * 91u);
    EXPECT_EQ(rebuilt, sketch.sketchFileLines());
    EXPECT_EQ(model_->zoning.zoneCount, 3);
}

TEST_F(SketchConversionTest, NothingDrawnConvertsNothing)
{
    model_->zoning.zoneCount = 4;
    model_->session.resketched = 1;
    const FinishOutcome outcome = FinishSketch(*model_, sketchOf({blankLevel(1, 10)}));
    EXPECT_EQ(outcome.result, FinishOutcome::Result::NotDrawn);
    EXPECT_EQ(model_->zoning.zoneCount, 4);
    EXPECT_TRUE(test::conversionFiles(app_.path()).empty() ||
                test::conversionFiles(app_.path()) == std::vector<std::string>{"sketch/bld_mtx.all"});
    EXPECT_EQ(sketchNotDrawnQuestion.title, "Building plan not drawn.");
    acceptSketchNotDrawn(*model_, false);
    EXPECT_EQ(model_->session.resketched, 0);
    // Zones that awaited the zone step of a re-sketch before await it still.
    acceptSketchNotDrawn(*model_, true);
    EXPECT_EQ(model_->session.resketched, 1);
}

// Each limit is refused before anything changes: the project's zones, zone files, list files and
// sketch file stay as the conversion before left them.
TEST_F(SketchConversionTest, LimitsAreRefusedWithNothingChanged)
{
    finish(sketchOf({test::drawnLevel(1, test::block(10, 5))}));
    const std::vector<std::string> files = test::conversionFiles(app_.path());
    std::map<std::string, std::string> bytes;
    for (const std::string& file : files)
        bytes[file] = app_.read(file);
    const auto saved = std::make_unique<ProjectModel>(*model_);
    const ProjectModel& before = *saved;

    // 100 zones: four levels of 25 separate zones.
    SketchLevel crowded = blankLevel(1, 10);
    for (int z = 1; z <= 25; ++z)
        crowded.cells[10][static_cast<std::size_t>(2 * z)] = static_cast<std::uint8_t>(z);
    // A zone of scattered cells at ever wider gaps: its walls face the rest of it at distances
    // that shade them differently, far more than 33 kinds of surface.
    SketchLevel scattered = blankLevel(1, 10);
    int row = 5;
    for (int gapDown : {1, 2, 3, 4, 5, 6, 8, 11}) {
        int column = 2;
        for (int gapAcross : {1, 2, 3, 4, 5, 6, 8, 11}) {
            scattered.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = 1;
            column += gapAcross + 1;
        }
        row += gapDown + 1;
    }
    SketchLevel checkerboard = blankLevel(1, 10);
    for (int r = 1; r <= sketchGridRows; ++r)
        for (int c = 1; c <= sketchGridColumns; ++c)
            checkerboard.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = (r + c) % 2;
    SketchLevel badCell = test::drawnLevel(1, test::block(3, 3));
    badCell.cells[12][7] = 26;
    // 23 zones of 2,400,000 sq.ft on 200 floors: each zone within what the simulation takes, the
    // level's section area of 10,800,000,000 too long for the ten characters its line holds.
    SketchLevel tall = blankLevel(1, 10);
    tall.floorCount = 200;
    for (int r = 1; r <= sketchGridRows; ++r)
        for (int c = 1; c <= sketchGridColumns; ++c)
            tall.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = static_cast<std::uint8_t>((c - 1) / 4 + 1);

    struct Case {
        const char* what;
        BuildingSketch sketch;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"100 zones", sketchOf({crowded, crowded, crowded, crowded}), "The sketch has 100 zones; the program and its "
                                                                      "simulation hold at most 98."},
        {"34 surfaces", sketchOf({scattered}), "Zone 1-1 (Zone 1-1) has more than 33 exterior surfaces"},
        {"3301 segments", sketchOf({checkerboard}), "Level 1 traces into more than 3300 wall segments"},
        {"a bad cell", sketchOf({badCell}), "Level 1 holds a cell of zone 26 (row 12, column 7)"},
        {"grid size 0", sketchOf({test::drawnLevel(1, test::block(3, 3))}, 0), "The grid size is 0: every area would be 0."},
        {"0 floors above", sketchOf({test::drawnLevel(1, test::block(3, 3)), test::drawnLevel(2, test::block(2, 2), 10, 0)}),
         "Level 2 has 0 floors (Num. Flrs./ Level); a level with zones stands for at least one floor."},
        {"0 floors only", sketchOf({test::drawnLevel(1, test::block(3, 3), 10, 0)}), "Level 1 has 0 floors"},
        {"a section area too long", sketchOf({tall}, 100),
         "The sketch cannot be written as drawn, for the program could not open it again: in level 1 of the sketch, "
         "the section area \"10800000000\" does not fit the 10 characters read from column 14."},
    };
    for (const Case& c : cases) {
        const FinishOutcome outcome = FinishSketch(*model_, c.sketch);
        EXPECT_EQ(outcome.result, FinishOutcome::Result::Refused) << c.what;
        ASSERT_FALSE(outcome.notices.empty()) << c.what;
        const SketchNotice& notice = outcome.notices.back();
        EXPECT_EQ(notice.title, "Sketch Not Turned Into Zones") << c.what;
        EXPECT_NE(notice.text.find(c.message), std::string::npos) << c.what << ": " << notice.text;
        EXPECT_NE(notice.text.find("The project's zones are unchanged."), std::string::npos) << c.what;
        EXPECT_EQ(test::conversionFiles(app_.path()), files) << c.what;
        for (const auto& [file, content] : bytes)
            EXPECT_TRUE(app_.read(file) == content) << c.what << ": " << file;
        EXPECT_EQ(model_->zoning.zoneCount, before.zoning.zoneCount) << c.what;
        EXPECT_EQ(model_->zoning.zones[1].number, "1-1") << c.what;
        EXPECT_EQ(model_->zoning.zones[1].surfaceCount, before.zoning.zones[1].surfaceCount) << c.what;
        for (int s = 1; s <= before.zoning.zones[1].surfaceCount; ++s)
            EXPECT_EQ(surfaceValuesOf(model_->zoning.surfaces[1][static_cast<std::size_t>(s)]),
                      surfaceValuesOf(before.zoning.surfaces[1][static_cast<std::size_t>(s)]))
                << c.what;
        EXPECT_FLOAT_EQ(model_->identity.totalFloorArea, before.identity.totalFloorArea) << c.what;
        EXPECT_EQ(model_->session.resketched, before.session.resketched) << c.what;
    }
}

// A file that cannot be written stops the conversion before the project changes.
TEST_F(SketchConversionTest, AFileThatCannotBeWrittenChangesNothing)
{
    model_->zoning.zoneCount = 2;
    model_->zoning.zones[1].number = "7-7";
    fs::create_directory(app_.file("temp/zarea.tmp"));  // a folder where a list file goes
    const FinishOutcome outcome = FinishSketch(*model_, sketchOf({test::drawnLevel(1, test::block(4, 4))}));
    EXPECT_EQ(outcome.result, FinishOutcome::Result::Refused);
    ASSERT_EQ(outcome.notices.size(), 1u);
    EXPECT_NE(outcome.notices[0].text.find("The sketch was not turned into zones."), std::string::npos);
    EXPECT_EQ(model_->zoning.zoneCount, 2);
    EXPECT_EQ(model_->zoning.zones[1].number, "7-7");
    EXPECT_FALSE(fs::exists(app_.file("temp/temp1-1.zon")));
    EXPECT_EQ(model_->session.resketched, 0);
}

}  // namespace
}  // namespace haldrix
