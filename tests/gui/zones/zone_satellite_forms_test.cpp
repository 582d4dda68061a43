// The zone editor's satellites through the program's own windows on a copy of the application
// folder: the HVAC, heating and lamp menus against the shipped tables, the use-profile editor, the
// type picker, the ventilation-rate entry and the copy dialog, every way out of each, and what
// they change in the engine's input and the engine's report.
#include "gui/support/accessibility_check.h"
#include "gui/support/sample_sessions.h"
#include "gui/zones/zone_form_fixture.h"
#include "model/data/building_type_defaults.h"
#include "model/data/heating_fuel_table.h"
#include "model/data/hvac_table.h"
#include "model/files/engine_input.h"
#include "model/project/surface_glass.h"
#include "model/text/rounding.h"
#include "model/text/text_layer.h"
#include "results/breakdown_chart.h"
#include "zones/copy_to_zone_form.h"
#include "zones/profile_editor_form.h"
#include "zones/type_picker_form.h"
#include "zones/ventilation_rate_form.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace haldrix {
namespace {

using zones::CopyToZoneForm;
using zones::ProfileEditorForm;
using zones::TypePickerForm;
using zones::VentilationRateForm;

// The lighting energy of the year in the engine's report: the fifth value of its "Site" line.
double lightingEnergy(const std::string& report)
{
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("Site MBtus =", 0) == 0 || line.rfind("Site GJoules =", 0) == 0) {
            std::istringstream values(line.substr(line.find('=') + 1));
            double value = 0;
            for (int k = 1; k <= 5; ++k)
                values >> value;
            return value;
        }
    ADD_FAILURE() << "the report has no Site line";
    return 0;
}

// The lines of zone `number` in a project file or engine input.
std::string zoneBlock(const std::string& input, const std::string& number)
{
    const std::size_t start = input.find("Zone No.  " + number + "\r\n");
    if (start == std::string::npos)
        return "";
    return input.substr(start, input.find("9999", start) - start);
}

std::size_t count(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// A day row of 24 values in four-character fields, as the schedule library writes them.
std::string dayRow(std::initializer_list<int> values)
{
    std::string row;
    for (int v : values)
        row += atPicture(signedText(v), 4);
    return row;
}

class ZoneSatelliteForms : public test::ZoneForms {
protected:
    ProfileEditorForm& profiles() { return shell->forms().form<ProfileEditorForm>(); }
    TypePickerForm& picker() { return shell->forms().form<TypePickerForm>(); }
    VentilationRateForm& ventilation() { return shell->forms().form<VentilationRateForm>(); }
    CopyToZoneForm& copyDialog() { return shell->forms().form<CopyToZoneForm>(); }
    std::string boxText(const char* name) { return box(name).text().toStdString(); }
    void menu(const char* item) { editor().findChild<QAction*>(item)->trigger(); }
    // The shipped tables as the program ships them, read apart from the editor.
    std::unique_ptr<ProjectModel> shippedTables()
    {
        auto tables = std::make_unique<ProjectModel>();
        tables->appPath = app.path();
        tables->identity.energyCode = shell->model().identity.energyCode;
        ReadBuildingTypeDefaults(*tables, buildingTypeCount, true);
        return tables;
    }
    // Every cell of visible row i but the wall id: a south wall on grass without a window.
    void typeRowButWallId(int i, const char* area)
    {
        const std::pair<const char*, const char*> cells[] = {
            {"wallarea", area}, {"orient", "180"}, {"shade", "N0. N0. N0."}, {"windowid", "1"},
            {"winarea", "0"},   {"slope", "90"},   {"swb", "b"},            {"blind", "0"},
            {"diff", "0"},      {"sill", "0"},     {"topwin", "0"},         {"reflect", ".2"}};
        for (const auto& [column, text] : cells)
            typeOver(QString("%1_%2").arg(column).arg(i), text);
        chooseExposure(i, 2);
    }
    // Presses a control through its accessibility interface, as assistive technology does.
    static void press(QWidget& control)
    {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&control);
        ASSERT_NE(accessible, nullptr);
        QAccessibleActionInterface* actions = accessible->actionInterface();
        ASSERT_NE(actions, nullptr) << control.objectName().toStdString();
        const QString action = actions->actionNames().contains(QAccessibleActionInterface::pressAction())
                                   ? QAccessibleActionInterface::pressAction()
                                   : QAccessibleActionInterface::toggleAction();
        actions->doAction(action);
        test::waitForAnimatedClick(control);
    }
};

