// The zone step through the program's own windows on a copy of the application folder: the main
// menu's zone step, the zone list, the zone editor typed into key by key, OK, Cancel and the title
// bar's close, the project saved and read back, and the real engine run on what was saved.
#include "gui/support/accessibility_check.h"
#include "gui/zones/zone_form_fixture.h"
#include "model/text/text_layer.h"
#include "shell/help_viewer_form.h"
#include "zones/copy_to_zone_form.h"
#include "zones/profile_editor_form.h"
#include "zones/zone_step.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <vector>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace haldrix {
namespace {

struct Sample {
    const char* file;
    bool si;
    int surfaces;          // of its first zone
    const char* people;    // typed
    const char* glass;     // typed into the first row
    const char* rowArea;   // each row added
    const char* row13Area; // typed into row 13 after paging
};

void PrintTo(const Sample& sample, std::ostream* out)
{
    *out << sample.file;
}

using ZoneForms = test::ZoneForms;

class ZoneEditRoundTrip : public test::ZoneForms, public ::testing::WithParamInterface<Sample> {};

TEST_P(ZoneEditRoundTrip, TypedValuesAreSavedReadBackAndRun)
{
    const Sample sample = GetParam();
    openSample(sample.file, sample.si);
    zoneStep();
    doubleClickZone(1);
    EXPECT_EQ(box("zone_1").text().toStdString(), "1-1");

    EXPECT_EQ(control<QLabel>(editor(), "Label33").text().toStdString(),
              sample.si ? "  Wall\nArea\n(sq.m.)" : "Surface\nArea\n(sq.ft)");
    typeOver("zone_5", sample.people);
    typeOver("winarea_1", sample.glass);
    chooseExposure(3, 2);
    const std::string economizerBefore = control<QToolButton>(editor(), "Econcycle").text().toStdString();
    QTest::mouseClick(&control<QToolButton>(editor(), "Econcycle"), Qt::LeftButton);
    const std::string economizer = control<QToolButton>(editor(), "Econcycle").text().toStdString();
    // New rows up to row 13: the first page, then the next.
    for (int row = sample.surfaces + 1; row <= zones::visibleGridRows; ++row)
        typeRow(row, sample.rowArea);
    page(2);
    EXPECT_EQ(box("wallid_1").text().toStdString(), editor().state().cell(2, WallIdColumn));
    typeRow(12, sample.rowArea);
    page(6);
    EXPECT_NE(box("wallarea_8").accessibleName().toStdString().find("surface 13"), std::string::npos);
    typeOver("wallarea_8", sample.row13Area);
    control<QPushButton>(editor(), "okey").click();
    ASSERT_FALSE(editor().isVisible()) << lastTitle() << ": " << lastText();
    ASSERT_TRUE(zoneList().isVisible());
    control<QPushButton>(zoneList(), "back").click();
    ASSERT_TRUE(shell->mainMenu().isVisible()) << lastText();
    EXPECT_EQ(shell->model().session.workflowSteps[WorkflowStep::ZoneDescription], 1);

    saveAs("edited.inp");
    const auto reread = readBack("edited.inp");
    const ZoneRecord& zone = reread->zoning.zones[1];
    const auto& surfaces = reread->zoning.surfaces[1];
    EXPECT_EQ(zone.fields[ZoneField::People], sample.people);
    EXPECT_EQ(zone.economizer, economizer);
    EXPECT_NE(economizer, economizerBefore);
    EXPECT_EQ(surfaces[1].glassArea, static_cast<float>(numberOf(sample.glass)));
    EXPECT_EQ(surfaces[3].exposure, 3);
    EXPECT_EQ(zone.surfaceCount, 13);
    EXPECT_EQ(surfaces[13].area, static_cast<float>(numberOf(sample.row13Area)));
    EXPECT_EQ(surfaces[12].area, static_cast<float>(numberOf(sample.rowArea)));
    EXPECT_EQ(surfaces[12].swb, "B");
    EXPECT_EQ(surfaces[12].exposure, 3);
    EXPECT_EQ(reread->zoning.zones[2].fields, shell->model().zoning.zones[2].fields);

    // The engine runs on the project as saved.
    clickLabel(shell->mainMenu(), "executerun");
    control<QPushButton>(shell->forms().form<RunOptionsForm>(), "Command1").click();
    RunForm& run = shell->forms().form<RunForm>();
    ASSERT_TRUE(run.isVisible()) << lastText();
    QTest::mouseClick(&control<QPushButton>(run, "Command1"), Qt::LeftButton);
    ASSERT_TRUE(control<QPushButton>(run, "Command3").isEnabled()) << lastTitle() << ": " << lastText();
    const std::string input = app.read("temp/Kcalc$.inp");
    EXPECT_NE(input.find(std::string("No.People ") + sample.people), std::string::npos);
    const std::string report = app.read("temp/Sim$.out");
    EXPECT_EQ(report.find("** ERROR **"), std::string::npos);
    EXPECT_NE(report.find("III."), std::string::npos);
    EXPECT_NE(app.read("temp/Monitor.txt").find("$$ Program ended successfully $$"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Samples, ZoneEditRoundTrip,
                         ::testing::Values(Sample{"Office-Miami.inp", false, 6, "12", "400", "10", "15"},
                                           Sample{"School-Minneapolis.inp", true, 5, "180", "80.5", "1.5", "2.3"}),
                         [](const ::testing::TestParamInfo<Sample>& sample) { return sample.param.si ? "SI" : "IP"; });

TEST_F(ZoneForms, CancelAndTheTitleBarsCloseLeaveTheProjectAsItWas)
{
    openSample("Office-Miami.inp", false);
    saveAs("before.inp");
    zoneStep();
    doubleClickZone(1);
    typeOver("zone_5", "12");
    typeOver("zone_13", "1.5");
    typeOver("winarea_1", "400");
    chooseExposure(3, 5);
    typeRow(7, "10");
    QTest::mouseClick(&control<QToolButton>(editor(), "natvent"), Qt::LeftButton);
    control<QPushButton>(editor(), "Cancel").click();
    ASSERT_TRUE(zoneList().isVisible());

    // The zone opens again as the project holds it.
    doubleClickZone(1);
    EXPECT_EQ(box("zone_5").text().toStdString(), "9.6");
    EXPECT_EQ(box("winarea_1").text().toStdString(), " 462");
    EXPECT_EQ(box("wallid_7").text().toStdString(), "");
    EXPECT_EQ(control<QToolButton>(editor(), "natvent").text().toStdString(), "No");
    typeOver("zone_5", "15");
    editor().close();
    ASSERT_TRUE(zoneList().isVisible());
    zoneList().close();
    ASSERT_TRUE(shell->mainMenu().isVisible());

    saveAs("after.inp");
    EXPECT_EQ(app.read("after.inp"), app.read("before.inp"));
}

// An E-Z copy that would leave in a zone what the zone's own OK refuses changes no zone and names
// the zone, the value and the range, to all zones as to those ticked in the copy dialog, which
// stays open for another choice.
TEST_F(ZoneForms, ACopyThatAZonesOkWouldRefuseChangesNoZone)
{
    openSample("Office-Miami.inp", false);
    saveAs("before.inp");
    zoneStep();
    doubleClickZone(1);
    typeOver("zone_23", "60");
    control<QPushButton>(editor(), "copyall_0").click();
    EXPECT_EQ(lastTitle(), "Copy Data");
    EXPECT_EQ(lastText(), "The infiltration rate \"60\" of zone 1-2 is outside 0 to 50 air changes an hour.  "
                          "Nothing was copied: no zone has changed.");

    control<QPushButton>(editor(), "copyzone_0").click();
    auto& dialog = shell->forms().form<zones::CopyToZoneForm>();
    ASSERT_TRUE(dialog.isVisible());
    control<QCheckBox>(dialog, "zname_4").setChecked(true);
    messages.shown.clear();
    control<QPushButton>(dialog, "okey").click();
    EXPECT_EQ(lastText(), "The infiltration rate \"60\" of zone 1-4 is outside 0 to 50 air changes an hour.  "
                          "Nothing was copied: no zone has changed.");
    EXPECT_TRUE(dialog.isVisible());
    control<QPushButton>(dialog, "Cancel").click();

    // The zone's own OK says the same of its own value.
    control<QPushButton>(editor(), "okey").click();
    EXPECT_EQ(lastText(), "The infiltration rate \"60\" of zone 1-1 is outside 0 to 50 air changes an hour.  Please "
                          "correct your input.");
    control<QPushButton>(editor(), "Cancel").click();
    zoneList().close();
    saveAs("after.inp");
    EXPECT_EQ(app.read("after.inp"), app.read("before.inp"));
}

// What a menu shows for its item: the caption read as a menu reads it, "&&" as "&" and a single
// "&" as the mark of a shortcut, which is not shown.
QString shownCaption(QAction& item)
{
    QMenu* menu = nullptr;
    for (QObject* object : item.associatedObjects())
        if ((menu = qobject_cast<QMenu*>(object)))
            break;
    if (!menu)
        return {};
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(menu);
    const int index = static_cast<int>(menu->actions().indexOf(&item));
    return list && list->child(index) ? list->child(index)->text(QAccessible::Name) : QString();
}

TEST_F(ZoneForms, MenusShowTheTablesNamesAsWritten)
{
    openSample("Office-Miami.inp", false);
    zoneStep();
    doubleClickZone(1);
    ASSERT_TRUE(editor().isVisible()) << lastText();
    QAction& system = *editor().findChild<QAction*>("ac_1");
    EXPECT_EQ(shownCaption(system).toStdString(), "1. VAV w/ parallel FCU (Cent. Chilled Water & C.T.)");
    EXPECT_EQ(shownCaption(*editor().findChild<QAction*>("wprof_1")).toStdString(), "Wall & Roof");
    control<QPushButton>(editor(), "Cancel").click();
}

// What the zone editor says in the session's units: assistive tools hear each box and column by
// the captions the screen shows, and the legend of the slab exposures explains every code the
// grid can show, in feet or metres.
TEST_F(ZoneForms, TheEditorsNamesAndLegendSpeakTheSessionsUnits)
{
    struct Case {
        const char* sample;
        bool si;
        std::vector<const char*> otherUnits;  // words of the other units, heard nowhere
        std::vector<std::pair<const char*, const char*>> names;  // control, accessible name
        const char* depth;  // of BG2 in the legend
    };
    const Case cases[] = {
        {"Office-Miami.inp", false, {"sq.m", "(m)", "(m.)", "L/s", "kg/", "Lux", "Ltr/day"},
         {{"zone_4", "Internal Floor Mass: lbs/sq.ft."}, {"zone_12", "Cost $/sq.ft."}, {"zone_22", "Nat. Vent. cfm/sq.ft."},
          {"wallarea_1", "Surface Area (sq.ft), surface 1"}, {"sill_2", "Sill Ht. (ft), surface 2"}},
         "BG2 = 6.5 ft"},
        {"School-Minneapolis.inp", true, {"sq.ft", "(ft)", "cfm", "lbs", "Ft Candles", "SEER", "Gal/day"},
         {{"zone_4", "Internal Floor Mass: kg/sq.m."}, {"zone_12", "Cost $/sq.m."}, {"zone_22", "Nat. Vent. L/s/sq.m."},
          {"wallarea_1", "Wall Area (sq.m.), surface 1"}, {"sill_2", "Sill Ht. (m.), surface 2"}},
         "BG2 = 2 m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        openSample(c.sample, c.si);
        zoneStep();
        doubleClickZone(1);
        for (const auto& [control, name] : c.names)
            EXPECT_EQ(box(control).accessibleName().toStdString(), name);
        for (QWidget* w : editor().findChildren<QWidget*>()) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
            const std::string heard = iface ? iface->text(QAccessible::Name).toStdString() : std::string();
            for (const char* word : c.otherUnits)
                EXPECT_EQ(heard.find(word), std::string::npos) << w->objectName().toStdString() << ": " << heard;
        }
        for (const std::string& fault : test::accessibilityFaults(editor()))
            ADD_FAILURE() << fault;

        // (Its entries are held together by no-break spaces.)
        const std::string legend = control<QLabel>(editor(), "Label24").text().replace(QChar(0xA0), ' ').toStdString();
        for (int code : {7, 71, 72, 73, 74, 75, 76})
            EXPECT_NE(legend.find(exposureLabel(code) + " = "), std::string::npos) << code << ": " << legend;
        EXPECT_NE(legend.find(c.depth), std::string::npos) << legend;
        EXPECT_EQ(legend.find(c.si ? " ft" : " m,"), std::string::npos) << legend;
        control<QPushButton>(editor(), "Cancel").click();
        control<QPushButton>(zoneList(), "back").click();
        ASSERT_TRUE(shell->mainMenu().isVisible()) << lastText();
    }
}

TEST_F(ZoneForms, LeavingTheListNamesTheZonesOpenedButNotConfirmed)
{
    openSample("Office-Miami.inp", false);
    // As after a sketch: no zone confirmed yet.
    shell->change(ProjectGroup::Zoning, [](ProjectModel& m) {
        for (int z = 1; z <= m.zoning.zoneCount; ++z)
            m.zoning.zones[static_cast<std::size_t>(z)].opened = 0;
    });
    zoneStep();
    std::vector<std::string> unconfirmed;
    for (int z = 2; z <= shell->model().zoning.zoneCount; ++z)
        unconfirmed.push_back(shell->model().zoning.zones[static_cast<std::size_t>(z)].number);
    doubleClickZone(1);
    control<QPushButton>(editor(), "okey").click();
    ASSERT_TRUE(zoneList().isVisible()) << lastText();
    doubleClickZone(2);  // opened, then cancelled: still not confirmed
    control<QPushButton>(editor(), "Cancel").click();
    ASSERT_TRUE(zoneList().isVisible()) << lastText();
    messages.answers.push_back(MessageAnswer::No);
    zoneList().close();
    EXPECT_EQ(lastText(), zones::unconfirmedZonesQuestion(unconfirmed));
    EXPECT_TRUE(zoneList().isVisible());
}

TEST_F(ZoneForms, BoxesTakeKeysAndPastesThroughTheirFiltersAndUndoGivesUpTheLastChange)
{
    openSample("Office-Miami.inp", false);
    zoneStep();
    doubleClickZone(2);
    QLineEdit& lighting = box("zone_13");
    const std::string before = lighting.text().toStdString();

    messages.shown.clear();
    QTest::keyClicks(&lighting, "x");
    EXPECT_EQ(lighting.text().toStdString(), before);
    EXPECT_EQ(lastText(), "You should use numerical value.");

    QGuiApplication::clipboard()->setText("1.2e5");
    lighting.setCursorPosition(lighting.text().size());
    QTest::keyClick(&lighting, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(lighting.text().toStdString(), before);
    QGuiApplication::clipboard()->setText("5");
    QTest::keyClick(&lighting, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(lighting.text().toStdString(), before + "5");
    EXPECT_EQ(editor().state().boxText(ZoneField::LightingPower), before + "5");

    // The context menu's Paste takes the same way.
    QGuiApplication::clipboard()->setText("-1");
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2), lighting.mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(&lighting, &menuEvent);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* paste = menu->findChild<QAction*>("edit-paste");
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    menu->close();
    EXPECT_EQ(lighting.text().toStdString(), before + "5");
    // A minus sign is told as the range the box takes.
    EXPECT_EQ(lastText(), "The lighting power of zone 1-2 cannot be negative: it must lie within 0 to 100 W/sq.ft.  "
                          "Please correct your input.");

    // Refused keys in a grid cell, a letter turned into its capital.
    QTest::keyClicks(&box("swb_1"), "w");
    EXPECT_EQ(box("swb_1").text().toStdString(), "BW");
    QGuiApplication::clipboard()->setText("2");
    QTest::keyClick(&box("blind_1"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(lastText(), "Please enter 0, 1 or 5.");
    EXPECT_EQ(box("blind_1").text().toStdString(), " 0");

    control<QPushButton>(editor(), "Undo").click();
    EXPECT_EQ(lighting.text().toStdString(), before);

    // A profile box refuses keys; a click on it opens the use-profile editor.
    messages.shown.clear();
    QTest::keyClicks(&box("zone_6"), "4");
    EXPECT_EQ(lastText(), "Select Profile from Pull-down Menu");
    QTest::mouseClick(&box("zone_6"), Qt::LeftButton);
    EXPECT_TRUE(shell->forms().form<zones::ProfileEditorForm>().isVisible());
    shell->forms().form<zones::ProfileEditorForm>().close();

    // The menu bar's daylighting question and the help.
    editor().findChild<QAction*>("Daylighting")->trigger();
    EXPECT_EQ(lastTitle(), "Daylighting Requirements:");
    editor().findChild<QAction*>("tutorial")->trigger();
    EXPECT_TRUE(shell->forms().form<HelpViewerForm>().isVisible()) << lastText();
    EXPECT_NE(shell->forms().form<HelpViewerForm>().windowTitle().toStdString().find("ZONE DESCRIPTION"),
              std::string::npos);

    // A row with a wall id that is no type is refused by OK, and the editor stays open.
    typeOver("wallid_2", "25");
    control<QPushButton>(editor(), "okey").click();
    EXPECT_TRUE(editor().isVisible());
    EXPECT_EQ(lastTitle(), "Error");
    EXPECT_NE(lastText().find("wall ID numbers"), std::string::npos);
}

TEST_F(ZoneForms, TheZoneListShowsTheProjectsZonesAndRefusesAnEmptyRow)
{
    openSample("Office-Miami.inp", false);
    zoneStep();
    QTableView& grid = control<QTableView>(zoneList(), "MSFlexGrid1");
    const QAbstractItemModel& rows = *grid.model();
    EXPECT_EQ(rows.rowCount(), 100);
    EXPECT_EQ(rows.index(0, 0).data().toString().toStdString(), "1-1");
    EXPECT_EQ(rows.index(9, 1).data().toString().toStdString(), "Core 2");
    EXPECT_EQ(rows.index(9, 2).data().toString().toStdString(), " 10");
    EXPECT_EQ(rows.index(10, 0).data().toString().toStdString(), "");
    EXPECT_NE(zoneList().windowTitle().toStdString().find("ZONE NAMES:... "), std::string::npos);

    // A zone chosen by an assistive tool is the one OK opens.
    grid.setCurrentIndex(rows.index(0, 0));
    ASSERT_TRUE(test::actOnListItemThroughAccessibility(grid, "Core 2"));
    control<QPushButton>(zoneList(), "OK").click();
    ASSERT_TRUE(editor().isVisible()) << lastText();
    EXPECT_EQ(editor().state().zone(), 10);
    control<QPushButton>(editor(), "Cancel").click();
    ASSERT_TRUE(zoneList().isVisible()) << lastText();

    grid.setCurrentIndex(rows.index(20, 0));
    control<QPushButton>(zoneList(), "OK").click();
    EXPECT_EQ(lastText(), "Zone does not exist.  Select another zone.");
    EXPECT_FALSE(editor().isVisible());

    // A shorter zone list leaves no rows of the longer one behind, the last ones included.
    shell->change(ProjectGroup::Zoning, [](ProjectModel& m) {
        m.zoning.zoneCount = 100;
        m.zoning.zones[100].number = "9-9";
        m.zoning.zones[99].number = "9-8";
    });
    EXPECT_EQ(rows.index(99, 0).data().toString().toStdString(), "9-9");
    shell->change(ProjectGroup::Zoning, [](ProjectModel& m) { m.zoning.zoneCount = 9; });
    for (int row : {9, 97, 98, 99})
        EXPECT_EQ(rows.index(row, 0).data().toString().toStdString(), "") << row;
}

}  // namespace
}  // namespace haldrix
