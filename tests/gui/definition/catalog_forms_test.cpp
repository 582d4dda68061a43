// The catalogs in the running shell: the construction catalog, the materials chooser and the HVAC
// catalog, opened from the main menu, every way out of each, the faults their rules mend as the
// user meets them, and their controls' accessibility actions.
#include "definition/catalog_form.h"
#include "definition/catalog_widgets.h"
#include "definition/code_option_form.h"
#include "definition/hvac_form.h"
#include "gui/support/accessibility_check.h"
#include "gui/support/shell_fixture.h"
#include "model/project/project_model.h"
#include "shell/help_viewer_form.h"
#include "shell/main_menu_form.h"

#include <QAccessible>
#include <QAction>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <filesystem>
#include <string>
#include <vector>
#include <sys/stat.h>

namespace haldrix {
namespace {

// Starts the shell on a fixed date, answers the startup form, then picks and confirms 90.1-2016
// through the Code form. The type, name and zone are then set straight in the document. The
// message log is cleared, so each test sees only its own messages, and queued answers go in order
// to the message boxes that follow.
class CatalogForms : public test::ShellFixture {
protected:
    void SetUp() override
    {
        shell->start(2026, 3, 7);
        StartupForm& startup = shell->forms().form<StartupForm>();
        messages.answers.push_back(MessageAnswer::No);
        control<QRadioButton>(startup, "unitnum_1").click();
        control<QPushButton>(startup, "continue").click();
        // A project on 90.1-2016 (chosen and confirmed) in climate zone 5A, an office building.
        messages.answers = {MessageAnswer::Yes, MessageAnswer::Yes, MessageAnswer::Ok};
        menuCommand("Code");
        control<QToolButton>(shell->forms().form<CodeOptionForm>(), "Image1_0").click();
        control<QPushButton>(shell->forms().form<CodeOptionForm>(), "okey").click();
        document->edit(wholeProject, [](ProjectModel& m) {
            m.identity.buildingType = 26;
            m.identity.projectName = "Riverside Offices";
            m.weather.climateZone = "5A";
        });
        messages.shown.clear();
    }
    // The ASSERT here ends only this helper, not the calling test, as any fatal assertion in a
    // subroutine does.
    void menuCommand(const char* name)
    {
        auto* action = qobject_cast<QAction*>(shell->mainMenu().control(name));
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
    }
    HvacForm& hvac() { return shell->forms().form<HvacForm>(); }
    CatalogForm& catalog() { return shell->forms().form<CatalogForm>(); }
    QLineEdit& cell(QWidget& form, const char* name) { return control<QLineEdit>(form, name); }
    // Clears the box with a real Backspace and types key by key, so the text passes through the
    // form's key checks the way a user's would.
    void typeInto(QLineEdit& box, const QString& text)
    {
        box.setFocus();
        box.selectAll();
        QTest::keyClick(&box, Qt::Key_Backspace);
        QTest::keyClicks(&box, text);
    }
    // The shipped table from the source tree, used for comparisons and as the base for damaged
    // copies.
    std::string shippedTable() const
    {
        return testsupport::readFile(std::string(SOURCE_DIR) + "/data/Codes/HVAC-Eff-90.txt");
    }
    bool mainMenuShown() { return shell->mainMenu().isVisible(); }
};

TEST_F(CatalogForms, TheHvacCatalogOpensFromTheMenuAndEveryWayOutBringsTheMainMenuBack)
{
    // Ways 0 to 2 open from the menu and leave by Command2, by the window's close and by OK; way 3
    // opens from the tool bar and leaves by OK.
    for (int way = 0; way < 4; ++way) {
        SCOPED_TRACE(way);
        if (way == 3)
            control<QToolButton>(shell->mainMenu(), "Image7_4").click();  // the tool bar's HVAC icon
        else
            menuCommand("dbase_3");
        // lastText shows whatever message the form raised instead of opening.
        ASSERT_TRUE(hvac().isVisible()) << lastText();
        EXPECT_FALSE(mainMenuShown());
        EXPECT_EQ(hvac().windowTitle(), "HVAC SYSTEM SELECTIONS -- Riverside Offices");
        EXPECT_EQ(cell(hvac(), "Des_3").text(), "Packaged VAV w/ reheat (DX)");
        EXPECT_EQ(cell(hvac(), "seer_3").text(), "9.9");
        EXPECT_EQ(cell(hvac(), "Btype").text(), " 26.  Office Building");
        EXPECT_EQ(cell(hvac(), "CZone").text(), "5A");
        EXPECT_EQ(control<QLabel>(hvac(), "Code").text(), "Values based on 90.1-2016 (Latest Version)");
        EXPECT_TRUE(cell(hvac(), "id_3").isReadOnly());
        EXPECT_TRUE(cell(hvac(), "Des_15").isReadOnly());  // no system 16
        switch (way) {
        case 0: control<QPushButton>(hvac(), "Command2").click(); break;
        case 1: hvac().close(); break;
        default: control<QPushButton>(hvac(), "OK").click(); break;
        }
        EXPECT_FALSE(hvac().isVisible());
        EXPECT_TRUE(mainMenuShown());
    }
    EXPECT_TRUE(messages.shown.empty()) << lastText();
}

TEST_F(CatalogForms, HvacEditsSurviveScrollingAndAreKeptUntilTheUserSaysOtherwise)
{
    menuCommand("dbase_3");
    typeInto(cell(hvac(), "seer_3"), "12.375");
    QScrollBar& scroll = control<QScrollBar>(hvac(), "envscroll");
    scroll.setValue(3);  // grid row 1 now shows system 4
    EXPECT_EQ(cell(hvac(), "seer_1").text(), "12.375");
    // Grid row r shows system value + r, so after setValue(3) row 0 is system 3, and setValue(1)
    // below puts system 4 back in row 3.
    EXPECT_EQ(cell(hvac(), "seer_0").accessibleName(), "Cooling SEER, system 3");
    typeInto(cell(hvac(), "fcost_1"), "2500");
    scroll.setValue(1);
    EXPECT_EQ(cell(hvac(), "seer_3").text(), "12.375");
    EXPECT_EQ(cell(hvac(), "fcost_3").text(), "2500");

    // A letter in a number cell is refused with the common message; the description takes any key.
    QTest::keyClick(&cell(hvac(), "mcost_3"), Qt::Key_A);
    EXPECT_EQ(lastText(), "You should use numerical value.");
    // One refused key gives one beep, and the cell keeps its value.
    EXPECT_EQ(desktop.beeps, 1);
    EXPECT_EQ(cell(hvac(), "mcost_3").text(), "76.0");
    // End moves the cursor to the text's end, so the x is appended; it shows later as "(DX)x" in
    // the saved line.
    QTest::keyClick(&cell(hvac(), "Des_3"), Qt::Key_End);
    QTest::keyClicks(&cell(hvac(), "Des_3"), "x");
    EXPECT_EQ(desktop.beeps, 1);

    // OK asks; Yes with a SEER of 0 is refused and keeps everything on the form.
    typeInto(cell(hvac(), "seer_5"), "0");
    messages.shown.clear();
    // Yes answers the save question; Ok dismisses the refusal.
    messages.answers = {MessageAnswer::Yes, MessageAnswer::Ok};
    control<QPushButton>(hvac(), "OK").click();
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].title, "Update Database");
    EXPECT_EQ(messages.shown[0].text, "The data you have just edited have not been saved.  Update the database now?");
    // Only the first line of the refusal, up to its carriage return, is compared.
    EXPECT_EQ(messages.shown[1].text.substr(0, messages.shown[1].text.find('\r')),
              "System 6, Cooling SEER: \"0\" must be above 0.");
    EXPECT_TRUE(hvac().isVisible());
    // A refused save writes no table.
    EXPECT_FALSE(app.exists("temp/HVAC-Eff-90.txt"));