TEST_F(ZoneSatelliteForms, ChoicesProfilesTypesVentilationAndCopiesReachTheEngineAndItsLightingEnergy)
{
    openSample("Office-Miami.inp", false);
    ASSERT_TRUE(runFromMainMenu()) << lastTitle() << ": " << lastText();
    const double baseLighting = lightingEnergy(app.read("temp/Sim$.out"));
    ASSERT_GT(baseLighting, 0);
    shell->forms().form<RunForm>().close();
    ASSERT_TRUE(shell->mainMenu().isVisible()) << lastText();

    zoneStep();
    doubleClickZone(1);
    const auto tables = shippedTables();

    // HVAC system 11 on the zone's gas heat, then electric heat: the table's costs without the
    // surcharge, the electric efficiency of the heating fuel table.
    menu("ac_11");
    const HvacSystemRecord system = readHvacSystem(hvacTablePath(*tables), 11);
    EXPECT_EQ(boxText("zone_20"), " 11");
    EXPECT_EQ(boxText("zone_26"), signedText(system.number(HvacValue::StaticPressureIn)));
    EXPECT_EQ(boxText("zone_27"), signedText(system.number(HvacValue::Seer)));
    EXPECT_EQ(boxText("zone_28"), signedText(system.number(HvacValue::HeatingCop)));
    EXPECT_EQ(boxText("zone_29"), signedText(system.number(HvacValue::FirstCost) + 200));
    menu("heat_2");
    EXPECT_EQ(boxText("zone_21"), " 2");
    EXPECT_EQ(boxText("zone_28"), readHeatingEfficiency(heatingFuelTablePath(*tables), 2));
    EXPECT_EQ(boxText("zone_29"), signedText(system.number(HvacValue::FirstCost)));
    EXPECT_EQ(boxText("zone_30"), signedText(system.number(HvacValue::MaintenanceCost)));

    // An incandescent bulb: the office's code lighting power times the efficacy of its tubular
    // fluorescent lamp over the bulb's, both from the shipped lamp table; the menu says so.
    const auto& lamps = tables->catalog.lampTypes;
    const BuildingTypeRecord& office = tables->catalog.buildingTypes[26];
    EXPECT_EQ(editor().findChild<QAction*>("light_9")->text().toStdString(),
              "9. Incandescent bulb:  " + decimalText(lamps[9].efficacy) + " Lum/watt");
    menu("light_9");
    const float power = RoundTo(office.lightingPower[2] * lamps[static_cast<std::size_t>(office.lampType)].efficacy /
                                    lamps[static_cast<std::size_t>(lamps[9].typeCode)].efficacy,
                                2);
    EXPECT_EQ(boxText("zone_11"), "  9");
    EXPECT_EQ(boxText("zone_13"), signedText(power));
    ASSERT_EQ(power, 4.74f);   // six times the .79 of every zone

    // The occupancy profile: slot 4 chosen and its weekday row edited.
    QTest::mouseClick(&box("zone_6"), Qt::LeftButton);
    ASSERT_TRUE(profiles().isVisible());
    control<QToolButton>(profiles(), "Pnum_4").click();
    const std::string weekday = dayRow({0, 0, 0, 0, 0, 0, 10, 40, 95, 95, 95, 95, 50, 95, 95, 95, 95, 40, 10, 5,
                                        5, 0, 0, 0});
    QLineEdit& row = control<QLineEdit>(profiles(), "ProfVal_10");
    QTest::keyClick(&row, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&row, QString::fromStdString(weekday));
    EXPECT_EQ(lastTitle(), "Warning");   // the slot is chosen: its profile is in use
    control<QPushButton>(profiles(), "okey").click();
    ASSERT_FALSE(profiles().isVisible()) << lastText();
    EXPECT_EQ(boxText("zone_6"), " 4");

    // A wall type picked into surface row 13, the grid paged past row 12.
    for (int i = 7; i <= zones::visibleGridRows; ++i)
        typeRow(i, "10");
    page(6);
    typeRowButWallId(8, "12");
    QTest::mouseDClick(&box("wallid_8"), Qt::LeftButton);
    ASSERT_TRUE(picker().isVisible());
    EXPECT_EQ(picker().windowTitle().toStdString().rfind("WALL,ROOF,FLOOR,DOOR CATALOG - ", 0), 0u);
    control<QToolButton>(picker(), "id_5").click();   // slot 6: the sample's steel-framed wall
    EXPECT_EQ(editor().state().cell(13, WallIdColumn), "Wall  6");
    EXPECT_EQ(boxText("wallid_8"), "Wall  6");
    control<QPushButton>(picker(), "OK").click();
    EXPECT_FALSE(picker().isVisible());
    // The editor shows its page as it was: rows 6 to 17.
    EXPECT_EQ(boxText("wallid_8"), "Wall  6");
    EXPECT_EQ(boxText("wallarea_1"), editor().state().cell(6, AreaColumn));
    EXPECT_EQ(boxText("wallarea_8"), "12");

    // The ventilation rate per person; the editor waits meanwhile.
    QTest::mouseClick(&box("zone_9"), Qt::LeftButton);
    ASSERT_TRUE(ventilation().isVisible());
    EXPECT_FALSE(editor().isEnabled());
    QTest::keyClicks(&control<QLineEdit>(ventilation(), "ven_0"), "25");
    control<QPushButton>(ventilation(), "Command1").click();
    EXPECT_FALSE(ventilation().isVisible());
    EXPECT_TRUE(editor().isEnabled());
    EXPECT_EQ(boxText("zone_9"), "CP25");

    // Everything changed goes to zone 3, the outdoor air intake rate with the rest. Its name shows
    // as written, ampersand and all.
    shell->change(ProjectGroup::Zoning, [](ProjectModel& m) { m.zoning.zones[3].name = "R&D Lab"; });
    control<QPushButton>(editor(), "copyzone_0").click();
    ASSERT_TRUE(copyDialog().isVisible()) << lastText();
    EXPECT_EQ(control<QCheckBox>(copyDialog(), "zname_3").text().toStdString(),
              shell->model().zoning.zones[3].number + ". R&&D Lab");
    EXPECT_EQ(control<QCheckBox>(copyDialog(), "zname_3").accessibleName().toStdString(),
              shell->model().zoning.zones[3].number + ". R&D Lab");
    control<QCheckBox>(copyDialog(), "zname_3").setChecked(true);
    control<QPushButton>(copyDialog(), "okey").click();
    EXPECT_FALSE(copyDialog().isVisible());
    const ZoneRecord& third = shell->model().zoning.zones[3];
    EXPECT_EQ(third.fields[ZoneField::LightingPower], " 4.74");
    EXPECT_EQ(third.fields[ZoneField::HvacType], " 11");
    EXPECT_EQ(third.fields[ZoneField::OccupancyProfile], " 4");
    EXPECT_EQ(third.fields[ZoneField::OutdoorAir], "CP25");
    EXPECT_EQ(third.number, "1-3");

    const std::string lines[] = {"HVAC Type " + boxText("zone_20"), "Htg. Type " + boxText("zone_21"),
                                 "Heat COP  " + boxText("zone_28"), "1st Cost  " + boxText("zone_29"),
                                 "Lite Type " + boxText("zone_11"), "Watt/sqft " + boxText("zone_13"),
                                 "Occ. Prof " + boxText("zone_6"),
                                 "OA CFM    CP 25"};   // OK writes the rate as number text
    control<QPushButton>(editor(), "okey").click();
    ASSERT_FALSE(editor().isVisible()) << lastTitle() << ": " << lastText();
    control<QPushButton>(zoneList(), "back").click();
    ASSERT_TRUE(shell->mainMenu().isVisible()) << lastText();

    ASSERT_TRUE(runFromMainMenu()) << lastTitle() << ": " << lastText();
    const std::string input = app.read("temp/Kcalc$.inp");
    const std::string first = zoneBlock(input, "1-1");
    for (const std::string& line : lines)
        EXPECT_NE(first.find(line + "\r\n"), std::string::npos) << line;
    EXPECT_EQ(count(first, "Wall ID."), 13u);
    EXPECT_NE(zoneBlock(input, "1-3").find("Watt/sqft  4.74\r\n"), std::string::npos);
    EXPECT_NE(input.find("\"M-F\"     " + weekday + "\r\n"), std::string::npos);

    // Two zones of 1920 sq.ft of the building's 19200, lit by six times the power with the same
    // profile and no daylight: the year's lighting energy grows by 5 x 3840 / 19200 of itself.
    const std::string report = app.read("temp/Sim$.out");
    EXPECT_EQ(report.find("** ERROR **"), std::string::npos);
    const double lighting = lightingEnergy(report);
    EXPECT_NEAR(lighting / baseLighting, 2.0, 0.005) << baseLighting << " -> " << lighting;

    // Review Results: the breakdown of the report shows it.
    control<QPushButton>(shell->forms().form<RunForm>(), "Command3").click();
    const results::BreakdownChart chart = results::readBreakdownChart(app.file("temp/kcalc$.out"));
    EXPECT_NEAR(chart.endUseValues[5], lighting, 1.0);
}

