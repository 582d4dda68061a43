// The zone editor's state without a window: what opening a zone prepares, how boxes and cells take
// keys, pastes and changes, what Undo gives up, and what OK checks and stores.
#include "zones/zone_editor_state.h"

#include "gui/zones/zone_fixture.h"
#include "model/files/engine_input_limits.h"
#include "model/project/surface_glass.h"
#include "support/scoped_services.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace haldrix::zones {
namespace {

class ZoneEditorStateTest : public ::testing::Test {
protected:
    void open(int zone = 1) { state.open(*model, zone); }
    // Types `text` into a box key by key, as the widget does.
    void type(int field, const std::string& text)
    {
        std::string shown = state.boxText(field);
        for (char c : text) {
            state.keyDown(field);
            const KeyVerdict verdict = state.keyPress(field, c);
            if (!verdict.accepted)
                continue;
            shown += verdict.character;
            state.editBox(field, shown);
            shown = state.boxText(field);
        }
    }
    void replace(int field, const std::string& text) { state.editBox(field, text); }
    void typeCell(int row, int column, const std::string& text)
    {
        test::typeKeys(state.cell(row, column), text, [&](char c) { return state.gridKey(row, column, c); },
                       [&](const std::string& shown) { state.editCell(row, column, shown); });
    }
    // Selects what a cell holds, deletes it and types `text` in its place.
    void typeOverCell(int row, int column, const std::string& text)
    {
        state.editCell(row, column, "");
        typeCell(row, column, text);
    }
    bool ok()
    {
        if (!state.checkForCommit(*model))
            return false;
        state.commit(*model);
        return true;
    }
    std::string lastText() const { return services.messages.shown.empty() ? "" : services.messages.shown.back().text; }
    std::string lastTitle() const { return services.messages.shown.empty() ? "" : services.messages.shown.back().title; }
    const ZoneRecord& stored(int zone = 1) const { return model->zoning.zones[static_cast<std::size_t>(zone)]; }
    const SurfaceRecord& storedSurface(int s, int zone = 1) const
    {
        return model->zoning.surfaces[static_cast<std::size_t>(zone)][static_cast<std::size_t>(s)];
    }

