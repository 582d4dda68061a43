// The load calculation's set-up: the surfaces' assemblies, the zones' profiles and systems.
#include "blocks/run_state.h"
#include "engine/input/in_temp_folder.h"
#include "loads/energy_setup.h"

#include <gtest/gtest.h>

#include <string>

namespace tarv {
namespace {

using testing::InTempFolder;

// A building of one zone of two floors with the given surfaces, a profile list 1, 2, 3 for every
// kind and its system's lines in the code tables.
void oneZone(RunState& run)
{
    // Zone 1's I.D. is padded with blanks; the messages print it as "ZONE1-1   ".
    BLDG& b = run.bldg;
    b.NZONE = 1;
    b.ZID[1] = "1-1" + std::string(129, ' ');
    b.ZMULT[1] = 2;
    b.ZAREA[1] = 500.0f;
    b.ZHGT[1] = 10.0f;
    b.ZLAMP[1] = 5;
    run.proj.OCCDAY = 5.0f;
    run.hvacef.HSEER[4] = 9.9f;
    run.hvacef.HTSUP[4] = 55.0f;
    run.hvacef.HHTYP[4] = 1;
    run.hvacef.HHCOP[4] = 0.8f;
    run.fuels.FUEFF[1] = 0.8f;
    run.fuels.FUEL2[1] = 1000.0f;
    run.fuels.FUEL3[1] = 110.0f;
    b.ZHVAC[1] = 4;
    b.ZHTG[1] = 1;
    // Assemblies are listed by I.D.; the set-up replaces each surface's I.D. with its slot, so
    // wall 9 becomes 2, wall 6 becomes 1 and window 3 becomes 1.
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
    b.SEXPO[s] = 3.0f;
    // Each call makes s the zone's last surface, so surfaces must be added in rising order.
    b.ZLAST[1] = static_cast<int16_t>(s);
}

TEST_F(InTempFolder, SetUpFindsAssembliesAndChecksZones)
{
    oneZone(*run_);
    BLDG& b = run_->bldg;
    surface(b, 1, 9, 400, 3, 100);   // found: slots 2 and 1
    surface(b, 2, 7, 400, 0, 0);     // wall 7 missing
    surface(b, 3, 6, 0, 8, 20);      // window 8 missing
    // The warning reports 24: the 12 ft2 of glass times the zone's two floors.
    surface(b, 4, 6, 400, 0, 12);    // glass without a window: warning
    // With no wall area and no glass, I.D. 77 is never looked up and raises no error.
    surface(b, 5, 77, 0, 77, 0);     // nothing to look up
    // Profile 5 is not in the list, so it is an error and reset to 1. Profile 0 stays 0 with no
    // error. Profile 99 is counted as an error and reset to 1.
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
    // The count in the message is NWALL, the number of assemblies searched.
    EXPECT_NE(report.find("\r\n    ** ERROR **   IN    2 ASSEMBLIES WALL I.D.    7 CANNOT BE FOUND.\r\n"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("    *** WARNING; In wall number   4 glass i.d.=0 appears but has an area of 24.0\r\n"
                          "    *** This glass area is being ignored.\r\n"),
              std::string::npos)
        << report;
    // Window and profile errors go to the progress log; the wall error and the glass warning go to
    // the simulation report.
    const std::string log = monitor();
    EXPECT_NE(log.find("    ** ERROR **   IN    1 WINDOW TYPES GLASS I.D.    8 CANNOT BE FOUND."), std::string::npos)
        << log;
    EXPECT_NE(log.find("    ** ERROR **  PROFILE NO.  5 IN ZONE1-1   IS NOT AMONG THE LIST OF PROFILE NUMBERS, "
                       "WHICH ARE:\r\n" +
                       std::string(29, ' ') + "  1  2  3 99  0  0  0  0  0  0  0  0\r\n"),
              std::string::npos)
        << log;

    EXPECT_EQ(run_->peaks.DTMIN, 1);
    EXPECT_EQ(run_->peaks.MTMIN, 1);
    EXPECT_EQ(run_->peaks.DPKS, 1);
    EXPECT_EQ(run_->peaks.MPKS, 1);
    EXPECT_EQ(run_->peaks.HTMIN, 7);
    EXPECT_EQ(run_->peaks.HPKS, 3);
}

TEST_F(InTempFolder, SetUpReportsSystemsOutsideTheTables)
{
    oneZone(*run_);
    run_->bldg.ZHVAC[1] = 21;
    run_->bldg.ZHTG[1] = 0;
    setUpLoads(*run_);
    // Each out-of-range type counts one error and is set to 1, so the run can still go on.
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
