// The footprint of a small office, sketched and turned into zones, runs in the real engine.
#include "model/files/engine_input.h"
#include "model/files/project_file_reader.h"
#include "model/files/project_file_writer.h"
#include "model/files/zone_surface_file.h"
#include "model/project/project_model.h"
#include "model/sketch/sketch_conversion.h"
#include "model/text/rounding.h"
#include "model/text/text_layer.h"
#include "model/files/run_parameter_file.h"
#include "gui/model/sketch/drawn_levels.h"
#include "gui/support/app_copy.h"
#include "support/engine_process.h"
#include "support/scoped_services.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace haldrix {
namespace {

// 28 x 18 cells of 1 m: perimeter zones 5 m deep (south and north across the whole width, east
// and west between them) around a core of 18 x 8 m.
SketchLevel smallOfficeLevel()
{
    std::vector<std::string> plan;
    for (int k = 0; k < 5; ++k)
        plan.push_back(std::string(28, '3'));  // north
    for (int k = 0; k < 8; ++k)
        plan.push_back(std::string(5, '4') + std::string(18, '5') + std::string(5, '2'));  // west, core, east
    for (int k = 0; k < 5; ++k)
        plan.push_back(std::string(28, '1'));  // south
    SketchLevel level = test::drawnLevel(1, plan, 3.5f);
    const char* names[] = {"", "South Perimeter", "East Perimeter", "North Perimeter", "West Perimeter", "Core"};
    for (int z = 1; z <= 5; ++z)
        level.zoneNames[static_cast<std::size_t>(z)] = names[z];
    return level;
}

// The school sample, whose zone slots 1 to 5 all take the uses of its administration zone (office
// profiles), with 30 % glass on every facade.
void openOfficeUses(ProjectModel& model, const test::AppCopy& app, const test::ScopedServices& services)
{
    model.appPath = app.path();
    ASSERT_TRUE(ReadProjectFile(model, app.file("sample/School-Minneapolis.inp"))) << services.lastShown();
    ASSERT_EQ(model.identity.unitSystem, UnitSystem::SI);
    ZoneTables& zoning = model.zoning;
    const ZoneRecord admin = zoning.zones[4];
    ASSERT_EQ(admin.number, "1-4");
    for (std::size_t z = 1; z <= 5; ++z)
        zoning.zones[z] = admin;
    zoning.windowRatioByFacade = {0.3f, 0.3f, 0.3f, 0.3f, 0, 0};
    // (The school's zones lend the office their uses only: none of its file's zones is drawn again.)
    forgetAsFiled(model);
}

// The input check of the engine on the model's engine input: the errors it counts.
std::string engineInputCheck(const ProjectModel& model, const test::AppCopy& app)
{
    RunParameters parameters;
    parameters.energyCode = model.identity.energyCode;
    parameters.comfortLower = 20;
    parameters.comfortUpper = 26;
    parameters.runType = 1;
    app.write("temp/Kcalc$.tmp", crLfJoined(runParameterLines(parameters)));
    const testsupport::EngineProcessResult run = testsupport::runEngineProcess(app.file("tarv-10d"), app.file("temp"));
    EXPECT_TRUE(run.exited && run.status == 0) << run.console;
    return app.read("temp/Monitor.txt");
}

TEST(SmallOffice, SketchedFootprintBecomesFiveZonesTheEngineRuns)
{
    test::ScopedServices services;
    test::AppCopy app;
    auto model = std::make_unique<ProjectModel>();
    openOfficeUses(*model, app, services);
    ZoneTables& zoning = model->zoning;

    const BuildingSketch sketch(app.path(), {smallOfficeLevel()}, 1, 0);
    const FinishOutcome outcome = FinishSketch(*model, sketch);
    ASSERT_EQ(outcome.result, FinishOutcome::Result::Converted);
    ASSERT_EQ(zoning.zoneCount, 5);

    // Floor areas: south and north 28 x 5, east and west 5 x 8, the core 18 x 8; they add up to
    // the footprint.
    const std::vector<std::pair<std::string, float>> areas = {
        {"1-1", 140}, {"1-2", 40}, {"1-3", 140}, {"1-4", 40}, {"1-5", 144}};
    float total = 0;
    for (std::size_t z = 1; z <= 5; ++z) {
        EXPECT_EQ(zoning.zones[z].number, areas[z - 1].first);
        EXPECT_FLOAT_EQ(zoning.zones[z].floorArea, areas[z - 1].second);
        total += zoning.zones[z].floorArea;
    }
    EXPECT_FLOAT_EQ(total, 28 * 18);
    EXPECT_FLOAT_EQ(model->identity.sketchFloorArea, 504);
    // Each perimeter zone's walls face its own way and the ends; the core has none, its roof and
    // its floor, all core slab.
    const std::vector<std::set<int>> wallAzimuths = {{90, 180, 270}, {90}, {0, 90, 270}, {270}, {}};
    std::set<int> every;
    for (std::size_t z = 1; z <= 5; ++z) {
        std::set<int> azimuths;
        for (int s = 1; s <= zoning.zones[z].surfaceCount; ++s) {
            const SurfaceRecord& surface = zoning.surfaces[z][static_cast<std::size_t>(s)];
            if (surface.exposure == 2)  // every sketched wall stands on concrete pavement
                azimuths.insert(surface.orientation);
        }
        EXPECT_EQ(azimuths, wallAzimuths[z - 1]) << zoning.zones[z].number;
        every.insert(azimuths.begin(), azimuths.end());
    }
    EXPECT_EQ(every, (std::set<int>{0, 90, 180, 270}));
    ASSERT_EQ(zoning.zones[5].surfaceCount, 2);
    EXPECT_EQ(zoning.surfaces[5][1].exposure, SurfaceExposure::Roof);
    EXPECT_EQ(zoning.surfaces[5][2].exposure, SurfaceExposure::BelowGradeLast);
    EXPECT_FLOAT_EQ(zoning.surfaces[5][2].area, 144);
    // The south zone's walls: 28 m south and 5 m at each end, 3.5 m high, 30 % glass.
    float wallArea = 0;
    float glassArea = 0;
    for (int s = 1; s <= zoning.zones[1].surfaceCount; ++s)
        if (zoning.surfaces[1][static_cast<std::size_t>(s)].exposure == 2) {
            wallArea += zoning.surfaces[1][static_cast<std::size_t>(s)].area;
            glassArea += zoning.surfaces[1][static_cast<std::size_t>(s)].glassArea;
        }
    EXPECT_FLOAT_EQ(wallArea, (28 + 5 + 5) * 3.5f);
    EXPECT_FLOAT_EQ(glassArea, 29.4f + 5.3f + 5.3f);

    // What the zone description step does after a new sketch: the building's floor area and
    // rotation, people from the floor areas, the surfaces read back from the zone files (the same
    // as the conversion gave the model).
    model->identity.projectInfo[ProjectInfoField::FloorArea] = signedText(model->identity.sketchFloorArea);
    model->identity.projectInfo[ProjectInfoField::Rotation] = model->sketch.buildingRotationText;
    for (std::size_t z = 1; z <= 5; ++z) {
        ZoneRecord& zone = zoning.zones[z];
        zone.fields[ZoneField::People] = decimalText(RoundTo(zone.floorArea / zone.areaPerPerson, 0));
        const std::vector<SurfaceRecord> read = readZoneSurfaceFile(*model, zone.number);
        ASSERT_EQ(static_cast<int>(read.size()), zone.surfaceCount);
        for (std::size_t s = 0; s < read.size(); ++s)
            EXPECT_EQ(surfaceValuesOf(read[s]), surfaceValuesOf(zoning.surfaces[z][s + 1]));
    }

    // Saved and opened again, the project keeps its sketched zones and their sketch.
    const std::string saved = app.file("small-office.inp");
    WriteProjectFileAt(*model, saved, projectFileTag, model->identity.weatherSeedText, model->identity.unitSystem,
                       model->identity.unitSystem);
    auto reopened = std::make_unique<ProjectModel>();
    reopened->appPath = app.path();
    ASSERT_TRUE(ReadProjectFile(*reopened, saved)) << services.lastShown();
    ASSERT_EQ(reopened->zoning.zoneCount, 5);
    EXPECT_EQ(reopened->sketch.levelCount, 1);
    for (std::size_t z = 1; z <= 5; ++z) {
        EXPECT_EQ(reopened->zoning.zones[z].surfaceCount, zoning.zones[z].surfaceCount);
        EXPECT_FLOAT_EQ(reopened->zoning.zones[z].floorArea, zoning.zones[z].floorArea);
    }
    EXPECT_EQ(app.read("sketch/bld_mtx.all"), crLfJoined(sketch.sketchFileLines()));

    // The engine checks the input and simulates a year on it.
    ASSERT_FALSE(WriteEngineInput(*model, fixedWeatherSeed).empty());
    RunParameters parameters;
    parameters.energyCode = model->identity.energyCode;
    parameters.comfortLower = 20;
    parameters.comfortUpper = 26;
    for (int runType : {1, 3}) {
        parameters.runType = runType;
        app.write("temp/Kcalc$.tmp", crLfJoined(runParameterLines(parameters)));
        const testsupport::EngineProcessResult run =
            testsupport::runEngineProcess(app.file("tarv-10d"), app.file("temp"));
        ASSERT_TRUE(run.exited) << run.console;
        EXPECT_EQ(run.status, 0) << run.console;
        const std::string monitor = app.read("temp/Monitor.txt");
        EXPECT_NE(monitor.find("Completed zone input for   5 zones."), std::string::npos) << monitor;
        EXPECT_NE(monitor.find("\r\n           0 ERRORS EXIST IN INPUT DATA.\r\n"), std::string::npos) << monitor;
        if (runType == 3) {
            EXPECT_NE(monitor.find("$$ Program ended successfully $$"), std::string::npos) << monitor;
            // The zone design table adds up the sketched zones: the footprint.
            const std::string report = app.read("temp/Sim$.out");
            const std::size_t all = report.find("TOTAL OF ALL ZONES:");
            ASSERT_NE(all, std::string::npos);
            EXPECT_DOUBLE_EQ(numberOf(report.substr(all + 19, 20)), 504);
            EXPECT_NE(report.find("1-5  Core "), std::string::npos);
        }
    }
}

// A rotation of 12.5 degrees reaches the engine as it is: 12.5 and 282.5 for the south zone's
// walls, which the engine takes without an error.
TEST(SmallOffice, ARotationWithAFractionReachesTheEngineAsItIs)
{
    test::ScopedServices services;
    test::AppCopy app;
    auto model = std::make_unique<ProjectModel>();
    openOfficeUses(*model, app, services);
    const BuildingSketch sketch(app.path(), {smallOfficeLevel()}, 1, 12.5f);
    ASSERT_EQ(FinishSketch(*model, sketch).result, FinishOutcome::Result::Converted);
    model->identity.projectInfo[ProjectInfoField::Rotation] = model->sketch.buildingRotationText;

    ASSERT_FALSE(WriteEngineInput(*model, fixedWeatherSeed).empty());
    const std::string input = app.read("temp/Kcalc$.inp");
    for (const char* line : {"Orient.    12.5\r\n", "WallOrien  12.5 \r\n", "WallOrien  282.5 \r\n",
                             "WallOrien  192.5 \r\n", "WallOrien  102.5 \r\n"})
        EXPECT_NE(input.find(line), std::string::npos) << line;
    EXPECT_EQ(input.find("WallOrien  12 \r\n"), std::string::npos);
    const std::string monitor = engineInputCheck(*model, app);
    EXPECT_NE(monitor.find("\r\n           0 ERRORS EXIST IN INPUT DATA.\r\n"), std::string::npos) << monitor;
}

}  // namespace
}  // namespace haldrix
