#include "platform/qt/qt_shell_services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>
#include <QWidget>

namespace haldrix {

void QtShellServices::endProgram()
{
    QCoreApplication::quit();
}

void QtShellServices::restoreSaveDialogPointer()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void QtShellServices::beep()
{
    QApplication::beep();
}

void QtShellServices::openUrl(const std::string& url)
{
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(url.data(), static_cast<int>(url.size()))));
}

namespace {
constexpr int twipsPerPixel = 15;
}

ScreenMetrics screenMetricsFor(const QWidget* form)
{
    QScreen* screen = form && form->screen() ? form->screen() : QGuiApplication::primaryScreen();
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

void fitFormToWorkArea(QWidget& form)
{
    const ScreenMetrics metrics = screenMetricsFor(&form);
    const FormGeometry geometry = FitFormToWorkArea(metrics);
    QScreen* screen = form.screen() ? form.screen() : QGuiApplication::primaryScreen();
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    form.setGeometry(origin.x() + geometry.left / twipsPerPixel, origin.y() + geometry.top / twipsPerPixel,
                     geometry.width / twipsPerPixel, geometry.height / twipsPerPixel);
}

}  // namespace haldrix
