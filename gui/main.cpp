// Haldrix-10: the desktop program.
#include "common/project_document.h"
#include "model/project/project_model.h"
#include "platform/program_folder.h"
#include "platform/qt/qt_file_chooser.h"
#include "platform/qt/qt_messages.h"
#include "platform/qt/qt_shell_services.h"
#include "shell/folder_in_use.h"
#include "shell/shell.h"

#include <QApplication>
#include <QDate>

#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The program ends through its exit paths, not when a window closes.
    app.setQuitOnLastWindowClosed(false);

    // Every path is formed from the program's own folder, the application folder.
    auto project = std::make_unique<haldrix::ProjectModel>();
    project->appPath = haldrix::programFolder(argc > 0 ? argv[0] : "");
    const std::string appPath = project->appPath;
    haldrix::ProjectDocument document(std::move(project));
    haldrix::QtMessages messageBoxes;
    // One copy of the program works in an application folder; a second says so and ends before
    // it touches a file there.
    const haldrix::AppFolderHold folder = haldrix::holdFolderAtStart(appPath, messageBoxes);
    if (!folder.held())
        return 1;
    haldrix::QtShellServices desktop;
    haldrix::QtFileChooser files(messageBoxes);
    haldrix::Shell shell(document, messageBoxes, desktop, files);

    const QDate today = QDate::currentDate();
    shell.start(today.year(), today.month(), today.day());
    return app.exec();
}
