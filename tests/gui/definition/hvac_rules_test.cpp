// The HVAC systems catalog's rules: the table shown in the project's units, edits kept by table
// rows whatever the scroll, copy and paste, the report's columns in I-P and SI, and saving the
// edited table (checked whole, written whole, the shipped table untouched).
#include "definition/hvac_rules.h"

#include "gui/support/full_disk.h"
#include "gui/support/temp_app_folder.h"
#include "model/project/project_model.h"
#include "model/text/text_layer.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace haldrix {
namespace {

// Builds a run of n spaces, so the expected report lines below can be spelled out field by field
// at their columns.
std::string blanks(std::size_t n)
{
    return std::string(n, ' ');
}

// Fixture giving each test an app folder holding the two shipped tables, a project model that
// points at that folder, and a form state that each test loads itself through load().
class HvacRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Copies both shipped tables from the source tree into the folder's Codes, so a test may
        // overwrite a copy or write an edited table beside it without touching the source data.
        for (const char* name : {"HVAC-Eff-90.txt", "HVAC-Eff-gb.txt"})
            app.write(std::string("Codes/") + name, shipped(name));
        model = std::make_unique<ProjectModel>();
        // Tables and the report are looked up under appPath, so pointing it at the test folder
        // keeps every read and write of these tests inside that folder.
        model->appPath = app.path();
        model->identity.energyCode = EnergyCode::Ashrae901_2016;
        model->identity.projectName = "Tower";
    }
    // Reads a shipped table straight from the source tree; it is the reference that the folder's
    // copies and the written tables are compared against.
    static std::string shipped(const std::string& name)
    {
        return testsupport::readFile(std::string(SOURCE_DIR) + "/data/Codes/" + name);
    }
    // The unit system is set on the model before loading because the cells are taken in the
    // project's units at load; calling load again re-reads the table in the new units.
    void load(int unitSystem = UnitSystem::IP)
    {
        model->identity.unitSystem = unitSystem;
        state.load(*model);
    }

    // The folder that holds the shipped copies, the edited table in temp and the report in Codes
    // during a test.
    test::TempAppFolder app;
    std::unique_ptr<ProjectModel> model;
    HvacFormState state;
};

TEST_F(HvacRules, TheGridShowsTheTableInTheProjectsUnits)
{
    load(UnitSystem::IP);
    ASSERT_EQ(state.table().systems.size(), 15u);
    // With nothing scrolled, grid row 3 holds system 4, since grid rows count from 0 and systems
    // from 1.
    EXPECT_EQ(state.cell(3, HvacColumn::Id), "4");
    EXPECT_EQ(state.cell(3, HvacColumn::Description), "Packaged VAV w/ reheat (DX)");
    EXPECT_EQ(state.cell(3, HvacColumn::Features), "VAV DX FF");
    EXPECT_EQ(state.cell(3, HvacColumn::StaticPressure), "3.0");
    EXPECT_EQ(state.cell(3, HvacColumn::CoolingEfficiency), "9.9");
    EXPECT_EQ(state.cell(3, HvacColumn::SupplyTemperature), "55");
    EXPECT_EQ(state.cell(3, HvacColumn::FirstCost), "1900");
    EXPECT_EQ(state.cell(3, HvacColumn::Heater), "Gas");
    EXPECT_EQ(state.cell(3, HvacColumn::HeatingCop), "0.80");
    EXPECT_EQ(state.cell(15, HvacColumn::Id), "");  // rows 16 to 18 are blank
    EXPECT_EQ(hvacHeading(HvacColumn::CoolingEfficiency, UnitSystem::IP), "Cooling SEER");

    load(UnitSystem::SI);
    EXPECT_EQ(state.cell(3, HvacColumn::StaticPressure), "746");
    EXPECT_EQ(state.cell(3, HvacColumn::CoolingEfficiency), "2.90");
    // 55 F is (55 - 32) × 5 / 9 = 12.78 C, shown to a tenth as 12.8.
    EXPECT_EQ(state.cell(3, HvacColumn::SupplyTemperature), "12.8");
    EXPECT_EQ(hvacHeading(HvacColumn::StaticPressure, UnitSystem::SI), "St. Press. (Pa)");
    EXPECT_EQ(hvacHeading(HvacColumn::CoolingEfficiency, UnitSystem::SI), "Cooling COP");
    EXPECT_EQ(hvacHeading(HvacColumn::SupplyTemperature, UnitSystem::SI), "Supply Temp (C)");

    // Changing the energy code and reloading switches to the other shipped table, whose system 4
    // has its own cooling efficiency and whose path the source line names.
    model->identity.energyCode = EnergyCode::Ashrae189_2017;
    load();
    EXPECT_EQ(state.cell(3, HvacColumn::CoolingEfficiency), "11.8");
    EXPECT_EQ(hvacCaption(*model), "HVAC SYSTEM SELECTIONS -- Tower");
    EXPECT_EQ(hvacTableSource(*model), "Systems of the shipped table " + app.file("Codes/HVAC-Eff-gb.txt"));
}

