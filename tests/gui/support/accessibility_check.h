#pragma once
// What assistive technology finds on a form: every control (button, box, list, clickable label or
// picture) has an accessible name, and every button-like control offers an action.
#include "common/clickable_label.h"
#include "common/latin1.h"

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
#include <QTextDocument>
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

// The headers and the corner button a table view makes for itself, which its interface stands for.
inline bool isItemViewPart(const QWidget& widget)
{
    return qobject_cast<const QAbstractItemView*>(widget.parentWidget()) != nullptr;
}

inline bool isControl(const QWidget& w)
{
    if (isScrollAreaPart(w) || isItemViewPart(w))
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

// What the screen shows of a control's caption, where its name comes from its caption: a button's
// caption without its shortcut marks ("&&" shows "&"), a clickable label's text as written. Empty
// for a control named otherwise.
inline QString shownCaptionOf(const QWidget& w)
{
    if (!w.accessibleName().isEmpty())
        return {};
    if (auto* label = qobject_cast<const ClickableLabel*>(&w))
        return Qt::mightBeRichText(label->text()) ? QString() : label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(&w))
        return shownCaption(button->text());
    return {};
}

// The controls of `form` (its own ones and those of the line edits inside combo boxes aside) that
// have no accessible name, or a name other than the caption the screen shows, or, when
// button-like, no action; and the menu items without a name or named otherwise than shown.
inline std::vector<std::string> accessibilityFaults(QWidget& form)
{
    std::vector<std::string> faults;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(w) && qobject_cast<QComboBox*>(w->parentWidget()))
            continue;  // the combo box's own editor: the combo box is the control
        if (auto* menu = qobject_cast<QMenu*>(w)) {
            QAccessibleInterface* list = QAccessible::queryAccessibleInterface(menu);
            const QList<QAction*> actions = menu->actions();
            for (qsizetype i = 0; i < actions.size(); ++i) {
                QAction* action = actions[i];
                if (action->isSeparator() || !action->isVisible())
                    continue;  // nothing an assistive tool reaches
                if (action->text().trimmed().isEmpty())
                    faults.push_back("a menu item of " + describe(*menu) + " has no name");
                QAccessibleInterface* item = list ? list->child(static_cast<int>(i)) : nullptr;
                if (item && item->text(QAccessible::Name) != shownCaption(action->text()))
                    faults.push_back("the menu item \"" + shownCaption(action->text()).toStdString() + "\" of " +
                                     describe(*menu) + " is named \"" + item->text(QAccessible::Name).toStdString() + "\"");
            }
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
        else if (const QString shown = shownCaptionOf(*w);
                 !shown.trimmed().isEmpty() && iface->text(QAccessible::Name) != shown)
            faults.push_back(describe(*w) + " shows \"" + shown.toStdString() + "\" but is named \"" +
                             iface->text(QAccessible::Name).toStdString() + "\"");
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
        for (QDeadlineTimer deadline(120000); button->isDown() && !deadline.hasExpired();)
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
