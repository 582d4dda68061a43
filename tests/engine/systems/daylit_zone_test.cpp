// The dimming of a daylit zone's lights.
#include "load_hours.h"

#include <gtest/gtest.h>

namespace tarv {
namespace {

class DaylitZone : public loadtest::LoadHours {};

// A zone whose daylight reaches the target and whose daylit share of the floor is 0.4 keeps 60
// percent of its lighting power.
TEST_F(DaylitZone, LightsDimByTheDaylitShare)
{
    projecttest::Project p;
    projecttest::Zone z = projecttest::box(1000.0f, 200.0f, 0.3f);
    z.daylighting = "Yes";
    z.daylitDepth = 10.0f;
    z.targetIlluminance = 30.0f;
    z.lightsPerArea = 1.0f;
    z.surfaces[0].glass = 60.0f;
    p.zones.push_back(z);
    p.profiles[3] = projecttest::constantHours(1.0f);
    setUpProject(p);
    // Perimeter 4 x 20 ft (walls of 200 ft2, 10 ft high) x 10 ft deep over 1000 ft2 would be 0.8.
    state().ZDLFR[1] = 0.4f;
    loadtest::nightWeather(run().wxhour, 60.0f, 12);
    run().wxhour.NIGHT = 0;
    run().wxhour.SINALT = 0.5f;
    run().wxhour.COSALT = 0.866f;
    run().wxhour.DFH = 60.0f;
    run().wxhour.DH = 60.0f;
    hour();
    EXPECT_FLOAT_EQ(state().ZDAYIL[1], 30.0f);
    EXPECT_NEAR(state().ZHOUR[1].PL, 0.6f * 1.0f, 1e-5f);
    EXPECT_NEAR(state().YDLSAV, 0.4f * state().HRWGHT, 1e-5f);
}

}  // namespace
}  // namespace tarv
