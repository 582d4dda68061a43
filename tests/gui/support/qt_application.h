#pragma once
// The one QApplication of the test program, made when the first test that builds widgets asks for
// it (the tests run with QT_QPA_PLATFORM=offscreen).
#include <QApplication>

namespace haldrix::test {

inline QApplication& qtApplication()
{
    static int argc = 1;
    static char name[] = "gui_tests";
    static char* argv[] = {name, nullptr};
    static QApplication application(argc, argv);
    return application;
}

}  // namespace haldrix::test