    // Corrected, saved by Update Database: the table the runs read is written, the shipped one stays.
    typeInto(cell(hvac(), "seer_5"), "12");
    messages.answers = {MessageAnswer::Ok};
    // Command1 saves without the OK question and answers with a confirmation.
    control<QPushButton>(hvac(), "Command1").click();
    EXPECT_EQ(lastTitle(), "Update HVAC System Database");
    EXPECT_NE(lastText().find("has been updated"), std::string::npos) << lastText();
    ASSERT_TRUE(app.exists("temp/HVAC-Eff-90.txt"));
    // The whole system 4 row as saved: the appended description, SEER 12.375 and first cost 2500,
    // with the other values as shipped.
    EXPECT_NE(app.read("temp/HVAC-Eff-90.txt").find(" 4, \"Packaged VAV w/ reheat (DX)x\", \"VAV DX FF\", \"NR medium bldg\", "
                                                     "3.0, 746, 12.375, 3.63, 55, 12.8, 2500, 76.0, "),
              std::string::npos);
    // The shipped table stays; only the copy in temp changes.
    EXPECT_EQ(app.read("Codes/HVAC-Eff-90.txt"), shippedTable());
    EXPECT_TRUE(app.exists("Codes/tcool9.dat"));
    // The form notes that the edited table is the one in use.
    EXPECT_NE(control<QLabel>(hvac(), "TableSource").text().indexOf("edited table"), -1);