TEST_F(HvacRules, EditsBelongToTableRowsWhateverIsScrolled)
{
    load();
    state.scrollTo(3);  // grid row 0 shows system 3
    EXPECT_EQ(state.cell(0, HvacColumn::Id), "3");
    // After scrolling to 3, grid row 1 shows system 4, and the edit is kept against that system
    // rather than against the grid row.
    state.edit(1, HvacColumn::CoolingEfficiency, "12.375");  // system 4
    EXPECT_TRUE(state.edited());
    // Scrolled to 12, grid rows 0 to 3 show systems 12 to 15, and row 4 lies past the last of the
    // 15 systems, so it maps to no table row.
    state.scrollTo(12);
    EXPECT_EQ(state.cell(0, HvacColumn::Id), "12");
    EXPECT_EQ(state.cell(3, HvacColumn::Id), "15");
    EXPECT_EQ(state.tableRow(4), std::nullopt);
    state.edit(4, HvacColumn::Description, "nothing there");  // a blank row takes nothing
    EXPECT_EQ(state.cell(4, HvacColumn::Description), "");
    state.scrollTo(1);
    // Back at the top, grid row 3 is system 4 again and shows the edit made while it sat on row 1;
    // rowCell reads by table row and agrees.
    EXPECT_EQ(state.cell(3, HvacColumn::CoolingEfficiency), "12.375");
    EXPECT_EQ(state.rowCell(3, HvacColumn::CoolingEfficiency), "12.375");
    state.edit(5, HvacColumn::Id, "99");  // the system number is not edited
    EXPECT_EQ(state.cell(5, HvacColumn::Id), "6");
}

TEST_F(HvacRules, CopyAndPasteActOnTheActiveCellOfItsTableRow)
{
    load();
    state.copy();  // before any click: the first static pressure cell has the focus
    state.activate(2, HvacColumn::Heater);  // not a column of the copy and paste: nothing changes
    EXPECT_FALSE(state.edited());
    state.scrollTo(5);
    // Scrolled to 5, grid row 1 shows system 6, so its first cost cell becomes the target of the
    // paste.
    state.activate(1, HvacColumn::FirstCost);  // system 6
    // The paste returns 1, the grid row showing system 6, and writes the value copied from the
    // first static pressure cell.
    EXPECT_EQ(state.paste(), 1);
    EXPECT_TRUE(state.edited());
    state.scrollTo(1);
    EXPECT_EQ(state.cell(5, HvacColumn::FirstCost), "4.0");
    state.scrollTo(12);
    // With system 6 scrolled off, the paste returns no grid row, yet the value still lands in
    // system 6 as rowCell shows.
    EXPECT_EQ(state.paste(), std::nullopt);  // system 6 is off the grid now, yet takes the paste
    EXPECT_EQ(state.rowCell(5, HvacColumn::FirstCost), "4.0");
    EXPECT_EQ(hvacActiveColumnCode(HvacColumn::Description), 0);
    EXPECT_EQ(hvacActiveColumnCode(HvacColumn::MaintenanceCost), 5);
    // Columns outside the copy and paste, such as heating COP, have no active-column code.
    EXPECT_EQ(hvacActiveColumnCode(HvacColumn::HeatingCop), std::nullopt);
}

