// The corrected cooling efficiency of each system type.
#include "systems/systems.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarv {
namespace {

TEST(SystemEfficiency, RatedTypes)
{
    EXPECT_EQ(SYSCOP(95.0f, 75.0f, 80.0f, 1000.0f, 2000.0f, 6, 12.0f), 12.0f);
    EXPECT_EQ(SYSCOP(95.0f, 75.0f, 80.0f, 1000.0f, 2000.0f, 15, 20.0f), 20.0f);
}

TEST(SystemEfficiency, OutdoorCorrectedTypes)
{
    // At 95 degF types 3 and 4 give E x 0.91 x k x 1.00003, the types above 7 E x 0.88 x 1.005.
    const float E = 0.89f * 10.0f;
    EXPECT_NEAR(SYSCOP(95.0f, 75.0f, 80.0f, 0.0f, 0.0f, 3, 10.0f), E * 0.91f * 1.00003f, 1e-4f);
    EXPECT_NEAR(SYSCOP(95.0f, 75.0f, 55.0f, 0.0f, 0.0f, 4, 10.0f), E * 0.91f * 1.06f * 1.00003f, 1e-4f);
    EXPECT_NEAR(SYSCOP(95.0f, 75.0f, 55.1f, 0.0f, 0.0f, 4, 10.0f), E * 0.91f * 1.00003f, 1e-4f);
    for (int type : {8, 14, 16, 20})
        EXPECT_NEAR(SYSCOP(95.0f, 75.0f, 80.0f, 0.0f, 0.0f, type, 10.0f), E * 0.88f * 1.005f, 1e-4f) << type;
}

// Over all the weather the engine reads, and beyond it, every system's efficiency stays above 0
// (the linear outdoor corrections would reach 0 near 172 F).
TEST(SystemEfficiency, StaysAboveZeroForAnyWeather)
{
    for (int type = 1; type <= 20; ++type)
        for (float db = -130.0f; db <= 250.0f; db += 10.0f)
            for (float load : {0.0f, 500.0f, 5000.0f})
                EXPECT_GT(SYSCOP(db, std::min(db, 95.0f), std::min(db, 110.0f), load, 1000.0f, type, 10.0f), 0.0f)
                    << type << " " << db << " " << load;
    const float hottest = SYSCOP(140.0f, 80.0f, 120.0f, 0.0f, 0.0f, 10, 10.0f);
    EXPECT_EQ(SYSCOP(200.0f, 80.0f, 120.0f, 0.0f, 0.0f, 10, 10.0f), hottest);
    EXPECT_LT(hottest, SYSCOP(130.0f, 80.0f, 120.0f, 0.0f, 0.0f, 10, 10.0f));
}

TEST(SystemEfficiency, PartLoadTypes)
{
    // Values worked out by hand from the curves, SEER 11.
    struct Case {
        int type;
        float tday, wb, load, cap, eer;
    };
    const Case cases[] = {
        {1, 65.0f, 70.0f, 500.0f, 1000.0f, 9.27955f},  // a day mean of 65 degF takes 46 degF
        {2, 65.1f, 70.0f, 500.0f, 1000.0f, 8.84699f},
        {5, 70.0f, 40.0f, 0.0f, 1000.0f, 5.52776f},    // no load: part-load ratio 0.1; wet bulb + 7 at least 50
        {7, 70.0f, 75.0f, 3000.0f, 1000.0f, 9.67909f}, // part-load ratio at most 1
        {0, 70.0f, 75.0f, 300.0f, 0.0f, 5.75689f},     // no peak yet: 0.1
    };
    for (const Case& c : cases)
        EXPECT_NEAR(SYSCOP(90.0f, c.wb, c.tday, c.load, c.cap, c.type, 11.0f), c.eer, 2e-4f) << c.type;
    // Lighter part load lowers the efficiency of these systems.
    EXPECT_LT(SYSCOP(90.0f, 70.0f, 70.0f, 200.0f, 1000.0f, 1, 11.0f),
              SYSCOP(90.0f, 70.0f, 70.0f, 1000.0f, 1000.0f, 1, 11.0f));
}

}  // namespace
}  // namespace tarv
