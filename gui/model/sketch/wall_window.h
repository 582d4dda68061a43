#pragma once
// A wall's window: its glass area and the heights of its sill and top above the floor. The engine
// spreads the glass over the band between sill and top, so a window fits its wall when its top is
// not above the ceiling and the band over the wall's length holds its glass; a wider window would
// run beyond its wall.
namespace haldrix {

struct WallWindow {
    float glass = 0;
    float sill = 0;
    float top = 0;
    bool operator==(const WallWindow&) const = default;
};

// Whether `window` fits a wall `length` long under a ceiling `height` high. Glass areas are held
// to `glassDecimals` decimals: a glass area that rounds from what the band holds fits. A window
// whose glass followed its wall's length is judged on the band that held its glass before
// (`bandHeld`, glass per length, where that was more than its sill and top give).
bool windowFitsWall(const WallWindow& window, float length, float height, int glassDecimals, double bandHeld = 0);

// The window the drawing gives a wall `length` long and `height` high with `glass`: the sketch's
// sill and top heights (`sill`, `top`), the top no higher than the ceiling and the sill no higher
// than the top. Where the band between them would not hold the glass, the top rises toward the
// ceiling and then the sill falls toward the floor, by tenths.
WallWindow drawnWindow(float glass, float length, float height, float sill, float top);

}  // namespace haldrix
