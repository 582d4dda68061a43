// Haldrix-10: the desktop program.
#include "model/project/project_model.h"
#include "platform/installed_services.h"
#include "platform/qt/qt_messages.h"
#include "platform/qt/qt_shell_services.h"

#include <QApplication>
#include <QMainWindow>

#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    haldrix::QtMessages messageBoxes;
    haldrix::QtShellServices shell;
    const haldrix::InstalledServices installed(messageBoxes, shell);
    // Every path is formed from the program's own folder, the application folder.
    auto project = std::make_unique<haldrix::ProjectModel>();
    project->appPath = QCoreApplication::applicationDirPath().toStdString();

    QMainWindow window;
    window.setObjectName("mainmenu");
    window.setWindowTitle("HALDRIX 10");
    window.resize(800, 600);
    window.show();
    return app.exec();
}
