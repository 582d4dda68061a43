#include "platform/qt/qt_shell_services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

namespace haldrix {

void QtShellServices::endProgram()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    QCoreApplication::exit(0);
}

void QtShellServices::beep()
{
    QApplication::beep();
}

void QtShellServices::openUrl(const std::string& url)
{
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(url.data(), static_cast<int>(url.size()))));
}

}  // namespace haldrix
