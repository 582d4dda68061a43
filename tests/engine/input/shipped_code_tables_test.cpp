// The code tables and the daylighting table shipped in data/ read through the engine's own readers.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "blocks/run_state.h"
#include "input/code_table_readers.h"
#include "input/value_ranges.h"
#include "support/scratch_folder.h"

namespace tarv {
namespace {

namespace fs = std::filesystem;

const fs::path kShippedTemp = fs::path(SOURCE_DIR) / "data" / "temp";

// The engine runs in the application's temp folder and opens the code tables as "..\Codes\...".
class InShippedTemp : public testsupport::CurrentFolder {
public:
    InShippedTemp() : CurrentFolder(kShippedTemp) {}
};

int heatingTypeOfSystem(int system)
{
    switch (system) {
    case 1: case 3: case 5: case 14: return 2;  // electric resistance
    case 6: case 8: case 9: case 13: return 3;  // heat pump
    default: return 1;                          // gas
    }
}

TEST(ShippedData, HvacTablesFillFifteenSystems)
{
    for (int code : {0, 1, 2, 3}) {
        SCOPED_TRACE(hvacTableName(code));
        InShippedTemp here;
        auto run = std::make_unique<RunState>();
        run->runctl.ICODE = code;
        readHvacTable(*run);
        const HVACEF& t = run->hvacef;
        for (int h = 1; h <= 15; ++h) {
            SCOPED_TRACE(h);
            EXPECT_TRUE(ranges::kCoolingEfficiency.within(t.HSEER[h]));  // the cooling efficiency divides
            EXPECT_TRUE(ranges::kHeatingEfficiency.within(t.HHCOP[h]));
            EXPECT_GT(t.HSTP[h], 0.0f);
            EXPECT_TRUE(ranges::kStaticPressure.within(t.HSTP[h]));  // the values a zone of 0 takes
            EXPECT_GE(t.HTSUP[h], 50.0f);
            EXPECT_LE(t.HTSUP[h], 70.0f);
            EXPECT_GT(t.HFCOST[h], 0.0f);
            EXPECT_GT(t.HMCOST[h], 0.0f);
            EXPECT_TRUE(ranges::kFirstCost.within(t.HFCOST[h]));
            EXPECT_TRUE(ranges::kMaintenanceCost.within(t.HMCOST[h]));
            EXPECT_EQ(t.HHTYP[h], heatingTypeOfSystem(h));
            // Fuel heat must stay below the 1000 Btu per fuel unit that marks electric heat.
            if (t.HHTYP[h] == 1) {
                EXPECT_LE(t.HHCOP[h], 1.0f);
            } else {
                EXPECT_GE(t.HHCOP[h], 1.0f);
            }
        }
        for (int h = 16; h <= 20; ++h)
            EXPECT_EQ(t.HSEER[h], 0.0f);
    }
}

TEST(ShippedData, HeatingFuelsGiveThreeTypes)
{
    InShippedTemp here;
    auto run = std::make_unique<RunState>();
    readHeatingFuels(*run);
    const FUELS& f = run->fuels;
    for (int type = 1; type <= 3; ++type) {
        SCOPED_TRACE(type);
        EXPECT_TRUE(ranges::kHeatingEfficiency.within(f.FUEFF[type]));
        EXPECT_NE(f.FUEL3[type], 72.0f);  // heating supply air; the design air flow divides by it - 72
        EXPECT_GT(f.FUEL3[type], 72.0f);
        // Heat counts as electric when conversion x efficiency exceeds 1000.
        EXPECT_EQ(f.FUEL2[type] * f.FUEFF[type] > 1000.0f, type != 1);
    }
    EXPECT_EQ(f.FUEFF[4], 0.0f);
    EXPECT_EQ(f.FUEFF[5], 0.0f);
}

TEST(ShippedData, DaylightTableHasItsRowKindsAndFallsWithDepth)
{
    InShippedTemp here;
    auto run = std::make_unique<RunState>();
    readDaylightTable(*run);
    const DAYLDB& d = run->dayldb;
    EXPECT_EQ(d.DLKEY[1][1], 0.0f);
    EXPECT_EQ(d.DLKEY[1][2], 0.0f);
    for (int i = 2; i <= 19; ++i) {
        SCOPED_TRACE(i);
        const bool overhang = i <= 4;
        EXPECT_EQ(d.DLKEY[i][1] > 0.0f, overhang);
        EXPECT_EQ(d.DLKEY[i][2] > 0.0f, !overhang);
        EXPECT_GT(d.DLKEY[i][overhang ? 1 : 2], d.DLKEY[i - 1][overhang ? 1 : 2]);
    }
    for (int i = 1; i <= 19; ++i)
        for (int b = 1; b <= 3; ++b) {
            SCOPED_TRACE(std::to_string(i) + " block " + std::to_string(b));
            for (int v = 1; v <= 5; ++v)
                EXPECT_GT(d.DLVAL[i][v][b], 0.0f);
            EXPECT_EQ(d.DLVAL[i][6][b], 0.0f);
            if (b > 1) {  // diffuse daylight always falls with distance from the window
                for (int v = 2; v <= 5; ++v)
                    EXPECT_LT(d.DLVAL[i][v][b], d.DLVAL[i][v - 1][b]);
            }
        }
    for (int b = 2; b <= 3; ++b) {
        // An overhang takes most from the points nearest the window.
        EXPECT_LT(d.DLVAL[2][1][b] / d.DLVAL[1][1][b], d.DLVAL[2][5][b] / d.DLVAL[1][5][b]);
        // A light shelf evens out the fall from the window to the back.
        const float plain = d.DLVAL[1][5][b] / d.DLVAL[1][1][b];
        for (int i = 5; i <= 19; ++i)
            EXPECT_GT(d.DLVAL[i][5][b] / d.DLVAL[i][1][b], plain) << "entry " << i << " block " << b;
    }
}

}  // namespace
}  // namespace tarv