TEST_F(HvacRules, TheReportsColumnsInIpAndSi)
{
    const std::string heading1 = blanks(63) + "FAN STATIC PRESS.  SYSTEM   SUPPLY TEMP  SYSTEM COST PER TON";
    const std::string heading2 = "     I.D.  NAME OF SYSTEM                                      (INCH)   (Pa)    SEER  "
                                 "COP    F   C      1ST...MAINT.";
    const std::string name4 = "Packaged VAV w/ reheat (DX)";  // columns 11 to 37
    load(UnitSystem::IP);
    auto lines = state.reportLines();
    // Three heading lines, then two lines for each system: 3 + 15 × 2 = 33.
    ASSERT_EQ(lines.size(), 3u + 15 * 2);
    EXPECT_EQ(lines[0], heading1);
    EXPECT_EQ(lines[1], heading2);
    EXPECT_EQ(lines[2], blanks(5) + std::string(135, '-'));
    // System 4: inches at 65, Pa at 72, SEER at 80, COP at 86, F at 93, C at 97, costs at 103 and 111.
    EXPECT_EQ(lines[9], blanks(5) + " 4" + blanks(3) + name4 + blanks(27) + "3.0" + blanks(4) + " 746.4" + blanks(2) +
                            "9.9" + blanks(3) + "  2.9" + blanks(2) + "55" + blanks(2) + " 13" + blanks(3) + "1900" +
                            blanks(4) + "76.0" + blanks(4) + "ELEC. HEAT");
    // With gas heat: 200 more first cost, 8 more maintenance for system 4.
    EXPECT_EQ(lines[10], blanks(102) + " 2100" + blanks(3) + "   84" + blanks(3) + "GAS HEAT");
    // System n's first line sits at index 3 + (n - 1) × 2 and its gas-heat line just after, so
    // system 1's is at 4, system 4's at 10, system 6's at 14, system 7's at 16 and system 8's at
    // 18.
    EXPECT_EQ(lines[4], blanks(102) + " 2600" + blanks(3) + " 96.2" + blanks(3) + "GAS HEAT");   // system 1: +7.4
    EXPECT_EQ(lines[14], blanks(102) + " 2300" + blanks(3) + " 103.5" + blanks(2) + "GAS HEAT");  // system 6: +9
    // A system with no gas cost still gets a second line, holding only the label after 118 blanks.
    EXPECT_EQ(lines[16], blanks(118) + "GAS HEAT");                                              // system 7: none
    EXPECT_EQ(lines[18], blanks(102) + " 1500" + blanks(3) + "67.5" + blanks(4) + "GAS HEAT");  // system 8: as is

    load(UnitSystem::SI);
    lines = state.reportLines();
    // The SI report keeps the IP columns but prints to other widths and precisions: the inches as
    // a whole 3, the Pa as 746 rather than 746.4, and the COP to two decimals.
    EXPECT_EQ(lines[9], blanks(5) + " 4" + blanks(3) + name4 + blanks(27) + "   3" + blanks(3) + "746" + blanks(6) +
                            " 9.9" + blanks(1) + "2.90" + blanks(3) + " 55" + blanks(1) + "12.8" + blanks(2) + "1900" +
                            blanks(4) + "76.0" + blanks(4) + "ELEC. HEAT");

    // A field whose column the line has passed begins at that column of a new line; the systems
    // are numbered by table row, and unsaved edits are reported.
    state.scrollTo(4);
    // After scrolling to 4, grid row 0 is system 4, so the 60-character name replaces system 4's
    // and its report line stays at index 9.
    state.edit(0, HvacColumn::Description, std::string(60, 'x'));
    lines = state.reportLines();
    // The name runs from column 11 to column 70, past column 65 where the pressure starts, so the
    // first line ends with the name.
    EXPECT_EQ(lines[9], blanks(5) + " 4" + blanks(3) + std::string(60, 'x'));
    // The pressure then starts at column 65 of the next line, after 64 blanks, and pushes the
    // gas-heat line to a later index.
    EXPECT_EQ(lines[10].substr(0, 70), blanks(64) + "   3" + blanks(2));
    // The report is written into Codes, beside the shipped tables.
    EXPECT_EQ(hvacReportPath(*model), app.file("Codes/tcool9.dat"));
}

