#include "common/accessible_controls.h"

#include "common/accessible_text_box.h"
#include "common/clickable_label.h"
#include "common/latin1.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QLineEdit>
#include <QMetaObject>
#include <QRadioButton>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace haldrix {

namespace {

// A control's name: its accessible name, else its caption as the screen shows it, else its
// tooltip (the name of an icon).
QString controlName(const QWidget& widget, const QString& shownCaption)
{
    if (!widget.accessibleName().isEmpty())
        return widget.accessibleName();
    return shownCaption.trimmed().isEmpty() ? widget.toolTip() : shownCaption;
}

class AccessibleClickableLabel : public QAccessibleWidget {
public:
    explicit AccessibleClickableLabel(ClickableLabel* label) : QAccessibleWidget(label, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        const auto* label = static_cast<const ClickableLabel*>(widget());
        const QString caption = Qt::mightBeRichText(label->text()) ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                                                                   : label->text();
        return controlName(*label, caption);  // a label without a buddy shows "&" as written
    }
    QStringList actionNames() const override
    {
        return widget()->isEnabled() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& action) override
    {
        // The click comes after the call returns, as a button's does: a click that opens a modal
        // box would otherwise hold the assistive tool's call unanswered while the box is up.
        if (action == pressAction() && widget()->isEnabled())
            QMetaObject::invokeMethod(
                widget(), [label = static_cast<ClickableLabel*>(widget())] { label->click(); }, Qt::QueuedConnection);
    }
};

class AccessibleChoice : public QAccessibleWidget {
public:
    AccessibleChoice(QAbstractButton* button, QAccessible::Role role) : QAccessibleWidget(button, role) {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        return s;
    }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? controlName(*button(), shownCaption(button()->text()))
                                         : QAccessibleWidget::text(kind);
    }
    QStringList actionNames() const override
    {
        return widget()->isEnabled() ? QStringList{pressAction(), toggleAction()} : QStringList{};
    }
    void doAction(const QString& action) override
    {
        // Held down a moment and clicked when it comes up, as a push button is: the call returns
        // first, so a click that opens a modal box leaves the assistive tool answered.
        if ((action == pressAction() || action == toggleAction()) && widget()->isEnabled())
            button()->animateClick();
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

QAccessibleInterface* controlInterface(const QString&, QObject* object)
{
    if (auto* label = qobject_cast<ClickableLabel*>(object))
        return new AccessibleClickableLabel(label);
    if (auto* radio = qobject_cast<QRadioButton*>(object))
        return new AccessibleChoice(radio, QAccessible::RadioButton);
    if (auto* check = qobject_cast<QCheckBox*>(object))
        return new AccessibleChoice(check, QAccessible::CheckBox);
    if (auto* box = qobject_cast<QLineEdit*>(object))
        return makeAccessibleTextBox(box);
    return nullptr;
}

}  // namespace

void installAccessibleControls()
{
    // The factory installed last is asked first, and the application installs the widgets' own
    // factory when it starts: ours goes to the end again, so that it wins however the two were made.
    QAccessible::removeFactory(controlInterface);
    QAccessible::installFactory(controlInterface);
}

}  // namespace haldrix
