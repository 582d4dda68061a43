#include "form_layout_check.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

#include <cstdlib>

namespace haldrix::test {

namespace {

// The controls the forms name; Qt's own parts of a widget are named "qt_..." or not at all.
bool isControl(const QWidget& widget)
{
    const QString name = widget.objectName();
    return !name.isEmpty() && !name.startsWith("qt_") && widget.isVisible();
}

std::string describe(const QWidget& widget)
{
    return widget.objectName().toStdString() + " (" + widget.metaObject()->className() + ")";
}

std::string rectText(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// The widest line of a text in `metrics`.
int textWidth(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split('\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

void checkCaption(const QWidget& widget, std::vector<std::string>& faults)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        // A label of a long name is shortened in its middle on purpose (common/elided_label.h).
        if (label->text().isEmpty() || !label->pixmap().isNull() || label->property("shortenedInTheMiddle").toBool())
            return;
        const QRect room = label->contentsRect();
        if (label->wordWrap()) {
            if (label->heightForWidth(room.width()) > room.height() + 1)
                faults.push_back(describe(widget) + ": its wrapped text needs more height than " + rectText(room));
        } else if (textWidth(label->fontMetrics(), label->text()) > room.width()) {
            faults.push_back(describe(widget) + ": \"" + label->text().toStdString() + "\" is cut at " +
                             std::to_string(room.width()) + " pixels");
        }
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        if (!button->text().isEmpty() && button->sizeHint().width() > button->width())
            faults.push_back(describe(widget) + ": \"" + button->text().toStdString() + "\" needs " +
                             std::to_string(button->sizeHint().width()) + " pixels, has " +
                             std::to_string(button->width()));
    } else if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) {
        if (box->fontMetrics().horizontalAdvance(box->title()) > box->width())
            faults.push_back(describe(widget) + ": its title is cut");
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
        if (edit->isReadOnly() && textWidth(edit->fontMetrics(), edit->text()) > edit->contentsRect().width() - 4)
            faults.push_back(describe(widget) + ": \"" + edit->text().toStdString() + "\" is cut");
    }
}

void checkChildren(const QWidget& parent, std::vector<std::string>& faults)
{
    std::vector<const QWidget*> shown;
    for (const QObject* object : parent.children()) {
        const auto* child = qobject_cast<const QWidget*>(object);
        if (!child || child->isWindow() || !child->isVisible())
            continue;
        checkChildren(*child, faults);
        if (!isControl(*child))
            continue;
        shown.push_back(child);
        checkCaption(*child, faults);
        if (!parent.rect().contains(child->geometry()))
            faults.push_back(describe(*child) + " at " + rectText(child->geometry()) + " lies outside " +
                             parent.objectName().toStdString() + " " + rectText(parent.rect()));
    }
    // A chart's labels stand where its design puts them (ChartCanvas); their boxes may meet.
    if (parent.property("placesChildrenByDesign").toBool())
        return;
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            if (shown[i]->geometry().intersects(shown[j]->geometry()))
                faults.push_back(describe(*shown[i]) + " overlaps " + describe(*shown[j]));
}

}  // namespace

std::vector<std::string> layoutFaults(QWidget& form)
{
    std::vector<std::string> faults;
    if (QScreen* screen = form.screen()) {
        const QRect area = screen->availableGeometry();
        // A title bar of up to 40 pixels stands above the form on a desktop.
        if (form.width() > area.width() || form.height() + 40 > area.height())
            faults.push_back(describe(form) + " of " + rectText(form.rect()) + " does not fit the screen's " +
                             rectText(area));
    }
    if (auto* window = qobject_cast<QMainWindow*>(&form)) {
        const QMenuBar* bar = window->menuBar();
        const QList<QAction*> menus = bar->actions();
        if (!menus.isEmpty() && bar->actionGeometry(menus.back()).right() > bar->width())
            faults.push_back(describe(form) + ": its menu bar does not fit across it");
    }
    checkChildren(form, faults);
    return faults;
}

std::vector<std::string> accessibleNameFaults(QWidget& form)
{
    std::vector<std::string> faults;
    for (QWidget* control : form.findChildren<QWidget*>()) {
        if (!isControl(*control))
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        if (!accessible)
            continue;
        const QAccessible::Role role = accessible->role();
        if (role == QAccessible::Client || role == QAccessible::Pane || role == QAccessible::Grouping ||
            role == QAccessible::MenuBar)
            continue;
        // Its own accessible name, or the caption it shows; a box, a bar or a grid needs the former.
        QString name = control->accessibleName();
        if (const auto* label = qobject_cast<const QLabel*>(control); label && name.isEmpty())
            name = label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(control); button && name.isEmpty())
            name = button->text();
        if (name.trimmed().isEmpty())
            faults.push_back(describe(*control) + " has no accessible name");
    }
    return faults;
}

void checkLayout(QWidget& form, const std::string& name)
{
    QApplication::processEvents();
    ASSERT_TRUE(form.isVisible()) << name;
    for (const std::string& fault : layoutFaults(form))
        ADD_FAILURE() << name << ": " << fault;
    if (const char* folder = std::getenv("HALDRIX_SCREENSHOTS")) {
        const QRect screen = form.screen()->geometry();
        form.grab().save(QString("%1/%2x%3-%4.png")
                             .arg(folder)
                             .arg(screen.width())
                             .arg(screen.height())
                             .arg(QString::fromStdString(name)));
    }
}

}  // namespace haldrix::test
