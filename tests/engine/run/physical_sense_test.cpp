// A one-zone building through a real cold-climate year (the typical year of Sand Point, Alaska):
// the loads answer to mass, glass and set points as a building does.
#include "engine/loads/project_builder.h"
#include "load_run_harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace tarv {
namespace {

using namespace projecttest;
using loadtest::LoadRun;
using loadtest::runParameters;

struct YearLoads {
    double heating = 0.0;  // Btu, the year's heating load
    double cooling = 0.0;  // Btu
    float heatingPeak = 0.0f;  // Btu/h
    float coolingPeak = 0.0f;
    long badHours = 0;
};

void addHour(const RunState& run, void* context)
{
    YearLoads& y = *static_cast<YearLoads*>(context);
    const LOADSV& s = run.loads;
    y.heating += -static_cast<double>(s.HRHTLD) * s.HRWGHT;
    y.cooling += static_cast<double>(s.HRCLLD) * s.HRWGHT;
    y.heatingPeak = std::max(y.heatingPeak, -s.HRHTLD);
    y.coolingPeak = std::max(y.coolingPeak, s.HRCLLD);
    if (!firstNonFinite(s).empty())
        ++y.badHours;
}

RealYear sandPoint() { return realYearFromTmy3(testsupport::realDataFile("703165TY.csv").string()); }

struct Variant {
    float wallLag = 2.0f, wallDecrement = 0.8f, roofLag = 1.0f, roofDecrement = 0.9f, mass = 5.0f;
    float glass = 90.0f;
    float heatingSetPoint = 70.0f, coolingSetPoint = 74.0f;
    float nightHeatingSetPoint = 0.0f;  // from 10 p.m. to 6 a.m. when not 0
    std::string southShading = "N0. N0. N0.";
};

Project oneZoneBuilding(const Variant& v, const RealYear& year)
{
    Project p;
    takeClimate(p, year, 55.3f, 160.5f, 135.0f);
    p.elevation = 23.0f;
    p.walls = {WallAssembly{6, 0.08f, 0.7f, v.wallLag, v.wallDecrement},
               WallAssembly{1, 0.05f, 0.7f, v.roofLag, v.roofDecrement}};
    p.windows = {WindowAssembly{1, 0.45f, 0.5f, 0.84f, 0.6f}};
    p.profiles[7] = constantHours(v.heatingSetPoint);
    if (v.nightHeatingSetPoint != 0.0f)
        for (int h : {22, 23, 24, 1, 2, 3, 4, 5, 6})
            p.profiles[7][static_cast<std::size_t>(h - 1)] = v.nightHeatingSetPoint;
    p.profiles[6] = constantHours(v.coolingSetPoint);
    Zone z = box(900.0f, 300.0f, 0.4f);
    z.mass = v.mass;
    z.people = 5.0f;
    z.lightsPerArea = 1.2f;
    z.receptaclesPerArea = 1.5f;
    z.outdoorAir = "CP15";
    z.surfaces[0].glass = v.glass;  // south
    z.surfaces[0].shading = v.southShading;
    z.surfaces[1].glass = v.glass / 3.0f;
    z.surfaces[3].glass = v.glass / 3.0f;
    z.surfaces.push_back(roofOf(900.0f));
    p.zones.push_back(z);
    return p;
}

YearLoads simulateYear(const Variant& v, const std::string& name)
{
    LoadRun t(name);
    const RealYear year = sandPoint();
    t.write("Kcalc$.tmy", year.weather);
    YearLoads y;
    t.simulate(engineInput(oneZoneBuilding(v, year)), runParameters(3, 3), HourObserver{addHour, &y});
    EXPECT_EQ(t.run->bldg.NERR, 0) << t.read("Monitor.txt");
    EXPECT_EQ(y.badHours, 0);
    return y;
}

TEST(PhysicalSense, HeavyweightBuildingHasSmallerPeaks)
{
    Variant light;
    Variant heavy;
    heavy.wallLag = 9.0f;
    heavy.wallDecrement = 0.2f;
    heavy.roofLag = 7.0f;
    heavy.roofDecrement = 0.3f;
    heavy.mass = 80.0f;
    const YearLoads l = simulateYear(light, "light");
    const YearLoads h = simulateYear(heavy, "heavy");
    ASSERT_GT(l.cooling, 0.0);
    ASSERT_GT(l.heating, 0.0);
    EXPECT_LT(h.heatingPeak, l.heatingPeak);
    EXPECT_LT(h.coolingPeak, l.coolingPeak);
    // The mass stores the sunny hours' heat for the nights.
    EXPECT_LT(h.heating, l.heating);
    EXPECT_LT(h.cooling, l.cooling);
}

// A night setback lowers the year's heating; an overhang over the south glass lowers its cooling;
// a dead band twice as wide lowers both.
TEST(PhysicalSense, SetbackOverhangAndDeadBand)
{
    Variant base;
    Variant setback;
    setback.nightHeatingSetPoint = 60.0f;
    Variant overhang;
    overhang.southShading = "T.8 N0. N0.";
    Variant wide;
    wide.heatingSetPoint = 68.0f;
    wide.coolingSetPoint = 76.0f;
    const YearLoads b = simulateYear(base, "band");
    const YearLoads s = simulateYear(setback, "setback");
    const YearLoads o = simulateYear(overhang, "overhang");
    const YearLoads w = simulateYear(wide, "wide");
    ASSERT_GT(b.cooling, 0.0);
    EXPECT_LT(s.heating, b.heating);
    EXPECT_LT(o.cooling, b.cooling);
    EXPECT_LT(w.heating, b.heating);
    EXPECT_LT(w.cooling, b.cooling);
}

TEST(PhysicalSense, WindowsAndSetPoints)
{
    Variant base;
    Variant windowless;
    windowless.glass = 0.0f;
    Variant warmer;
    warmer.heatingSetPoint = 73.0f;
    const YearLoads b = simulateYear(base, "base");
    const YearLoads w = simulateYear(windowless, "windowless");
    const YearLoads s = simulateYear(warmer, "warmer");
    EXPECT_LT(w.cooling, b.cooling);
    EXPECT_GT(s.heating, b.heating);
}

// A box with large south glass held at 70 degF through a cold sunny year (synthetic weather from
// monthly statistics like Denver's): its design heating, the heating load without the gains of
// the hour, is at least its peak hourly heating load (without outdoor air) and at most the largest heat its envelope and
// infiltration lose at the set point in any hour. Subtracting gains the load never held would
// make it larger than any loss.
struct DesignHeating {
    double peakLoad = 0.0, largestLoss = 0.0;
};

void trackHeating(const RunState& run, void* context)
{
    DesignHeating& d = *static_cast<DesignHeating*>(context);
    const LOADSV& s = run.loads;
    if (s.ZHOUR[1].L < 0.0f)  // the zone's own load, without its outdoor air
        d.peakLoad = std::max(d.peakLoad, -static_cast<double>(s.ZHOUR[1].Q));
    const double Uw = 1.0 / (1.0 / 0.08 - 0.17 + s.ROUTO);
    const double Ur = 1.0 / (1.0 / 0.05 - 0.196 + s.ROUTO - 0.68 + 0.61);  // upward flow
    const double Ug = 1.0 / (1.0 / 0.45 - 0.146 + s.ROUTG);
    const double glass = 300.0;  // 180 ft2 south, 60 east, 60 west
    const double ua = Uw * (1200.0 - glass) + Ug * glass + Ur * 900.0 + 1.08 * s.ZHOUR[1].CFMi;
    d.largestLoss = std::max(d.largestLoss, ua * (70.0 - run.wxhour.DB) + Ur * 900.0 * 7.0);  // roof sky 7 degF
}

TEST(PhysicalSense, DesignHeatingOfASunnyBox)
{
    Project p;
    takeColdSunnyClimate(p);
    Variant v;
    v.glass = 180.0f;
    const RealYear none;
    Project box = oneZoneBuilding(v, none);
    p.walls = box.walls;
    p.windows = box.windows;
    p.profiles = box.profiles;
    p.zones = box.zones;
    LoadRun t("design-heating");
    DesignHeating d;
    t.simulate(engineInput(p), runParameters(3, 0), HourObserver{trackHeating, &d});
    ASSERT_EQ(t.run->bldg.NERR, 0) << t.read("Monitor.txt");
    const double design = -t.run->loads.HTGDES[1];
    EXPECT_GE(design, d.peakLoad);
    EXPECT_LE(design, 1.05 * d.largestLoss) << "peak load " << d.peakLoad;
}

}  // namespace
}  // namespace tarv
