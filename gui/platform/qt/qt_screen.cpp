#include "platform/qt/qt_screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace haldrix {

QScreen* screenOf(const QWidget* form)
{
    return form && form->screen() ? form->screen() : QGuiApplication::primaryScreen();
}

ScreenMetrics screenMetricsFor(const QWidget* form)
{
    QScreen* screen = screenOf(form);
    ScreenMetrics metrics;
    if (!screen)
        return metrics;
    const QRect whole = screen->geometry();
    const QRect work = screen->availableGeometry();
    metrics.screenWidthTwips = whole.width() * twipsPerPixel;
    metrics.screenHeightTwips = whole.height() * twipsPerPixel;
    metrics.twipsPerPixelX = twipsPerPixel;
    metrics.twipsPerPixelY = twipsPerPixel;
    // Relative to the screen's own corner, as the desktop reports a work area.
    metrics.workLeft = work.left() - whole.left();
    metrics.workTop = work.top() - whole.top();
    metrics.workRight = work.right() + 1 - whole.left();
    metrics.workBottom = work.bottom() + 1 - whole.top();
    return metrics;
}

}  // namespace haldrix
