// Whatever the zone editor lets through its number boxes and its surface grid's number cells runs
// in the engine: zone 1-1 of each sample (I-P and SI) takes each value typed key by key, at the
// bounds the simulation takes and one step beyond them, and OK either refuses it naming the zone
// or the surface row, the value and the range (the box or cell marked, nothing stored), or stores
// it, and the engine's input check of the project ends with status 0.
#include "zones/zone_editor_state.h"

#include "gui/support/sample_in_engine.h"
#include "gui/zones/zone_fixture.h"
#include "model/files/project_save.h"
#include "model/files/zone_surface_file.h"
#include "support/scoped_services.h"
#include "zones/zone_copies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace haldrix::zones {
namespace {

constexpr int zone = 1;

struct Typed {
    std::vector<std::pair<int, std::string>> values;  // a box or cell and what is typed over it
    std::string refusal;                              // empty: OK stores it and the engine runs it
};

class ZoneValuesEngineRuns : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        // A wall with a window whose orientation no door of the zone shares: its orientation may
        // change without leaving a door off its wall.
        const auto& surfaces = model().zoning.surfaces[zone];
        const int count = model().zoning.zones[zone].surfaceCount;
        const auto isDoor = [](const SurfaceRecord& s) { return isDoorCell(wallIdCellText(s.wallId)); };
        for (int r = 1; r <= count && row == 0; ++r) {
            const SurfaceRecord& s = surfaces[static_cast<std::size_t>(r)];
            bool doorBeside = false;
            for (int d = 1; d <= count; ++d)
                doorBeside = doorBeside || (isDoor(surfaces[static_cast<std::size_t>(d)]) &&
                                            surfaces[static_cast<std::size_t>(d)].orientation == s.orientation);
            if (!isDoor(s) && s.exposure <= SurfaceExposure::GroundCoverLast && s.glassArea > 0 && !doorBeside)
                row = r;
        }
        ASSERT_NE(row, 0) << "zone 1-1 has a wall with a window and no door";
    }

    ProjectModel& model() { return *sample.model; }
    int units() { return model().identity.unitSystem; }

    // Opens the zone afresh, types each value over its box (or, for a grid cell, its cell of the
    // wall's row) key by key and presses OK: whether the zone was stored.
    bool typeAndConfirm(const Typed& typed, bool cells)
    {
        state.open(model(), zone);
        for (const auto& [where, text] : typed.values) {
            if (cells) {
                state.editCell(row, where, "");
                test::typeKeys("", text, [&](char c) { return state.gridKey(row, where, c); },
                               [&](const std::string& shown) { state.editCell(row, where, shown); });
            } else {
                state.editBox(where, "");
                test::typeKeys("", text, [&](char c) { return state.keyPress(where, c); },
                               [&](const std::string& shown) { state.editBox(where, shown); });
            }
        }
        if (!state.checkForCommit(model()))
            return false;
        state.commit(model());
        return true;
    }

    void expectEach(const std::vector<Typed>& cases, bool cells)
    {
        for (const Typed& c : cases) {
            std::string trace;
            for (const auto& [where, text] : c.values)
                trace += (cells ? " column " : " field ") + std::to_string(where) + " \"" + text + "\"";
            SCOPED_TRACE(trace);
            const ZoneRecord zoneBefore = model().zoning.zones[zone];
            const auto surfacesBefore = model().zoning.surfaces[zone];
            const bool stored = typeAndConfirm(c, cells);
            EXPECT_EQ(stored, c.refusal.empty()) << services.lastShown();
            if (!stored) {
                EXPECT_NE(services.lastShown().find(c.refusal), std::string::npos) << services.lastShown();
                const auto& [where, text] = c.values.back();
                EXPECT_EQ(cells ? state.cell(row, where) : state.boxText(where), text) << "it keeps what was typed";
                EXPECT_EQ(cells ? state.cellColour(row, where) : state.boxColour(where), TextColour::Red);
                EXPECT_EQ(model().zoning.zones[zone].fields, zoneBefore.fields) << "nothing stored";
                EXPECT_EQ(surfaceValuesOf(model().zoning.surfaces[zone][static_cast<std::size_t>(row)]),
                          surfaceValuesOf(surfacesBefore[static_cast<std::size_t>(row)]));
                continue;
            }
            const test::EngineCheck check = sample.check();
            EXPECT_EQ(check.status, 0) << check.errors;
            EXPECT_EQ(check.errors, "");
            model().zoning.zones[zone] = zoneBefore;
            model().zoning.surfaces[zone] = surfacesBefore;
        }
    }

    test::ScopedServices services;
    test::SampleInEngine sample{GetParam()};
    ZoneEditorState state;
    int row = 0;
};

