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

}  // namespace haldrix
