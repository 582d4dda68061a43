// A closed box without gains or sun under a constant outdoor temperature settles to the heating
// load that its conductances and infiltration give.
#include "engine/loads/project_builder.h"
#include "load_run_harness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarv {
namespace {

using namespace projecttest;
using loadtest::LoadRun;
using loadtest::runParameters;

constexpr float kOutdoor = 20.0f;
constexpr float kHeatingSetPoint = 70.0f;
constexpr float kFloorArea = 400.0f;
constexpr float kWallArea = 200.0f;
constexpr float kAirChanges = 0.5f;

Project constantClimate()
{
    Project p;
    p.tavg.fill(kOutdoor);
    p.tmax.fill(kOutdoor);
    p.tmxsd.fill(0.0f);
    p.dpavg.fill(10.0f);
    p.solar.fill(0.0f);
    p.wind.fill(0.0f);
    p.profiles[1] = p.profiles[2] = p.profiles[3] = p.profiles[4] = p.profiles[5] = constantHours(0.0f);
    p.profiles[7] = constantHours(kHeatingSetPoint);
    p.walls = {WallAssembly{6, 0.1f, 0.7f, 5.0f, 0.4f}};
    p.windows = {WindowAssembly{1, 0.5f, 0.4f, 0.84f, 0.6f}};
    return p;
}

struct LastHour {
    float load = 0.0f;
    float zone = 0.0f;
};

void keepLastHour(const RunState& run, void* context)
{
    auto& last = *static_cast<LastHour*>(context);
    last.load = run.loads.ZHOUR[1].L;
    last.zone = run.loads.TZONE[1];
}

// January at 20 degF outdoors, calm and without sun, from a custom-layout weather file.
LastHour settle(const Project& p, const char* name)
{
    LoadRun t(name);
    t.write("Kcalc$.tmy",
            customWeather(31, [](int, int) { return CustomHour{kOutdoor, 10.0f, 0.0f, 0.0f}; }));
    LastHour last;
    t.simulate(engineInput(p), runParameters(3, 3, 1, 31), HourObserver{keepLastHour, &last});
    EXPECT_EQ(t.run->bldg.NERR, 0) << t.read("Monitor.txt");
    return last;
}

// The conductance load of the box in calm air: walls at the hour's film (outside film 1 / 1.45),
// glass at its own (1 / 1.9), infiltration at 0.25 + 0.00833 x 50 times the set air changes.
float conductanceLoad(float glassArea)
{
    const float dT = kOutdoor - kHeatingSetPoint;
    const float Uw = 1.0f / (1.0f / 0.1f - 0.17f + 1.0f / 1.45f);
    const float Ug = 1.0f / (1.0f / 0.5f - 0.146f + 1.0f / 1.9f);
    const float infiltration = (0.25f + 0.00833f * 50.0f) * kFloorArea * 10.0f * kAirChanges / 60.0f;
    return (Uw * (4.0f * kWallArea - glassArea) + Ug * glassArea + 1.08f * infiltration) * dT;
}

// The tolerance of the method: single-precision sums of a few thousand Btu/h.
constexpr float kTolerance = 1e-4f;

TEST(SteadyState, ClosedBoxSettlesToItsConductanceLoad)
{
    Project p = constantClimate();
    p.zones.push_back(box(kFloorArea, kWallArea, kAirChanges));
    const LastHour last = settle(p, "steady-box");
    EXPECT_FLOAT_EQ(last.zone, kHeatingSetPoint);
    const float expected = conductanceLoad(0.0f);  // -5002 Btu/h
    EXPECT_NEAR(last.load, expected, kTolerance * std::fabs(expected));
}

// Glass loses heat by night as by day: a box with a window settles to walls, glass and air.
TEST(SteadyState, WindowLossesCountByNight)
{
    Project p = constantClimate();
    p.zones.push_back(box(kFloorArea, kWallArea, kAirChanges));
    p.zones[0].surfaces[0].glass = 40.0f;
    const LastHour last = settle(p, "steady-window");
    const float expected = conductanceLoad(40.0f);
    EXPECT_NEAR(last.load, expected, kTolerance * std::fabs(expected));
}

// Little internal mass for its surface (1 lb per ft2 of floor) settles as well: the mass follows
// the air instead of swinging further every hour.
TEST(SteadyState, LightInternalMassSettles)
{
    Project p = constantClimate();
    p.zones.push_back(box(kFloorArea, kWallArea, kAirChanges));
    p.zones[0].mass = 1.0f;
    const LastHour last = settle(p, "steady-light");
    ASSERT_TRUE(std::isfinite(last.load));
    const float expected = conductanceLoad(0.0f);
    EXPECT_NEAR(last.load, expected, kTolerance * std::fabs(expected));
}

}  // namespace
}  // namespace tarv
