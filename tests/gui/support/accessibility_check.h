#pragma once
// What assistive technology finds on a form: every control (button, box, list, clickable label or
// picture) has an accessible name, and every button-like control offers an action.
#include "common/clickable_label.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>
#include <QWidget>

#include <string>
#include <vector>

namespace haldrix::test {

// The scroll bars a scroll area makes for itself, which the area's own interface stands for.
inline bool isScrollAreaPart(const QWidget& widget)
{
    for (const QObject* up = widget.parent(); up; up = up->parent())
        if (qobject_cast<const QAbstractScrollArea*>(up) && qobject_cast<const QScrollBar*>(&widget))
            return true;
    return false;
}

inline bool isControl(const QWidget& w)
{
    if (isScrollAreaPart(w))
        return false;
    return qobject_cast<const QAbstractButton*>(&w) || qobject_cast<const QLineEdit*>(&w) ||
           qobject_cast<const QAbstractSpinBox*>(&w) || qobject_cast<const QComboBox*>(&w) ||
           qobject_cast<const QAbstractItemView*>(&w) || qobject_cast<const QPlainTextEdit*>(&w) ||
           qobject_cast<const QTextEdit*>(&w) || qobject_cast<const QAbstractSlider*>(&w) ||
           qobject_cast<const ClickableLabel*>(&w);
}

inline std::string describe(const QObject& object)
{
    return object.metaObject()->className() + std::string(" '") + object.objectName().toStdString() + "'";
}

// The controls of `form` (its own ones and those of the line edits inside combo boxes aside) that
// have no accessible name or, when button-like, no action; and the menu items without a name.
inline std::vector<std::string> accessibilityFaults(QWidget& form)
{
    std::vector<std::string> faults;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(w) && qobject_cast<QComboBox*>(w->parentWidget()))
            continue;  // the combo box's own editor: the combo box is the control
        if (auto* menu = qobject_cast<QMenu*>(w)) {
            for (QAction* action : menu->actions())
                if (!action->isSeparator() && action->text().trimmed().isEmpty())
                    faults.push_back("a menu item of " + describe(*menu) + " has no name");
            continue;
        }
        if (!isControl(*w) || w->objectName().startsWith("qt_"))
            continue;  // not a control, or a part Qt makes for itself (a menu bar's overflow button)
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        if (!iface) {
            faults.push_back(describe(*w) + " has no accessibility interface");
            continue;
        }
        if (iface->text(QAccessible::Name).trimmed().isEmpty())
            faults.push_back(describe(*w) + " has no accessible name");
        const bool buttonLike = qobject_cast<QAbstractButton*>(w) || qobject_cast<ClickableLabel*>(w);
        if (buttonLike && w->isEnabled() &&
            (!iface->actionInterface() || iface->actionInterface()->actionNames().isEmpty()))
            faults.push_back(describe(*w) + " offers no action");
    }
    return faults;
}

// Runs the first action of a control as the accessibility bus does.
// A button pressed through its accessible action is held down for a moment and clicks when it
// comes up: waits for that click, however busy the machine is, and for what the click posted.
inline void waitForAnimatedClick(QWidget& control)
{
    if (auto* button = qobject_cast<QAbstractButton*>(&control))
        for (QDeadlineTimer deadline(10000); button->isDown() && !deadline.hasExpired();)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::processEvents();
}

inline void pressThroughAccessibility(QWidget& control)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&control);
    if (iface && iface->actionInterface() && !iface->actionInterface()->actionNames().isEmpty())
        iface->actionInterface()->doAction(iface->actionInterface()->actionNames().front());
    waitForAnimatedClick(control);
}

// Does the first action an assistive tool offers on the list's item named `name`; false when the
// list has no such item or the item offers no action.
inline bool actOnListItemThroughAccessibility(QAbstractItemView& list, const QString& name)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&list);
    for (int i = 0; iface && i < iface->childCount(); ++i) {
        QAccessibleInterface* item = iface->child(i);
        if (item && item->text(QAccessible::Name) == name && item->actionInterface() &&
            !item->actionInterface()->actionNames().isEmpty()) {
            item->actionInterface()->doAction(item->actionInterface()->actionNames().front());
            return true;
        }
    }
    return false;
}

}  // namespace haldrix::test
