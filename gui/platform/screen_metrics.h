#pragma once

namespace haldrix {

// A screen as the desktop reports it: its size in twips (15 per pixel at 96 dpi) and its work
// area (the screen less task bars) in pixels, relative to the screen's own corner.
struct ScreenMetrics {
    int screenWidthTwips = 0;
    int screenHeightTwips = 0;
    int twipsPerPixelX = 15;
    int twipsPerPixelY = 15;
    int workLeft = 0, workTop = 0, workRight = 0, workBottom = 0;
};

}  // namespace haldrix