TEST_F(ZoneSatelliteForms, SiVentilationAndUFactorsAreConvertedOnceAndSavedAsTyped)
{
    openSample("School-Minneapolis.inp", true);
    zoneStep();
    doubleClickZone(1);

    QTest::keyClicks(&box("zone_9"), "x");   // a key in the outdoor-air box opens its entry
    ASSERT_TRUE(ventilation().isVisible());
    EXPECT_EQ(control<QLabel>(ventilation(), "Text3_0").text().toStdString(), "L/s per person");
    QTest::keyClicks(&control<QLineEdit>(ventilation(), "ven_0"), "10");
    QTest::keyClick(&control<QLineEdit>(ventilation(), "ven_0"), Qt::Key_Return);
    EXPECT_FALSE(ventilation().isVisible());
    EXPECT_EQ(boxText("zone_9"), "CP10");

    // The window type of the first row and the wall type of the first row, in W/sq.m.C.
    const int window = static_cast<int>(numberOf(editor().state().cell(1, WindowIdColumn)));
    const int wall = *surfaceTypeNumber(editor().state().cell(1, WallIdColumn));
    QTest::mouseDClick(&box("windowid_1"), Qt::LeftButton);
    ASSERT_TRUE(picker().isVisible());
    EXPECT_EQ(control<QLabel>(picker(), "Label1_2").text().toStdString(), "U-Factor\n(Watt/sq.m.C)");
    typeOver(picker(), QString("UF_%1").arg(window - 1), "2.27");
    menu("wprof_1");   // the wall table, the window's edit kept
    EXPECT_EQ(control<QLabel>(picker(), "Label1_3").text().toStdString(), "Solar Abs.");
    typeOver(picker(), QString("UF_%1").arg(wall - 1), "0.365");
    control<QPushButton>(picker(), "OK").click();
    ASSERT_FALSE(picker().isVisible()) << lastText();
    control<QPushButton>(editor(), "okey").click();
    ASSERT_FALSE(editor().isVisible()) << lastTitle() << ": " << lastText();
    control<QPushButton>(zoneList(), "back").click();

    const std::size_t w = static_cast<std::size_t>(wall), g = static_cast<std::size_t>(window);
    EXPECT_EQ(shell->model().envelope.windowTypes[g].uFactor, "2.27");
    EXPECT_EQ(shell->model().envelope.wallTypes[w].uFactor, "0.365");

    // The engine's input holds inch-pound values, converted once; the project keeps SI texts.
    const ProjectModel& model = shell->model();
    for (int run = 1; run <= 2; ++run) {
        std::string written;
        shell->change(ProjectGroup::Identity, [&](ProjectModel& m) { written = WriteEngineInput(m, fixedWeatherSeed); });
        auto engine = std::make_unique<ProjectModel>();
        engine->appPath = app.path();
        LoadProjectFile(*engine, written);
        EXPECT_NEAR(numberOf(engine->envelope.windowTypes[g].uFactor), 2.27 * 0.1761102, 0.0005) << run;
        EXPECT_NEAR(numberOf(engine->envelope.wallTypes[w].uFactor), 0.365 * 0.1761102, 0.0005) << run;
        const std::string air = engine->zoning.zones[1].fields[ZoneField::OutdoorAir];
        EXPECT_EQ(air.substr(0, 2), "CP") << run;
        EXPECT_NEAR(numberOf(air.substr(2)), 10 / 0.47194744, 0.05) << run;
        EXPECT_EQ(model.envelope.windowTypes[g].uFactor, "2.27") << run;
        EXPECT_EQ(model.zoning.zones[1].fields[ZoneField::OutdoorAir], "CP 10") << run;
    }

    // Saved in SI and read back: exactly as typed.
    saveAs("si-edited.inp");
    const auto reread = readBack("si-edited.inp");
    EXPECT_EQ(reread->identity.unitSystem, UnitSystem::SI);
    EXPECT_EQ(trimmed(reread->envelope.windowTypes[g].uFactor), "2.27");
    EXPECT_EQ(trimmed(reread->envelope.wallTypes[w].uFactor), "0.365");
    EXPECT_EQ(reread->zoning.zones[1].fields[ZoneField::OutdoorAir], "CP 10");
}

