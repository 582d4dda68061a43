#pragma once
// The screen a form stands on, measured as the forms' geometry rules expect it.
#include "platform/screen_metrics.h"

class QScreen;
class QWidget;

namespace haldrix {

// Twips per pixel at 96 dpi; Qt's logical pixels keep that ratio on high-DPI screens.
constexpr int twipsPerPixel = 15;

// The screen of `form` (or the primary screen).
QScreen* screenOf(const QWidget* form);
// That screen in twips and its available area in pixels; all zero when there is no screen.
ScreenMetrics screenMetricsFor(const QWidget* form);

}  // namespace haldrix
