#include "blocks/run_state.h"
#include "engine/input/in_temp_folder.h"
#include "input/code_table_readers.h"
#include "io/engine_stop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tarv {
namespace {

namespace fs = std::filesystem;
using testing::InTempFolder;

const std::string kHvacHeadings = "heading 1\r\nheading 2\r\nheading 3\r\n";

std::string hvacRecord(int system, const char* seer = "13.0")
{
    return " " + std::to_string(system) + ", \"System " + std::to_string(system) +
           "\", \"F\", \"A\", 1.5, 373, " + seer + ", 3.8, 55, 12.8, 2000, 74.0, \"Gas\", 1, 0.80\r\n";
}

TEST_F(InTempFolder, HvacTableFillsSlotsByNumber)
{
    write("Codes/HVAC-Eff-90.txt", kHvacHeadings + hvacRecord(5, "10") + hvacRecord(3) + hvacRecord(5, "12") +
                                       " 7, \"Split\", \"F\", \"A\", 0.5, 124,\r\n 14.0, 4.1 / rest unread\r\n");
    run_->runctl.ICODE = 1;
    readHvacTable(*run_);
    const HVACEF& t = run_->hvacef;
    EXPECT_FLOAT_EQ(t.HSEER[5], 12.0f);
    EXPECT_FLOAT_EQ(t.HSEER[3], 13.0f);
    EXPECT_FLOAT_EQ(t.HSTP[3], 1.5f);
    EXPECT_FLOAT_EQ(t.HTSUP[3], 55.0f);
    EXPECT_FLOAT_EQ(t.HFCOST[3], 2000.0f);
    EXPECT_FLOAT_EQ(t.HMCOST[3], 74.0f);
    EXPECT_EQ(t.HHTYP[3], 1);
    EXPECT_FLOAT_EQ(t.HHCOP[3], 0.8f);
    EXPECT_FLOAT_EQ(t.HSEER[7], 14.0f);
    EXPECT_EQ(t.HTSUP[7], 0.0f);
    EXPECT_EQ(t.HSEER[1], 0.0f);
    EXPECT_EQ(monitor(), "HVAC-Eff-90.txt   read successfully. \r\n");
    EXPECT_FALSE(run_->files.input().isOpen());
}

TEST_F(InTempFolder, HvacTableChosenByEnergyCode)
{
    EXPECT_STREQ(hvacTableName(0), "HVAC-Eff-90.txt");
    EXPECT_STREQ(hvacTableName(2), "HVAC-Eff-90.txt");
    EXPECT_STREQ(hvacTableName(3), "HVAC-Eff-gb.txt");
    write("Codes/HVAC-Eff-gb.txt", kHvacHeadings + hvacRecord(2));
    run_->runctl.ICODE = 3;
    readHvacTable(*run_);
    EXPECT_FLOAT_EQ(run_->hvacef.HSEER[2], 13.0f);
    EXPECT_EQ(monitor(), "HVAC-Eff-gb.txt   read successfully. \r\n");
}

TEST_F(InTempFolder, AnEditedHvacTableInTheWorkingFolderIsReadInPlaceOfTheShippedOne)
{
    write("Codes/HVAC-Eff-90.txt", kHvacHeadings + hvacRecord(4, "9.9"));
    write("Codes/HVAC-Eff-gb.txt", kHvacHeadings + hvacRecord(4, "11.8"));
    write("temp/HVAC-Eff-90.txt", kHvacHeadings + hvacRecord(4, "12.375"));
    run_->runctl.ICODE = 2;
    readHvacTable(*run_);
    EXPECT_FLOAT_EQ(run_->hvacef.HSEER[4], 12.375f);
    EXPECT_EQ(monitor(), "HVAC-Eff-90.txt   read successfully. \r\n");
    run_->runctl.ICODE = 3;  // the other code's table was not edited
    readHvacTable(*run_);
    EXPECT_FLOAT_EQ(run_->hvacef.HSEER[4], 11.8f);
}

TEST_F(InTempFolder, HvacTableFailuresEndTheRun)
{
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"text where SEER should be", kHvacHeadings + hvacRecord(1) + hvacRecord(4, "\"high\""),
         "record 2 of the HVAC system table has \"high\" where value 7 should be"},
        {"system number outside the table", kHvacHeadings + hvacRecord(21), "system number outside 1 to 20"},
        {"record cut short", kHvacHeadings + " 3, \"x\", \"y\"\r\n", "ends early"},
        {"headings only in part", "heading\r\n", "heading lines"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write("Codes/HVAC-Eff-90.txt", c.text);
        try {
            readHvacTable(*run_);
            FAIL() << "no stop";
        } catch (const EngineStop& stop) {
            EXPECT_EQ(stop.status, kExitUnreadableInput);
            EXPECT_NE(stop.message.find(c.message), std::string::npos) << stop.message;
        }
        EXPECT_EQ(monitor().find("read successfully"), std::string::npos);
        run_->files.input().close();
    }
    fs::remove(app_ / "Codes/HVAC-Eff-90.txt");
    EXPECT_THROW(readHvacTable(*run_), EngineStop);
}