// Slot 4 retyped, then slot 10 chosen, OK: the question says which slot was edited and which the
// zone keeps; Yes saves the new rows in slot 4 and the zone takes slot 10, the slot chosen last.
TEST_F(ZoneSatelliteForms, AnEditedSlotSavedAtOkStaysItsOwnAndTheZoneKeepsTheSlotChosenLast)
{
    openSample("Office-Miami.inp", false);
    zoneStep();
    doubleClickZone(1);
    QTest::mouseClick(&box("zone_6"), Qt::LeftButton);
    ASSERT_TRUE(profiles().isVisible());
    const std::string weekday = dayRow({0, 0, 0, 0, 0, 0, 10, 40, 95, 95, 95, 95, 50, 95, 95, 95, 95, 40, 10, 5,
                                        5, 0, 0, 0});
    typeOver(profiles(), "ProfVal_10", weekday.c_str());   // slot 4, weekdays
    control<QToolButton>(profiles(), "Pnum_10").click();
    messages.shown.clear();
    messages.answers = {MessageAnswer::Yes};
    control<QPushButton>(profiles(), "okey").click();
    ASSERT_FALSE(profiles().isVisible()) << lastText();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(lastTitle(), "Select Profile");
    EXPECT_EQ(lastText(), "The profile you have just edited, slot 4 (" +
                              trimmed(shell->model().profiles.libraryProfiles[4].name) +
                              "), is not selected: the zone keeps slot 10.  Save the new data of slot 4 before leaving?");
    EXPECT_EQ(boxText("zone_6"), " 10");
    const UseProfile& edited = shell->model().profiles.projectProfiles[ProfileKind::Occupancy][4];
    EXPECT_EQ(edited.slotNumber, " 4");
    EXPECT_EQ(trimmed(edited.dayRows[1]), trimmed(weekday));
    control<QPushButton>(editor(), "okey").click();
    ASSERT_FALSE(editor().isVisible()) << lastTitle() << ": " << lastText();
    EXPECT_EQ(shell->model().zoning.zones[1].fields[ZoneField::OccupancyProfile], " 10");
}

