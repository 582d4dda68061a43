// The load calculation's set-up: derived areas and constants, design estimates and the checks
// of the building description.
#include "load_input.h"
#include "project_builder.h"
#include "support/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace tarv {
namespace {

using namespace projecttest;
using loadtest::LoadInput;
using loadtest::runParameters;

Surface wall(float area, float glass, int window = 1)
{
    Surface s;
    s.area = area;
    s.glass = glass;
    s.window = window;
    return s;
}

class LoadSetUp : public ::testing::Test {
protected:
    // Reads `project` with the run `parameters` and runs the set-up.
    void setUp(const Project& project, const std::string& parameters = runParameters(1, 0))
    {
        t_.reset();
        t_ = std::make_unique<LoadInput>("load-set-up");
        ASSERT_EQ(t_->setUp(engineInput(project), parameters), 0) << t_->read("Monitor.txt");
    }
    const LOADSV& s() { return t_->run().loads; }
    const BLDG& b() { return t_->run().bldg; }

    std::unique_ptr<LoadInput> t_;
};

TEST_F(LoadSetUp, GlassAndNetAreas)
{
    Project p;
    Zone z;
    z.surfaces = {wall(400.0f, 0.25f), wall(400.0f, 1.0f), wall(0.0f, 20.0f), wall(400.0f, 12.0f, 0)};
    p.zones.push_back(z);
    p.floors = 2;
    setUp(p);
    EXPECT_EQ(b().NERR, 0) << t_->read("Monitor.txt");
    EXPECT_FLOAT_EQ(b().SAREA[1], 600.0f);  // 800 ft2 gross on two floors, a quarter glass
    EXPECT_FLOAT_EQ(b().SGAREA[1], 200.0f);
    EXPECT_FLOAT_EQ(b().SAREA[2], 0.0f);     // a glass value of exactly 1: all glass, no error
    EXPECT_FLOAT_EQ(b().SGAREA[2], 800.0f);
    EXPECT_FLOAT_EQ(b().SGAREA[3], 40.0f);   // glass only: 20 ft2 on each floor
    EXPECT_FLOAT_EQ(b().SGAREA[4], 0.0f);    // glass without a window I.D. is ignored
    EXPECT_NE(t_->read("Sim$.out").find("    *** WARNING; In wall number   4 glass i.d.=0 appears but has an area "
                                        "of 24.0\r\n    *** This glass area is being ignored.\r\n"),
              std::string::npos);
    EXPECT_FLOAT_EQ(b().ZAREA[1], 800.0f);
    // Opaque conductance of the net walls only; glass conductance of all glass.
    EXPECT_FLOAT_EQ(s().ZUAOP[1], (600.0f + 0.0f + 0.0f + 800.0f) * 0.1f);
    EXPECT_FLOAT_EQ(s().ZUAGL[1], (200.0f + 800.0f + 40.0f) * 0.5f);
}

// A zone without glass gets 250 Btu/h a person and 3413 per kW of lights and receptacles and
// nothing for the envelope; its supply air is that over 21.6.
TEST_F(LoadSetUp, DesignCoolingEstimateOfAZoneWithoutGlass)
{
    Project p;
    p.tmax.fill(90.0f);
    Zone z = box(1000.0f, 300.0f, 0.3f);
    z.people = 10.0f;
    z.lightsPerArea = 1.0f;
    z.receptaclesPerArea = 0.5f;
    p.zones.push_back(z);
    z.surfaces[0].glass = 50.0f;
    p.zones.push_back(z);
    setUp(p);
    EXPECT_FLOAT_EQ(s().SCLMAX[1], 10.0f * 250.0f + 1.5f * 3413.0f);
    EXPECT_FLOAT_EQ(s().CFMMAX[1], s().SCLMAX[1] / 21.6f);
    EXPECT_FLOAT_EQ(s().ZSHGCM[1], 0.0f);
    EXPECT_GT(s().SCLMAX[2], s().SCLMAX[1]);
    EXPECT_FLOAT_EQ(s().SYSCAP, s().SCLMAX[1] + s().SCLMAX[2] + 2.0f * 10.0f * 200.0f);
    EXPECT_NE(t_->read("Monitor.txt").find(" Zone  1 Supply temp =   55.0 CFM-max = "), std::string::npos);
}

// The progress log's design figures of a zone stand apart also when the building's sum needs
// its field's every column: two zones of a million square feet with 20 W of receptacles each come to 142
// million Btu/h.
TEST_F(LoadSetUp, TheDesignFiguresOfTheLogStandApart)
{
    Project p;
    Zone z = box(1.0e6f, 4000.0f, 0.3f);
    z.receptaclesPerArea = 20.0f;
    p.zones = {z, z};
    setUp(p);
    ASSERT_GT(s().SYSCAP, 1.0e8f);
    const std::string monitor = t_->read("Monitor.txt");
    const std::string label = "  Zone =   2 sclmax(nz),TempSys,PeopleLoad = ";
    const std::size_t at = monitor.find(label);
    ASSERT_NE(at, std::string::npos) << monitor;
    const std::string figures = monitor.substr(at + label.size(), 33);
    EXPECT_EQ(figures[11], ' ') << figures;  // the sum gives up its decimal, not its blank
    EXPECT_NEAR(std::stod(figures.substr(11, 11)), s().SYSCAP, 1.0) << figures;
    EXPECT_EQ(figures[22], ' ') << figures;
}

TEST_F(LoadSetUp, BuildingAreaBelowTheZones)
{
    Project p;
    p.zones.push_back(box(1005.0f, 100.0f, 0.3f));
    p.floorArea = 1000.0f;  // 0.99 x 1005 is not above it
    setUp(p);
    EXPECT_EQ(t_->read("Monitor.txt").find("THE TOTAL ZONE AREAS OF"), std::string::npos);
    EXPECT_FLOAT_EQ(t_->run().proj.FLAREA, 1000.0f);
    p.zones[0].area = 1020.0f;
    setUp(p);
    EXPECT_NE(t_->read("Monitor.txt").find("    ** WARNING **  THE TOTAL ZONE AREAS OF     1020. EXCEED THE BUILDING "
                                           "AREA OF     1000.\r\n                   BUILDING FLOOR AREA WILL BE RESET "
                                           "TO TOTAL ZONE AREA.\r\n"),
              std::string::npos);
    EXPECT_FLOAT_EQ(t_->run().proj.FLAREA, 1020.0f);
    EXPECT_EQ(b().NERR, 0);
}

TEST_F(LoadSetUp, FirstMonthAndComfortBand)
{
    Project p;
    p.zones.push_back(box(400.0f, 100.0f, 0.3f));
    const struct {
        int begin, month;
    } starts[] = {{29, 1}, {30, 2}, {360, 12}};
    for (const auto& c : starts) {
        setUp(p, runParameters(1, 0, c.begin, 365));
        EXPECT_EQ(s().MSTART, c.month) << c.begin;
    }
    setUp(p, runParameters(1, 0, 1, 365, 0, "60        0"));
    EXPECT_EQ(s().TCOMLO, 68.0f);
    EXPECT_EQ(s().TCOMHI, 79.0f);
    setUp(p, runParameters(1, 0, 1, 365, 0, "66        80"));
    EXPECT_EQ(s().TCOMLO, 66.0f);
    EXPECT_EQ(s().ICOMHI, 80);
    EXPECT_EQ(s().DetailLevel, 0);  // no detail.hry
}

// Every fault of the building description that the hours cannot use is an input error (the run
// stops after the set-up), or a warning with a defined way on. Values outside their own ranges
// or sets (a negative floor area, an unknown shading letter, an exposure between roof and ground)
// are refused as the input is read, before the set-up (tests/engine/run/input_ranges_test.cpp,
// tests/engine/run/coded_values_test.cpp).
struct Fault {
    const char* name;
    std::function<void(Project&)> make;
    int errors;
    const char* message;
    int runType = 1;
};

class SetUpFaults : public LoadSetUp, public ::testing::WithParamInterface<Fault> {};

TEST_P(SetUpFaults, AreReported)
{
    const Fault& fault = GetParam();
    Project p;
    Zone z = box(400.0f, 100.0f, 0.3f);
    z.surfaces[0].glass = 20.0f;
    p.zones.push_back(z);
    fault.make(p);
    setUp(p, runParameters(fault.runType, 0));
    EXPECT_EQ(b().NERR, fault.errors) << t_->read("Monitor.txt");
    const std::string text = t_->read("Monitor.txt") + t_->read("Sim$.out");
    EXPECT_NE(text.find(fault.message), std::string::npos) << text;
}

const Fault kFaults[] = {
    {"NoSketchLine", [](Project& p) { p.sketchZoneLines = 0; }, 1,
     "** ERROR **  ZONE1-1   HAS NO ZONE LINE WITH ITS NUMBER OF FLOORS IN THE BUILDING MATRIX."},
    {"AllDaysHolidays", [](Project& p) { p.occupiedDays = 5.0f; p.holidays = 260.0f; }, 1,
     "** ERROR **  HOLIDAYS PER YEAR OF  260.0 ARE NOT FEWER THAN THE  260. OCCUPIED DAYS OF THE YEAR."},
    {"SystemWithoutTableLine", [](Project& p) { p.zones[0].hvac = 16; }, 1,
     "** ERROR **  HVAC SYSTEM TYPE  16 IN ZONE1-1   HAS NO LINE IN THE HVAC EFFICIENCY TABLE."},
    {"HeatingTypeWithoutTableLine", [](Project& p) { p.zones[0].heating = 4; }, 2,
     "** ERROR **  HEATING TYPE   4 IN ZONE1-1   HAS NO LINE IN THE HEATING FUEL TABLE."},
    {"ThermostatProfileZero", [](Project& p) { p.zones[0].profileNumbers[7] = 0; }, 1,
     "** ERROR **  PROFILE NO.  0 IN ZONE1-1   IS NOT AMONG THE LIST OF PROFILE NUMBERS, WHICH ARE:"},
    {"ThermostatProfileZeroInAPassiveRun", [](Project& p) { p.zones[0].profileNumbers[7] = 0; }, 0,
     "Returning from initial setup processing:", 4},
    {"GainProfileZero", [](Project& p) { p.zones[0].profileNumbers[3] = 0; }, 0,
     "    *** WARNING **  ZONE1-1   HAS NO LIGHTS PROFILE (NO. 0).\r\n    *** Its hourly values are taken as 0.\r\n"},
    {"ProfileNotListed", [](Project& p) { p.zones[0].profileNumbers[2] = 5; }, 1,
     "** ERROR **  PROFILE NO.  5 IN ZONE1-1   IS NOT AMONG THE LIST OF PROFILE NUMBERS, WHICH ARE:\r\n"
     "                               1 99  0  0  0  0  0  0  0"},
    {"MissingWallAssembly", [](Project& p) { p.zones[0].surfaces[2].wall = 7; }, 1,
     "** ERROR **   IN    1 ASSEMBLIES WALL I.D.    7 CANNOT BE FOUND."},
    {"MissingWindowAssembly", [](Project& p) { p.zones[0].surfaces[0].window = 8; }, 1,
     "** ERROR **   IN    1 WINDOW TYPES GLASS I.D.    8 CANNOT BE FOUND."},
    {"GlassLargerThanTheWall", [](Project& p) { p.zones[0].surfaces[0].glass = 150.0f; }, 1,
     "    ** ERROR **  WALL NO.   1 IS SMALLER THAN THE WINDOW AREA ON SAME WALL.\r\n"
     "               WALL=      -50. WINDOW=      150."},
    {"NoZones", [](Project& p) { p.zones.clear(); }, 1, "** ERROR **  THE PROJECT HAS NO ZONES."},
    {"NoLossPathInAPassiveRun", [](Project& p) { p.zones[0].surfaces.clear(); p.zones[0].airChanges = 0.0f; }, 1,
     "    ** ERROR **  ZONE1-1   HAS NO PATH FOR ITS HEAT IN A RUN WITHOUT HVAC: NO SURFACE, NO INFILTRATION, NO "
     "OUTDOOR AIR AND NO NATURAL VENTILATION.", 4},
    {"NoLossPathInARunWithHvac", [](Project& p) { p.zones[0].surfaces.clear(); p.zones[0].airChanges = 0.0f; }, 0,
     "Returning from initial setup processing:", 3},
    {"InfiltrationAloneInAPassiveRun", [](Project& p) { p.zones[0].surfaces.clear(); }, 0,
     "Returning from initial setup processing:", 4},
    {"OutdoorAirAloneInAPassiveRun",
     [](Project& p) {
         p.zones[0].surfaces.clear();
         p.zones[0].airChanges = 0.0f;
         p.zones[0].outdoorAir = "CS .1";
     },
     0, "Returning from initial setup processing:", 4},
    {"NaturalVentilationAloneInAPassiveRun",
     [](Project& p) {
         p.zones[0].surfaces.clear();
         p.zones[0].airChanges = 0.0f;
         p.zones[0].naturalVentilation = "Yes";
         p.zones[0].naturalVentilationPerArea = 1.0f;
     },
     0, "Returning from initial setup processing:", 4},
};

// The efficiency a zone takes from a code table (its own value 0) lies where real equipment lies;
// an edited HVAC table in the working folder or a heating fuel table can hold one that does not,
// and the error names the zone, the value and the table.
TEST(LoadSetUpTables, EfficienciesTakenFromTheTablesAreChecked)
{
    LoadInput t("load-set-up-tables");
    std::vector<std::string> hvac =
        testsupport::linesOf(testsupport::readFile(std::filesystem::path(SOURCE_DIR) / "data" / "Codes" / "HVAC-Eff-90.txt"));
    hvac[3 + 3] = " 4, \"Packaged VAV w/ reheat (DX)\", \"VAV DX FF\", \"NR medium bldg\", 3.0, 746, 0.0011, 2.90, 55, "
                  "12.8, 1900, 76.0, \"Gas\", 1, 0.05";
    std::string table;
    for (const std::string& line : hvac)
        table += line + "\r\n";
    t.folder().write("HVAC-Eff-90.txt", table);
    const std::filesystem::path fuels = t.folder().path() / "Codes" / "HTfuel.txt";
    std::string fuelTable = testsupport::readFile(fuels);
    fuelTable.replace(fuelTable.find("1.00    3413.0"), 14, "0.10    3413.0");
    std::ofstream(fuels, std::ios::binary) << fuelTable;

    Project p;
    p.zones.push_back(box(400.0f, 100.0f, 0.3f));  // system 4 and its own gas heater
    p.zones.push_back(box(400.0f, 100.0f, 0.3f));
    p.zones[1].heating = 2;                         // electric resistance from the fuel table
    p.zones[1].seer = 9.9f;                         // its own cooling efficiency
    ASSERT_EQ(t.setUp(engineInput(p)), 0) << t.read("Monitor.txt");
    const std::string log = t.read("Monitor.txt");
    EXPECT_EQ(t.run().bldg.NERR, 3) << log;
    const std::string edited = " (the table the HVAC catalog edited, in the temp folder)";
    EXPECT_NE(log.find("    ** ERROR **  COOLING SEER OF ZONE1-1   IS 0.0011, THAT OF HVAC SYSTEM TYPE  4 IN "
                       "HVAC-Eff-90.txt line 7" + edited + "; IT IS OUTSIDE 3.4 TO 100."),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("    ** ERROR **  HEATING EFFICIENCY OF ZONE1-1   IS 0.05, THAT OF HEATING TYPE 1 OF HVAC SYSTEM "
                       "TYPE  4 IN HVAC-Eff-90.txt line 7" + edited + "; IT IS OUTSIDE 0.4 TO 10."),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("    ** ERROR **  HEATING EFFICIENCY OF ZONE1-2   IS 0.1, THAT OF HEATING TYPE 2 IN "
                       "..\\codes\\HTfuel.txt line 4; IT IS OUTSIDE 0.4 TO 10."),
              std::string::npos)
        << log;
}

// Every system of the shipped HVAC tables, taken whole by a zone that gives none of its own values
// (its heater, static pressure, SEER and costs from the table), sets up without an error.
TEST(LoadSetUpTables, EverySystemOfTheShippedTablesIsTakenWithoutAnError)
{
    for (const char* code : {"2", "3"}) {
        SCOPED_TRACE(std::string("energy code ") + code);
        LoadInput t("load-set-up-shipped-systems");
        Project p;
        for (int system = 1; system <= 15; ++system) {
            Zone z = box(400.0f, 100.0f, 0.3f);
            z.hvac = system;
            z.heating = system == 1 || system == 3 || system == 5 || system == 14   ? 2
                        : system == 6 || system == 8 || system == 9 || system == 13 ? 3
                                                                                     : 1;
            p.zones.push_back(z);
        }
        std::string parameters = runParameters(1, 0);
        parameters.replace(parameters.find("Code Num  : 2"), 13, std::string("Code Num  : ") + code);
        ASSERT_EQ(t.setUp(engineInput(p), parameters), 0) << t.read("Monitor.txt");
        EXPECT_EQ(t.run().bldg.NERR, 0) << t.read("Monitor.txt");
        const HVACEF& table = t.run().hvacef;
        for (int z = 1; z <= 15; ++z) {
            EXPECT_EQ(t.run().bldg.ZSTATP[z], table.HSTP[z]) << z;
            EXPECT_EQ(t.run().bldg.ZCOST1[z], table.HFCOST[z]) << z;
            EXPECT_EQ(t.run().bldg.ZMAINT[z], table.HMCOST[z]) << z;
            EXPECT_EQ(t.run().bldg.ZCOP[z], table.HHCOP[z]) << z;
        }
    }
}

std::string faultName(const ::testing::TestParamInfo<Fault>& fault) { return fault.param.name; }

INSTANTIATE_TEST_SUITE_P(Cases, SetUpFaults, ::testing::ValuesIn(kFaults), faultName);

}  // namespace
}  // namespace tarv
