// Haldrix-10: the desktop program.
#include "model/project/project_model.h"
#include "platform/qt/qt_messages.h"
#include "platform/qt/qt_shell_services.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    // Every path is formed from the program's own folder, the application folder.
    haldrix::projectModel().appPath = QCoreApplication::applicationDirPath().toStdString();
    haldrix::QtMessages messageBoxes;
    haldrix::installMessages(&messageBoxes);
    haldrix::QtShellServices shell;
    haldrix::installShellServices(&shell);

    QMainWindow window;
    window.setObjectName("mainmenu");
    window.setWindowTitle("HALDRIX 10");
    window.resize(800, 600);
    window.show();
    const int status = app.exec();
    haldrix::installMessages(nullptr);
    haldrix::installShellServices(nullptr);
    return status;
}
