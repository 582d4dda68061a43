// A wall's window fits its wall when its top is not above the ceiling and the band between sill and
// top over the wall's length holds its glass; the window the drawing gives always fits.
#include "model/sketch/wall_window.h"

#include <gtest/gtest.h>

namespace haldrix {
namespace {

// The band is (top − sill) × length, and glass is set against it at glassDecimals: 2.5 to 6.7 over
// 120 gives 504, so 462 and 504 fit and 546 does not; 2.5 to 6.1 over 48 gives 172.8, which 173
// meets at 0 decimals, while 31.5 exceeds 30.0 at 1.
TEST(WallWindow, AWindowFitsBelowItsCeilingAndWithinItsBand)
{
    const struct {
        const char* what;
        WallWindow window;
        // length runs along the wall and height is its ceiling; a top above height never fits,
        // even with no glass.
        float length, height;
        int glassDecimals;
        bool fits;
    } cases[] = {
        {"the office's south window on its 120 ft wall", {462, 2.5f, 6.7f}, 120, 12, 0, true},
        {"the band's whole 504 sq.ft", {504, 2.5f, 6.7f}, 120, 13, 0, true},
        {"546 sq.ft beyond the band", {546, 2.5f, 6.7f}, 120, 13, 0, false},
        {"172.8 sq.ft held as a whole 173", {173, 2.5f, 6.1f}, 48, 13, 0, true},
        {"187 sq.ft beyond 172.8", {187, 2.5f, 6.1f}, 48, 13, 0, false},
        {"31.5 sq.m beyond 30.0", {31.5f, 4.5f, 6.5f}, 15, 7, 1, false},
        {"30.0 sq.m within", {30, 4.5f, 6.5f}, 15, 7, 1, true},
        {"a top above a lowered ceiling", {84, 0.9f, 2.4f}, 60, 2.2f, 1, false},
        {"a top at the ceiling", {78, 0.9f, 2.2f}, 60, 2.2f, 1, true},
        {"no glass below the ceiling", {0, 2.5f, 7.5f}, 10, 8, 0, true},
        {"no glass, its top above the ceiling", {0, 2.5f, 7.5f}, 10, 7, 0, false},
        {"a sill above the top", {5, 3, 2}, 10, 8, 0, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(windowFitsWall(c.window, c.length, c.height, c.glassDecimals), c.fits) << c.what;
}

// The cases expect the sketch's heights kept while their band holds the glass, the top lowered to
// a lower ceiling, else the top raised toward the ceiling and then the sill lowered: 720 over 120
// needs a band of 6, so top 8.5; 1500 takes the top to 15; 1800 needs the whole 15 × 120 wall, so
// sill 0.
TEST(WallWindow, TheDrawingsWindowEndsBelowTheCeilingAndWithinItsWall)
{
    constexpr WallWindow ip{0, 2.5f, 7.5f}, si{0, 0.75f, 2.25f};  // the sketch's sill and top
    const struct {
        const char* what;
        float glass, length, height;
        WallWindow sketch, window;
    } cases[] = {
        {"the sketch's heights where they hold the glass", 504, 120, 12, ip, {504, 2.5f, 7.5f}},
        {"a ceiling lower than the top", 19.8f, 60, 2.2f, si, {19.8f, 0.75f, 2.2f}},
        {"the top raised toward the ceiling", 720, 120, 15, ip, {720, 2.5f, 8.5f}},
        {"then the sill lowered", 1500, 120, 15, ip, {1500, 2.5f, 15}},
        {"the whole wall", 1800, 120, 15, ip, {1800, 0, 15}},
        {"no glass under a ceiling below the sill", 0, 10, 2, ip, {0, 2, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const WallWindow window = drawnWindow(c.glass, c.length, c.height, c.sketch.sill, c.sketch.top);
        EXPECT_FLOAT_EQ(window.glass, c.window.glass);
        EXPECT_FLOAT_EQ(window.sill, c.window.sill);
        EXPECT_FLOAT_EQ(window.top, c.window.top);
        // Whatever the case, the drawn window must pass the fit check at 1 decimal.
        EXPECT_TRUE(windowFitsWall(window, c.length, c.height, 1));
    }
}

}  // namespace
}  // namespace haldrix