    // Nothing is left to save: OK closes without a question. No to the question drops new edits.
    messages.shown.clear();
    // With nothing unsaved, OK asks nothing.
    control<QPushButton>(hvac(), "OK").click();
    EXPECT_TRUE(messages.shown.empty()) << lastText();
    EXPECT_FALSE(hvac().isVisible());
    menuCommand("dbase_3");
    EXPECT_EQ(cell(hvac(), "seer_3").text(), "12.375");
    typeInto(cell(hvac(), "seer_3"), "20");
    // No closes the form and drops the 20, so the saved table still holds 12.375.
    messages.answers = {MessageAnswer::No};
    control<QPushButton>(hvac(), "OK").click();
    EXPECT_FALSE(hvac().isVisible());
    EXPECT_NE(app.read("temp/HVAC-Eff-90.txt").find(", 12.375, "), std::string::npos);
}

TEST_F(CatalogForms, CtrlCAndCtrlVCopyOneCellThroughTheFormsOwnClipboard)
{
    menuCommand("dbase_3");
    // Ctrl+C on stpres_0 copies its 4.0, and Ctrl+V after a click on fcost_2 pastes it, marking
    // the form edited.
    QLineEdit& from = cell(hvac(), "stpres_0");
    from.setFocus();
    QTest::keyClick(&from, Qt::Key_C, Qt::ControlModifier);
    QLineEdit& to = cell(hvac(), "fcost_2");
    QTest::mouseClick(&to, Qt::LeftButton);
    QTest::keyClick(&to, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(to.text(), "4.0");
    EXPECT_TRUE(hvac().state().edited());
    // The menu's items do the same.
    QTest::mouseClick(&cell(hvac(), "Des_1"), Qt::LeftButton);
    hvac().findChild<QAction*>("edit_1")->trigger();
    QTest::mouseClick(&cell(hvac(), "Des_4"), Qt::LeftButton);
    hvac().findChild<QAction*>("edit_2")->trigger();
    EXPECT_EQ(cell(hvac(), "Des_4").text().toStdString(), "VAV w/ reheat boxes (Cent. chilled water & C.T.)");
    control<QPushButton>(hvac(), "Command2").click();
}

TEST_F(CatalogForms, NoCodeOrADamagedTableIsToldAndTheMainMenuComesBack)
{
    // With no energy code the form refuses to open and the main menu returns.
    document->edit(wholeProject, [](ProjectModel& m) { m.identity.energyCode = EnergyCode::None; });
    menuCommand("dbase_3");
    EXPECT_EQ(lastTitle(), "Missing specifications.");
    EXPECT_EQ(lastText(), "The energy code must be specified before the HVAC systems components can be displayed.");
    EXPECT_FALSE(hvac().isVisible());
    EXPECT_TRUE(mainMenuShown());

    document->edit(wholeProject, [](ProjectModel& m) { m.identity.energyCode = EnergyCode::Ashrae901_2010; });
    std::string table = shippedTable();
    table.resize(table.find("11,"));
    app.write("temp/HVAC-Eff-90.txt", table);
    menuCommand("dbase_3");
    EXPECT_EQ(lastTitle(), "Haldrix Error #  62");
    EXPECT_NE(lastText().find("HVAC-Eff-90.txt, line 14: the table ends after 10 systems"), std::string::npos) << lastText();
    EXPECT_FALSE(hvac().isVisible());
    EXPECT_TRUE(mainMenuShown());
}

// A system whose heater is of a heating type the catalog does not know: the catalog says which line
// and system, and opens nothing.
TEST_F(CatalogForms, AnUnknownHeatingTypeIsToldWithItsLineAndSystem)
{
    // A 20-digit number and a negative one, neither among the types 1 to 3.
    for (const char* type : {"99999999999999999999", "-1"}) {
        SCOPED_TRACE(type);
        std::string table = shippedTable();
        const std::string gas = "\"Gas\", 1, 0.80";
        // Finds system 4's gas heater entry, searching from the start of its line.
        const std::size_t system4 = table.find(gas, table.find(" 4, "));
        ASSERT_NE(system4, std::string::npos);
        // Offset 7 is the 1 that follows the quoted Gas, its comma and the space, and it is
        // replaced by the bad type.
        table.replace(system4 + 7, 1, type);
        app.write("temp/HVAC-Eff-90.txt", table);
        messages.shown.clear();
        menuCommand("dbase_3");
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(lastTitle(), "Haldrix Error #  13");
        EXPECT_NE(lastText().find("HVAC-Eff-90.txt, line 7: System 4: Heating type \"" + std::string(type) +
                                  "\" is not a heating type the catalog knows: 1 (gas), 2 (electric resistance) or 3 "
                                  "(heat pump)"),
                  std::string::npos)
            << lastText();
        EXPECT_FALSE(hvac().isVisible());
        EXPECT_TRUE(mainMenuShown());
    }
}

TEST_F(CatalogForms, TheConstructionCatalogCopiesItsEntriesIntoTheTypesAndExportsAfterEdits)
{
    menuCommand("dbase_1");
    ASSERT_TRUE(catalog().isVisible()) << lastText();
    EXPECT_EQ(catalog().windowTitle(), "WALL,ROOF,FLOOR,DOOR CATALOG - Riverside Offices");
    // Label3 shows on the wall catalog and is hidden on the window catalog below.
    EXPECT_TRUE(control<QLabel>(catalog(), "Label3").isVisible());
    EXPECT_EQ(cell(catalog(), "Des_5").text(), "Wall, above grade, steel-framed");
    EXPECT_EQ(document->model().envelope.economizerDefault, "Yes");  // zone 5 on 90.1-2016
    // Typing a minus after .05 is refused like a letter.
    typeInto(cell(catalog(), "UF_5"), ".05");
    QTest::keyClick(&cell(catalog(), "UF_5"), Qt::Key_Minus);
    EXPECT_EQ(lastText(), "You should use numerical value.");

    // Yes: the export is written and the form stays; a second OK closes it without a question.
    messages.shown.clear();
    messages.answers = {MessageAnswer::Yes, MessageAnswer::Ok};
    control<QPushButton>(catalog(), "OK").click();
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0].text,
              "The wall data you have just edited have not been saved.  Update the database now?");
    EXPECT_EQ(messages.shown[1].title, "Update Catalog");
    EXPECT_TRUE(catalog().isVisible());
    // Catalog row 5 is wall type 6, and the edit lands in its code U-factor, not the project's
    // own.
    EXPECT_EQ(document->model().envelope.wallTypes[6].codeUFactor, ".05");
    EXPECT_EQ(document->model().envelope.wallTypes[6].uFactor, "");  // the project's own column stays
    // The export holds the description and the new U-factor on consecutive CRLF lines.
    EXPECT_NE(app.read("profiles/B9Prof6.dat").find("Wall, above grade, steel-framed\r\n.05\r\n"), std::string::npos);
    messages.shown.clear();
    // Once saved, OK closes with no question.
    control<QPushButton>(catalog(), "OK").click();
    EXPECT_TRUE(messages.shown.empty()) << lastText();
    EXPECT_FALSE(catalog().isVisible());
    EXPECT_TRUE(mainMenuShown());

    // The window catalog through the materials chooser; Cancel drops its edits.
    control<QToolButton>(shell->mainMenu(), "Image7_3").click();
    MaterialsForm& chooser = shell->forms().form<MaterialsForm>();
    ASSERT_TRUE(chooser.isVisible());
    control<QToolButton>(chooser, "MBase_1").click();
    EXPECT_FALSE(chooser.isVisible());
    ASSERT_TRUE(catalog().isVisible());
    EXPECT_EQ(catalog().windowTitle(), "WINDOW & SKYLIGHT CATALOG - Riverside Offices");
    EXPECT_FALSE(control<QLabel>(catalog(), "Label3").isVisible());
    EXPECT_EQ(control<QLabel>(catalog(), "Label1_5").text(), "Visible Trans.");
    EXPECT_EQ(cell(catalog(), "Des_5").text(), "");  // five windows at most
    typeInto(cell(catalog(), "UF_0"), "9");
    // Command2 leaves the window catalog without writing its edit, so window type 1's code
    // U-factor stays empty.
    control<QPushButton>(catalog(), "Command2").click();
    EXPECT_TRUE(mainMenuShown());
    EXPECT_EQ(document->model().envelope.windowTypes[1].codeUFactor, "");

    // Update Database is not offered yet; the Tutorial shows the window help.
    menuCommand("dbase_2");
    control<QPushButton>(catalog(), "Command1").click();
    EXPECT_EQ(lastTitle(), "Not available.");
    // The help action opens the window-properties help.
    catalog().findChild<QAction*>("help")->trigger();
    HelpViewerForm& help = shell->forms().form<HelpViewerForm>();
    EXPECT_TRUE(help.isVisible());
    EXPECT_TRUE(help.windowTitle().startsWith("WINDOW AND SKYLIGHT PROPERTIES -- ")) << help.windowTitle().toStdString();
    catalog().close();
    EXPECT_TRUE(mainMenuShown());
}