TEST_P(ZoneValuesEngineRuns, EveryZoneNumberOkLetsThroughRuns)
{
    const struct {
        int field;
        EngineValue value;
        const char* name;
    } boxes[] = {
        {ZoneField::FloorArea, EngineValue::ZoneFloorArea, "floor area"},
        {ZoneField::InternalMass, EngineValue::InternalMass, "internal floor mass"},
        {ZoneField::People, EngineValue::People, "number of people"},
        {ZoneField::HotWaterPerPerson, EngineValue::HotWater, "hot water"},
        {ZoneField::LightingCost, EngineValue::LightingCost, "lighting cost"},
        {ZoneField::LightingPower, EngineValue::LightingPower, "lighting power"},
        {ZoneField::ReceptaclePower, EngineValue::Receptacles, "plug load"},
        {ZoneField::NaturalVentilationRate, EngineValue::NaturalVentilation, "natural ventilation rate"},
        {ZoneField::Infiltration, EngineValue::Infiltration, "infiltration rate"},
        {ZoneField::DaylitDepth, EngineValue::DaylitDepth, "daylighting depth"},
        {ZoneField::TargetIlluminance, EngineValue::TargetIlluminance, "target illuminance"},
        {ZoneField::StaticPressure, EngineValue::StaticPressure, "static pressure"},
        {ZoneField::CoolingEfficiency, EngineValue::CoolingEfficiency,
         units() == UnitSystem::SI ? "cooling COP" : "cooling SEER"},
        {ZoneField::HeatingEfficiency, EngineValue::HeatingEfficiency, "heating COP"},
        {ZoneField::FirstCost, EngineValue::FirstCost, "first cost"},
        {ZoneField::MaintenanceCost, EngineValue::MaintenanceCost, "maintenance cost"},
    };
    const bool daylit = isYes(model().zoning.zones[zone].daylighting);
    std::vector<Typed> cases;
    for (const auto& b : boxes) {
        const test::BoundaryTexts texts = test::boundaryTexts(b.value, units());
        for (const std::string& text : texts.taken)
            // A daylit zone's depth and illuminance of 0 have a refusal of their own.
            if (!(daylit && text == "0" && (b.value == EngineValue::DaylitDepth || b.value == EngineValue::TargetIlluminance)))
                cases.push_back({{{b.field, text}}, ""});
        for (const std::string& text : texts.refused)
            cases.push_back({{{b.field, text}},
                             "The " + std::string(b.name) + " \"" + text + "\" of zone 1-1 is outside " +
                                 engineRangeText(b.value, units()) + ".  Please correct your input."});
        // Written from column 11 as typed, a number is read from the ten columns there: its highest
        // value in ten characters runs, in eleven it is refused. The run of an SI project writes it
        // converted, within them, and runs it.
        cases.push_back({{{b.field, test::widenedText(texts.taken[1], 10)}}, ""});
        cases.push_back({{{b.field, test::widenedText(texts.taken[1], 11)}},
                         units() == UnitSystem::SI
                             ? ""
                             : "The " + std::string(b.name) + " \"" + test::widenedText(texts.taken[1], 11) +
                                   "\" of zone 1-1 is longer than the 10 characters the simulation reads.  Please "
                                   "correct your input."});
    }
    if (units() == UnitSystem::IP)
        cases.push_back({{{ZoneField::Infiltration, "60"}},
                         "The infiltration rate \"60\" of zone 1-1 is outside 0 to 50 air changes an hour."});
    expectEach(cases, false);
}

