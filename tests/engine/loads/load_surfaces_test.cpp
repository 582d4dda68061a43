// Solar gains, shading and conduction of the surface block.
#include "load_hour_fixture.h"
#include "loads/hour_setup.h"
#include "loads/statement_functions.h"
#include "loads/surface_sun.h"
#include "loads/surfaces.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarv {
namespace {

using namespace projecttest;
using loadtest::LoadProject;
using loadtest::nightWeather;
using loadtest::sunAt;

Surface surfaceFacing(float orientation, float exposure, const std::string& shading = "N0. N0. N0.",
                      float slope = 90.0f)
{
    Surface s;
    s.orientation = orientation;
    s.exposure = exposure;
    s.shading = shading;
    s.slope = slope;
    return s;
}

// The surface block of one hour (without the zones after it).
void surfaceHour(RunState& run)
{
    startHour(run, 1, 1.0f, 1);
    surfaceBlock(run);
}

class SurfaceSunTest : public LoadProject {
protected:
    void build(std::vector<Surface> surfaces)
    {
        Project p;
        Zone z = box(400.0f, 100.0f, 0.5f);
        z.surfaces = std::move(surfaces);
        p.zones.push_back(z);
        setUpProject(p);
        nightWeather(run().wxhour, 50.0f);
        surfaceHour(run());  // the first hour sets the hour's film values
    }
    SurfaceSun sun(int n) { return sunOnSurface(run(), n); }
};

TEST_F(SurfaceSunTest, OverhangWithTheSunStraightInFront)
{
    build({surfaceFacing(180.0f, 3.0f, "T.5 N0. N0.")});
    sunAt(run().wxhour, 45.0f, 180.0f, 200.0f, 30.0f, 170.0f);
    const SurfaceSun s = sun(1);
    EXPECT_NEAR(s.Fd, 0.5f, 1e-3f);
    EXPECT_NEAR(s.Ff, 0.75f, 1e-3f);
    EXPECT_NEAR(s.Id, 0.5f * s.Id0, 1e-3f);
    EXPECT_NEAR(s.Id0, s.c * 200.0f, 1e-3f);
}

// An overhang deeper than its window is high (a projection factor above 1) shades at least as
// much as a shallower one and never turns the sun's gain negative: at every position of the sun
// in front of the wall, grazing ones included, the shading factors lie within 0 and 1 and fall as
// the overhang deepens.
TEST_F(SurfaceSunTest, ADeeperOverhangShadesMoreAndNeverBelowNothing)
{
    const float depths[] = {0.25f, 0.5f, 1.0f, 1.5f, 3.0f, 10.0f};
    std::vector<Surface> walls;
    for (float d : depths)
        walls.push_back(surfaceFacing(180.0f, 3.0f, "T" + std::to_string(d) + " N0. N0."));
    build(walls);
    int grazing = 0;
    for (float altitude = 5.0f; altitude <= 85.0f; altitude += 10.0f)
        for (float azimuth = 0.0f; azimuth < 360.0f; azimuth += 1.0f) {
            sunAt(run().wxhour, altitude, azimuth, 200.0f, 30.0f, 170.0f);
            float lastFd = 1.0f;
            float lastFf = 1.0f;
            for (int n = 1; n <= static_cast<int>(std::size(depths)); ++n) {
                const SurfaceSun s = sun(n);
                if (s.c <= 0.0f)
                    break;
                grazing += std::fabs(azimuth - 180.0f) > 88.0f ? 1 : 0;
                SCOPED_TRACE("altitude " + std::to_string(altitude) + ", azimuth " + std::to_string(azimuth) +
                             ", projection factor " + std::to_string(depths[n - 1]));
                EXPECT_GE(s.Fd, 0.0f);
                EXPECT_LE(s.Fd, lastFd);
                EXPECT_GE(s.Ff, 0.0f);
                EXPECT_LE(s.Ff, lastFf);
                EXPECT_GE(s.Id, 0.0f);
                lastFd = s.Fd;
                lastFf = s.Ff;
            }
        }
    EXPECT_GT(grazing, 0) << "the grazing sun was never met";
}

TEST_F(SurfaceSunTest, LeftFinShadesTheSunOnItsSide)
{
    // A surface facing 300 degrees with a left fin (at 320 degrees) shades the direct beam for sun
    // azimuths above 320 and below 50 degrees. A shallow tilt keeps the sun in front of it.
    build({surfaceFacing(300.0f, 3.0f, "L.5 N0. N0.", 20.0f)});
    const struct {
        float azimuth;
        bool shaded;
    } cases[] = {{330.0f, true}, {359.0f, true}, {40.0f, true}, {49.0f, true},
                 {60.0f, false}, {310.0f, false}, {200.0f, false}};
    for (const auto& c : cases) {
        sunAt(run().wxhour, 60.0f, c.azimuth, 200.0f, 30.0f, 200.0f);
        const SurfaceSun s = sun(1);
        ASSERT_GT(s.c, 0.0f) << c.azimuth;
        EXPECT_FLOAT_EQ(s.Fd, c.shaded ? 0.5f : 1.0f) << c.azimuth;
        EXPECT_FLOAT_EQ(s.Ff, 0.5f) << c.azimuth;
    }
}

// A surface's shading follows the sun's direction off the surface's own: turned together, the
// surface and the sun keep every device's shading, across north too (a wall at 0 with the sun at
// 350 is shaded as a wall at 180 with the sun at 170), and an orientation written as another
// number of its direction (-180 for 180, 360 for 0) shades as that direction does.
TEST_F(SurfaceSunTest, ShadingFollowsTheSunsDirectionOffTheSurface)
{
    const char* devices[] = {"T.5 N0. N0.", "L.5 N0. N0.", "R.5 N0. N0."};
    const float orientations[] = {180.0f, -180.0f, 0.0f, 360.0f, -360.0f, 90.0f, -270.0f, -90.0f, 340.0f};
    std::vector<Surface> walls;
    for (float o : orientations)
        for (const char* device : devices)
            walls.push_back(surfaceFacing(o, 3.0f, device));
    build(walls);
    const int perOrientation = static_cast<int>(std::size(devices));
    for (float altitude : {20.0f, 50.0f})
        for (float off = -85.0f; off <= 85.0f; off += 5.0f) {
            sunAt(run().wxhour, altitude, 180.0f + off, 200.0f, 30.0f, 170.0f);
            std::vector<SurfaceSun> facingSouth;
            for (int d = 1; d <= perOrientation; ++d)
                facingSouth.push_back(sun(d));
            for (std::size_t k = 1; k < std::size(orientations); ++k) {
                const float o = orientations[k];
                float azimuth = std::fmod(o + off, 360.0f);
                azimuth += azimuth < 0.0f ? 360.0f : 0.0f;
                sunAt(run().wxhour, altitude, azimuth, 200.0f, 30.0f, 170.0f);
                for (int d = 0; d < perOrientation; ++d) {
                    SCOPED_TRACE(std::string(devices[d]) + " on a wall at " + std::to_string(o) + ", the sun " +
                                 std::to_string(off) + " degrees off it at altitude " + std::to_string(altitude));
                    const SurfaceSun s = sun(static_cast<int>(k) * perOrientation + d + 1);
                    ASSERT_GT(s.c, 0.0f);
                    EXPECT_NEAR(s.Fd, facingSouth[static_cast<std::size_t>(d)].Fd, 1e-4f);
                    EXPECT_NEAR(s.Ff, facingSouth[static_cast<std::size_t>(d)].Ff, 1e-4f);
                }
            }
        }
}

// The hourly file's facades are directions: walls at -180 and 180, or -90 and 270, are one facade.
TEST_F(SurfaceSunTest, TheHourlyFacadesAreDirections)
{
    build({surfaceFacing(180.0f, 3.0f), surfaceFacing(-180.0f, 3.0f), surfaceFacing(-90.0f, 3.0f),
           surfaceFacing(270.0f, 3.0f), surfaceFacing(90.0f, 3.0f), surfaceFacing(-270.0f, 3.0f)});
    const float* facades = run().loads.FACAZ;
    EXPECT_EQ(facades[1], 0.0f);
    EXPECT_EQ(facades[2], 90.0f);
    EXPECT_EQ(facades[3], 180.0f);
    EXPECT_EQ(facades[4], 270.0f);
}

TEST_F(SurfaceSunTest, DevicesOnlyDimTheDiffuseWhenTheSunIsBehind)
{
    build({surfaceFacing(0.0f, 3.0f, "T.5 R.3 F.2")});
    sunAt(run().wxhour, 40.0f, 180.0f, 200.0f, 30.0f, 170.0f);
    const SurfaceSun s = sun(1);
    ASSERT_LE(s.c, 0.0f);
    EXPECT_FLOAT_EQ(s.Fd, 0.8f);                 // only the fraction device
    EXPECT_FLOAT_EQ(s.Ff, 0.7f * 0.7f * 0.8f);  // 0.7 for each of the other two
    EXPECT_EQ(s.Id, 0.0f);
}

// Under an overcast sky a surface sees the sky by its tilt. Under a clear sky a wall receives the
// clear sky's ratio for vertical surfaces of the diffuse horizontal radiation, a horizontal roof
// the diffuse horizontal radiation itself (it once received up to 1.3 times what the sky gives),
// and a tilted roof the blend of the two.
TEST_F(SurfaceSunTest, SkyViewOfWallsAndRoofs)
{
    build({surfaceFacing(180.0f, 3.0f), surfaceFacing(180.0f, 6.0f, "N0. N0. N0.", 0.0f),
           surfaceFacing(180.0f, 6.0f, "N0. N0. N0.", 45.0f)});
    sunAt(run().wxhour, 40.0f, 180.0f, 20.0f, 30.0f, 43.0f);  // weak direct: isotropic sky
    EXPECT_NEAR(sun(1).Fs, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(sun(2).Fs, 1.0f);
    EXPECT_NEAR(sun(3).Fs, (1.0f + std::sqrt(0.5f)) / 2.0f, 1e-3f);
    sunAt(run().wxhour, 40.0f, 180.0f, 200.0f, 30.0f, 160.0f);
    auto vertical = [](float c) { return 0.55f + 0.437f * c + 0.313f * c * c; };
    EXPECT_NEAR(sun(1).Fs, vertical(sun(1).c), 1e-3f);
    EXPECT_NEAR(sun(2).Fs, 1.0f, 1e-6f);
    EXPECT_NEAR(sun(3).Fs, (vertical(sun(3).c) + 1.0f) * std::sqrt(0.5f), 1e-3f);
    sunAt(run().wxhour, 80.0f, 180.0f, 280.0f, 30.0f, 306.0f);  // a high sun straight above
    EXPECT_GT(sun(2).c, 0.98f);
    EXPECT_NEAR(sun(2).Fs, 1.0f, 1e-6f);
    EXPECT_NEAR(sun(2).If, 30.0f, 1e-4f) << "a horizontal roof receives no more than the sky's diffuse";
    sunAt(run().wxhour, 10.0f, 0.0f, 200.0f, 30.0f, 70.0f);  // sun behind the south wall
    ASSERT_LT(sun(1).c, -0.2f);
    EXPECT_NEAR(sun(1).Fs, 0.45f, 1e-3f);
}

TEST_F(SurfaceSunTest, GroundReflectanceByExposure)
{
    Surface concrete = surfaceFacing(180.0f, 2.0f);
    Surface grass = surfaceFacing(180.0f, 3.0f);
    build({concrete, grass});
    sunAt(run().wxhour, 30.0f, 180.0f, 10.0f, 30.0f, 35.0f);
    const SurfaceSun c = sun(1);
    EXPECT_FLOAT_EQ(c.rs, 0.22f);
    EXPECT_FLOAT_EQ(c.rv, 0.55f);  // no own ground reflectance: the exposure's daylight value
    EXPECT_NEAR(c.Ta, 50.0f + (1.0f - 0.22f) * 0.06f * 35.0f * state().ROUTO, 1e-4f);  // warm pavement
    EXPECT_FLOAT_EQ(sun(2).rs, 0.15f);
    EXPECT_FLOAT_EQ(sun(2).Ta, 50.0f);
}

TEST(AngularTransmission, ValuesOfTheFormula)
{
    EXPECT_NEAR(ANGTR(0.0f), 1.033645f, 1e-6f);
    EXPECT_NEAR(ANGTR(60.0f), 1.033645f - 0.0093969f * 60 + 0.000413072f * 3600 - 4.76238e-6f * 216000, 1e-5f);
}

class SurfaceHours : public LoadProject {};

// A wall whose assembly has time lag 0 and decrement factor 1 answers to the sol-air temperature
// of the same hour of the previous day.
TEST_F(SurfaceHours, LagZeroReadsTheSameHourOfThePreviousDay)
{
    Project p;
    p.walls = {WallAssembly{6, 0.2f, 0.7f, 0.0f, 1.0f}};
    p.zones.push_back(box(400.0f, 100.0f, 0.5f));
    setUpProject(p);
    float conduction[26] = {};
    for (int h = 1; h <= 25; ++h) {
        nightWeather(run().wxhour, 30.0f + static_cast<float>(h), (h - 1) % 24 + 1);
        const float zone = state().TZONE[1];
        surfaceHour(run());
        conduction[h] = state().ZQOPQ[1];
        if (h == 25) {
            const float Uw = 1.0f / (1.0f / 0.2f - 0.17f + state().ROUTO);
            EXPECT_NEAR(conduction[25], 4.0f * 100.0f * Uw * (31.0f - zone), 0.01f);
        }
    }
    EXPECT_EQ(state().IHIS, 1);  // 24 slots, then the first again
}

TEST_F(SurfaceHours, NightSolAirOfWallsAndRoofs)
{
    Project p;
    Zone z = box(400.0f, 100.0f, 0.5f);
    z.surfaces.push_back(surfaceFacing(0.0f, 6.0f, "N0. N0. N0.", 0.0f));
    p.zones.push_back(z);
    setUpProject(p);
    nightWeather(run().wxhour, 41.0f);
    surfaceHour(run());
    EXPECT_FLOAT_EQ(state().TSAHIS[1][1], 41.0f);
    EXPECT_FLOAT_EQ(state().TSAHIS[1][5], 34.0f);
}

TEST_F(SurfaceHours, WindowsByIncidence)
{
    // A south window without shading: no direct gain at a grazing sun, the full SHGC when the sun
    // is nearly normal to the glass; sky and ground light at the hemispherical mean. The solar
    // heat gain coefficient holds the absorbed solar that flows inward: nothing is added to it,
    // and the glass sum holds the conduction alone.
    Project p;
    Zone z = box(400.0f, 100.0f, 0.5f);
    z.surfaces[0].glass = 40.0f;
    p.zones.push_back(z);
    p.windows = {WindowAssembly{1, 0.5f, 0.6f, 0.84f, 0.6f}};
    setUpProject(p);
    struct Case {
        float altitude, azimuth, direct;
    };
    for (const Case& c : {Case{5.0f, 92.0f, 100.0f}, Case{10.0f, 180.0f, 250.0f}, Case{45.0f, 180.0f, 250.0f}}) {
        nightWeather(run().wxhour, 50.0f);
        sunAt(run().wxhour, c.altitude, c.azimuth, c.direct, 20.0f, 60.0f);
        const SurfaceSun s = sunOnSurface(run(), 1);
        surfaceHour(run());
        float K = 0.0f;
        if (s.c > 0.73f)
            K = 1.0f;
        else if (s.c > 0.05f)
            K = ANGTR(std::acos(s.c) * 57.3f);
        EXPECT_NEAR(state().ZQTRAN[1], (K * s.Id + 0.9279f * s.If) * 40.0f * 0.6f, 0.05f) << c.altitude;
        EXPECT_EQ(state().ZQWSOL[1], state().ZQTRAN[1]);
        const float Ug = 1.0f / (1.0f / 0.5f - 0.146f + state().ROUTG);
        EXPECT_NEAR(state().ZQGLAS[1], Ug * 40.0f * (50.0f - state().TZONE[1]), 0.01f) << c.altitude;
        if (c.altitude == 5.0f) {
            EXPECT_LE(s.c, 0.05f);
        }
        if (c.altitude == 10.0f) {
            EXPECT_GT(s.c, 0.73f);
        }
    }
}

// Light from the whole sky passes a window at the mean of the beam's angular factor over the
// hemisphere, each direction weighted by the cosine it strikes the glass at.
TEST(WindowGlass, DiffuseFactorIsTheHemisphericalMeanOfTheBeamFactor)
{
    constexpr int kSteps = 20000;
    double mean = 0.0;
    for (int k = 0; k < kSteps; ++k) {
        const double theta = (k + 0.5) * (std::acos(-1.0) / 2.0) / kSteps;
        mean += 2.0 * directAngularFactor(static_cast<float>(std::cos(theta))) * std::cos(theta) * std::sin(theta);
    }
    mean *= (std::acos(-1.0) / 2.0) / kSteps;
    EXPECT_NEAR(kDiffuseAngularFactor, mean, 1e-4);
}

}  // namespace
}  // namespace tarv
