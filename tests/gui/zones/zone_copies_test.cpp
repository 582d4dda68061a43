// The E-Z window sizer and copies without a window: fractions checked all before any glass area
// changes, the rounding of glass areas, which fields and answers a copy carries (never the zone's
// number and name, a floor area with its number, nor an answer toggled in an opening given up),
// window fractions into other zones, and the copy dialog's layout.
#include "zones/zone_copies.h"
#include "model/project/surface_glass.h"

#include "gui/zones/zone_fixture.h"
#include "model/text/text_layer.h"
#include "support/scoped_services.h"

#include <gtest/gtest.h>

#include <string>

namespace haldrix::zones {
namespace {

TEST(WindowFractionRounding, GlassAreasOfFractions)
{
    struct Case {
        float area;
        double fraction;
        int units;
        float glass;
    };
    // In I-P a glass that would round to 1 sq.ft, which the engine reads as the whole wall, is held as
    // its fraction.
    const Case cases[] = {{400, .25, UnitSystem::IP, 100}, {40, .02, UnitSystem::IP, .02f}, {40, .01, UnitSystem::IP, 0},
                          {30, .03, UnitSystem::IP, .03f}, {2, .25, UnitSystem::IP, .25f}, {1380, .34, UnitSystem::IP, 469},
                          {4, .1, UnitSystem::SI, .4f},    {6, .1, UnitSystem::SI, .6f}, {128.2f, .3, UnitSystem::SI, 38.5f},
                          {500, 0, UnitSystem::IP, 0},     {500, 1, UnitSystem::SI, 500}};
    for (const Case& c : cases)
        EXPECT_EQ(glassOfFraction(c.area, c.fraction, c.units, c.units == UnitSystem::IP ? 0 : 1), c.glass)
            << c.area << " x " << c.fraction;
}

TEST(CopyDialogLayout, BoxesRunDownInColumnsOfTen)
{
    const std::pair<int, int> widths[] = {{1, 4000}, {10, 4000}, {11, 6000}, {20, 6000}, {21, 9000}, {100, 30000}};
    for (const auto& [zones, width] : widths)
        EXPECT_EQ(copyDialogWidthTwips(zones), width) << zones;
    const std::tuple<int, int, int> places[] = {{1, 0, 0}, {10, 0, 9}, {11, 1, 0}, {20, 1, 9}, {21, 2, 0}, {100, 9, 9}};
    for (const auto& [zone, column, row] : places) {
        EXPECT_EQ(copyBoxPlace(zone).column, column) << zone;
        EXPECT_EQ(copyBoxPlace(zone).row, row) << zone;
    }
}

class ZoneCopies : public ::testing::Test {
protected:
    ZoneCopies()
    {
        // A third zone like the second.
        model->zoning.zoneCount = 3;
        model->zoning.zones[3] = model->zoning.zones[2];
        model->zoning.zones[3].number = "1-3";
        model->zoning.zones[3].fields[ZoneField::Number] = "1-3";
        model->zoning.surfaces[3] = model->zoning.surfaces[2];
        editor.open(*model, 1);
    }
    std::vector<int> allZones() const { return {1, 2, 3}; }
    const ZoneRecord& zone(int z) const { return model->zoning.zones[static_cast<std::size_t>(z)]; }