// An update over a read-only file of the catalogs (the wall or window catalog's export, the HVAC
// table the runs read) is told in the words of every save, the file named, and the file keeps its
// bytes and the form its edits.
TEST_F(CatalogForms, AnUpdateOverAReadOnlyFileIsToldAsEverySaveTellsIt)
{
    const struct {
        const char* menu;
        const char* file;  // below the application folder
        bool hvac;
        const char* cell;
        const char* typed;
        const char* says;  // after the sentence of the read-only file
    } roads[] = {
        {"dbase_1", "profiles/B9Prof6.dat", false, "UF_5", ".3", " The catalog was not updated."},
        {"dbase_2", "profiles/B9Prof7.dat", false, "UF_0", ".3", " The catalog was not updated."},
        {"dbase_3", "temp/HVAC-Eff-90.txt", true, "seer_3", "12",
         "\r\nThe table the runs read is unchanged, and your edits are still on the form."},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.file);
        // Creates the file when it does not exist yet, so chmod has something to lock.
        if (!app.exists(road.file))
            app.write(road.file, road.hvac ? shippedTable() : "an earlier export\r\n");
        const std::string file = app.file(road.file);
        // Makes the file read-only before the update reaches it.
        ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
        const std::string before = app.read(road.file);
        menuCommand(road.menu);
        QWidget& form = road.hvac ? static_cast<QWidget&>(hvac()) : catalog();
        ASSERT_TRUE(form.isVisible()) << lastText();
        typeInto(cell(form, road.cell), road.typed);
        messages.shown.clear();
        messages.answers = {MessageAnswer::Yes, MessageAnswer::Ok};
        // Yes to save, then Ok to the read-only message.
        control<QPushButton>(form, "OK").click();
        ASSERT_EQ(messages.shown.size(), 2u);
        // rfind from position 0 checks that the message starts with the read-only sentence
        // followed by the road's own ending.
        EXPECT_EQ(messages.shown[1].text.rfind("The file " + file + " is read-only." + road.says, 0), 0u)
            << messages.shown[1].text;
        // The file is unchanged, and the typed edit is still on the form.
        EXPECT_EQ(app.read(road.file), before);
        EXPECT_EQ(cell(form, road.cell).text(), road.typed);
        // No drops the edits and closes the form.
        messages.answers = {MessageAnswer::No};
        control<QPushButton>(form, "OK").click();
        EXPECT_FALSE(form.isVisible());
    }
}