TEST_F(ZoneSatelliteForms, EveryWayOutOfASatelliteLeavesWhatItShould)
{
    openSample("Office-Miami.inp", false);
    shell->change(ProjectGroup::Zoning, [](ProjectModel& m) { m.zoning.zones[1].daylighting = " Yes"; });
    zoneStep();
    doubleClickZone(1);
    const auto profilesBefore = shell->model().profiles.projectProfiles[ProfileKind::Occupancy][5];

    // The profile editor's close box: nothing stored, the zone's slot as it was.
    QTest::mouseClick(&box("zone_6"), Qt::LeftButton);
    control<QToolButton>(profiles(), "Pnum_5").click();
    QTest::keyClicks(&control<QLineEdit>(profiles(), "ProfVal_13"), "5");
    profiles().close();
    EXPECT_FALSE(profiles().isVisible());
    EXPECT_EQ(boxText("zone_6"), "1");
    EXPECT_EQ(shell->model().profiles.projectProfiles[ProfileKind::Occupancy][5].slotNumber, profilesBefore.slotNumber);
    EXPECT_EQ(shell->model().profiles.projectProfiles[ProfileKind::Occupancy][5].dayRows, profilesBefore.dayRows);
    // A row of fewer than 24 values is refused by OK, and the window stays.
    QTest::mouseClick(&box("zone_6"), Qt::LeftButton);
    control<QToolButton>(profiles(), "Pnum_5").click();
    typeOver(profiles(), "ProfVal_13", "1 2 3");
    control<QPushButton>(profiles(), "okey").click();
    EXPECT_TRUE(profiles().isVisible());
    EXPECT_EQ(lastTitle(), "Error...");
    profiles().close();
    // The answers keep their toggles through the profile editor's OK; daylighting answered " Yes"
    // has its boxes take input before and after the satellites.
    QTest::mouseClick(&control<QToolButton>(editor(), "natvent"), Qt::LeftButton);
    QTest::mouseClick(&box("zone_6"), Qt::LeftButton);
    control<QPushButton>(profiles(), "okey").click();
    ASSERT_FALSE(profiles().isVisible()) << lastText();
    EXPECT_EQ(control<QToolButton>(editor(), "natvent").text().toStdString(), "Yes");
    EXPECT_TRUE(box("zone_22").isEnabled());
    EXPECT_TRUE(box("zone_24").isEnabled());
    EXPECT_TRUE(box("zone_25").isEnabled());

    // The ventilation entry's title-bar close, and Escape: the editor takes input again.
    QTest::mouseClick(&box("zone_9"), Qt::LeftButton);
    ASSERT_FALSE(editor().isEnabled());
    ventilation().close();
    EXPECT_TRUE(editor().isEnabled());
    EXPECT_EQ(boxText("zone_9"), "CS .085");
    QTest::mouseClick(&box("zone_9"), Qt::LeftButton);
    QTest::keyClick(&ventilation(), Qt::Key_Escape);
    EXPECT_FALSE(ventilation().isVisible());
    EXPECT_TRUE(editor().isEnabled());

    // Coming back to the picker keeps what was typed; its close box drops it.
    editor().findChild<QAction*>("wprof_2")->trigger();
    typeOver(picker(), "Des_0", "Changed");
    editor().findChild<QAction*>("wprof_2")->trigger();
    EXPECT_EQ(control<QLineEdit>(picker(), "Des_0").text().toStdString(), "Changed");
    picker().close();
    EXPECT_NE(shell->model().envelope.windowTypes[1].description, "Changed");
    EXPECT_TRUE(box("zone_24").isEnabled());

    // Copy to chosen zones with none ticked copies nothing and keeps the edits to copy.
    typeOver("zone_23", ".45");
    control<QPushButton>(editor(), "copyzone_0").click();
    control<QPushButton>(copyDialog(), "okey").click();
    EXPECT_NE(shell->model().zoning.zones[2].fields[ZoneField::Infiltration], ".45");
    control<QPushButton>(editor(), "copyall_0").click();
    for (int z = 2; z <= 10; ++z)
        EXPECT_EQ(shell->model().zoning.zones[static_cast<std::size_t>(z)].fields[ZoneField::Infiltration], ".45") << z;
    messages.shown.clear();
    control<QPushButton>(editor(), "copyall_0").click();
    EXPECT_EQ(lastTitle(), "Copy Data");   // copied: nothing left to copy
    // The copy dialog's Cancel.
    typeOver("zone_23", ".5");
    control<QPushButton>(editor(), "copyzone_0").click();
    control<QCheckBox>(copyDialog(), "zname_2").setChecked(true);
    control<QPushButton>(copyDialog(), "Cancel").click();
    EXPECT_FALSE(copyDialog().isVisible());
    EXPECT_EQ(shell->model().zoning.zones[2].fields[ZoneField::Infiltration], ".45");

    // The editor's own close gives the satellites up with it.
    QTest::mouseClick(&box("zone_6"), Qt::LeftButton);
    editor().findChild<QAction*>("wprof_1")->trigger();
    control<QPushButton>(editor(), "Cancel").click();
    EXPECT_FALSE(profiles().isVisible());
    EXPECT_FALSE(picker().isVisible());
    // So does its title-bar close beneath the ventilation entry.
    doubleClickZone(1);
    QTest::mouseClick(&box("zone_9"), Qt::LeftButton);
    ASSERT_TRUE(ventilation().isVisible());
    editor().close();
    EXPECT_FALSE(ventilation().isVisible());
    EXPECT_TRUE(editor().isEnabled());
}

