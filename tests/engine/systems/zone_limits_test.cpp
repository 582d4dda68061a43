// The zone step's guards: values that the equations cannot use get a defined way on.
#include "blocks/load_state_fields.h"
#include "load_hours.h"
#include "systems/systems.h"
#include "zone_air/zone_air.h"

#include <gtest/gtest.h>

namespace tarv {
namespace {

using namespace projecttest;
using loadtest::nightWeather;

class ZoneLimits : public loadtest::LoadHours {};

// A zone without people, lights or glass has a design cooling estimate of 0: its outdoor air and
// fans run at full share when it needs cooling, instead of dividing by the estimate.
TEST_F(ZoneLimits, NoDesignEstimateRunsAtFullShare)
{
    Project p;
    p.profiles[6] = constantHours(60.0f);  // the zone starts at 72 degF: it needs cooling
    p.profiles[7] = constantHours(50.0f);
    Zone z = box(400.0f, 100.0f, 0.3f);
    z.outdoorAir = "CS.1";  // 40 cfm
    p.zones.push_back(z);
    setUpProject(p);
    ASSERT_EQ(state().SCLMAX[1], 0.0f);
    nightWeather(run().wxhour, 100.0f, 14);
    hour();
    EXPECT_GT(state().ZHOUR[1].Q0, 0.0f);
    EXPECT_FLOAT_EQ(state().VENCFM[1], 40.0f);
    EXPECT_TRUE(firstNonFinite(state()).empty()) << firstNonFinite(state());
}

// A new cooling peak whose sensible part is not positive (latent and outdoor air alone) keeps
// the zone's sensible capacity and supply air.
TEST_F(ZoneLimits, LatentPeakKeepsTheSensibleDesign)
{
    Project p;
    p.zones.push_back(box(400.0f, 100.0f, 0.3f));
    setUpProject(p);
    LOADSV& s = state();
    s.SCLMAX[1] = 5000.0f;
    s.CFMMAX[1] = 230.0f;
    ZoneHour& zh = s.ZHOUR[1];
    zh.L = 2000.0f;
    zh.Q = -300.0f;
    zh.Q0 = -300.0f;
    loadComponentsAndPeaks(run(), 1);
    EXPECT_EQ(s.PKCLG[1], 2000.0f);
    EXPECT_EQ(s.SCLMAX[1], 5000.0f);
    EXPECT_EQ(s.CFMMAX[1], 230.0f);
    EXPECT_FLOAT_EQ(s.SHRRM[1], -300.0f / 2000.0f);
    EXPECT_EQ(s.HRCLLD, 2000.0f);
}

// The sensible capacity that the outdoor air and the fans take their share of starts at the
// set-up's design estimate and only grows. The year's first cooling peak, a few hundred Btu/h on
// a January afternoon, once replaced it, so that every cooling hour until the summer's peak ran
// at full outdoor air.
TEST_F(ZoneLimits, SmallCoolingPeaksKeepTheDesignCapacity)
{
    Project p;
    p.zones.push_back(box(400.0f, 100.0f, 0.3f));
    setUpProject(p);
    LOADSV& s = state();
    s.SCLMAX[1] = 5000.0f;  // the set-up's estimate
    ZoneHour& zh = s.ZHOUR[1];
    const struct {
        float L, Q;
        float capacity;  // SCLMAX after the hour
    } peaks[] = {{300.0f, 280.0f, 5000.0f}, {8000.0f, 7000.0f, 7000.0f}, {9000.0f, 6000.0f, 7000.0f}};
    for (const auto& peak : peaks) {
        zh.L = peak.L;
        zh.Q = zh.Q0 = peak.Q;
        loadComponentsAndPeaks(run(), 1);
        EXPECT_EQ(s.PKCLG[1], peak.L);
        EXPECT_EQ(s.SCLMAX[1], peak.capacity) << "after a peak of " << peak.L;
    }
    EXPECT_FLOAT_EQ(partLoadShare(s, 1, 700.0f), 0.1f);
}

// Natural ventilation with the outdoor air at the balance temperature: the zone takes that
// temperature, however far from its start, with the flow as computed.
TEST_F(ZoneLimits, VentilationAtTheBalanceTemperature)
{
    Project p;
    Zone z = box(400.0f, 100.0f, 0.3f);
    z.naturalVentilation = "Yes";
    z.naturalVentilationPerArea = 1.0f;
    p.zones.push_back(z);
    setUpProject(p, 4);
    nightWeather(run().wxhour, 70.0f);
    hour();
    LOADSV& s = state();
    ZoneHour& zh = s.ZHOUR[1];
    zh.Told = 50.0f;  // 20 degF below
    zh.Tbal = 70.0f;
    s.TZONE[1] = 50.0f;
    zoneVentilation(run(), 1);
    EXPECT_FLOAT_EQ(s.TZONE[1], 70.0f);
    EXPECT_FLOAT_EQ(s.VENCFM[1], s.FINF * 400.0f);
    EXPECT_EQ(zh.freeCooling, 1);
}

}  // namespace
}  // namespace tarv
