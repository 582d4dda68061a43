#include "common/form_geometry.h"

#include <gtest/gtest.h>

namespace haldrix {
namespace {

TEST(FormGeometry, FitFormToWorkAreaKeepsTheTitleBarOnScreen)
{
    // 1024 x 768 pixels at 15 twips per pixel, a 40-pixel task bar at the bottom: the form is
    // as wide as the screen, no taller than the work area, and its bottom sits on the task bar.
    ScreenMetrics screen;
    screen.screenWidthTwips = 1024 * 15;
    screen.screenHeightTwips = 768 * 15;
    screen.workRight = 1024;
    screen.workBottom = 728;
    FormGeometry form = FitFormToWorkArea(screen);
    EXPECT_EQ(form.width, 15360);
    EXPECT_EQ(form.height, 10920);
    EXPECT_EQ(form.top, 0);
    EXPECT_EQ(form.left, 0);
    // Without a task bar the form is 400 twips less high than the screen.
    screen.workBottom = 768;
    form = FitFormToWorkArea(screen);
    EXPECT_EQ(form.height, 11120);
    EXPECT_EQ(form.top, 400);
}

}  // namespace
}  // namespace haldrix
