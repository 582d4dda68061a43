#include "model/sketch/wall_window.h"

#include <algorithm>
#include <cmath>

namespace haldrix {

namespace {

// What float texts of heights and areas may differ by without being different values.
constexpr double slackOfFloats = 1e-4;

double tenthsUp(double x)
{
    return std::ceil(x * 10 - slackOfFloats) / 10;
}

double tenthsDown(double x)
{
    return std::floor(x * 10 + slackOfFloats) / 10;
}

}  // namespace

bool windowFitsWall(const WallWindow& window, float length, float height, int glassDecimals, double bandHeld)
{
    if (window.top > height + slackOfFloats)
        return false;
    if (!(window.glass > 0))
        return true;
    const double roundingOfGlass = 0.5 * std::pow(10.0, -glassDecimals);
    const double band = std::max(static_cast<double>(window.top) - window.sill, bandHeld);
    return window.glass <= band * length + roundingOfGlass + slackOfFloats;
}

WallWindow drawnWindow(float glass, float length, float height, float sill, float top)
{
    WallWindow window{glass, sill, std::min(top, height)};
    window.sill = std::min(window.sill, window.top);
    if (!(glass > 0) || !(length > 0))
        return window;
    const double band = static_cast<double>(glass) / length;
    if (window.top - window.sill + slackOfFloats >= band)
        return window;
    window.top = static_cast<float>(std::min<double>(height, tenthsUp(window.sill + band)));
    if (window.top - window.sill + slackOfFloats < band)
        window.sill = static_cast<float>(std::max(0.0, tenthsDown(window.top - band)));
    return window;
}

}  // namespace haldrix
