#pragma once
// Where a form goes on the screen.
#include "platform/screen_metrics.h"

class QWidget;

namespace haldrix {

// A form's place and size in twips.
struct FormGeometry {
    int height = 0, width = 0, top = 0, left = 0;
};

// A form as wide as the screen and 400 twips less high, with its lower-right corner on the
// lower-right corner of the work area; never taller than the work area, so its title bar stays
// on the screen.
FormGeometry FitFormToWorkArea(const ScreenMetrics& screen);
// Sizes and places a form on its screen as FitFormToWorkArea computes it.
void fitFormToWorkArea(QWidget& form);

// Places a form centred on its screen's work area, `lowerTwips` below the exact centre (but
// never off the screen).
void centreOnScreen(QWidget& form, int lowerTwips = 0);
// Centred across the work area and a little below its middle, as the file dialogs stand.
void placeBelowMiddle(QWidget& form);
// Shows a form in front of the others, with the focus.
void present(QWidget& form);

}  // namespace haldrix
