// Hours of one zone: worked hours of a closed box, passive runs, comfort and the zone's limits.
#include "load_hours.h"
#include "zone_air/zone_air.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarv {
namespace {

using namespace projecttest;
using loadtest::nightWeather;

Project boxProject(float mass)
{
    Project p;
    p.tavg.fill(20.0f);
    p.dpavg.fill(10.0f);  // a dew point at or below the dry bulb
    p.profiles[1] = p.profiles[2] = p.profiles[3] = p.profiles[4] = p.profiles[5] = constantHours(0.0f);
    Zone z = box(400.0f, 200.0f, 0.5f);
    z.mass = mass;
    p.zones.push_back(z);
    return p;
}

class ZoneHours : public loadtest::LoadHours {};

// Three night hours of a closed box of 400 ft2 with four walls of 200 ft2 (U 0.1), 0.5 air
// changes, internal mass 30 lb/ft2, no gains, at 20 degF outdoors in calm air, starting from
// 72 degF: the values were worked out by hand from the hour's equations (the load at the start
// temperature, G of the air, the mass over the hour, the walls and the infiltration, the balance
// where the load is 0, the load at the set point, the mass by its exact hourly step).
TEST_F(ZoneHours, WorkedHoursOfAClosedBox)
{
    setUpProject(boxProject(30.0f));
    const LOADSV& s = state();
    EXPECT_FLOAT_EQ(s.ZMCAP[1], 1260.0f);
    EXPECT_FLOAT_EQ(s.ZCAP[1], 198.0f);
    EXPECT_FLOAT_EQ(s.ZAMASS[1], 800.0f);
    EXPECT_FLOAT_EQ(s.TZONE[1], 72.0f);

    struct Expected {
        float finf, conduction, infiltration, balance, load, mass;
    };
    const Expected hours[] = {{0.683160f, -3954.5022f, -1278.8755f, 67.83657f, -2007.5693f, 69.91387f},
                              {0.666500f, -3802.4060f, -1199.7000f, 65.96801f, -3739.1067f, 68.91149f},
                              {0.666500f, -3802.4060f, -1199.7000f, 65.28778f, -4369.9217f, 68.40976f}};
    int h = 0;
    for (const Expected& e : hours) {
        nightWeather(run().wxhour, 20.0f, ++h);
        hour();
        const ZoneHour& z = s.ZHOUR[1];
        EXPECT_NEAR(s.FINF, e.finf, 1e-5f) << h;
        EXPECT_NEAR(s.ZQOPQ[1], e.conduction, 0.01f) << h;
        EXPECT_NEAR(z.QIS, e.infiltration, 0.01f) << h;
        EXPECT_NEAR(z.Tbal, e.balance, 1e-3f) << h;
        EXPECT_FLOAT_EQ(s.TZONE[1], 70.0f) << h;  // held at the heating set point
        EXPECT_NEAR(z.L, e.load, 0.05f) << h;
        EXPECT_NEAR(s.TMASS[1], e.mass, 1e-3f) << h;
        // Gas heat at 0.8: the fuel rate is the load over 800, in kBtu per hour.
        EXPECT_NEAR(s.HRHEAT, -e.load / 800.0f, 1e-4f) << h;
        EXPECT_NEAR(s.HRGAS, -e.load / 800.0f, 1e-4f) << h;
        EXPECT_NEAR(s.HRHTLD, e.load, 0.05f) << h;
    }
}

// A floating zone takes its balance temperature, however far it lies: the hourly limit of 4 degF
// holds only a zone that its system drives towards a set point.
TEST_F(ZoneHours, PassiveRunTakesItsBalanceTemperature)
{
    Project p = boxProject(30.0f);
    p.tavg.fill(-20.0f);
    p.dpavg.fill(-30.0f);
    p.zones[0].airChanges = 5.0f;
    setUpProject(p, 4);
    nightWeather(run().wxhour, -20.0f);
    const float before = state().TZONE[1];
    const float recovery = state().ECOHRS[1];
    hour();
    const ZoneHour& z = state().ZHOUR[1];
    EXPECT_LT(z.Tbal, before - 4.0f);
    EXPECT_EQ(state().TZONE[1], z.Tbal);
    EXPECT_EQ(z.Q, 0.0f);
    EXPECT_EQ(z.tup, 212.0f);
    EXPECT_EQ(z.tbot, -40.0f);
    EXPECT_EQ(z.freeCooling, 1);  // every passive zone-hour
    EXPECT_EQ(z.L, 0.0f);
    EXPECT_EQ(z.QIL, 0.0f);
    EXPECT_FLOAT_EQ(state().ECOHRS[1], recovery + state().HRWGHT);
    EXPECT_EQ(state().HRHEAT, 0.0f);
}

// The internal mass relaxes towards the air as exp(-k t), k = 1.09 x its surface / its capacity,
// whatever its weight: one hour's step is exact and a light mass does not overshoot the air.
TEST_F(ZoneHours, InternalMassRelaxesExactly)
{
    for (float mass : {30.0f, 1.0f}) {  // k = 0.69 and k = 20.8
        setUpProject(boxProject(mass));
        LOADSV& s = state();
        ZoneHour& zh = s.ZHOUR[1];
        zh = ZoneHour{};
        s.TMASS[1] = 80.0f;
        s.TZONE[1] = 70.0f;
        const float k = 1.09f * s.ZAMASS[1] / s.ZMCAP[1];
        sensibleLoadAtZoneTemperature(s, 1);
        massTemperature(run(), 1);
        EXPECT_NEAR(s.TMASS[1], 70.0f + 10.0f * std::exp(-k), 1e-4f) << mass;
        // What the mass gave up, the air received over the hour.
        EXPECT_NEAR(zh.Qm, (80.0f - s.TMASS[1]) * s.ZMCAP[1], 1e-3f * zh.Qm) << mass;
    }
}

// A heating hour's components show the envelope's losses: walls and window conduction keep
// their sign, as the roof's does.
TEST_F(ZoneHours, HeatingComponentsShowTheEnvelopeLosses)
{
    Project p = boxProject(30.0f);
    p.zones[0].surfaces[0].glass = 40.0f;
    p.zones[0].surfaces.push_back(roofOf(400.0f, 6));
    setUpProject(p);
    nightWeather(run().wxhour, 20.0f);
    hour();
    const LOADSV& s = state();
    const ZoneHour& zh = s.ZHOUR[1];
    ASSERT_LT(zh.L, 0.0f);
    EXPECT_LT(zh.ZCOMP[kRoof], 0.0f);
    EXPECT_LT(zh.ZCOMP[kWalls], 0.0f);
    EXPECT_LT(zh.ZCOMP[kWindowTransmission], 0.0f);
    EXPECT_FLOAT_EQ(zh.ZCOMP[kRoof] + zh.ZCOMP[kWalls], s.ZQOPQ[1]);
    const float Ug = 1.0f / (1.0f / 0.5f - 0.146f + s.ROUTG);
    EXPECT_NEAR(zh.ZCOMP[kWindowTransmission], Ug * 40.0f * (20.0f - zh.Told), 0.01f);
    for (int k : {kRoof, kWalls, kWindowTransmission})
        EXPECT_FLOAT_EQ(s.HRCOMP[k], zh.ZCOMP[k]) << k;
}

// A zone far below its set point is driven towards it by at most 4 degF an hour, and the system
// meets the load of the difference to the balance.
TEST_F(ZoneHours, RecoveryDrivesTheZoneFourDegreesAnHour)
{
    setUpProject(boxProject(30.0f));
    LOADSV& s = state();
    s.TZONE[1] = s.TMASS[1] = 55.0f;  // after a night's setback
    s.TZMEAN = 55.0f;
    nightWeather(run().wxhour, 20.0f);
    hour();
    const ZoneHour& zh = s.ZHOUR[1];
    EXPECT_LT(zh.Tbal, 55.0f);
    EXPECT_FLOAT_EQ(s.TZONE[1], 59.0f);
    EXPECT_NEAR(zh.L, zh.G * (zh.Tbal - 59.0f), 1e-3f * std::fabs(zh.L));
    EXPECT_FLOAT_EQ(s.HRHTLD, zh.L);
    hour();  // from 59 degF the set point of 70 is out of reach again
    EXPECT_FLOAT_EQ(s.TZONE[1], 63.0f);
}

// A zone whose balance lies between its set points floats there without load, heating or
// cooling, with or without outdoor air: the outdoor air enters the balance it is tested on.
TEST_F(ZoneHours, DeadBandFloatsWithOrWithoutOutdoorAir)
{
    Project p = boxProject(30.0f);
    p.profiles[6] = constantHours(80.0f);
    p.profiles[7] = constantHours(60.0f);
    p.zones.push_back(p.zones[0]);
    p.zones[1].outdoorAir = "CS.2";  // 80 cfm at full share
    setUpProject(p);
    nightWeather(run().wxhour, 40.0f);
    hour();
    const LOADSV& s = state();
    for (int z : {1, 2}) {
        const ZoneHour& zh = s.ZHOUR[z];
        const float balance = zh.Tbal + (40.0f - zh.Tbal) * (1.08f * s.VENCFM[z] / (zh.G + 1.08f * s.VENCFM[z]));
        EXPECT_GT(balance, 60.0f) << z;
        EXPECT_LT(balance, 72.0f) << z;
        EXPECT_NEAR(s.TZONE[z], balance, 1e-3f) << z;
        EXPECT_EQ(zh.L, 0.0f) << z;
        EXPECT_EQ(zh.Q, 0.0f) << z;
    }
    EXPECT_GT(s.VENCFM[2], 0.0f);
    EXPECT_LT(s.TZONE[2], s.TZONE[1]);  // the outdoor air cooled its zone
    EXPECT_EQ(s.HRHTLD, 0.0f);
    EXPECT_EQ(s.HRCLLD, 0.0f);
    EXPECT_EQ(s.HRHEAT, 0.0f);
}

// Lights, equipment and people give their heat in a convective and a radiant share, which add
// up to the whole gain: none of it is lost on the way to the air.
TEST_F(ZoneHours, GainsSplitIntoConvectiveAndRadiantShares)
{
    Project p = boxProject(30.0f);
    p.zones[0].lightsPerArea = 1.0f;
    p.zones[0].people = 2.0f;
    p.profiles[1] = constantHours(1.0f);
    p.profiles[3] = constantHours(1.0f);
    p.zones.push_back(p.zones[0]);
    p.zones[0].lamp = 1;
    p.zones[1].lamp = 9;  // no split of its own: that of types 2 to 8
    setUpProject(p);
    EXPECT_NE(input_->read("Monitor.txt").find("*** WARNING **  LAMP TYPE   9 OF ZONE1-2   HAS NO HEAT SPLIT"),
              std::string::npos);
    nightWeather(run().wxhour, 20.0f);
    hour();
    const float qle = 0.4f * 3413.0f;
    const float people = 2.0f * 250.0f;  // sensible, a third of it radiant
    EXPECT_NEAR(state().ZHOUR[1].Qconv, 0.33f * qle + 0.67f * people, 1e-2f);
    EXPECT_NEAR(state().ZHOUR[2].Qconv, 0.2f * qle + 0.67f * people, 1e-2f);
    // Convective and radiant shares add up to the whole gain.
    for (int z : {1, 2})
        EXPECT_NEAR(state().ZHOUR[z].Qconv + state().ZHOUR[z].Qrad - 0.6f * state().ZQOPQ[z], qle + people, 1e-2f) << z;
}

TEST_F(ZoneHours, ComfortLimitsCountAsComfortable)
{
    Project p = boxProject(30.0f);
    p.profiles[1] = constantHours(1.0f);
    setUpProject(p, 4);
    nightWeather(run().wxhour, 20.0f);
    hour();
    LOADSV& s = state();
    const float w = s.HRWGHT;
    const float op = s.TOPER[1];
    const float limits[][2] = {{op, op + 10.0f}, {op - 10.0f, op}, {op + 1.0f, op + 10.0f}, {op - 10.0f, op - 2.0f}};
    for (const auto& band : limits) {
        s.ZCOLDH[1] = s.ZCOMFH[1] = s.ZHOTH[1] = s.ZCOLDD[1] = s.ZHOTD[1] = 0.0f;
        s.TCOMLO = band[0];
        s.TCOMHI = band[1];
        zoneComfort(run(), 1);
        ASSERT_FLOAT_EQ(s.TOPER[1], op);
        if (op < band[0]) {
            EXPECT_FLOAT_EQ(s.ZCOLDH[1], w);
            EXPECT_FLOAT_EQ(s.ZCOLDD[1], w * 1.0f);
        } else if (op > band[1]) {
            EXPECT_FLOAT_EQ(s.ZHOTH[1], w);
            EXPECT_NEAR(s.ZHOTD[1], w * 2.0f, 1e-4f);
        } else {
            EXPECT_FLOAT_EQ(s.ZCOMFH[1], w);
        }
    }
    // No counting in a month without use gains.
    s.NOUSE = 1;
    s.ZCOMFH[1] = 0.0f;
    zoneComfort(run(), 1);
    EXPECT_EQ(s.ZCOMFH[1], 0.0f);
}

TEST_F(ZoneHours, DewPointLimits)
{
    // With HVAC the new dew point is at most 15 degF below the zone and moves 4 degF an hour.
    Project p = boxProject(30.0f);
    setUpProject(p);
    nightWeather(run().wxhour, 20.0f);
    run().wxhour.DP = 19.0f;
    for (int h = 1; h <= 3; ++h)
        hour();
    const float dew = state().DPZONE[1];
    EXPECT_LE(dew, state().TZONE[1] - 15.0f);
    run().wxhour.DP = -40.0f;
    hour();
    EXPECT_FLOAT_EQ(state().DPZONE[1], dew - 4.0f);
}

// A floating zone's new dew point is 0.75 of the outdoor dew point, 0.25 of its own and 0.75 of
// the latent gain / 1000, kept below the zone air and above the outdoor dew point, and moves
// 4 degF an hour; air never holds more water than saturates it.
TEST_F(ZoneHours, PassiveDewPointLimits)
{
    struct Case {
        const char* name;
        float outdoor, before, zone, latent;
        float after;
    } const cases[] = {
        {"the mean", 50.0f, 54.0f, 80.0f, 0.0f, 51.0f},
        {"steady with its latent gain", 50.0f, 52.0f, 80.0f, 2000.0f, 52.0f},
        {"reaching the zone air", 70.0f, 72.0f, 71.0f, 2000.0f, 70.5f},
        {"falling to the outdoor dew point", 50.0f, 50.0f, 80.0f, 0.0f, 51.0f},
        {"far from the outdoor dew point", 30.0f, 60.0f, 80.0f, 0.0f, 56.0f},
        {"saturated outdoor air at the zone's temperature", 70.0f, 70.0f, 70.0f, 0.0f, 70.0f},
    };
    setUpProject(boxProject(30.0f), 4);
    nightWeather(run().wxhour, 80.0f);
    LOADSV& s = state();
    for (const Case& c : cases) {
        run().wxhour.DP = c.outdoor;
        s.DPZONE[1] = c.before;
        s.TZONE[1] = c.zone;
        s.ZHOUR[1].QLAT = c.latent;
        zoneHumidity(run(), 1);
        EXPECT_FLOAT_EQ(s.DPZONE[1], c.after) << c.name;
        EXPECT_LE(s.RHZONE[1], 100.0f) << c.name;
    }
}

}  // namespace
}  // namespace tarv