    test::ScopedServices services;
    std::unique_ptr<ProjectModel> model = test::zoneProject();
    ZoneEditorState state;
};

TEST_F(ZoneEditorStateTest, OpeningPreparesAWorkingCopyAndLeavesTheProjectAlone)
{
    // A zone the sketch has just made, which no OK has confirmed yet.
    model->zoning.zones[1].opened = 0;
    model->zoning.zones[1].fields[ZoneField::OccupancyProfile] = "";
    model->zoning.zones[1].fields[ZoneField::OutdoorAir] = "CP";
    model->zoning.zones[1].economizer = " yes";
    model->zoning.zones[1].daylighting = "";
    const auto before = std::make_unique<ProjectModel>(*model);
    open();
    // Defaults of a fresh zone: default slot, code outdoor air, answers; the internal mass as held.
    EXPECT_EQ(state.boxText(ZoneField::InternalMass), "12");
    EXPECT_EQ(state.boxText(ZoneField::OccupancyProfile), " 3");
    EXPECT_EQ(state.boxText(ZoneField::OutdoorAir), "CS 15");
    EXPECT_EQ(state.answer(Answer::Economizer), "Yes");
    EXPECT_EQ(state.answer(Answer::Daylighting), "No");
    EXPECT_FALSE(state.boxEnabled(ZoneField::DaylitDepth));
    EXPECT_FALSE(state.boxEnabled(ZoneField::NaturalVentilationRate));
    EXPECT_EQ(state.boxColour(ZoneField::HvacType), TextColour::Navy);
    EXPECT_FALSE(state.fieldChanged(ZoneField::InternalMass));
    // The surfaces as rows, glass areas as the project holds them (not from the window fractions).
    EXPECT_EQ(state.cell(1, WallIdColumn), "Wall  6");
    EXPECT_EQ(state.cell(2, WallIdColumn), "Door  11");
    EXPECT_EQ(state.cell(1, ExposureColumn), " 2 Conc.");
    EXPECT_EQ(state.cell(1, GlassAreaColumn), " 462");
    EXPECT_EQ(state.cell(3, GlassAreaColumn), " 58");
    EXPECT_EQ(state.cell(4, ExposureColumn), " 6 Sky *");
    EXPECT_EQ(state.cell(6, WallIdColumn), "");
    EXPECT_EQ(state.fractionText(Facade::South), " .34");
    // Nothing of it reached the project.
    EXPECT_EQ(stored().fields, before->zoning.zones[1].fields);
    EXPECT_EQ(stored().economizer, " yes");
    EXPECT_EQ(storedSurface(1).glassArea, 462);

    // Every opening prepares the zone it was asked for.
    replace(ZoneField::People, "12");
    open(2);
    EXPECT_EQ(state.boxText(ZoneField::Number), "1-2");
    EXPECT_EQ(state.cell(1, AreaColumn), " 300");
    EXPECT_EQ(state.cell(2, AreaColumn), "");
    open(1);
    EXPECT_EQ(state.boxText(ZoneField::People), "9.6");
}

// An outdoor air the engine reads with a rate is shown and stored as the zone holds it, whatever its
// form: without a code (per person), with blanks before its code, or with a code the engine takes for
// none, which the run names; OK, judging what the user changes, takes it unchanged.
TEST_F(ZoneEditorStateTest, AStoredOutdoorAirTheEngineReadsIsKeptAsWritten)
{
    for (const char* held : {"15", " CS .085", "CS.085", "PA20", "cs .085", "CP 15.0"}) {
        SCOPED_TRACE(held);
        model->zoning.zones[1].fields[ZoneField::OutdoorAir] = held;
        open();
        EXPECT_EQ(state.boxText(ZoneField::OutdoorAir), held);
        ASSERT_TRUE(ok()) << lastText();
        EXPECT_EQ(stored().fields[ZoneField::OutdoorAir], held);
    }
}

TEST_F(ZoneEditorStateTest, SIZonesOpenWithTheirOwnMinimumAndRates)
{
    model = test::zoneProject(UnitSystem::SI);
    model->zoning.zones[1].fields[ZoneField::InternalMass] = "300";
    model->zoning.zones[1].fields[ZoneField::OutdoorAir] = "";
    open();
    EXPECT_EQ(state.boxText(ZoneField::InternalMass), "300");
    EXPECT_EQ(state.boxText(ZoneField::OutdoorAir), "CS 76.2");
    state.toggle(Answer::NaturalVentilation);
    EXPECT_EQ(state.boxText(ZoneField::NaturalVentilationRate), "20");
    // A mass typed below the minimum takes it at OK.
    replace(ZoneField::InternalMass, "250");
    ASSERT_TRUE(ok()) << lastText();
    EXPECT_EQ(stored().fields[ZoneField::InternalMass], "488");
}

TEST_F(ZoneEditorStateTest, FloorAreaAndPeopleDeriveTheAreaPerPerson)
{
    open();
    replace(ZoneField::People, "10");
    replace(ZoneField::FloorArea, "2500");
    EXPECT_FLOAT_EQ(state.workingZone().areaPerPerson, 250);
    EXPECT_FLOAT_EQ(state.workingZone().floorArea, 2500);
    // An emptied people box takes the building type's area per person.
    replace(ZoneField::FloorArea, "1000");
    replace(ZoneField::People, "");
    EXPECT_EQ(state.boxText(ZoneField::People), " 5");
    EXPECT_FLOAT_EQ(state.workingZone().areaPerPerson, 200);
    EXPECT_TRUE(state.fieldChanged(ZoneField::People));
    // Without an area per person there is nothing to divide by: the box keeps what was typed.
    model->catalog.defaultAreaPerPerson = 0;
    open();
    replace(ZoneField::People, "");
    EXPECT_EQ(state.boxText(ZoneField::People), "");
    EXPECT_FLOAT_EQ(state.workingZone().areaPerPerson, 200);
}

TEST_F(ZoneEditorStateTest, SlotAndTypeBoxesNeverKeepZero)
{
    open();
    replace(ZoneField::InternalMass, "0");
    EXPECT_EQ(state.boxText(ZoneField::InternalMass), " 1 ");
    EXPECT_TRUE(state.fieldChanged(ZoneField::InternalMass));
    EXPECT_EQ(state.boxColour(ZoneField::InternalMass), TextColour::Navy);
}

TEST_F(ZoneEditorStateTest, BoxKeysPassOrAreToldWhy)
{
    open();
    struct Case {
        int field;
        char key;
        bool accepted;
        const char* title;  // of the message a refused key gives
    };
    const Case cases[] = {
        {ZoneField::LightingPower, '7', true, ""},         {ZoneField::LightingPower, '.', true, ""},
        {ZoneField::LightingPower, '-', false, "Error"},   {ZoneField::LightingPower, ' ', false, "Error"},
        {ZoneField::LightingPower, 'a', false, "Error"},   {ZoneField::Name, 'x', true, ""},
        {ZoneField::OccupancyProfile, '2', false, "Profiles"}, {ZoneField::HvacType, '2', false, "HVAC System"},
        {ZoneField::HeatingType, '1', false, "HVAC System"}, {ZoneField::LampType, '3', false, "Lighting Type"},
    };
    for (const Case& c : cases) {
        services.messages.shown.clear();
        const KeyVerdict verdict = state.keyPress(c.field, c.key);
        EXPECT_EQ(verdict.accepted, c.accepted) << c.field << " '" << c.key << "'";
        EXPECT_EQ(lastTitle(), c.title) << c.field << " '" << c.key << "'";
    }
    EXPECT_EQ(lastText(), "Select Lighting type from Pull-down Menu");
    // The outdoor-air box takes no key: its entry form does.
    services.messages.shown.clear();
    EXPECT_FALSE(state.keyPress(ZoneField::OutdoorAir, '5').accepted);
    EXPECT_TRUE(services.messages.shown.empty());
    // A pasted text passes the same filter, whole or not at all.
    EXPECT_EQ(state.pasteIntoBox(ZoneField::LightingPower, "1.25\r\n"), "1.25");
    EXPECT_FALSE(state.pasteIntoBox(ZoneField::LightingPower, "1.2e5"));
    EXPECT_EQ(lastText(), "You should use numerical value.");
    EXPECT_FALSE(state.pasteIntoBox(ZoneField::LightingPower, "1\t2"));
    EXPECT_FALSE(state.pasteIntoBox(ZoneField::OccupancyProfile, "4"));
}

// A minus sign typed or pasted into a number box is told as what it would make of the value: one
// outside the range the box takes, named as OK names a value out of range, in either units. The
// spare box, which no range judges, keeps the numeric message.
TEST_F(ZoneEditorStateTest, AMinusSignInANumberBoxIsToldByTheBoxsRange)
{
    const auto negative = [](const std::string& name, EngineValue value, int units) {
        return "The " + name + " of zone 1-1 cannot be negative: it must lie within " +
               engineRangeText(value, units, BoxSign::Unsigned) + ".  Please correct your input.";
    };
    const int ip = UnitSystem::IP, si = UnitSystem::SI;
    const struct {
        int units;
        int field;
        std::string text;
    } cases[] = {
        {ip, ZoneField::Infiltration,
         "The infiltration rate of zone 1-1 cannot be negative: it must lie within 0 to 50 air changes an hour.  "
         "Please correct your input."},
        {si, ZoneField::Infiltration, negative("infiltration rate", EngineValue::Infiltration, si)},
        {ip, ZoneField::LightingPower, negative("lighting power", EngineValue::LightingPower, ip)},
        {si, ZoneField::FloorArea, negative("floor area", EngineValue::ZoneFloorArea, si)},
        {ip, ZoneField::CoolingEfficiency, negative("cooling SEER", EngineValue::CoolingEfficiency, ip)},
        {si, ZoneField::CoolingEfficiency, negative("cooling COP", EngineValue::CoolingEfficiency, si)},
        {ip, ZoneField::Spare, "You should use numerical value."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        model = test::zoneProject(c.units);
        open();
        const std::string before = state.boxText(c.field);
        services.messages.shown.clear();
        EXPECT_FALSE(state.keyPress(c.field, '-').accepted);
        EXPECT_EQ(lastText(), c.text);
        EXPECT_EQ(lastTitle(), "Error");
        services.messages.shown.clear();
        EXPECT_FALSE(state.pasteIntoBox(c.field, "-.3"));
        EXPECT_EQ(lastText(), c.text);
        EXPECT_EQ(state.boxText(c.field), before);
    }
}

TEST_F(ZoneEditorStateTest, UndoGivesUpTheLastChangedBoxOrTheGroupOneChoiceFilled)
{
    open();
    type(ZoneField::People, "12");
    EXPECT_EQ(state.boxText(ZoneField::People), "9.612");
    replace(ZoneField::People, "12");
    type(ZoneField::LightingPower, "5");
    EXPECT_EQ(state.boxText(ZoneField::LightingPower), ".795");
    state.undo();
    EXPECT_EQ(state.boxText(ZoneField::LightingPower), ".79");
    EXPECT_EQ(state.boxText(ZoneField::People), "12");
    state.undo();
    EXPECT_EQ(state.boxText(ZoneField::LightingPower), ".79");

    type(ZoneField::People, "0");
    state.undo();
    EXPECT_EQ(state.boxText(ZoneField::People), "12");
    EXPECT_FLOAT_EQ(state.workingZone().areaPerPerson, 1920.0f / 12);

    // A choice that fills several boxes is given up whole.
    state.applyChoice(ZoneField::HvacType, {{ZoneField::HvacType, " 2"},
                                            {ZoneField::StaticPressure, " 4"},
                                            {ZoneField::CoolingEfficiency, " 5.5"},
                                            {ZoneField::FirstCost, " 2100"}});
    EXPECT_EQ(state.undoField(), ZoneField::HvacType);
    EXPECT_TRUE(state.fieldChanged(ZoneField::FirstCost));
    EXPECT_EQ(state.boxText(ZoneField::CoolingEfficiency), " 5.5");
    state.undo();
    EXPECT_EQ(state.boxText(ZoneField::HvacType), "4");
    EXPECT_EQ(state.boxText(ZoneField::StaticPressure), "3");
    EXPECT_EQ(state.boxText(ZoneField::CoolingEfficiency), "9.9");
    EXPECT_EQ(state.boxText(ZoneField::FirstCost), "1900");
}

TEST_F(ZoneEditorStateTest, ClicksOpenTheBoxesSatellitesOrSayWhereToChoose)
{
    open();
    EXPECT_EQ(state.clickBox(ZoneField::OccupancyProfile), BoxClick::ProfileEditor);
    EXPECT_EQ(state.activeZoneField(), ZoneField::OccupancyProfile);
    EXPECT_EQ(state.clickBox(ZoneField::OutdoorAir), BoxClick::VentilationEntry);
    EXPECT_EQ(state.clickBox(ZoneField::HvacType), BoxClick::Nothing);
    EXPECT_EQ(lastText(), "Select HVAC system from Pull-down Menu");
    // The water-cooled notice: HVAC type 4 is no chiller system.
    services.messages.shown.clear();
    state.clickBox(ZoneField::CoolingEfficiency);
    EXPECT_TRUE(services.messages.shown.empty());
    replace(ZoneField::HvacType, "2");
    state.clickBox(ZoneField::CoolingEfficiency);
    EXPECT_EQ(lastTitle(), "Notice for water cooled condensers systems with cooling towers.");
    EXPECT_NE(lastText().find("(SEER)"), std::string::npos);
    services.messages.shown.clear();
    state.clickBox(ZoneField::CoolingEfficiency);
    EXPECT_TRUE(services.messages.shown.empty());
}

// An answer shows as the simulation reads it, by its first letter in either case, and OK keeps the
// answers the user did not toggle as the zone holds them.
TEST_F(ZoneEditorStateTest, AnAnswerShowsAsTheSimulationReadsItAndOkKeepsItsText)
{
    model->zoning.zones[1].daylighting = "YES";
    model->zoning.zones[1].naturalVentilation = " y";
    model->zoning.zones[1].economizer = "NO";
    open();
    EXPECT_EQ(state.answer(Answer::Daylighting), "Yes");
    EXPECT_TRUE(state.boxEnabled(ZoneField::DaylitDepth));
    EXPECT_EQ(state.answer(Answer::NaturalVentilation), "Yes");
    EXPECT_TRUE(state.boxEnabled(ZoneField::NaturalVentilationRate));
    EXPECT_EQ(state.answer(Answer::Economizer), "No");
    // Daylight without its depth is refused as it is for "Yes".
    replace(ZoneField::DaylitDepth, "0");
    EXPECT_FALSE(ok());
    EXPECT_EQ(lastText(),
              "Daylighting depth or target footcandles cannot be 0 if daylight is used.  Please correct your input.");
    replace(ZoneField::DaylitDepth, "12");
    state.toggle(Answer::Economizer);
    ASSERT_TRUE(ok()) << lastText();
    EXPECT_EQ(stored().daylighting, "YES");
    EXPECT_EQ(stored().naturalVentilation, " y");
    EXPECT_EQ(stored().economizer, "Yes");
}

TEST_F(ZoneEditorStateTest, AnswersToggleWithTheirBoxes)
{
    open();
    state.toggle(Answer::NaturalVentilation);
    EXPECT_EQ(state.answer(Answer::NaturalVentilation), "Yes");
    EXPECT_TRUE(state.boxEnabled(ZoneField::NaturalVentilationRate));
    EXPECT_EQ(state.boxText(ZoneField::NaturalVentilationRate), "4");
    state.toggle(Answer::NaturalVentilation);
    EXPECT_EQ(state.answer(Answer::NaturalVentilation), "No");
    EXPECT_FALSE(state.boxEnabled(ZoneField::NaturalVentilationRate));
    EXPECT_TRUE(state.answerChanged(Answer::NaturalVentilation));
    EXPECT_FALSE(state.answerChanged(Answer::Daylighting));
    state.toggle(Answer::Daylighting);
    EXPECT_TRUE(state.boxEnabled(ZoneField::DaylitDepth));
    EXPECT_TRUE(state.boxEnabled(ZoneField::TargetIlluminance));
    EXPECT_EQ(state.activeZoneField(), 31);
}

TEST_F(ZoneEditorStateTest, GridKeysPassOrAreToldWhy)
{
    model->envelope.wallTypes[8].id.clear();
    open();
    struct Case {
        int column;
        char key;
        bool accepted;
        char stored;
        const char* text;  // of the message a refused key gives
    };
    const Case cases[] = {
        {AreaColumn, '5', true, '5', ""},
        {AreaColumn, ' ', true, ' ', ""},
        {AreaColumn, 'x', false, 0, "You should use numerical value."},
        {ExposureColumn, ' ', false, 0, "You should use numerical value."},
        {BlindColumn, '5', true, '5', ""},
        {BlindColumn, '2', false, 0, "Please enter 0, 1 or 5."},
        {SeasonColumn, 's', true, 'S', ""},
        {SeasonColumn, 13, false, 0, "Error.  Type S, or W, or B, or s, or w, or b"},
        {ShadingColumn, 't', true, 'T', ""},
        {ShadingColumn, 'x', false, 0, "You should type either F or L or R or T or N."},
        {ShadingColumn, '-', false, 0, "You should type either a number or the shading code (F, L, R, T, or N)."},
        {WallIdColumn, '6', true, '6', ""},
        {WallIdColumn, '8', false, 0,
         "Error.  Wall ID number is not in the wall catalog.  Select the wall ID number again."},
        {WallIdColumn, '0', true, '0', ""},  // slots 21 to 26 hold no type: their empty ids count as 0
        {WindowIdColumn, '9', true, '9', ""},
        {WindowIdColumn, 'a', false, 0, "You should use numerical value."},
    };
    for (const Case& c : cases) {
        services.messages.shown.clear();
        const KeyVerdict verdict = state.gridKey(7, c.column, c.key);
        EXPECT_EQ(verdict.accepted, c.accepted) << c.column << " '" << c.key << "'";
        EXPECT_EQ(verdict.character, c.stored) << c.column << " '" << c.key << "'";
        EXPECT_EQ(lastText(), c.text) << c.column << " '" << c.key << "'";
    }
    // Keys colour their cells; a key in a glass area also its wall's area.
    EXPECT_EQ(state.cellColour(7, WallIdColumn), TextColour::Navy);
    state.gridKey(8, GlassAreaColumn, '1');
    EXPECT_EQ(state.cellColour(8, AreaColumn), TextColour::Navy);
    // Pastes pass the column's filter.
    EXPECT_EQ(state.pasteIntoCell(7, ShadingColumn, "n0. n0. t.5"), "N0. N0. T.5");
    EXPECT_FALSE(state.pasteIntoCell(7, BlindColumn, "3"));
}

TEST_F(ZoneEditorStateTest, PagingExposuresAndDoors)
{
    open();
    state.page(5);
    EXPECT_EQ(state.surfaceRowOffset(), 4);
    state.page(40);
    EXPECT_EQ(state.surfaceRowOffset(), 21);  // rows 22 to 33
    state.page(5);
    // The exposure menu writes into the row of the box last clicked, on the page now shown.
    state.chooseExposure(7);
    EXPECT_EQ(state.cell(7, ExposureColumn), "");
    state.chooseExposureRow(3);
    state.chooseExposure(7);
    EXPECT_EQ(state.cell(7, ExposureColumn), " 76 BG6+");
    state.exposureDoubleClicked();
    EXPECT_EQ(lastTitle(), "Exterior Outdoor Exposure");

    // A row that becomes a door gets a door's values; a door shown again keeps its own.
    state.setCell(6, WallIdColumn, "Door  11");
    EXPECT_EQ(state.cell(6, AreaColumn), " 21 ");
    EXPECT_EQ(state.cell(6, OrientationColumn), " -- ");
    EXPECT_EQ(state.cell(6, SillColumn), " 4.5 ");
    EXPECT_EQ(state.cell(6, SeasonColumn), "B  ");
    EXPECT_EQ(state.cell(2, AreaColumn), " 60");
    model = test::zoneProject(UnitSystem::SI);
    open();
    state.setCell(6, WallIdColumn, "Door  11");
    EXPECT_EQ(state.cell(6, AreaColumn), " 2 ");
    EXPECT_EQ(state.cell(6, WindowTopColumn), " 2.3 ");
}

TEST_F(ZoneEditorStateTest, OkStoresTheWorkingCopyGlassAreasIncluded)
{
    open();
    replace(ZoneField::People, "12");
    state.setCell(1, GlassAreaColumn, " 400");
    state.setCell(3, ShadingColumn, "N0. N0. T.3");
    state.toggle(Answer::Economizer);
    ASSERT_TRUE(ok()) << lastText();
    EXPECT_EQ(stored().fields[ZoneField::People], "12");
    EXPECT_EQ(stored().fields[ZoneField::InternalMass], "12");  // not typed: kept below the minimum
    EXPECT_FLOAT_EQ(stored().areaPerPerson, 160);
    EXPECT_EQ(stored().economizer, "Yes");
    EXPECT_FLOAT_EQ(storedSurface(1).glassArea, 400);
    EXPECT_FLOAT_EQ(storedSurface(3).glassArea, 58);
    EXPECT_EQ(storedSurface(3).shading, "N0. N0. T.3");
    EXPECT_EQ(stored().surfaceCount, 5);
    // The next opening shows what was stored.
    open();
    EXPECT_EQ(state.cell(1, GlassAreaColumn), " 400");
}

TEST_F(ZoneEditorStateTest, SurfaceAreasOpenAndCloseWithAllTheirDecimals)
{
    // Whatever decimals the session's units round to, an area is shown and kept as held.
    const struct {
        int units;
        int decimals;
        float area;
        const char* shown;
    } cases[] = {
        {UnitSystem::SI, 0, 30.8f, " 30.8"},  {UnitSystem::SI, 1, 4.2f, " 4.2"},
        {UnitSystem::IP, 0, 206.2f, " 206.2"}, {UnitSystem::IP, 0, 45.25f, " 45.25"},
        {UnitSystem::IP, 1, 1380, " 1380"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        model->identity.unitSystem = c.units;
        model->identity.unitDecimals = c.decimals;
        model->zoning.surfaces[1][3].area = c.area;
        model->zoning.surfaces[1][3].glassArea = 0;
        open();
        EXPECT_EQ(state.cell(3, AreaColumn), c.shown);
        ASSERT_TRUE(ok()) << lastText();
        EXPECT_EQ(storedSurface(3).area, c.area);
    }
}

TEST_F(ZoneEditorStateTest, ASurfaceCountFollowsTheRowsFilledIn)
{
    open();
    // Double clicks on empty id cells (no type picked) add no surface.
    state.chooseWallIdRow(6);
    state.chooseWallIdRow(7);
    ASSERT_TRUE(ok()) << lastText();
    EXPECT_EQ(stored().surfaceCount, 5);

    // Rows typed on the second page are stored with the others, the types they name count as used.
    open();
    for (int r = 6; r <= 14; ++r) {
        typeCell(r, WallIdColumn, "7");
        for (const auto& [column, text] : {std::pair{AreaColumn, "10"}, {OrientationColumn, "180"},
                                           {ExposureColumn, "3"}, {ShadingColumn, "N0. N0. N0."},
                                           {WindowIdColumn, "1"}, {GlassAreaColumn, "0"}, {SlopeColumn, "90"},
                                           {SeasonColumn, "B"}})
            typeCell(r, column, text);
    }
    state.page(3);
    typeCell(13, AreaColumn, "5");
    ASSERT_TRUE(ok()) << lastText();
    EXPECT_EQ(stored().surfaceCount, 14);
    EXPECT_EQ(storedSurface(14).wallId, 7);
    EXPECT_FLOAT_EQ(storedSurface(13).area, 105);
    EXPECT_EQ(storedSurface(13).exposure, 3);
    EXPECT_EQ(model->envelope.wallTypes[7].inUse, 1);

    // An emptied row is no surface any more.
    open();
    for (int c = 0; c < gridColumnCount; ++c)
        state.setCell(6, c, "");
    ASSERT_TRUE(ok()) << lastText();
    EXPECT_EQ(stored().surfaceCount, 13);
    EXPECT_EQ(storedSurface(13).wallId, 7);
    EXPECT_EQ(storedSurface(14).wallId, 0);
}

TEST_F(ZoneEditorStateTest, AFailedOkStoresNothingAndKeepsTheEditorsContents)
{
    const auto before = std::make_unique<ProjectModel>(*model);
    open();
    replace(ZoneField::People, "12");
    state.toggle(Answer::Economizer);
    state.setCell(13, WallIdColumn, "Wall  27");
    EXPECT_FALSE(ok());
    EXPECT_EQ(lastText(),
              "One of your wall ID numbers is not in the catalog.  Please double click the ID number and select the "
              "correct ID.");
    EXPECT_EQ(state.cellColour(13, WallIdColumn), TextColour::Red);
    EXPECT_EQ(stored().fields, before->zoning.zones[1].fields);
    EXPECT_EQ(stored().economizer, "No");

    // The daylighting refusal keeps the editor open with its answers and rows.
    state.setCell(13, WallIdColumn, "");
    state.toggle(Answer::Daylighting);
    replace(ZoneField::DaylitDepth, "0");
    EXPECT_FALSE(ok());
    EXPECT_EQ(lastTitle(), "Error");
    EXPECT_EQ(lastText(),
              "Daylighting depth or target footcandles cannot be 0 if daylight is used.  Please correct your input.");
    EXPECT_EQ(state.answer(Answer::Economizer), "Yes");
    EXPECT_EQ(stored().daylighting, "No");
    replace(ZoneField::DaylitDepth, "12");
    EXPECT_TRUE(ok()) << lastText();
    EXPECT_EQ(stored().daylighting, "Yes");
    EXPECT_EQ(stored().economizer, "Yes");
}

TEST_F(ZoneEditorStateTest, AMalformedNumberInACostOrRateBoxIsRefusedByOk)
{
    open();
    const struct {
        int field;
        const char* text;
        const char* name;
    } cases[] = {{ZoneField::LightingCost, "1.2.3", "lighting cost"},
                 {ZoneField::FirstCost, "1e308", "first cost"},
                 {ZoneField::Infiltration, ".5x", "infiltration rate"},
                 {ZoneField::NaturalVentilationRate, ".", "natural ventilation rate"},
                 {ZoneField::MaintenanceCost, "7 7", "maintenance cost"}};
    for (const auto& [field, text, name] : cases) {
        const std::string held = state.boxText(field);
        replace(field, text);
        EXPECT_FALSE(ok()) << text;
        // A number beyond single precision is one the simulation cannot read.
        const std::string why = std::string(text) == "1e308" ? "is beyond the range of numbers the simulation reads"
                                                             : "is not a number";
        EXPECT_EQ(lastText(), "The " + std::string(name) + " \"" + text + "\" of zone 1-1 " + why +
                                  ".  You should use numerical value.");
        EXPECT_EQ(state.boxColour(field), TextColour::Red) << text;
        EXPECT_EQ(stored().fields[static_cast<std::size_t>(field)], held) << text;
        replace(field, held);
    }
    replace(ZoneField::MaintenanceCost, "   63");   // a right-aligned cost is a number
    EXPECT_TRUE(ok()) << lastText();
}

TEST_F(ZoneEditorStateTest, SmallGlassAreasMayBeFractionsOfTheirWalls)
{
    open();
    typeOverCell(3, GlassAreaColumn, ".5");
    typeOverCell(1, GlassAreaColumn, ".25");
    services.messages.answers.push_back(MessageAnswer::No);
    EXPECT_FALSE(ok());
    EXPECT_EQ(lastTitle(), "Window area alert");
    EXPECT_EQ(state.cellColour(1, GlassAreaColumn), TextColour::Navy);
    // Asked once: the next OK stores them as entered, areas (in I-P each as the fraction of its wall
    // that gives it, as the engine reads a value below 1).
    services.messages.shown.clear();
    EXPECT_TRUE(ok());
    EXPECT_TRUE(services.messages.shown.empty());
    EXPECT_FLOAT_EQ(storedSurface(1).glassArea, 0.000181f);
    EXPECT_FLOAT_EQ(storedSurface(3).glassArea, 0.002604f);

    // Yes computes the areas they stand for; a small area the zone held, not typed, stays.
    model->zoning.surfaces[1][2].glassArea = 0.5f;
    open();
    typeOverCell(3, GlassAreaColumn, ".5");
    typeOverCell(1, GlassAreaColumn, ".25");
    services.messages.answers.push_back(MessageAnswer::Yes);
    EXPECT_TRUE(ok());
    EXPECT_FLOAT_EQ(storedSurface(1).glassArea, 345);
    EXPECT_FLOAT_EQ(storedSurface(3).glassArea, 96);
    EXPECT_FLOAT_EQ(storedSurface(2).glassArea, 0.5f);
}

// The answer to the question gives a glass the engine takes as the glass meant, in either units:
// Yes the area of the fraction (in I-P the fraction itself where that area would round to 1 sq.ft,
// the whole wall to the engine), No the area as entered (in SI an area below 1 is one; in I-P it is
// held as the fraction of its wall that gives it).
TEST_F(ZoneEditorStateTest, TheWindowAreaAnswerGivesTheGlassMeantInEitherUnits)
{
    const struct Case {
        int units;
        const char* wall;
        const char* typed;
        MessageAnswer answer;
        const char* glass;  // the cell, and the glass stored, after the answer
        double meant;       // the glass the engine takes, in the project's units
    } cases[] = {
        {UnitSystem::IP, "192", ".25", MessageAnswer::Yes, " 48", 48},
        {UnitSystem::IP, "40", ".02", MessageAnswer::Yes, " .02", .8},
        {UnitSystem::IP, "40", ".6", MessageAnswer::No, " .015", .6},
        {UnitSystem::SI, "4", ".1", MessageAnswer::Yes, " .4", .4},
        {UnitSystem::SI, "2.2", ".6", MessageAnswer::Yes, " 1.3", 1.3},
        {UnitSystem::SI, "2.2", ".6", MessageAnswer::No, ".6", .6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " on " + c.wall + (c.units == UnitSystem::SI ? " SI" : " I-P"));
        model = test::zoneProject(c.units);
        model->zoning.surfaces[1][3].area = static_cast<float>(numberOf(c.wall));
        open();
        typeOverCell(3, GlassAreaColumn, c.typed);
        services.messages.answers.push_back(c.answer);
        const bool stored = ok();
        EXPECT_EQ(lastTitle(), "Window area alert");
        EXPECT_EQ(state.cell(3, GlassAreaColumn), c.glass);
        if (!stored) {
            services.messages.shown.clear();
            ASSERT_TRUE(ok()) << lastText();
        }
        EXPECT_FLOAT_EQ(storedSurface(3).glassArea, static_cast<float>(numberOf(c.glass)));
        EXPECT_NEAR(glassAreaOf(storedSurface(3), c.units), c.meant, 1e-3);
    }
}

// A fraction becomes its area rounded to the project's decimals, which on a small wall may take it
// past the wall: OK judges the rows again as it would store them, in either units, and keeps the
// zone as it was until the area is corrected.
TEST_F(ZoneEditorStateTest, AFractionRoundedPastItsSmallWallIsRefusedByTheOk)
{
    const struct Case {
        int units;
        const char* wall;
        const char* fraction;
        const char* glass;  // the area the fraction stands for, rounded
    } cases[] = {{UnitSystem::IP, "2.6", ".99", " 3"}, {UnitSystem::SI, "2.36", ".999", " 2.4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wall);
        model = test::zoneProject(c.units);
        const SurfaceRecord before = storedSurface(3);
        open();
        typeOverCell(3, AreaColumn, c.wall);
        typeOverCell(3, GlassAreaColumn, c.fraction);
        services.messages.answers.push_back(MessageAnswer::Yes);
        EXPECT_FALSE(ok());
        EXPECT_NE(lastText().find("window area is larger than the wall area"), std::string::npos) << lastText();
        EXPECT_EQ(state.cell(3, GlassAreaColumn), c.glass);
        EXPECT_FLOAT_EQ(storedSurface(3).area, before.area);
        EXPECT_FLOAT_EQ(storedSurface(3).glassArea, before.glassArea);

        typeOverCell(3, GlassAreaColumn, "2");
        EXPECT_TRUE(ok()) << lastText();
        EXPECT_FLOAT_EQ(storedSurface(3).glassArea, 2);
    }
}

// "No" to the question holds for the glass areas it was asked about, in the zone it was asked in:
// a fraction the user then makes in a glass box, by a key or not (digits selected and deleted),
// or one made in the next zone opened after a Cancel, is asked about again.
TEST_F(ZoneEditorStateTest, TheWindowAreaAnswerHoldsOnlyForTheZoneAndAreasItWasGivenFor)
{
    const struct Case {
        const char* name;
        std::function<void()> after;  // "No" in zone 1
    } cases[] = {
        {"the same zone, a fraction made without a key", [this] { state.editCell(3, GlassAreaColumn, " .4"); }},
        {"the next zone after Cancel",
         [this] {
             open(2);
             state.editCell(1, GlassAreaColumn, " .4");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model = test::zoneProject();
        open();
        typeOverCell(3, GlassAreaColumn, ".5");
        services.messages.answers.push_back(MessageAnswer::No);
        ASSERT_FALSE(ok());
        ASSERT_EQ(lastTitle(), "Window area alert");
        services.messages.shown.clear();
        c.after();
        services.messages.answers.push_back(MessageAnswer::No);
        EXPECT_FALSE(ok());
        EXPECT_EQ(lastTitle(), "Window area alert");
    }
}

// A glass area below 1 that the user did not type in this edit (as the project holds it, as the
// E-Z window sizer made it) is no answer of the user's: OK asks nothing and keeps it as it stands.
TEST_F(ZoneEditorStateTest, AGlassAreaTheUserDidNotTypeIsKeptWithoutAQuestion)
{
    const struct Case {
        const char* name;
        std::function<void(ZoneEditorState&)> edit;
    } cases[] = {
        {"as the project holds it", [](ZoneEditorState&) {}},
        {"made by the window sizer", [](ZoneEditorState& s) { s.setFractionText(Facade::East, ".1"); }},
        {"a key refused in its box", [](ZoneEditorState& s) { s.gridKey(3, GlassAreaColumn, 'x'); }},
        {"typed, then made by the window sizer",
         [](ZoneEditorState& s) {
             s.editCell(3, GlassAreaColumn, ".5");
             s.setFractionText(Facade::East, ".1");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model = test::zoneProject(UnitSystem::SI);
        SurfaceRecord& east = model->zoning.surfaces[1][3];
        east.area = 7;
        east.glassArea = 0.7f;
        open();
        c.edit(state);
        ASSERT_EQ(state.cell(3, GlassAreaColumn), " .7");
        services.messages.shown.clear();
        EXPECT_TRUE(ok()) << lastText();
        EXPECT_EQ(lastTitle(), "");
        EXPECT_FLOAT_EQ(storedSurface(3).glassArea, 0.7f);
    }
}

TEST_F(ZoneEditorStateTest, OkNormalisesOutdoorAirAndGivesSlotBoxesTheirDefault)
{
    open();
    state.setBoxText(ZoneField::OutdoorAir, "15.5");
    state.setBoxText(ZoneField::LampType, "0");
    EXPECT_EQ(state.boxText(ZoneField::LampType), " 1 ");
    ASSERT_TRUE(ok());
    EXPECT_EQ(stored().fields[ZoneField::OutdoorAir], "CP 15.5");
    EXPECT_EQ(stored().fields[ZoneField::LampType], " 1 ");
}

}  // namespace
}  // namespace haldrix::zones