    test::ScopedServices services;
    std::unique_ptr<ProjectModel> model = test::zoneProject();
    ZoneEditorState editor;
};

TEST_F(ZoneCopies, TheSizerChecksEveryFractionBeforeAnyGlassAreaChanges)
{
    editor.setFractionText(Facade::South, ".25");
    EXPECT_EQ(editor.cell(1, GlassAreaColumn), " 345");
    EXPECT_EQ(editor.cell(2, GlassAreaColumn), " 15");   // the door faces south too
    EXPECT_EQ(editor.cell(3, GlassAreaColumn), " 58");   // east at .3: 57.6
    EXPECT_EQ(editor.cell(4, GlassAreaColumn), " 0");    // the roof's skylight fraction is 0
    EXPECT_EQ(editor.cell(5, GlassAreaColumn), " 0");    // the slab edge keeps its own

    editor.setFractionText(Facade::East, "1.5");
    EXPECT_EQ(services.messages.shown.back().title, "FractiOn Error!");
    EXPECT_EQ(services.lastShown(), "Window or skylight fractions must be between 0 and 1, please re-enter.");
    EXPECT_EQ(editor.cell(3, GlassAreaColumn), " 58");
    // While one facade is out of range, no facade is applied.
    editor.setFractionText(Facade::South, ".5");
    EXPECT_EQ(editor.cell(1, GlassAreaColumn), " 345");
    EXPECT_FALSE(editor.fractionsInRange());
    editor.setFractionText(Facade::East, ".5");
    EXPECT_EQ(editor.cell(1, GlassAreaColumn), " 690");
    EXPECT_EQ(editor.cell(3, GlassAreaColumn), " 96");

    // The fractions and glass areas reach the project with OK.
    ASSERT_TRUE(editor.checkForCommit(*model)) << services.lastShown();
    editor.commit(*model);
    EXPECT_EQ(zone(1).windowFraction[Facade::South], .5f);
    EXPECT_EQ(model->zoning.surfaces[1][1].glassArea, 690);
}

TEST_F(ZoneCopies, ACopyCarriesTheEditedFieldsButNeverTheZonesNumberAndName)
{
    EXPECT_FALSE(hasEditsToCopy(editor));
    editor.editBox(ZoneField::Name, "Renamed");
    EXPECT_FALSE(hasEditsToCopy(editor));   // the zone's name is never copied
    editor.editBox(ZoneField::FloorArea, "2500");
    EXPECT_TRUE(hasEditsToCopy(editor));    // the floor area alone, to chosen zones as to all
    editor.editBox(ZoneField::People, "10");
    editor.editBox(ZoneField::OutdoorAir, "CP 20");
    editor.toggle(Answer::Daylighting);
    EXPECT_TRUE(hasEditsToCopy(editor));

    copyEditsToZones(*model, editor, {2});
    EXPECT_EQ(zone(2).name, "East Perim 1");
    EXPECT_EQ(zone(2).fields[ZoneField::Name], "East Perim 1");
    EXPECT_EQ(zone(2).fields[ZoneField::Number], "1-2");
    EXPECT_EQ(zone(2).fields[ZoneField::FloorArea], "2500");
    EXPECT_EQ(zone(2).floorArea, 2500);
    EXPECT_EQ(zone(2).areaPerPerson, 250);
    EXPECT_EQ(zone(2).fields[ZoneField::OutdoorAir], "CP 20");     // to the chosen zones too
    EXPECT_EQ(zone(2).daylighting, "Yes");
    EXPECT_EQ(zone(3).fields[ZoneField::FloorArea], "1920");        // not ticked

    copyEditsToZones(*model, editor, allZones());
    EXPECT_EQ(zone(3).fields[ZoneField::OutdoorAir], "CP 20");
    EXPECT_EQ(zone(3).floorArea, 2500);
    EXPECT_EQ(zone(3).fields[ZoneField::Number], "1-3");
    // The zone being edited takes its edits with its own OK, not through the copy.
    EXPECT_EQ(zone(1).fields[ZoneField::FloorArea], "1920");
    EXPECT_EQ(zone(1).name, "South Perim 1");

    editor.clearChangeFlags();
    EXPECT_FALSE(hasEditsToCopy(editor));
}

// A zone that holds a value the engine refuses (from a file written by hand) takes a copy of
// another value: a copy is refused only for what it changes, and names the zone and the value it
// would leave. The zone's OK takes the zone as it holds it; the run names the value.
TEST_F(ZoneCopies, ACopyIsJudgedOnWhatItChangesInAZone)
{
    model->zoning.zones[3].fields[ZoneField::Infiltration] = "60";
    model->zoning.surfaces[3][1].shading = "X.5";
    editor.editBox(ZoneField::LightingCost, "3");
    EXPECT_FALSE(copyEditsToZones(*model, editor, allZones()));
    EXPECT_EQ(zone(3).fields[ZoneField::LightingCost], "3");
    EXPECT_EQ(zone(3).fields[ZoneField::Infiltration], "60");

    editor.editBox(ZoneField::Infiltration, "70");
    const auto refused = copyEditsToZones(*model, editor, allZones());
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->roadStatement, "The infiltration rate \"70\" of zone 1-2 is outside 0 to 50 air changes an hour.");
    EXPECT_EQ(zone(3).fields[ZoneField::Infiltration], "60");

