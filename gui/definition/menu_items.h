#pragma once
// Menus of the definition forms, named as the forms name them, so that the shell and the tests
// find each item by its name.
#include <QString>

class QAction;
class QMenu;
class QMenuBar;

namespace haldrix {

QMenu* addNamedMenu(QMenuBar& bar, const QString& caption, const QString& name);
QAction* addNamedItem(QMenu& menu, const QString& caption, const QString& name);
// The "Help" menu ("Helpmenu") with its one item "Tutorial" ("tutorial"), which it returns.
QAction* addTutorialMenu(QMenuBar& bar);

}  // namespace haldrix
