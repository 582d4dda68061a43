// Hours of a zone cooled by an evaporative cooler on a hot, dry afternoon: the cooler's air
// follows the zone's own sensible load and is never negative.
#include "load_hours.h"
#include "systems/systems.h"
#include "zone_air/zone_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace tarv {
namespace {

using namespace projecttest;

struct CoolerHour {
    const char* name;
    float G;            // Btu/h per degF
    float balance;      // the zone's balance without outdoor air, degF
    float outdoorAir;   // cfm
    float capacity;     // SCLMAX, Btu/h
    float coolerAir;    // CFMMAX, cfm
    float evaporative;  // supply temperature of the cooler, degF
};

void PrintTo(const CoolerHour& c, std::ostream* out) { *out << c.name; }

class EvaporativeCoolerHours : public loadtest::LoadHours {
protected:
    // An afternoon at 100 F dry bulb; the zone started the hour at its cooling set point of
    // 75 F (heating set point 70 F).
    void setUpHour(const CoolerHour& c)
    {
        Project p;
        Zone z = box(400.0f, 200.0f, 0.5f);
        z.hvac = 15;
        p.zones.push_back(z);
        setUpProject(p);
        LOADSV& s = state();
        WXHOUR& wx = run().wxhour;
        loadtest::nightWeather(wx, 100.0f, 15);
        wx.WB = (c.evaporative - 0.2f * wx.DB) / 0.8f;
        s.TEVAP = c.evaporative;
        s.SCLMAX[1] = c.capacity;
        s.CFMMAX[1] = c.coolerAir;
        s.VENCFM[1] = c.outdoorAir;
        ZoneHour& zh = s.ZHOUR[1];
        zh = ZoneHour{};
        zh.tup = 75.0f;
        zh.tbot = 70.0f;
        zh.Told = 75.0f;
        zh.G = c.G;
        zh.Tbal = c.balance;
        s.TZONE[1] = zh.Told;
        s.TMASS[1] = zh.Told;
    }
};

// The zone's own balance (74 F) lies below its cooling set point; only 600 cfm of outdoor air
// at 100 F make its load. Such a zone needs no cooler: it floats at its balance, takes its free
// hour and ends no colder than that, however large its cooler is against its design load
// (a share that would reach past the zone's own conductance, or exactly cancel it).
const CoolerHour kNotNeeded[] = {
    {"SmallShare", 1000.0f, 74.0f, 600.0f, 5000.0f, 1000.0f, 72.0f},
    {"ShareBeyondTheZonesConductance", 1000.0f, 74.0f, 600.0f, 500.0f, 1000.0f, 72.0f},
    {"ShareCancellingTheZonesConductance", kAirSensible * 1000.0f, 74.0f, 600.0f, kAirSensible * 1000.0f,
     1000.0f, 74.0f},
};

class CoolerNotNeeded : public EvaporativeCoolerHours, public ::testing::WithParamInterface<CoolerHour> {};

TEST_P(CoolerNotNeeded, MovesNoAirAndTheZoneFloatsAtItsBalance)
{
    const CoolerHour& c = GetParam();
    setUpHour(c);
    systemLoad(run(), 1);
    const ZoneHour& zh = state().ZHOUR[1];
    ASSERT_TRUE(std::isfinite(state().TZONE[1]));
    EXPECT_FLOAT_EQ(state().TZONE[1], c.balance);
    EXPECT_EQ(zh.Q, 0.0f);
    EXPECT_EQ(zh.L, 0.0f);
    EXPECT_EQ(zh.freeCooling, 1);
}

INSTANTIATE_TEST_SUITE_P(HotOutdoorAir, CoolerNotNeeded, ::testing::ValuesIn(kNotNeeded),
                         [](const auto& instance) { return std::string(instance.param.name); });

// A zone whose own balance (78 F) lies above its set point: the cooler's air at 72 F, in the
// share of the zone's load to its design load, brings it between the supply temperature and the
// set point and meets its load there.
TEST_F(EvaporativeCoolerHours, CoolsAZoneThatNeedsIt)
{
    setUpHour({"Needed", 1000.0f, 78.0f, 0.0f, 5000.0f, 3000.0f, 72.0f});
    systemLoad(run(), 1);
    const LOADSV& s = state();
    const ZoneHour& zh = s.ZHOUR[1];
    EXPECT_GT(s.TZONE[1], 72.0f);
    EXPECT_LT(s.TZONE[1], 75.0f);
    // 3 F held below the balance of 78 F at the set point: 3000 Btu/h, 0.6 of the design load.
    const float air = kAirSensible * 0.6f * 3000.0f;
    EXPECT_NEAR(s.TZONE[1], 78.0f - 6.0f * air / (1000.0f + air), 1e-3f);
    EXPECT_NEAR(zh.Q, 1000.0f * (78.0f - s.TZONE[1]), 0.05f);
    EXPECT_EQ(zh.L, 0.0f);
    EXPECT_EQ(zh.freeCooling, 1);
    EXPECT_GT(zh.evapDewPoint, 0.0f);
}

}  // namespace
}  // namespace tarv
