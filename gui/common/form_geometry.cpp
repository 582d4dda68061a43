#include "common/form_geometry.h"

#include "platform/qt/qt_screen.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace haldrix {

FormGeometry FitFormToWorkArea(const ScreenMetrics& screen)
{
    FormGeometry form;
    const int workTop = screen.workTop * screen.twipsPerPixelY;
    const int workBottom = screen.workBottom * screen.twipsPerPixelY;
    form.height = std::min(screen.screenHeightTwips - 400, workBottom - workTop);
    form.width = screen.screenWidthTwips;
    form.top = workBottom - form.height;
    form.left = screen.workRight * screen.twipsPerPixelX - form.width;
    return form;
}

void fitFormToWorkArea(QWidget& form)
{
    const FormGeometry geometry = FitFormToWorkArea(screenMetricsFor(&form));
    QScreen* screen = screenOf(&form);
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    form.setGeometry(origin.x() + geometry.left / twipsPerPixel, origin.y() + geometry.top / twipsPerPixel,
                     geometry.width / twipsPerPixel, geometry.height / twipsPerPixel);
}

namespace {

QRect workArea(const QWidget& form)
{
    QScreen* screen = screenOf(&form);
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

void centreOnScreen(QWidget& form, int lowerTwips)
{
    const QRect area = workArea(form);
    const QSize size = form.frameSize();
    const int spare = std::max(0, (area.height() - size.height()) / 2);
    form.move(area.left() + (area.width() - size.width()) / 2,
              area.top() + spare + std::min(spare, lowerTwips / twipsPerPixel));
}

void placeBelowMiddle(QWidget& form)
{
    const QRect area = workArea(form);
    const QSize size = form.frameSize();
    const int top = static_cast<int>(area.height() * 1.05 / 2 - size.height() / 2.0);
    form.move(area.left() + (area.width() - size.width()) / 2,
              area.top() + std::clamp(top, 0, std::max(0, area.height() - size.height())));
}

void present(QWidget& form)
{
    form.show();
    form.raise();
    form.activateWindow();
}

}  // namespace haldrix
