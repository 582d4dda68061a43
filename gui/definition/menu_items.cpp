#include "definition/menu_items.h"

#include <QMenu>
#include <QMenuBar>

namespace haldrix {

QMenu* addNamedMenu(QMenuBar& bar, const QString& caption, const QString& name)
{
    QMenu* menu = bar.addMenu(caption);
    menu->menuAction()->setObjectName(name);
    return menu;
}

QAction* addNamedItem(QMenu& menu, const QString& caption, const QString& name)
{
    QAction* item = menu.addAction(caption);
    item->setObjectName(name);
    return item;
}

QAction* addTutorialMenu(QMenuBar& bar)
{
    return addNamedItem(*addNamedMenu(bar, "Help", "Helpmenu"), "Tutorial", "tutorial");
}

}  // namespace haldrix