    ZoneEditorState third;
    third.open(*model, 3);
    EXPECT_TRUE(third.checkForCommit(*model)) << services.lastShown();
    third.commit(*model);
    EXPECT_EQ(model->zoning.surfaces[3][1].shading, "X.5");
    const auto run = storedZoneFault(*model, 3);
    ASSERT_TRUE(run);
    EXPECT_EQ(run->roadStatement, "The infiltration rate \"60\" of zone 1-3 is outside 0 to 50 air changes an hour.");
    // Typed, it is refused.
    third.open(*model, 3);
    third.editBox(ZoneField::Infiltration, "65");
    EXPECT_FALSE(third.checkForCommit(*model));
    third.open(*model, 3);
    third.editCell(1, ShadingColumn, "R.5");
    EXPECT_TRUE(third.checkForCommit(*model)) << services.lastShown();
}

TEST_F(ZoneCopies, AnAnswerToggledAndGivenUpIsNotCopiedAtTheNextOpening)
{
    model->zoning.zones[2].economizer = "Yes";
    model->zoning.zones[3].daylighting = "Yes";
    editor.toggle(Answer::Economizer);
    editor.toggle(Answer::Daylighting);
    ASSERT_TRUE(hasEditsToCopy(editor));

    // Cancel stores nothing; the zone opens again as the project holds it, with nothing edited.
    editor.open(*model, 1);
    EXPECT_EQ(editor.answer(Answer::Economizer), "No");
    EXPECT_FALSE(hasEditsToCopy(editor));
    editor.editBox(ZoneField::People, "10");
    copyEditsToZones(*model, editor, {2});
    copyEditsToZones(*model, editor, allZones());
    EXPECT_EQ(zone(2).fields[ZoneField::People], "10");
    EXPECT_EQ(zone(2).economizer, "Yes");
    EXPECT_EQ(zone(3).daylighting, "Yes");

    // An answer kept with OK is stored, and counts as edited only in the opening that toggled it.
    editor.toggle(Answer::Economizer);
    ASSERT_TRUE(editor.checkForCommit(*model)) << services.lastShown();
    editor.commit(*model);
    editor.open(*model, 1);
    EXPECT_EQ(editor.answer(Answer::Economizer), "Yes");
    EXPECT_FALSE(editor.answerChanged(Answer::Economizer));
}

TEST_F(ZoneCopies, WindowFractionsSizeTheSurfacesOfTheOtherZones)
{
    editor.setFractionText(Facade::East, ".5");
    const int sized = copyWindowFractions(*model, editor, {2}).sized;
    EXPECT_EQ(sized, 1);
    EXPECT_EQ(zone(2).windowFraction[Facade::East], .5f);
    EXPECT_EQ(model->zoning.surfaces[2][1].glassArea, 150);
    EXPECT_EQ(model->zoning.surfaces[3][1].glassArea, 30);
    EXPECT_EQ(model->zoning.surfaces[1][3].glassArea, 58);   // the edited zone: its working copy only
    EXPECT_EQ(editor.cell(3, GlassAreaColumn), " 96");
    EXPECT_EQ(copyWindowFractions(*model, editor, {1}).sized, 0);
}

// A window fraction of a small wall gives the glass the engine takes as that fraction, through the
// sizer, a copy and OK: in I-P a glass that would round to 1 sq.ft (the whole wall to the engine)
// is held as the fraction itself; in SI a glass below 1 is an area and stays one.
TEST_F(ZoneCopies, ASmallWallTakesTheGlassOfItsFractionOnEveryRoad)
{
    const struct Case {
        int units;
        float wall;
        const char* fraction;
        const char* glass;
        double meant;  // the glass the engine takes, in the project's units
    } cases[] = {
        {UnitSystem::IP, 40, ".02", " .02", .8},  {UnitSystem::IP, 30, ".03", " .03", .9},
        {UnitSystem::IP, 2, ".25", " .25", .5},   {UnitSystem::IP, 40, ".01", " 0", 0},
        {UnitSystem::IP, 400, ".02", " 8", 8},    {UnitSystem::SI, 4, ".1", " .4", .4},
        {UnitSystem::SI, 6, ".1", " .6", .6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fraction) + " of " + std::to_string(c.wall) + (c.units == UnitSystem::SI ? " SI" : " I-P"));
        model = test::zoneProject(c.units);
        model->zoning.surfaces[1][3].area = c.wall;  // the east wall of the zone edited
        model->zoning.surfaces[2][1].area = c.wall;  // the east wall of the other zone
        editor.open(*model, 1);
        editor.setFractionText(Facade::East, c.fraction);
        EXPECT_EQ(editor.cell(3, GlassAreaColumn), c.glass);
        ASSERT_EQ(copyWindowFractions(*model, editor, {2}).sized, 1);
        const SurfaceRecord& copied = model->zoning.surfaces[2][1];
        EXPECT_EQ(signedText(copied.glassArea), c.glass);
        EXPECT_NEAR(glassAreaOf(copied, c.units), c.meant, 1e-4);
        ASSERT_TRUE(editor.checkForCommit(*model)) << services.lastShown();
        editor.commit(*model);
        EXPECT_NEAR(glassAreaOf(model->zoning.surfaces[1][3], c.units), c.meant, 1e-4);
    }
}

}  // namespace
}  // namespace haldrix::zones