// A system the desktop program's HVAC catalog would not save is no system to run on: the run
// ends naming the table, its line, the system and the value as the catalog names them. The shipped
// table of the project's code is named as it stands; a table the catalog edited is named as such.
TEST_F(InTempFolder, HvacValuesTheCatalogRefusesEndTheRun)
{
    // System 4's record with one value replaced (values counted from 1, as in the file).
    auto system4 = [](int item, const std::string& value) {
        std::vector<std::string> values = {" 4", "\"Packaged VAV w/ reheat (DX)\"", "\"VAV DX FF\"", "\"NR medium bldg\"",
                                           "3.0", "746", "9.9", "2.90", "55", "12.8", "1900", "76.0", "\"Gas\"", "1",
                                           "0.80"};
        values[static_cast<std::size_t>(item - 1)] = value;
        std::string line;
        for (const std::string& v : values)
            line += (line.empty() ? "" : ", ") + v;
        return line + "\r\n";
    };
    const std::string first = kHvacHeadings + hvacRecord(1) + hvacRecord(2) + hvacRecord(3);
    const struct {
        const char* name;
        int item;
        const char* value;
        std::string message;
    } cases[] = {
        {"SEER 0", 7, "0", "System 4: Cooling SEER \"0\" must be above 0."},
        {"SEER -9.9", 7, "-9.9", "System 4: Cooling SEER \"-9.9\" must be above 0."},
        {"COP 0", 8, "0", "System 4: Cooling COP \"0\" must be above 0."},
        {"static pressure -1", 5, "-1", "System 4: St. press. (in. w.g.) \"-1\" must not be negative."},
        {"static pressure -1 Pa", 6, "-1", "System 4: St. press. (Pa) \"-1\" must not be negative."},
        {"supply air 75 F", 9, "75", "System 4: Supply temp (F) \"75\" must be below 75 F."},
        {"supply air 32 F", 9, "32", "System 4: Supply temp (F) \"32\" must be above 32 F."},
        {"supply air 25 C", 10, "25", "System 4: Supply temp (C) \"25\" must be below 23.9 C."},
        {"supply air -1 C", 10, "-1", "System 4: Supply temp (C) \"-1\" must be above 0 C."},
        {"first cost -1", 11, "-1", "System 4: First cost ($/ton) \"-1\" must not be negative."},
        {"maintenance -1", 12, "-1", "System 4: Maint. cost ($/ton) \"-1\" must not be negative."},
        {"heating COP 0", 15, "0", "System 4: Heating COP \"0\" must be above 0."},
        {"gas heater COP 1.2", 15, "1.2", "System 4: Heating COP \"1.2\" of a gas heater must be at most 1."},
        {"SEER with an exponent", 7, "9.9e0",
         "System 4: Cooling SEER \"9.9e0\" must be written as a plain decimal number, without an exponent."},
        {"description with a quote", 2, "'Packaged \"VAV\"'",
         "System 4: Description \"Packaged \"VAV\"\" holds a double quote, which would end the text early."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string table = first + system4(c.item, c.value) + hvacRecord(5);
        for (const bool edited : {false, true}) {
            write(edited ? "temp/HVAC-Eff-90.txt" : "Codes/HVAC-Eff-90.txt", table);
            try {
                readHvacTable(*run_);
                FAIL() << "no stop";
            } catch (const EngineStop& stop) {
                EXPECT_EQ(stop.status, kExitUnreadableInput);
                const std::string where = edited ? "HVAC-Eff-90.txt line 7 (the table the HVAC catalog edited, in the "
                                                   "temp folder): "
                                                 : "..\\Codes\\HVAC-Eff-90.txt line 7: ";
                EXPECT_EQ(stop.message, where + c.message);
            }
            EXPECT_EQ(monitor().find("read successfully"), std::string::npos);
            run_->files.input().close();
            fs::remove(app_ / "temp/HVAC-Eff-90.txt");
        }
    }
    // What the catalog saves is read: an electric heater's COP above 1, costs and pressures of 0.
    write("Codes/HVAC-Eff-90.txt", first + " 4, \"x\", \"y\", \"z\", 0, 0, 3.412, 1, 74.9, 23.8, 0, 0, \"Heat pump\", 3, 3.2\r\n");
    EXPECT_NO_THROW(readHvacTable(*run_));
    EXPECT_FLOAT_EQ(run_->hvacef.HSEER[4], 3.412f);
}

TEST_F(InTempFolder, HeatingFuelTable)
{
    write("Codes/HTfuel.txt", "Heading\r\nName Eff\r\nGas 0.80 1000.0 110\r\nElectric 1.00 3413 105\r\nHeat pump 2.4\r\n");
    readHeatingFuels(*run_);
    const FUELS& f = run_->fuels;
    EXPECT_FLOAT_EQ(f.FUEFF[1], 0.8f);
    EXPECT_FLOAT_EQ(f.FUEL2[2], 3413.0f);
    EXPECT_FLOAT_EQ(f.FUEL3[1], 110.0f);
    EXPECT_FLOAT_EQ(f.FUEFF[3], 2.4f);
    EXPECT_EQ(f.FUEL2[3], 0.0f);
    EXPECT_EQ(f.FUEFF[4], 0.0f);
    EXPECT_EQ(monitor(), "codes\\HTfuel.txt read successfully.     \r\n");

    std::string tenLines = "H\r\nH\r\n";
    for (int k = 1; k <= 12; ++k)
        tenLines += std::to_string(k) + " " + std::to_string(k * 10) + " 1\r\n";
    write("Codes/HTfuel.txt", tenLines);
    readHeatingFuels(*run_);
    EXPECT_FLOAT_EQ(f.FUEFF[5], 5.0f);
    EXPECT_FLOAT_EQ(f.FUEL2[10], 100.0f);
    EXPECT_EQ(f.FUEL2[11], 0.0f);  // only ten lines are read

    // A table that ends within its headings is empty, and still reported as read.
    write("Codes/HTfuel.txt", "Heading only\r\n");
    FUELS& empty = run_->fuels;
    empty = FUELS{};
    EXPECT_NO_THROW(readHeatingFuels(*run_));
    EXPECT_EQ(empty.FUEFF[1], 0.0f);
    EXPECT_NE(monitor().rfind("codes\\HTfuel.txt read successfully."), std::string::npos);
}

// A heating type's line is its name and its numbers: a word mixing digits with other characters
// would lend its digits to the numbers and shift them ("Gas #2 0.80" read an efficiency of 2).
TEST_F(InTempFolder, AHeatingTypeLineMixingDigitsAndTextEndsTheRun)
{
    write("Codes/HTfuel.txt", "Heading\r\nName Eff\r\nGas #2  0.80 1000.0 110\r\n");
    try {
        readHeatingFuels(*run_);
        FAIL() << "no stop";
    } catch (const EngineStop& stop) {
        EXPECT_EQ(stop.status, kExitUnreadableInput);
        EXPECT_EQ(stop.message, "..\\codes\\HTfuel.txt line 3, columns 5-6: \"#2\" is not a number, and a heating "
                                "type's name holds no digit.");
    }
    EXPECT_EQ(monitor().find("read successfully"), std::string::npos);
}

// A number beyond single precision on a heating type's line names the type whose value it is.
TEST_F(InTempFolder, AHeatingTypeValueBeyondSinglePrecisionNamesItsType)
{
    const std::string digits(40, '9');
    write("Codes/HTfuel.txt", "Heading\r\nName Eff\r\nGas 0.80 1000.0 110\r\nElectric 1.00 " + digits + " 105\r\n");
    try {
        readHeatingFuels(*run_);
        FAIL() << "no stop";
    } catch (const EngineStop& stop) {
        EXPECT_EQ(stop.status, kExitUnreadableInput);
        EXPECT_EQ(stop.message, "..\\codes\\HTfuel.txt line 4, columns 15-54: \"" + digits +
                                    "\" is out of range (a value of heating type 2).");
    }
}

TEST_F(InTempFolder, DaylightTable)
{
    std::string text;
    for (int block = 1; block <= 3; ++block) {
        text += "h1\r\nh2\r\nh3\r\n";
        for (int i = 1; i <= 19; ++i)
            text += "NAME" + std::to_string(block) + std::string(i < 10 ? 2 : 1, ' ') + std::to_string(i) +
                    "      20     5.5      55     123       " + std::to_string(block) + "       7       8\r\n";
    }
    write("temp/LTSHLF.DAT", text);
    readDaylightTable(*run_);
    const DAYLDB& d = run_->dayldb;
    EXPECT_EQ(d.DLNAME[12], "NAME3 12");
    EXPECT_FLOAT_EQ(d.DLKEY[1][1], 2.0f);
    EXPECT_FLOAT_EQ(d.DLKEY[1][2], 5.5f);
    EXPECT_FLOAT_EQ(d.DLVAL[4][1][1], 5.5f);
    EXPECT_FLOAT_EQ(d.DLVAL[4][2][2], 12.3f);
    EXPECT_FLOAT_EQ(d.DLVAL[4][3][3], 0.3f);
    EXPECT_EQ(d.DLVAL[4][6][3], 0.0f);

    write("temp/LTSHLF.DAT", text.substr(0, text.size() / 2));
    EXPECT_THROW(readDaylightTable(*run_), EngineStop);
    run_->files.input().close();
    write("temp/LTSHLF.DAT", "h\r\nh\r\nh\r\nNAME     12x\r\n");
    EXPECT_THROW(readDaylightTable(*run_), EngineStop);
}

}  // namespace
}  // namespace tarv