TEST_F(HvacRules, SavingWritesTheWholeTableWhereRunsReadItAndLeavesTheShippedOneAlone)
{
    load();
    // The leading blank is trimmed: the written line holds 12.375 with no blank before it.
    state.edit(3, HvacColumn::CoolingEfficiency, " 12.375");
    state.edit(3, HvacColumn::FirstCost, "2500");
    const HvacFormState::SaveResult result = state.save(*model);
    ASSERT_TRUE(result.saved) << result.notice.text;
    // A successful save clears the edited flag and gives no exclamation.
    EXPECT_FALSE(state.edited());
    EXPECT_FALSE(result.exclamation);
    EXPECT_EQ(result.notice.title, "Update HVAC System Database");
    EXPECT_NE(result.notice.text.find("The HVAC system table has been updated: " + app.file("temp/HVAC-Eff-90.txt")),
              std::string::npos);
    EXPECT_NE(result.notice.text.find(app.file("Codes/HVAC-Eff-90.txt") + ", which stays as it was"), std::string::npos);
    EXPECT_NE(result.notice.text.find("The report of the table was written to " + app.file("Codes/tcool9.dat")),
              std::string::npos);

    // The shipped table in Codes stays byte for byte as SetUp copied it; the edited table goes to
    // temp.
    EXPECT_EQ(app.read("Codes/HVAC-Eff-90.txt"), shipped("HVAC-Eff-90.txt"));
    const auto written = splitLines(app.read("temp/HVAC-Eff-90.txt"));
    const auto original = splitLines(shipped("HVAC-Eff-90.txt"));
    ASSERT_EQ(written.size(), original.size());
    for (std::size_t i = 0; i < written.size(); ++i) {
        // Index 6 is system 4's line in the file; every other line, headings included, must come
        // back unchanged.
        if (i != 6) {
            EXPECT_EQ(written[i], original[i]) << i;
        }
    }
    // Only the SEER, the COP worked out beside it and the first cost differ from the shipped line;
    // the other fields keep their text.
    EXPECT_EQ(written[6], " 4, \"Packaged VAV w/ reheat (DX)\", \"VAV DX FF\", \"NR medium bldg\", 3.0, 746, 12.375, 3.63, "
                          "55, 12.8, 2500, 76.0, \"Gas\", 1, 0.80");
    // The report on disk is reportLines joined with CR LF.
    EXPECT_EQ(app.read("Codes/tcool9.dat"), crLfJoined(state.reportLines()));

    // From now on the catalog (and every reader of the project's table) shows the edited table.
    EXPECT_EQ(hvacTablePath(*model), app.file("temp/HVAC-Eff-90.txt"));
    // A fresh form state reading the same model now loads from temp and shows the saved SEER.
    HvacFormState again;
    again.load(*model);
    EXPECT_EQ(again.cell(3, HvacColumn::CoolingEfficiency), "12.375");
    EXPECT_NE(hvacTableSource(*model).find("edited table"), std::string::npos);
    // The other code's table is not edited.
    model->identity.energyCode = EnergyCode::Ashrae189_2017;
    // The other energy code still reads its shipped table from Codes.
    EXPECT_EQ(hvacTablePath(*model), app.file("Codes/HVAC-Eff-gb.txt"));
}

TEST_F(HvacRules, SiEditsWorkOutTheirInchPoundValues)
{
    load(UnitSystem::SI);
    state.edit(3, HvacColumn::StaticPressure, "500");
    state.edit(3, HvacColumn::CoolingEfficiency, "3.5");
    state.edit(3, HvacColumn::SupplyTemperature, "13");
    const auto edited = state.editedTable();
    ASSERT_TRUE(edited.table) << edited.refusal;
    const HvacSystemRecord& four = *edited.table->system(4);
    EXPECT_EQ(four.value(HvacValue::StaticPressurePa), "500");
    EXPECT_EQ(four.value(HvacValue::StaticPressureIn), "2");  // to a tenth, as a zone's 500 Pa reach the engine
    EXPECT_EQ(four.value(HvacValue::Cop), "3.5");
    EXPECT_EQ(four.value(HvacValue::Seer), "11.94");
    EXPECT_EQ(four.value(HvacValue::SupplyTempC), "13");
    EXPECT_EQ(four.value(HvacValue::SupplyTempF), "55.4");
}