TEST_P(ZoneValuesEngineRuns, EverySurfaceNumberOkLetsThroughRuns)
{
    const int u = units();
    const auto bounds = [u](EngineValue value) { return test::boundaryTexts(value, u); };
    const auto outside = [this, u](const char* name, const std::string& text, EngineValue value) {
        return "The " + std::string(name) + " \"" + text + "\" of surface row " + std::to_string(row) +
               " is outside " + engineRangeText(value, u, BoxSign::Unsigned) + ".  Please correct your input.";
    };
    const test::BoundaryTexts area = bounds(EngineValue::SurfaceArea), orientation = bounds(EngineValue::Orientation),
                              glass = bounds(EngineValue::GlassArea), slope = bounds(EngineValue::Slope),
                              diffuse = bounds(EngineValue::DiffuseTransmittance),
                              shelf = bounds(EngineValue::LightShelfDepth), sill = bounds(EngineValue::SillHeight),
                              top = bounds(EngineValue::WindowTop), reflectance = bounds(EngineValue::GroundReflectance);
    std::vector<Typed> cases = {
        {{{AreaColumn, area.taken[1]}}, ""},
        {{{AreaColumn, area.refused[0]}}, outside("surface area", area.refused[0], EngineValue::SurfaceArea)},
        {{{OrientationColumn, orientation.taken[1]}}, ""},
        {{{OrientationColumn, "0"}}, ""},
        {{{OrientationColumn, orientation.refused[0]}}, outside("orientation", orientation.refused[0], EngineValue::Orientation)},
        {{{GlassAreaColumn, glass.taken[0]}}, ""},
        {{{GlassAreaColumn, glass.refused[0]}}, outside("glass area", glass.refused[0], EngineValue::GlassArea)},
        {{{SlopeColumn, slope.taken[0]}}, ""},
        {{{SlopeColumn, slope.taken[1]}}, ""},
        {{{SlopeColumn, slope.refused[0]}}, outside("slope", slope.refused[0], EngineValue::Slope)},
        {{{DiffuseColumn, diffuse.taken[1]}}, ""},
        {{{DiffuseColumn, diffuse.refused[0]}},
         outside("diffuse shade transmittance", diffuse.refused[0], EngineValue::DiffuseTransmittance)},
        // Behind a light shelf a diffuse value above 1 is the shelf's depth.
        {{{BlindColumn, "5"}, {DiffuseColumn, shelf.taken[1]}}, ""},
        {{{BlindColumn, "5"}, {DiffuseColumn, shelf.refused[0]}},
         outside("light shelf depth", shelf.refused[0], EngineValue::LightShelfDepth)},
        {{{SillColumn, sill.taken[0]}}, ""},
        {{{WindowTopColumn, top.taken[1]}, {SillColumn, sill.taken[1]}}, ""},
        {{{SillColumn, sill.refused[0]}}, outside("sill height", sill.refused[0], EngineValue::SillHeight)},
        {{{WindowTopColumn, top.refused[0]}}, outside("window top height", top.refused[0], EngineValue::WindowTop)},
        {{{WindowTopColumn, "2"}, {SillColumn, "3"}},
         "The window top height \"2\" of surface row " + std::to_string(row) + " lies below its sill height."},
        {{{ReflectanceColumn, reflectance.taken[1]}}, ""},
        {{{ReflectanceColumn, reflectance.refused[0]}},
         outside("ground reflectance", reflectance.refused[0], EngineValue::GroundReflectance)},
    };
    // Written from column 11 as typed where its print form would not be the same number within the
    // ten columns there, a number is read from them: in ten characters it runs, in eleven it is refused
    // (in I-P units: the run of an SI project writes it converted, within them, and runs it).
    const struct {
        int column;
        const std::string& taken;
        const char* name;
    } cells[] = {{AreaColumn, area.taken[1], "surface area"}, {GlassAreaColumn, glass.taken[0], "glass area"},
                 {SillColumn, sill.taken[0], "sill height"},  {ReflectanceColumn, reflectance.taken[1], "ground reflectance"}};
    for (const auto& cell : cells) {
        cases.push_back({{{cell.column, test::widenedText(cell.taken, 10)}}, ""});
        const std::string longer = test::widenedText(cell.taken, 11);
        cases.push_back({{{cell.column, longer}},
                         u == UnitSystem::SI ? ""
                                             : "The " + std::string(cell.name) + " \"" + longer + "\" of surface row " +
                                                   std::to_string(row) +
                                                   " is longer than the 10 characters the simulation reads.  Please "
                                                   "correct your input."});
    }
    expectEach(cases, true);
}