// The catalog's message says what its update did and no more: the edited entries were written to
// the export file, and the project's wall types keep their own values, which the engine's input
// takes (the steel-framed wall of the office sample keeps its U-factor .084).
TEST_F(CatalogForms, TheUpdateMessageSaysOnlyWhatWasDone)
{
    // Gives wall type 6 its own U-factor, to show the update leaves it alone.
    document->edit(ProjectGroup::Envelope, [](ProjectModel& m) { m.envelope.wallTypes[6].uFactor = "  .084"; });
    // Collects every wall type's own U-factor, for comparing before and after.
    const auto ownUFactors = [this] {
        std::vector<std::string> all;
        for (const WallType& wall : document->model().envelope.wallTypes)
            all.push_back(wall.uFactor);
        return all;
    };
    const std::vector<std::string> before = ownUFactors();
    menuCommand("dbase_1");
    ASSERT_TRUE(catalog().isVisible()) << lastText();
    typeInto(cell(catalog(), "UF_5"), ".300");
    messages.shown.clear();
    messages.answers = {MessageAnswer::Yes, MessageAnswer::Ok};
    control<QPushButton>(catalog(), "OK").click();
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[1].title, "Update Catalog");
    // The message names the export path and says the project's wall types keep their values.
    EXPECT_EQ(messages.shown[1].text, "The wall catalog has been updated.\r\nIts entries were written to " +
                                          app.file("profiles/B9Prof6.dat") +
                                          "; the project's wall types keep their own values.");
    EXPECT_NE(app.read("profiles/B9Prof6.dat").find("Wall, above grade, steel-framed\r\n.300\r\n"), std::string::npos);
    // No wall type's own U-factor changed, the .084 set above included.
    EXPECT_EQ(ownUFactors(), before);
    EXPECT_EQ(document->model().envelope.wallTypes[6].uFactor, "  .084");
}

