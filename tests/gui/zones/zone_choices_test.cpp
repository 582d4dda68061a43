// The HVAC, heating and lamp choices of the zone editor on its state, with the shipped tables:
// what each fills in, the one gas-surcharge rule whatever the order of the choices, Undo, the
// tables and lamps a choice must refuse, and an HVAC table edited in the catalog taking the place
// of the shipped one.
#include "zones/zone_choices.h"

#include "definition/hvac_rules.h"
#include "gui/support/temp_app_folder.h"
#include "gui/zones/zone_fixture.h"
#include "model/data/building_type_defaults.h"
#include "model/data/hvac_table.h"
#include "model/files/engine_input_limits.h"
#include "model/text/rounding.h"
#include "model/text/text_layer.h"
#include "support/files.h"
#include "support/scoped_services.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace haldrix::zones {
namespace {

TEST(ZoneChoiceRules, MaintenanceFactorsAndTheGasSurcharge)
{
    struct Case {
        int system;
        double factor;
        bool surchargeWithGas;
    };
    const Case cases[] = {{1, 0.037, true},  {2, 0.037, true},  {3, 0.037, true},  {4, 0.04, true},
                          {5, 0.045, true},  {7, 0.045, true},  {8, 0.045, false}, {9, 0.045, false},
                          {10, 0.045, true}, {13, 0.045, true}, {14, 0.045, false}, {15, 0.045, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(maintenanceFactor(c.system), c.factor) << c.system;
        EXPECT_EQ(paysGasSurcharge(c.system, 1), c.surchargeWithGas) << c.system;
        EXPECT_FALSE(paysGasSurcharge(c.system, 2)) << c.system;
        EXPECT_FALSE(paysGasSurcharge(c.system, 3)) << c.system;
    }
    EXPECT_FALSE(paysGasSurcharge(0, 1));
    EXPECT_FALSE(paysGasSurcharge(16, 1));
    // The cost times the factor, to cents, right-aligned in five characters, or whole when longer.
    EXPECT_EQ(maintenanceCostText(2500, 2), " 92.5");
    EXPECT_EQ(maintenanceCostText(1400, 12), "   63");
    EXPECT_EQ(maintenanceCostText(2700, 7), " 121.5");
    EXPECT_EQ(maintenanceCostText(2100, 4), "   84");
    EXPECT_EQ(maintenanceCostText(1111, 1), " 41.11");
}

class ZoneChoices : public ::testing::Test {
protected:
    ZoneChoices()
    {
        model->appPath = std::string(SOURCE_DIR) + "/data";
        model->identity.energyCode = EnergyCode::Ashrae901_2016;
        ReadBuildingTypeDefaults(*model, buildingTypeCount, true);
        model->identity.buildingType = 26;  // office: tubular fluorescent lamps, .79 W/sq.ft under 90.1-2016
        model->catalog.buildingTypes[26].defaultProfileSlot = 3;
        editor.open(*model, 1);
    }
    const std::string& box(int field) const { return editor.boxText(field); }
    std::string lastTitle() const { return services.messages.shown.empty() ? "" : services.messages.shown.back().title; }
    std::string lastText() const { return services.messages.shown.empty() ? "" : services.messages.shown.back().text; }
    double tableValue(int system, HvacValue value) const
    {
        return readHvacSystem(hvacTablePath(*model), system).number(value);
    }

    test::ScopedServices services;
    std::unique_ptr<ProjectModel> model = test::zoneProject();
    ZoneEditorState editor;
};

TEST_F(ZoneChoices, TheHvacSystemFillsItsBoxesFromItsTableLineAndUndoGivesThemUp)
{
    ASSERT_EQ(box(ZoneField::HeatingType), "1");  // the fixture's zone has gas heat
    editor.applyChoice(ZoneField::HeatingType, {{ZoneField::HeatingType, " 2"}});
    const std::string before26 = box(ZoneField::StaticPressure);
    const std::string before30 = box(ZoneField::MaintenanceCost);
    ASSERT_TRUE(chooseHvacSystem(editor, *model, 3));
    EXPECT_EQ(box(ZoneField::HvacType), " 3");
    EXPECT_EQ(box(ZoneField::StaticPressure), signedText(tableValue(3, HvacValue::StaticPressureIn)));
    EXPECT_EQ(box(ZoneField::CoolingEfficiency), signedText(tableValue(3, HvacValue::Seer)));
    EXPECT_EQ(box(ZoneField::HeatingEfficiency), signedText(tableValue(3, HvacValue::HeatingCop)));
    EXPECT_EQ(box(ZoneField::FirstCost), signedText(tableValue(3, HvacValue::FirstCost)));
    EXPECT_EQ(box(ZoneField::MaintenanceCost), signedText(tableValue(3, HvacValue::MaintenanceCost)));
    for (int field : {20, 26, 27, 28, 29, 30})
        EXPECT_TRUE(editor.fieldChanged(field)) << field;
    EXPECT_EQ(editor.undoField(), ZoneField::HvacType);
    EXPECT_EQ(editor.activeZoneField(), ZoneField::HvacType);
    EXPECT_TRUE(services.messages.shown.empty()) << lastText();  // system 3 has no cooling tower

    editor.undo();
    EXPECT_EQ(box(ZoneField::HvacType), "4");
    EXPECT_EQ(box(ZoneField::StaticPressure), before26);
    EXPECT_EQ(box(ZoneField::MaintenanceCost), before30);
}

TEST_F(ZoneChoices, ASystemWithACoolingTowerGivesItsNoticeOnceAndSiTakesPascalsAndCop)
{
    model->identity.unitSystem = UnitSystem::SI;
    editor.open(*model, 1);
    ASSERT_TRUE(chooseHvacSystem(editor, *model, 2));
    EXPECT_EQ(lastTitle(), "Notice for water cooled condensers systems with cooling towers.");
    EXPECT_NE(lastText().find("(SCOP)"), std::string::npos);
    EXPECT_EQ(box(ZoneField::StaticPressure), signedText(tableValue(2, HvacValue::StaticPressurePa)));
    EXPECT_EQ(box(ZoneField::CoolingEfficiency), signedText(tableValue(2, HvacValue::Cop)));
    services.messages.shown.clear();
    ASSERT_TRUE(chooseHvacSystem(editor, *model, 7));
    EXPECT_TRUE(services.messages.shown.empty());
}

// The costs a zone ends with for a system and a heating type, chosen in the order given.
struct Order {
    int system;
    int heating;
    const char* firstCost;
    const char* maintenance;
};

TEST_F(ZoneChoices, TheCostsFollowOneGasSurchargeRuleInEitherOrderOfTheChoices)
{
    const Order cases[] = {
        {2, 1, " 2500", " 92.5"},  {2, 2, " 2300", " 85.1"},  {4, 1, " 2100", "   84"}, {12, 1, " 1400", "   63"},
        {12, 3, " 1200", " 54"},   {8, 1, " 1500", " 67.5"},  {9, 1, " 1600", " 72"},   {14, 1, " 700", " 31.5"},
        {15, 1, " 600", " 27"},    {15, 2, " 600", " 27"}};
    for (const Order& c : cases) {
        for (bool hvacFirst : {true, false}) {
            editor.open(*model, 1);
            // Start from another system and heating type, so that both choices change something.
            ASSERT_TRUE(chooseHvacSystem(editor, *model, c.system == 10 ? 11 : 10));
            ASSERT_TRUE(chooseHeatingType(editor, *model, c.heating == 1 ? 2 : 1));
            if (hvacFirst) {
                ASSERT_TRUE(chooseHvacSystem(editor, *model, c.system));
                ASSERT_TRUE(chooseHeatingType(editor, *model, c.heating));
            } else {
                ASSERT_TRUE(chooseHeatingType(editor, *model, c.heating));
                ASSERT_TRUE(chooseHvacSystem(editor, *model, c.system));
            }
            const std::string order = hvacFirst ? "system, then heating" : "heating, then system";
            EXPECT_EQ(box(ZoneField::FirstCost), c.firstCost) << c.system << "/" << c.heating << " " << order;
            EXPECT_EQ(box(ZoneField::MaintenanceCost), c.maintenance) << c.system << "/" << c.heating << " " << order;
        }
    }
}

TEST_F(ZoneChoices, TheHeatingTypeFillsItsEfficiencyAndKeepsTypedCostsWhenTheSurchargeStays)
{
    ASSERT_TRUE(chooseHvacSystem(editor, *model, 3));
    ASSERT_TRUE(chooseHeatingType(editor, *model, 2));
    EXPECT_EQ(box(ZoneField::HeatingType), " 2");
    EXPECT_EQ(box(ZoneField::HeatingEfficiency), "1.00");
    editor.editBox(ZoneField::FirstCost, "1999");
    ASSERT_TRUE(chooseHeatingType(editor, *model, 3));  // electric to heat pump: no surcharge either way
    EXPECT_EQ(box(ZoneField::HeatingEfficiency), "2.40");
    EXPECT_EQ(box(ZoneField::FirstCost), "1999");
    ASSERT_TRUE(chooseHeatingType(editor, *model, 1));
    EXPECT_EQ(box(ZoneField::FirstCost), " 2200");
    EXPECT_EQ(box(ZoneField::MaintenanceCost), " 81.4");
    ASSERT_TRUE(chooseHeatingType(editor, *model, 1));  // gas twice: the surcharge once
    EXPECT_EQ(box(ZoneField::FirstCost), " 2200");
    EXPECT_EQ(editor.undoField(), ZoneField::HeatingType);
}

TEST_F(ZoneChoices, TheLampScalesTheCodeLightingPowerByTheEfficacies)
{
    // Tubular fluorescent (90 lm/W) is the office's lamp; an incandescent bulb (15 lm/W) needs six
    // times its power for the same light, LED (from the shipped table) less.
    ASSERT_TRUE(chooseLampType(editor, *model, 9));
    EXPECT_EQ(box(ZoneField::LampType), "  9");
    EXPECT_EQ(box(ZoneField::LightingPower), " 4.74");
    EXPECT_TRUE(editor.fieldChanged(ZoneField::LightingPower));
    ASSERT_TRUE(chooseLampType(editor, *model, 4));
    const float led = model->catalog.lampTypes[4].efficacy;
    EXPECT_EQ(box(ZoneField::LightingPower), signedText(RoundTo(0.79 * 90 / led, 2)));
    editor.undo();
    EXPECT_EQ(box(ZoneField::LightingPower), " 4.74");

    // The same lamp again changes nothing; in SI the power is per square metre.
    editor.editBox(ZoneField::LightingPower, "2");
    ASSERT_TRUE(chooseLampType(editor, *model, 9));
    EXPECT_EQ(box(ZoneField::LightingPower), "2");
    model->identity.unitSystem = UnitSystem::SI;
    editor.open(*model, 1);
    ASSERT_TRUE(chooseLampType(editor, *model, 9));
    EXPECT_EQ(box(ZoneField::LightingPower), signedText(RoundTo(4.74 / 0.09290304, 2)));
}

TEST_F(ZoneChoices, AMissingOrShortTableOrALampWithoutEfficacyRefusesTheChoiceNamingTheFile)
{
    testsupport::ScratchFolder folder("zone-choice-tables");
    std::filesystem::create_directories(folder / "Codes");
    model->appPath = folder.path().string();
    const auto before = editor.workingZone().fields;

    EXPECT_FALSE(chooseHvacSystem(editor, *model, 4));
    EXPECT_EQ(lastTitle(), "Haldrix Error #  53");
    EXPECT_NE(lastText().find("HVAC-Eff-90.txt"), std::string::npos) << lastText();
    EXPECT_FALSE(chooseHeatingType(editor, *model, 1));
    EXPECT_EQ(lastTitle(), "Haldrix Error #  53");
    EXPECT_NE(lastText().find("HTfuel.txt"), std::string::npos) << lastText();

    // A damaged table is told as every file that could not be read: the file first, then what was
    // not chosen, then the line. A table that ends before the system (chosen water-cooled: the
    // refusal is all that is said), a fuel table without the heating type, and a choice of gas
    // heat that needs the system's line for its costs.
    folder.write("Codes/HVAC-Eff-90.txt", "h\r\nh\r\nh\r\n 1, \"A\", \"B\", \"C\", 4.0, 995, 21.9, 6.42, 55, 12.8, "
                                         "2400, 88.8, \"Gas\", 1, 1.0\r\n");
    folder.write("Codes/HTfuel.txt", "h\r\nh\r\nNatural gas    0.80\r\nElectric       1.00\r\n");
    const struct {
        int hvacSystem;   // the zone's system; 0: the HVAC choice of `choice`
        int choice;
        const char* firstLine;
        const char* detail;
    } damaged[] = {
        {0, 2, "The file HVAC-Eff-90.txt could not be read. The HVAC system was not chosen.",
         "HVAC-Eff-90.txt, line 5: the table ends after 1 systems"},
        {0, 15, "The file HVAC-Eff-90.txt could not be read. The HVAC system was not chosen.",
         "HVAC-Eff-90.txt, line 5: the table ends after 1 systems"},
        {4, 3, "The file HTfuel.txt could not be read. The heating type was not chosen.",
         "has no line for heating type 3"},
        {12, 2, "The file HVAC-Eff-90.txt could not be read. The heating type was not chosen.",
         "HVAC-Eff-90.txt, line 5: the table ends after 1 systems"},  // the surcharge comes off
    };
    for (const auto& c : damaged) {
        services.messages.shown.clear();
        if (c.hvacSystem == 0) {
            EXPECT_FALSE(chooseHvacSystem(editor, *model, c.choice));
        } else {
            editor.applyChoice(ZoneField::HvacType, {{ZoneField::HvacType, signedText(c.hvacSystem)}});
            EXPECT_FALSE(chooseHeatingType(editor, *model, c.choice));
            editor.undo();
        }
        ASSERT_EQ(services.messages.shown.size(), 1u) << c.firstLine;
        const std::string text = lastText();
        EXPECT_EQ(text.substr(0, text.find('\n')), c.firstLine);
        EXPECT_NE(text.find(c.detail), std::string::npos) << text;
    }
    EXPECT_EQ(editor.workingZone().fields, before);

    model->appPath = std::string(SOURCE_DIR) + "/data";
    model->catalog.lampTypes[7].efficacy = 0;
    EXPECT_FALSE(chooseLampType(editor, *model, 7));
    EXPECT_EQ(lastTitle(), "Lighting Type");
    EXPECT_NE(lastText().find("BType10.8-Defaults.txt"), std::string::npos) << lastText();
    EXPECT_EQ(editor.workingZone().fields, before);
}

TEST_F(ZoneChoices, AnHvacTableSavedByTheCatalogIsTheOneTheChoicesTake)
{
    test::TempAppFolder app;
    for (const char* name : {"Codes/HVAC-Eff-90.txt", "Codes/HTfuel.txt"})
        app.write(name, testsupport::readFile(std::string(SOURCE_DIR) + "/data/" + name));
    model->appPath = app.path();

    // System 4 (packaged VAV with reheat: 3.0 in. w.g., SEER 9.9, $1900 and $76 a ton in the
    // shipped table) edited and saved in the HVAC catalog, which keeps the table in temp.
    HvacFormState catalog;
    catalog.load(*model);
    ASSERT_EQ(catalog.cell(3, HvacColumn::Id), "4");
    catalog.edit(3, HvacColumn::StaticPressure, "2.5");
    catalog.edit(3, HvacColumn::CoolingEfficiency, "12.375");
    catalog.edit(3, HvacColumn::FirstCost, "2500");
    catalog.edit(3, HvacColumn::MaintenanceCost, "90");
    catalog.edit(3, HvacColumn::HeatingCop, "0.95");
    ASSERT_TRUE(catalog.save(*model).saved);
    ASSERT_EQ(hvacTablePath(*model), app.file("temp/HVAC-Eff-90.txt"));

    // On electric heat the zone takes the edited values as they stand.
    ASSERT_TRUE(chooseHeatingType(editor, *model, 2));
    ASSERT_TRUE(chooseHvacSystem(editor, *model, 4));
    EXPECT_EQ(box(ZoneField::StaticPressure), " 2.5");
    EXPECT_EQ(box(ZoneField::CoolingEfficiency), " 12.375");
    EXPECT_EQ(box(ZoneField::HeatingEfficiency), " .95");
    EXPECT_EQ(box(ZoneField::FirstCost), " 2500");
    EXPECT_EQ(box(ZoneField::MaintenanceCost), " 90");
    // Gas heat puts the surcharge on the edited first cost, read from the edited table again.
    ASSERT_TRUE(chooseHeatingType(editor, *model, 1));
    EXPECT_EQ(box(ZoneField::FirstCost), " 2700");
    EXPECT_EQ(box(ZoneField::MaintenanceCost), maintenanceCostText(2700, 4));
    // In SI the cooling efficiency is the COP the catalog worked out for the edited SEER.
    model->identity.unitSystem = UnitSystem::SI;
    editor.open(*model, 1);
    ASSERT_TRUE(chooseHvacSystem(editor, *model, 4));
    EXPECT_EQ(box(ZoneField::CoolingEfficiency),
              signedText(numberOf(catalog.table().system(4)->value(HvacValue::Cop))));
    EXPECT_NE(box(ZoneField::CoolingEfficiency),
              signedText(readHvacSystem(shippedHvacTablePath(*model), 4).number(HvacValue::Cop)));
    EXPECT_TRUE(services.messages.shown.empty()) << lastText();
}

// A first cost at the top of what the table takes gets the gas surcharge on top of it: whichever
// choice brings the surcharge, it is refused naming the zone, the value and the range, and no box
// changes.
TEST_F(ZoneChoices, TheGasSurchargeOnATableCostAtItsBoundIsRefusedNotWritten)
{
    test::TempAppFolder app;
    for (const char* name : {"Codes/HVAC-Eff-90.txt", "Codes/HTfuel.txt"})
        app.write(name, testsupport::readFile(std::string(SOURCE_DIR) + "/data/" + name));
    model->appPath = app.path();
    HvacFormState catalog;
    catalog.load(*model);
    catalog.edit(3, HvacColumn::FirstCost, "999900");
    ASSERT_TRUE(catalog.save(*model).saved);

    ASSERT_TRUE(chooseHeatingType(editor, *model, 2));
    ASSERT_TRUE(chooseHvacSystem(editor, *model, 4));
    ASSERT_EQ(box(ZoneField::FirstCost), " 999900");
    const std::string refusal = "The first cost \"1000100\" of zone 1-1 is outside " +
                                engineRangeText(EngineValue::FirstCost, UnitSystem::IP) + ".";
    for (const bool bySystem : {false, true}) {
        SCOPED_TRACE(bySystem ? "the HVAC system on gas heat" : "gas heat under the system");
        if (bySystem)
            editor.applyChoice(ZoneField::HeatingType, {{ZoneField::HeatingType, "1"}});
        const ZoneRecord before = editor.workingZone();
        services.messages.shown.clear();
        EXPECT_FALSE(bySystem ? chooseHvacSystem(editor, *model, 4) : chooseHeatingType(editor, *model, 1));
        ASSERT_EQ(services.messages.shown.size(), 1u);
        EXPECT_EQ(lastText().rfind(refusal, 0), 0u) << lastText();
        for (int field = 1; field <= zoneFieldCount; ++field)
            EXPECT_EQ(box(field), before.fields[static_cast<std::size_t>(field)]) << field;
    }
}

TEST_F(ZoneChoices, LampCaptionsComeFromTheLampTable)
{
    EXPECT_EQ(lampMenuCaption(1, model->catalog.lampTypes[1]), "1. Low pressure sodium:  160 Lum/watt");
    LampTypeRecord led{"LED", 4, 130};
    EXPECT_EQ(lampMenuCaption(4, led), "4. LED:  130 Lum/watt");
    led.efficacy = 112.5f;
    EXPECT_EQ(lampMenuCaption(4, led), "4. LED:  112.5 Lum/watt");
}

}  // namespace
}  // namespace haldrix::zones