// A number box the zone's OK takes emptied (every one but the internal mass, the people and the
// coded boxes, which OK fills) is saved empty, its key alone, in the project's units and in the other
// ones, never as a number nobody typed; opened again from either file, the box is empty, OK takes it
// again and leaves the file as it was, and the run takes it as the engine reads an empty field.
TEST_P(ZoneValuesEngineRuns, AnEmptiedBoxIsSavedEmptyInEitherUnitsAndTakenAgain)
{
    const int own = units();
    const int other = own == UnitSystem::SI ? UnitSystem::IP : UnitSystem::SI;
    const auto saved = [this](const std::string& name, int inUnits) {
        SaveProjectAs(model(), sample.app.file(name), inUnits);
        return sample.app.read(name);
    };
    const std::string keptOwn = saved("kept-own.inp", own), keptOther = saved("kept-other.inp", other);
    const int emptied[] = {ZoneField::FloorArea, ZoneField::HotWaterPerPerson, ZoneField::LightingCost,
                           ZoneField::LightingPower, ZoneField::ReceptaclePower, ZoneField::NaturalVentilationRate,
                           ZoneField::Infiltration, ZoneField::DaylitDepth, ZoneField::TargetIlluminance,
                           ZoneField::StaticPressure, ZoneField::CoolingEfficiency, ZoneField::HeatingEfficiency,
                           ZoneField::FirstCost, ZoneField::MaintenanceCost};
    for (int field : emptied) {
        SCOPED_TRACE("zone box " + std::to_string(field) + " emptied");
        sample.reopen("kept-own.inp");
        ASSERT_TRUE(typeAndConfirm({{{field, ""}}, ""}, false)) << services.lastShown();
        ASSERT_EQ(model().zoning.zones[zone].fields[static_cast<std::size_t>(field)], "");
        const std::string emptiedOther = saved("emptied-other.inp", other);
        const std::string emptiedOwn = saved("emptied-own.inp", own);
        for (const auto& [before, after] : {std::pair{keptOwn, emptiedOwn}, std::pair{keptOther, emptiedOther}}) {
            const std::vector<std::string> was = splitLines(before), is = splitLines(after);
            ASSERT_EQ(is.size(), was.size());
            int changed = 0;
            for (std::size_t i = 0; i < is.size(); ++i)
                if (is[i] != was[i]) {
                    ++changed;
                    EXPECT_EQ(is[i], was[i].substr(0, 10)) << "the line holds its key alone";
                }
            EXPECT_EQ(changed, 1);
        }
        for (const char* name : {"emptied-own.inp", "emptied-other.inp"}) {
            SCOPED_TRACE(name);
            sample.reopen(name);
            state.open(model(), zone);
            EXPECT_EQ(state.boxText(field), "");
            ASSERT_TRUE(state.checkForCommit(model())) << services.lastShown();
            state.commit(model());
            if (model().identity.unitSystem == own) {
                EXPECT_TRUE(saved("again.inp", own) == emptiedOwn) << "OK changed the file";
            }
            const test::SampleInEngine::RunFormCheck run = sample.checkThroughRunForm();
            EXPECT_EQ(run.refusal, "");
            EXPECT_EQ(run.engine.status, 0) << run.engine.errors;
        }
    }
}

// A floor area emptied and copied to all the other zones leaves every zone out of the run, which
// each zone's OK takes: the run refuses it before the engine starts, which would stop on a project
// without zones.
TEST_P(ZoneValuesEngineRuns, ARunWithEveryZoneLeftOutIsRefusedBeforeTheEngine)
{
    state.open(model(), zone);
    state.editBox(ZoneField::FloorArea, "");
    std::vector<int> zones;
    for (int z = 1; z <= model().zoning.zoneCount; ++z)
        zones.push_back(z);
    ASSERT_FALSE(copyEditsToZones(model(), state, zones));
    ASSERT_TRUE(state.checkForCommit(model())) << services.lastShown();
    state.commit(model());
    const test::SampleInEngine::RunFormCheck run = sample.checkThroughRunForm();
    EXPECT_EQ(run.refusal, "Every zone of the project has a floor area of 0, which leaves it out of the run: the "
                           "simulation has no zone to run.  Please correct it in Zone Description before the run.")
        << run.engine.errors;
    EXPECT_EQ(run.engine.status, -1) << "the engine was started";

    // One zone given its floor area again runs.
    state.open(model(), 2);
    state.editBox(ZoneField::FloorArea, units() == UnitSystem::SI ? "50" : "500");
    ASSERT_TRUE(state.checkForCommit(model())) << services.lastShown();
    state.commit(model());
    const test::SampleInEngine::RunFormCheck again = sample.checkThroughRunForm();
    EXPECT_EQ(again.refusal, "");
    EXPECT_EQ(again.engine.status, 0) << again.engine.errors;
}

INSTANTIATE_TEST_SUITE_P(BothSamples, ZoneValuesEngineRuns, ::testing::Values(test::officeSample, test::schoolSample));

}  // namespace
}  // namespace haldrix::zones
