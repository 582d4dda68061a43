// Haldrix-10: the desktop program.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setObjectName("mainmenu");
    window.setWindowTitle("HALDRIX 10");
    window.resize(800, 600);
    window.show();
    return app.exec();
}