TEST_F(ZoneSatelliteForms, TheWindowSizerAndItsCopies)
{
    openSample("Office-Miami.inp", false);
    zoneStep();
    doubleClickZone(2);   // east perimeter
    typeOver("ElevArea_1", ".5");
    const zones::ZoneEditorState& state = editor().state();
    const float eastWall = static_cast<float>(numberOf(state.cell(1, AreaColumn)));
    EXPECT_EQ(boxText("winarea_1"), signedText(RoundTo(eastWall * 0.5, 0)));
    messages.shown.clear();
    typeOver("ElevArea_0", "2");
    EXPECT_EQ(lastTitle(), "FractiOn Error!");
    EXPECT_EQ(boxText("winarea_1"), signedText(RoundTo(eastWall * 0.5, 0)));
    control<QPushButton>(editor(), "copyall_1").click();
    EXPECT_EQ(lastText(), "Window or skylight fractions must be between 0 and 1, please re-enter.");
    QTest::keyClicks(&box("ElevArea_0"), "x");
    EXPECT_EQ(lastText(), "You should use numerical value.");
    typeOver("ElevArea_0", ".1");

    // To zone 4 (the west perimeter): its west wall keeps the west fraction, the north none.
    control<QPushButton>(editor(), "copyzone_1").click();
    control<QCheckBox>(copyDialog(), "zname_4").setChecked(true);
    control<QPushButton>(copyDialog(), "okey").click();
    const ZoneRecord& west = shell->model().zoning.zones[4];
    EXPECT_EQ(west.windowFraction[Facade::East], .5f);
    EXPECT_EQ(west.windowFraction[Facade::North], .1f);
    const SurfaceRecord& westWall = shell->model().zoning.surfaces[4][1];
    const auto westFacade = static_cast<std::size_t>(*facadeOf(westWall.exposure, westWall.orientation));
    EXPECT_EQ(westWall.glassArea, glassOfFraction(westWall.area, west.windowFraction[westFacade], UnitSystem::IP, 0));
    // To all zones: every other zone's fractions now, the zone's own with its OK.
    control<QPushButton>(editor(), "copyall_1").click();
    for (int z = 1; z <= 10; ++z) {
        if (z != 2) {
            EXPECT_EQ(shell->model().zoning.zones[static_cast<std::size_t>(z)].windowFraction[Facade::East], .5f) << z;
        }
    }
    control<QPushButton>(editor(), "okey").click();
    ASSERT_FALSE(editor().isVisible()) << lastText();
    EXPECT_EQ(shell->model().zoning.zones[2].windowFraction[Facade::East], .5f);
    EXPECT_EQ(shell->model().zoning.surfaces[2][1].glassArea, RoundTo(eastWall * 0.5, 0));
}