TEST_F(CatalogForms, TheConstructionCatalogNeedsTheProjectsCodeTypeAndZoneAndItsFile)
{
    // Without a building type the catalog refuses to open.
    document->edit(wholeProject, [](ProjectModel& m) { m.identity.buildingType = 0; });
    menuCommand("dbase_1");
    EXPECT_EQ(lastTitle(), "Missing specifications.");
    EXPECT_FALSE(catalog().isVisible());
    EXPECT_TRUE(mainMenuShown());

    document->edit(wholeProject, [](ProjectModel& m) { m.identity.buildingType = 26; });
    std::string file = app.read("Bldg-Prop/ENV-Clim-5.txt");
    file.resize(file.find("\"Floor, mass\"") + 20);
    app.write("Bldg-Prop/ENV-Clim-5.txt", file);
    menuCommand("dbase_1");
    EXPECT_EQ(lastTitle(), "Haldrix Error #  62");
    EXPECT_NE(lastText().find("ENV-Clim-5.txt, line 13"), std::string::npos) << lastText();
    EXPECT_FALSE(catalog().isVisible());
    EXPECT_TRUE(mainMenuShown());
}

TEST_F(CatalogForms, AccessibilityActionsDoWhatAClickDoes)
{
    // Each control must offer an accessibility action interface and a non-empty name before it is
    // pressed through accessibility; the ASSERTs end only this lambda.
    auto press = [](QWidget& control) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&control);
        ASSERT_NE(accessible, nullptr);
        ASSERT_NE(accessible->actionInterface(), nullptr);
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty()) << control.objectName().toStdString();
        test::pressThroughAccessibility(control);
    };
    menuCommand("dbase_3");
    // Pressed through accessibility, Command1 saves as a click does.
    press(control<QPushButton>(hvac(), "Command1"));
    EXPECT_EQ(lastTitle(), "Update HVAC System Database");
    // Command2 closes the HVAC form.
    press(control<QPushButton>(hvac(), "Command2"));
    EXPECT_FALSE(hvac().isVisible());
    EXPECT_TRUE(mainMenuShown());

    control<QToolButton>(shell->mainMenu(), "Image7_3").click();
    // MBase_0 opens the wall catalog, as kind Walls confirms.
    press(control<QToolButton>(shell->forms().form<MaterialsForm>(), "MBase_0"));
    ASSERT_TRUE(catalog().isVisible());
    EXPECT_EQ(catalog().state().kind(), CatalogKind::Walls);
    // Reached through the chooser, Command1 here answers Not available.
    press(control<QPushButton>(catalog(), "Command1"));
    EXPECT_EQ(lastTitle(), "Not available.");
    press(control<QPushButton>(catalog(), "OK"));
    EXPECT_FALSE(catalog().isVisible());
    EXPECT_TRUE(mainMenuShown());
}

}  // namespace
}  // namespace haldrix
