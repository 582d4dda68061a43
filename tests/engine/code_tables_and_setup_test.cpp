#include <unistd.h>
#include "input/code_table_readers.h"
#include "io/engine_stop.h"
#include "blocks/run_state.h"
#include "engine_input_harness.h"
#include "loads/energy.h"
#include "loads/energy_setup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace tarv {
namespace {

namespace fs = std::filesystem;
using testing::readWholeFile;

// A temporary application folder with the engine's current folder "temp" inside it; the test
// runs in "temp" and goes back to where it was afterwards.
class InTempFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = fs::current_path();
        app_ = fs::temp_directory_path() /
               ("engine-input-app-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(app_ / "temp");
        fs::create_directories(app_ / "Codes");
        fs::current_path(app_ / "temp");
        run_ = std::make_unique<RunState>();
        run_->files.monitor().openExistingOrNew("Monitor.txt");
        run_->files.simReport().openExistingOrNew("Sim$.out");
    }
    void TearDown() override
    {
        run_->files.closeAll();
        fs::current_path(previous_);
        std::error_code ec;
        fs::remove_all(app_, ec);
    }

    void write(const fs::path& relative, const std::string& text)
    {
        std::ofstream(app_ / relative, std::ios::binary) << text;
    }
    std::string monitor()
    {
        run_->files.monitor().flush();
        return readWholeFile(app_ / "temp" / "Monitor.txt");
    }
    std::string simReport()
    {
        run_->files.simReport().flush();
        return readWholeFile(app_ / "temp" / "Sim$.out");
    }

    fs::path previous_;
    fs::path app_;
    std::unique_ptr<RunState> run_;
};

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

// A building of one zone with the given surfaces and a profile list 1, 2, 3 for every kind.
void oneZone(RunState& run)
{
    BLDG& b = run.bldg;
    b.NZONE = 1;
    b.ZID[1] = "1-1" + std::string(129, ' ');
    b.ZMULT[1] = 2;
    b.ZHVAC[1] = 4;
    b.ZHTG[1] = 1;
    b.NWALL = 2;
    b.AID[1] = 6;
    b.AID[2] = 9;
    b.NGLAS = 1;
    b.GID[1] = 3;
    for (int k = 1; k <= 7; ++k) {
        b.PNUM[k][1] = 1;
        b.PNUM[k][2] = 2;
        b.PNUM[k][3] = 3;
        b.PNUM[k][4] = 99;
        b.ZPROF[k][1] = 1;
    }
}

void surface(BLDG& b, int s, int wall, float area, int window, float glass)
{
    b.SASSM[s] = static_cast<int16_t>(wall);
    b.SAREA[s] = area;
    b.SGLAS[s] = static_cast<int16_t>(window);
    b.SGAREA[s] = glass;
    b.ZLAST[1] = static_cast<int16_t>(s);
}

TEST_F(InTempFolder, SetUpFindsAssembliesAndChecksZones)
{
    oneZone(*run_);
    BLDG& b = run_->bldg;
    surface(b, 1, 9, 400, 3, 100);   // found: slots 2 and 1
    surface(b, 2, 7, 400, 0, 0);     // wall 7 missing
    surface(b, 3, 6, 0, 8, 20);      // window 8 missing
    surface(b, 4, 6, 400, 0, 12);    // glass without a window: warning
    surface(b, 5, 77, 0, 77, 0);     // nothing to look up
    b.ZPROF[2][1] = 5;
    b.ZPROF[3][1] = 0;
    b.ZPROF[4][1] = 99;
    write("temp/detail.hry", "         7\r\n");

    setUpLoads(*run_);
    EXPECT_EQ(run_->loads.DetailLevel, 7);
    EXPECT_EQ(b.SASSM[1], 2);
    EXPECT_EQ(b.SGLAS[1], 1);
    EXPECT_EQ(b.SASSM[2], 1);
    EXPECT_EQ(b.SGLAS[3], 1);
    EXPECT_EQ(b.SGAREA[4], 0.0f);
    EXPECT_EQ(b.SASSM[5], 77);
    EXPECT_EQ(b.ZPROF[2][1], 1);
    EXPECT_EQ(b.ZPROF[3][1], 0);
    EXPECT_EQ(b.ZPROF[4][1], 1);
    EXPECT_EQ(b.NERR, 4);  // wall 7, window 8, profiles 5 and 99

    const std::string report = simReport();
    EXPECT_NE(report.find("\r\n    ** ERROR **   IN    2 ASSEMBLIES WALL I.D.    7 CANNOT BE FOUND.\r\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("    *** WARNING; In wall number   4 glass i.d.=0 appears but has an area of 24.0\r\n"
                          "    *** This glass area is being ignored.\r\n"),
              std::string::npos)
        << report;
    const std::string log = monitor();
    EXPECT_NE(log.find("    ** ERROR **   IN    1 WINDOW TYPES GLASS I.D.    8 CANNOT BE FOUND."), std::string::npos)
        << log;
    EXPECT_NE(log.find("    ** ERROR **  PROFILE NO.  5 IN ZONE1-1   IS NOT AMONG THE LIST OF PROFILE NUMBERS, "
                       "WHICH ARE:\r\n" +
                       std::string(29, ' ') + "  1  2  3 99  0  0  0  0  0\r\n"),
              std::string::npos)
        << log;

    EXPECT_EQ(run_->peaks.DTMIN, 1);
    EXPECT_EQ(run_->peaks.MTMIN, 1);
    EXPECT_EQ(run_->peaks.DPKS, 1);
    EXPECT_EQ(run_->peaks.MPKS, 1);
    EXPECT_EQ(run_->peaks.HTMIN, 7);
    EXPECT_EQ(run_->peaks.HPKS, 3);

    // The hours after the set-up do not set up again.
    b.NERR = 0;
    ENERGY(*run_, 1, 1.0f, 1);
    EXPECT_EQ(b.NERR, 0);
}

TEST_F(InTempFolder, SetUpReportsSystemsOutsideTheTables)
{
    oneZone(*run_);
    run_->bldg.ZHVAC[1] = 21;
    run_->bldg.ZHTG[1] = 0;
    setUpLoads(*run_);
    EXPECT_EQ(run_->bldg.NERR, 2);
    EXPECT_EQ(run_->bldg.ZHVAC[1], 1);
    EXPECT_EQ(run_->bldg.ZHTG[1], 1);
    EXPECT_EQ(run_->loads.DetailLevel, 0);  // no detail.hry
    const std::string log = monitor();
    EXPECT_NE(log.find("** ERROR **  HVAC SYSTEM TYPE  21 IN ZONE1-1   IS OUTSIDE 1 TO 20."), std::string::npos);
    EXPECT_NE(log.find("** ERROR **  HEATING TYPE   0 IN ZONE1-1   IS OUTSIDE 1 TO 5."), std::string::npos);
}

}  // namespace
}  // namespace tarv
