#pragma once
// The one QApplication of the test program, made when the first test that builds widgets asks for
// it (the tests run with QT_QPA_PLATFORM=offscreen). It is never destroyed: Qt's own input devices
// (made by simulated clicks and keys) must not outlive it at the program's exit.
#include <QApplication>

namespace haldrix::test {

inline QApplication& qtApplication()
{
    static int argc = 1;
    static char name[] = "gui_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}

}  // namespace haldrix::test