TEST_F(HvacRules, OutOfRangeValuesAreRefusedBeforeAnythingIsWritten)
{
    // Each case edits one cell of system 4, grid row 3, and gives the first line of the refusal
    // that save must show.
    const struct {
        int column;
        const char* text;
        const char* refusal;
    } cases[] = {
        {HvacColumn::CoolingEfficiency, "0", "System 4, Cooling SEER: \"0\" must be above 0."},
        {HvacColumn::CoolingEfficiency, "abc", "System 4, Cooling SEER: \"abc\" is not a number."},
        {HvacColumn::CoolingEfficiency, "9 .9", "System 4, Cooling SEER: \"9 .9\" is not a number."},
        {HvacColumn::HeatingCop, "-1", "System 4, Heating COP: \"-1\" must be above 0."},
        {HvacColumn::HeatingCop, "1.5", "System 4, Heating COP: \"1.5\" of a gas heater must be at most 1."},
        {HvacColumn::FirstCost, "", "System 4, First Cost ($/ton): \"\" is not a number."},
        {HvacColumn::SupplyTemperature, "80", "System 4, Supply Temp (F): \"80\" must be below 75 F."},
        {HvacColumn::StaticPressure, "25", "System 4, St. Press. (in. w.g.): \"25\" is outside the 0 to 20 inches of "
                                           "water the simulation takes."},
        {HvacColumn::FirstCost, "999999999", "System 4, First Cost ($/ton): \"999999999\" is outside the 0 to 1000000 "
                                             "the simulation takes."},
        {HvacColumn::Description, "12\" duct", "System 4, Description: \"12\" duct\" holds a double quote, which would "
                                               "end the text early."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Reloading for each case drops the previous case's edit, so each refusal comes from its
        // own value alone.
        load();
        state.edit(3, c.column, c.text);
        const HvacFormState::SaveResult result = state.save(*model);
        EXPECT_FALSE(result.saved);
        EXPECT_TRUE(result.exclamation);
        // The notice's text up to its first carriage return is the refusal line; whatever follows
        // it is not compared.
        EXPECT_EQ(result.notice.text.substr(0, result.notice.text.find('\r')), c.refusal);
        EXPECT_TRUE(state.edited());
        EXPECT_EQ(state.rowCell(3, c.column), c.text);  // the edit stays on the form
        // Neither the edited table nor the report exists afterwards, since no save has succeeded
        // in this test.
        EXPECT_FALSE(std::filesystem::exists(app.file("temp/HVAC-Eff-90.txt")));
        EXPECT_FALSE(std::filesystem::exists(app.file("Codes/tcool9.dat")));
    }
}

// A table edited before these ranges were judged (or by hand) may hold a value the simulation does
// not take: Update names it, whichever system was edited, and writes nothing until it is corrected.
TEST_F(HvacRules, AValueTheTableHeldOutsideItsRangeIsRefusedAtUpdate)
{
    std::string table = shipped("HVAC-Eff-90.txt");
    const std::string held = "\"NR small bldg\", 1.5, 373";  // system 9, the first of two
    // Only the first occurrence is replaced, giving system 9 a pressure of 25 inches and 6220 Pa,
    // both outside the ranges the refusals name.
    table.replace(table.find(held), held.size(), "\"NR small bldg\", 25, 6220");
    // Written into temp, where load reads an edited table in place of the shipped one.
    app.write("temp/HVAC-Eff-90.txt", table);
    for (const int unitSystem : {UnitSystem::IP, UnitSystem::SI}) {
        SCOPED_TRACE(unitSystem);
        load(unitSystem);
        // The edit is to system 4, not system 9, so the refusal names a system nobody touched in
        // this pass.
        state.edit(3, HvacColumn::FirstCost, "2500");
        HvacFormState::SaveResult result = state.save(*model);
        EXPECT_FALSE(result.saved);
        EXPECT_EQ(result.notice.text.substr(0, result.notice.text.find('\r')),
                  unitSystem == UnitSystem::IP
                      ? "System 9, St. Press. (in. w.g.): \"25\" is outside the 0 to 20 inches of water the simulation takes."
                      : "System 9, St. Press. (Pa): \"6220\" is outside the 0 to 4988 Pa the simulation takes.");
        // The refused save leaves the temp table as it was.
        EXPECT_EQ(app.read("temp/HVAC-Eff-90.txt"), table);
        // Grid row 8 is system 9; the value typed is the one the shipped table holds, in the
        // grid's units, after which the save succeeds.
        state.edit(8, HvacColumn::StaticPressure, unitSystem == UnitSystem::IP ? "1.5" : "373");
        result = state.save(*model);
        ASSERT_TRUE(result.saved) << result.notice.text;
        EXPECT_EQ(state.table().system(9)->value(HvacValue::StaticPressureIn), "1.5");
        // The successful save rewrote the temp table, so the out-of-range table is written back
        // before the next unit system's pass.
        app.write("temp/HVAC-Eff-90.txt", table);
    }
}

// An SI project's grid shows Pa and COP, but the engine reads the inches of water and the SEER
// beside them: a table edited by hand may hold one the engine refuses beside a Pa or COP it takes.
// Update names it with the cell the user sees and writes nothing; the cell typed anew, even to the
// same figure, works the value beside it out.
TEST_F(HvacRules, AnSiUpdateJudgesTheValueTheEngineReadsBesideTheCell)
{
    const std::string system9 = "\"NR small bldg\", 1.5, 373, 11.2, 3.28";  // the first of two
    const struct Case {
        const char* held;
        int column;
        const char* shown;
        const char* refusal;
        HvacValue read;
        const char* workedOut;
    } cases[] = {
        {"\"NR small bldg\", 25, 373, 11.2, 3.28", HvacColumn::StaticPressure, "373",
         "System 9, St. Press. (Pa): \"373\" stands in the table beside \"25\" inches of water, the value the "
         "simulation reads, outside the 0 to 20 inches of water it takes.  Type the pressure in Pa anew so that the "
         "value beside it is worked out from it.",
         HvacValue::StaticPressureIn, "1.5"},
        {"\"NR small bldg\", 1.5, 373, 2, 3.28", HvacColumn::CoolingEfficiency, "3.28",
         "System 9, Cooling COP: \"3.28\" stands in the table beside \"2\" SEER, the value the simulation reads, "
         "outside the 3.4 to 100 it takes.  Type the COP anew so that the value beside it is worked out from it.",
         HvacValue::Seer, "11.19"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        std::string table = shipped("HVAC-Eff-90.txt");
        // Each case swaps system 9's fields for a version whose inches or SEER lies out of range
        // beside a Pa or COP that is in range.
        table.replace(table.find(system9), system9.size(), c.held);
        app.write("temp/HVAC-Eff-90.txt", table);
        load(UnitSystem::SI);
        state.edit(3, HvacColumn::FirstCost, "2500");
        HvacFormState::SaveResult result = state.save(*model);
        EXPECT_FALSE(result.saved);
        EXPECT_EQ(result.notice.text.substr(0, result.notice.text.find('\r')), c.refusal);
        EXPECT_EQ(app.read("temp/HVAC-Eff-90.txt"), table);

        // Emptying the cell before typing the shown figure makes it a new entry even though the
        // figure is unchanged, and from that entry the value beside it is worked out.
        state.edit(8, c.column, "");
        state.edit(8, c.column, c.shown);
        result = state.save(*model);
        ASSERT_TRUE(result.saved) << result.notice.text;
        // The value the simulation reads comes back in range, worked out from the retyped cell,
        // while the cell keeps the figure typed.
        EXPECT_EQ(state.table().system(9)->value(c.read), c.workedOut);
        EXPECT_EQ(trimmed(state.table().system(9)->value(hvacColumnValue(c.column, UnitSystem::SI))), c.shown);
    }
}

TEST_F(HvacRules, AFailedWriteKeepsTheTableTheRunsReadAndTheEdits)
{
    load();
    state.edit(3, HvacColumn::CoolingEfficiency, "12.375");
    // A first save creates the temp table, the one a failed write must then leave as it was.
    ASSERT_TRUE(state.save(*model).saved);
    const std::string before = app.read("temp/HVAC-Eff-90.txt");
    state.edit(3, HvacColumn::CoolingEfficiency, "14");
    HvacFormState::SaveResult result;
    {
        // The full disk lasts only for this block; result is declared outside it so it outlives
        // the disk and the checks below run with normal writes.
        test::FullDisk disk(200);
        result = state.save(*model);
    }
    EXPECT_FALSE(result.saved);
    EXPECT_NE(result.notice.text.find("The HVAC system table could not be updated"), std::string::npos);
    EXPECT_EQ(app.read("temp/HVAC-Eff-90.txt"), before);
    EXPECT_TRUE(state.edited());
    // The refused edit stays on the form, so nothing typed is lost when the write fails.
    EXPECT_EQ(state.rowCell(3, HvacColumn::CoolingEfficiency), "14");
}

TEST_F(HvacRules, NoEnergyCodeOrADamagedTableIsTold)
{
    // With no energy code the message is given; with any code set it is empty.
    model->identity.energyCode = EnergyCode::None;
    EXPECT_EQ(hvacMissingSpecification(*model),
              "The energy code must be specified before the HVAC systems components can be displayed.");
    model->identity.energyCode = EnergyCode::Ashrae901_2010;
    EXPECT_EQ(hvacMissingSpecification(*model), "");
    std::string table = shipped("HVAC-Eff-90.txt");
    table.resize(table.find(" 9,"));
    app.write("Codes/HVAC-Eff-90.txt", table);
    try {
        load();
        // Reached only if load does not throw, which fails the test.
        ADD_FAILURE() << "read";
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find("HVAC-Eff-90.txt, line 12: the table ends after 8 systems"),
                  std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace haldrix
