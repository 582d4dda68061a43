// Haldrix-10: the desktop program.
#include "common/app_context.h"
#include "common/project_document.h"
#include "model/project/project_model.h"
#include "platform/qt/qt_messages.h"
#include "platform/qt/qt_shell_services.h"

#include <QApplication>
#include <QMainWindow>

#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    // Every path is formed from the program's own folder, the application folder.
    auto project = std::make_unique<haldrix::ProjectModel>();
    project->appPath = QCoreApplication::applicationDirPath().toStdString();
    haldrix::ProjectDocument document(std::move(project));
    haldrix::QtMessages messageBoxes;
    haldrix::QtShellServices shell;
    haldrix::AppContext context(document, messageBoxes, shell);

    QMainWindow window;
    window.setObjectName("mainmenu");
    window.setWindowTitle("HALDRIX 10");
    window.resize(800, 600);
    window.show();
    return app.exec();
}
