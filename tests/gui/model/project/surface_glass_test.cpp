// What a glass value stands for in each unit system, and the value that holds a glass the program
// works out: in SI always an area; in I-P, as the engine reads it, a value of 1 or less on a surface
// with an area is that fraction of it, so a small glass worked out is held as its fraction, never
// as 1 (the whole wall) or an area below 1.
#include "model/project/surface_glass.h"

#include "model/project/project_codes.h"

#include <gtest/gtest.h>

namespace haldrix {
namespace {

constexpr int ip = UnitSystem::IP;
constexpr int si = UnitSystem::SI;

TEST(SurfaceGlass, AValueStandsForOneGlassInEachUnitSystem)
{
    const struct Case {
        float glass, area;
        int units;
        bool fraction;
        double meant;
    } cases[] = {
        {.25f, 40, ip, true, 10},   {1, 40, ip, true, 40},       {1.5f, 40, ip, false, 1.5},
        {24, 40, ip, false, 24},    {.6f, 0, ip, false, .6},     {0, 40, ip, false, 0},
        {.6f, 2.2f, si, false, .6}, {1, 2.2f, si, false, 1},     {.05f, 10, si, false, .05},
        {24, 40, si, false, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.glass) + " on " + std::to_string(c.area) + (c.units == si ? " SI" : " I-P"));
        EXPECT_NEAR(glassAreaOf(c.glass, c.area, c.units), c.meant, 1e-6);
        EXPECT_EQ(glassIsFraction(c.glass, c.area, c.units), c.fraction);
    }
}

TEST(SurfaceGlass, AGlassOfAFractionIsTheGlassMeantInBothUnits)
{
    const struct Case {
        float area;
        double fraction;
        int units;
        float held;    // the value the surface holds
        double meant;  // the glass the engine takes from it, in the project's units
    } cases[] = {
        {400, .25, ip, 100, 100},   {1380, .335, ip, 462, 462},
        // 0.8 and 0.9 sq.ft would round to 1, which the engine reads as the whole wall.
        {40, .02, ip, .02f, .8},    {30, .03, ip, .03f, .9},    {2, .25, ip, .25f, .5},
        {40, .036, ip, .036f, 1.44},
        // Below half a square foot the window rounds to none, as a whole square foot gives it.
        {40, .01, ip, 0, 0},        {10, .04, ip, 0, 0},        {500, 0, ip, 0, 0},
        {40, .04, ip, 2, 2},        {1, 1, ip, 1, 1},
        {4, .1, si, .4f, .4},       {12.34f, .5, si, 6.2f, 6.2}, {3, .25, si, .8f, .8},
        {210, .4, si, 84, 84},      {1, .04, si, 0, 0},         {500, 1, si, 500, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.area) + " x " + std::to_string(c.fraction) + (c.units == si ? " SI" : " I-P"));
        const float held = glassOfFraction(c.area, c.fraction, c.units, c.units == si ? 1 : 0);
        EXPECT_FLOAT_EQ(held, c.held);
        EXPECT_NEAR(glassAreaOf(held, c.area, c.units), c.meant, 1e-5);
    }
}

TEST(SurfaceGlass, AGlassWorkedOutIsHeldAsTheEngineReadsIt)
{
    const struct Case {
        float glass;  // as it would be held
        double exact;
        float area;
        int units;
        float held;
    } cases[] = {
        {.9f, .9, 3, ip, .3f},          {1, 1.04, 104, ip, .01f},     {1.2f, 1.2, 3, ip, 1.2f},
        {.75f, .75, 0, ip, .75f},       {.3f, .3, 1e7f, ip, 0},       {.6f, .6, 2.2f, si, .6f},
        {1, 1, 1, ip, 1},               {0, .2, 30, ip, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.glass) + " on " + std::to_string(c.area));
        EXPECT_FLOAT_EQ(glassValueOf(c.glass, c.exact, c.area, c.units), c.held);
    }
}

}  // namespace
}  // namespace haldrix