// A value changed alone and copied to the ticked zones reaches each of them, whichever field it is,
// as the copy to all zones carries it: the floor area among them, which brings its people's area
// per person.
TEST_F(ZoneSatelliteForms, AFieldChangedAloneReachesTheTickedZones)
{
    openSample("Office-Miami.inp", false);
    zoneStep();
    const struct {
        const char* box;
        int field;
        const char* typed;
    } cases[] = {
        {"zone_3", ZoneField::FloorArea, "2500"},
        {"zone_5", ZoneField::People, "12"},
        {"zone_13", ZoneField::LightingPower, "0.8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        doubleClickZone(1);
        typeOver(c.box, c.typed);
        messages.shown.clear();
        control<QPushButton>(editor(), "copyzone_0").click();
        ASSERT_TRUE(copyDialog().isVisible()) << lastTitle() << ": " << lastText();
        control<QCheckBox>(copyDialog(), "zname_3").setChecked(true);
        control<QPushButton>(copyDialog(), "okey").click();
        const ZoneRecord& third = shell->model().zoning.zones[3];
        EXPECT_EQ(third.fields[static_cast<std::size_t>(c.field)], c.typed);
        if (c.field == ZoneField::FloorArea) {
            EXPECT_EQ(third.floorArea, 2500);
            EXPECT_FLOAT_EQ(third.areaPerPerson, 2500 / static_cast<float>(numberOf(third.fields[ZoneField::People])));
        }
        control<QPushButton>(editor(), "Cancel").click();
        ASSERT_FALSE(editor().isVisible()) << lastText();
    }
}

TEST_F(ZoneSatelliteForms, AccessibilityActionsDoWhatClicksDo)
{
    openSample("Office-Miami.inp", false);
    zoneStep();
    doubleClickZone(1);
    QTest::mouseClick(&box("zone_8"), Qt::LeftButton);
    press(control<QToolButton>(profiles(), "Pnum_7"));
    EXPECT_TRUE(profiles().state().highlighted(7));
    press(control<QPushButton>(profiles(), "okey"));
    EXPECT_FALSE(profiles().isVisible());
    EXPECT_EQ(boxText("zone_8"), " 7");

    QTest::mouseDClick(&box("wallid_3"), Qt::LeftButton);
    press(control<QToolButton>(picker(), "id_0"));
    EXPECT_EQ(editor().state().cell(3, WallIdColumn), "Roof  1");
    press(control<QPushButton>(picker(), "Undo"));
    EXPECT_EQ(editor().state().cell(3, WallIdColumn), "Wall  6");
    press(control<QPushButton>(picker(), "OK"));
    EXPECT_FALSE(picker().isVisible());

    QTest::mouseClick(&box("zone_9"), Qt::LeftButton);
    press(control<QPushButton>(ventilation(), "Command2"));
    EXPECT_FALSE(ventilation().isVisible());
    EXPECT_TRUE(editor().isEnabled());

    typeOver("zone_23", ".45");
    press(control<QPushButton>(editor(), "copyzone_0"));
    press(control<QCheckBox>(copyDialog(), "zname_5"));
    press(control<QPushButton>(copyDialog(), "okey"));
    EXPECT_EQ(shell->model().zoning.zones[5].fields[ZoneField::Infiltration], ".45");

    // Each control is named as the screen shows it, the tables' names with their ampersands.
    QWidget* forms[] = {&zoneList(), &editor(), &profiles(), &picker(), &ventilation(), &copyDialog()};
    for (QWidget* form : forms)
        for (const std::string& fault : test::accessibilityFaults(*form))
            ADD_FAILURE() << form->objectName().toStdString() << ": " << fault;
}

class SatellitesOnSamples : public ZoneSatelliteForms, public ::testing::WithParamInterface<test::SampleInSession> {
protected:
    // The zone editor's OK, the zone list's "<< Menu", then the project saved: the sample as shipped.
    void expectTheSampleSavedByteForByte()
    {
        control<QPushButton>(editor(), "okey").click();
        ASSERT_FALSE(editor().isVisible()) << lastText();
        control<QPushButton>(zoneList(), "back").click();
        ASSERT_TRUE(shell->mainMenu().isVisible());
        EXPECT_FALSE(shell->inputUnsaved());
        saveAs("kept.inp");
        EXPECT_EQ(differenceFromSample("kept.inp", GetParam().sample), "");
    }
};

// The window copy to chosen zones changes only the zones ticked: with none ticked nothing changes,
// the zone being edited included (the office's zone 1-1 keeps its 462 sq.ft of glass although its
// south box shows another fraction); so do the dialog's Cancel and close, and the parameter copy
// with nothing edited. A zone ticked takes the fractions; the zone being edited, not ticked, does not.
TEST_P(SatellitesOnSamples, TheWindowCopyToChosenZonesChangesOnlyTheZonesTicked)
{
    openSample(GetParam().sample, GetParam().siSession);
    zoneStep();
    doubleClickZone(1);
    std::vector<std::string> glass;
    for (int row = 1; row <= zones::visibleGridRows; ++row)
        glass.push_back(boxText(QString("winarea_%1").arg(row).toLatin1().constData()));
    auto glassKept = [&] {
        for (int row = 1; row <= zones::visibleGridRows; ++row)
            EXPECT_EQ(boxText(QString("winarea_%1").arg(row).toLatin1().constData()),
                      glass[static_cast<std::size_t>(row - 1)])
                << "row " << row;
    };
    control<QPushButton>(editor(), "copyzone_1").click();
    ASSERT_TRUE(copyDialog().isVisible());
    control<QPushButton>(copyDialog(), "okey").click();
    EXPECT_FALSE(copyDialog().isVisible());
    glassKept();
    for (const bool cancel : {true, false}) {
        control<QPushButton>(editor(), "copyzone_1").click();
        control<QCheckBox>(copyDialog(), "zname_1").setChecked(true);
        control<QCheckBox>(copyDialog(), "zname_2").setChecked(true);
        if (cancel)
            control<QPushButton>(copyDialog(), "Cancel").click();
        else
            copyDialog().close();
        EXPECT_FALSE(copyDialog().isVisible());
    }
    glassKept();
    messages.shown.clear();
    control<QPushButton>(editor(), "copyzone_0").click();
    EXPECT_EQ(lastTitle(), "Copy Data");
    EXPECT_FALSE(copyDialog().isVisible());
    expectTheSampleSavedByteForByte();

    // Zone 2 ticked takes zone 1's fractions; zone 1 keeps its glass, zone 3 all of its own.
    const ProjectModel& m = shell->model();
    const auto zone3 = m.zoning.surfaces[3];
    zoneStep();
    doubleClickZone(1);
    const std::string fraction = box("ElevArea_2").text().toStdString();
    control<QPushButton>(editor(), "copyzone_1").click();
    control<QCheckBox>(copyDialog(), "zname_2").setChecked(true);
    control<QPushButton>(copyDialog(), "okey").click();
    glassKept();
    EXPECT_EQ(m.zoning.zones[2].windowFraction[Facade::South], static_cast<float>(numberOf(fraction)));
    for (int s = 1; s <= maxSurfaces; ++s)
        EXPECT_EQ(m.zoning.surfaces[3][static_cast<std::size_t>(s)].glassArea,
                  zone3[static_cast<std::size_t>(s)].glassArea);
}

// The use-profile editor's OK without an edit, for every kind of profile, and its close box leave
// the zone's slot as its text stands ("1", not " 1") and the profiles as they are; a click on the
// slot the zone names already keeps its text too. The project saves as the sample, byte for byte.
TEST_P(SatellitesOnSamples, TheProfileEditorsOkWithoutAnEditChangesNothing)
{
    openSample(GetParam().sample, GetParam().siSession);
    zoneStep();
    doubleClickZone(1);
    for (int kind = 1; kind <= profileKindCount; ++kind) {
        const QString field = QString("zone_%1").arg(zones::profileFieldOfKind(kind));
        SCOPED_TRACE(field.toStdString());
        const std::string slot = boxText(field.toLatin1().constData());
        const std::string number = "Pnum_" + std::to_string(static_cast<int>(numberOf(slot)));
        const std::pair<const char*, std::function<void()>> exits[] = {
            {"OK", [&] { control<QPushButton>(profiles(), "okey").click(); }},
            {"the close box", [&] { profiles().close(); }},
            {"the zone's own slot clicked, then OK", [&] {
                 control<QToolButton>(profiles(), number.c_str()).click();
                 control<QPushButton>(profiles(), "okey").click();
             }}};
        for (const auto& [way, leave] : exits) {
            QTest::mouseClick(&box(field), Qt::LeftButton);
            ASSERT_TRUE(profiles().isVisible());
            leave();
            ASSERT_FALSE(profiles().isVisible()) << lastText();
            EXPECT_EQ(boxText(field.toLatin1().constData()), slot) << way;
        }
    }
    expectTheSampleSavedByteForByte();
}

INSTANTIATE_TEST_SUITE_P(Samples, SatellitesOnSamples, test::everySampleInEitherSession(), test::sampleSessionName);

}  // namespace
}  // namespace haldrix
