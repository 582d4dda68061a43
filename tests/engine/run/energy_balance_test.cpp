// A closed box floating freely through a real year (the typical year of Sand Point, Alaska) keeps
// its energy: the heat of its gains, its envelope and its infiltration over the year is the heat
// its air and internal mass have stored. The envelope's flows are moved from the surface block's
// temperature to the zone's temperature at the hour's end with the conductances of the box's
// assemblies, worked out here from the hour's outside films.
#include "engine/loads/project_builder.h"
#include "load_run_harness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarv {
namespace {

using namespace projecttest;
using loadtest::LoadRun;
using loadtest::runParameters;

constexpr float kFloor = 400.0f, kWall = 200.0f;
constexpr float kSouthGlass = 60.0f, kWestGlass = 20.0f;
constexpr float kWallU = 0.08f, kGlassU = 0.45f, kSlabU = 0.1f;
constexpr double kGains = 0.5 * kFloor * 3.413 + 2.0 * 250.0;  // receptacles and two people, Btu/h

struct YearEnergy {
    double gains = 0.0, solar = 0.0, envelope = 0.0, infiltration = 0.0;
    double lowest = 1e9, highest = -1e9;
    float zone = 0.0f, mass = 0.0f;  // at the end of the previous hour
    float firstZone = 0.0f, firstMass = 0.0f;
    long hours = 0;
};

void addHour(const RunState& run, void* context)
{
    YearEnergy& y = *static_cast<YearEnergy*>(context);
    const LOADSV& s = run.loads;
    const ZoneHour& zh = s.ZHOUR[1];
    if (y.hours++ == 0) {
        y.firstZone = zh.Told;
        y.firstMass = zh.Tm0;
    }
    const double t = s.TZONE[1], told = zh.Told;
    const double Uw = 1.0 / (1.0 / kWallU - 0.17 + s.ROUTO);
    const double Ug = 1.0 / (1.0 / kGlassU - 0.146 + s.ROUTG);
    const double opaque = Uw * (4.0 * kWall - kSouthGlass - kWestGlass) + 0.13 * kSlabU * kFloor;
    const double glass = Ug * (kSouthGlass + kWestGlass);
    y.gains += zh.QLE + zh.QPS;
    y.solar += s.ZQWSOL[1];
    y.envelope += s.ZQOPQ[1] + s.ZQGLAS[1] - (opaque + glass) * (t - told);
    y.infiltration += 1.08 * zh.CFMi * (run.wxhour.DB - t);
    y.lowest = std::min(y.lowest, t);
    y.highest = std::max(y.highest, t);
    y.zone = s.TZONE[1];
    y.mass = s.TMASS[1];
}

TEST(EnergyBalance, AYearOfFreeFloatingKeepsItsEnergy)
{
    const RealYear year = realYearFromTmy3(testsupport::realDataFile("703165TY.csv").string());
    Project p;
    takeClimate(p, year, 55.3f, 160.5f, 135.0f);
    p.walls = {WallAssembly{6, kWallU, 0.7f, 4.0f, 0.5f}, WallAssembly{10, kSlabU, 0.7f, 0.0f, 1.0f}};
    p.windows = {WindowAssembly{1, kGlassU, 0.5f, 0.84f, 0.6f}};
    p.profiles[1] = constantHours(1.0f);
    p.profiles[4] = constantHours(1.0f);
    Zone z = box(kFloor, kWall, 0.5f);
    z.mass = 20.0f;
    z.people = 2.0f;
    z.receptaclesPerArea = 0.5f;
    z.surfaces[0].glass = kSouthGlass;
    z.surfaces[3].glass = kWestGlass;
    Surface slab = roofOf(kFloor, 10);
    slab.exposure = 7.0f;
    z.surfaces.push_back(slab);
    p.zones.push_back(z);

    LoadRun t("energy-balance");
    t.write("Kcalc$.tmy", year.weather);
    YearEnergy y;
    t.simulate(engineInput(p), runParameters(4, 3), HourObserver{addHour, &y});
    ASSERT_EQ(t.run->bldg.NERR, 0) << t.read("Monitor.txt");
    ASSERT_EQ(y.hours, 8760);
    const LOADSV& s = t.run->loads;
    const double stored = s.ZCAP[1] * (y.zone - y.firstZone) + s.ZMCAP[1] * (y.mass - y.firstMass);
    const double in = y.gains + y.solar;
    EXPECT_NEAR(y.gains, kGains * 8760.0, 1e-4 * y.gains);
    EXPECT_GT(y.solar, 0.1 * y.gains);
    EXPECT_NEAR(in + y.envelope + y.infiltration, stored, 0.01 * in)
        << "gains " << y.gains << " solar " << y.solar << " envelope " << y.envelope << " infiltration "
        << y.infiltration << " stored " << stored;
    // The box floats above the outdoor air, by its gains over its conductances.
    EXPECT_GT(y.highest - y.lowest, 20.0);
}

}  // namespace
}  // namespace tarv
