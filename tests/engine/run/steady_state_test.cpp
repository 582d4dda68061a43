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

// The same box with a roof, a window and 200 W of equipment inside, at a constant 14 degF in calm
// air without sun: each heat flow counts once, so the box settles where the gain equals its
// conductances times the difference to the outdoor air.
struct GainBox {
    static constexpr float kOutdoor = 14.0f;
    static constexpr float kGain = 0.2f * 3413.0f;  // Btu/h
    static constexpr float kGlass = 40.0f;

    // The heat the box loses at zone temperature t (Btu/h): walls and glass at their films in
    // calm air, the roof to the air 7 degF below the outdoor air with the inside film of upward
    // flow, infiltration at 0.25 + 0.00833 |outdoor - t| times the set air changes.
    static double loss(double t)
    {
        const double Uw = 1.0 / (1.0 / 0.1 - 0.17 + 1.0 / 1.45);
        const double Ug = 1.0 / (1.0 / 0.5 - 0.146 + 1.0 / 1.9);
        const double Ur = 1.0 / (1.0 / 0.05 - 0.196 + 1.0 / 1.45 - 0.68 + 0.61);
        const double airChanges = (0.25 + 0.00833 * std::fabs(kOutdoor - t)) * kFloorArea * 10.0 * kAirChanges / 60.0;
        return (Uw * (4.0 * kWallArea - kGlass) + Ug * kGlass + 1.08 * airChanges) * (t - kOutdoor) +
               Ur * kFloorArea * (t - (kOutdoor - 7.0));
    }

    // The temperature at which the loss equals the gain.
    static double settled()
    {
        double low = kOutdoor, high = kOutdoor + 50.0;
        for (int k = 0; k < 60; ++k)
            (loss((low + high) / 2.0) < kGain ? low : high) = (low + high) / 2.0;
        return (low + high) / 2.0;
    }

    static Project project(float heating, float cooling)
    {
        Project p = constantClimate();
        p.tavg.fill(kOutdoor);
        p.tmax.fill(kOutdoor);
        p.walls.push_back(WallAssembly{1, 0.05f, 0.7f, 3.0f, 0.6f});
        p.profiles[4] = constantHours(1.0f);
        p.profiles[6] = constantHours(cooling);
        p.profiles[7] = constantHours(heating);
        Zone z = box(kFloorArea, kWallArea, kAirChanges);
        z.receptaclesPerArea = 0.2f * 1000.0f / kFloorArea;
        z.surfaces[0].glass = kGlass;
        z.surfaces.push_back(roofOf(kFloorArea));
        p.zones.push_back(z);
        return p;
    }
};

LastHour settleAt14(const Project& p, int runType, const char* name)
{
    LoadRun t(name);
    t.write("Kcalc$.tmy",
            customWeather(31, [](int, int) { return CustomHour{GainBox::kOutdoor, 5.0f, 0.0f, 0.0f}; }));
    LastHour last;
    t.simulate(engineInput(p), runParameters(runType, 3, 1, 31), HourObserver{keepLastHour, &last});
    EXPECT_EQ(t.run->bldg.NERR, 0) << t.read("Monitor.txt");
    return last;
}

TEST(SteadyState, PassiveBoxSettlesWhereItsGainMeetsItsConductances)
{
    const double settled = GainBox::settled();  // 2.5 degF above the outdoor air
    ASSERT_GT(settled - GainBox::kOutdoor, 2.0);
    const LastHour last = settleAt14(GainBox::project(70.0f, 76.0f), 4, "steady-passive");
    EXPECT_NEAR(last.zone, settled, 0.1);
    EXPECT_EQ(last.load, 0.0f);
}

// Set points around the settled temperature leave the box without load; set points above or
// below it hold the box there against a load of the heat flows at the set point.
TEST(SteadyState, LoadIsTheBalanceAtTheSetPoint)
{
    const auto settled = static_cast<float>(GainBox::settled());
    struct Case {
        const char* name;
        float heating, cooling;
        float zone;
    };
    const float whole = std::round(settled);  // set points are whole degrees
    const Case cases[] = {{"steady-band", whole - 3.0f, whole + 3.0f, settled},
                          {"steady-heat", whole + 5.0f, whole + 10.0f, whole + 5.0f},
                          {"steady-cool", whole - 10.0f, whole - 2.0f, whole - 2.0f}};
    for (const Case& c : cases) {
        const LastHour last = settleAt14(GainBox::project(c.heating, c.cooling), 3, c.name);
        const double expected = GainBox::kGain - GainBox::loss(c.zone);
        EXPECT_NEAR(last.zone, c.zone, 0.1) << c.name;
        EXPECT_NEAR(last.load, expected, 2.0 + 1e-3 * std::fabs(expected)) << c.name;
        if (c.heating < settled && settled < c.cooling) {
            EXPECT_EQ(last.load, 0.0f) << c.name;
        }
    }
}

}  // namespace
}  // namespace tarv
