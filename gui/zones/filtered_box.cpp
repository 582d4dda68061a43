#include "zones/filtered_box.h"

#include "common/latin1.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>

namespace haldrix::zones {

FilteredBox::FilteredBox(QWidget* parent) : QLineEdit(parent)
{
    setAcceptDrops(false);
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (hooks_.edited)
            hooks_.edited(toLatin1(text));
    });
}

void FilteredBox::showText(const std::string& text)
{
    const QString shown = fromLatin1(text);
    if (this->text() != shown)
        setText(shown);
}

void FilteredBox::showColour(TextColour colour)
{
    QPalette palette = this->palette();
    const QColor normal = QPalette().color(QPalette::Text);
    palette.setColor(QPalette::Text, colour == TextColour::Red    ? QColor(255, 0, 0)
                                     : colour == TextColour::Navy ? QColor(0, 0, 128)
                                                                  : normal);
    setPalette(palette);
}

void FilteredBox::keyPressEvent(QKeyEvent* event)
{
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (hooks_.keyDown)
        hooks_.keyDown();
    if (event->matches(QKeySequence::Paste)) {
        pasteFromClipboard();
        event->accept();
        return;
    }
    char code = 0;
    const bool shortcut = (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
    if (shortcut) {
        code = 0;  // select all, copy, cut, undo...
    } else if (event->key() == Qt::Key_Backspace) {
        code = 8;
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        code = 13;
    } else if (event->text().size() == 1 && event->text()[0].isPrint()) {
        const char16_t c = event->text()[0].unicode();
        code = c <= 0xFF ? static_cast<char>(c) : '?';
    }
    if (code == 0 || !hooks_.keyPress) {
        QLineEdit::keyPressEvent(event);  // moving, selecting, deleting
        return;
    }
    const KeyVerdict verdict = hooks_.keyPress(code);
    if (!verdict.accepted) {
        event->accept();
        return;
    }
    if (verdict.character == code)
        QLineEdit::keyPressEvent(event);
    else
        insert(fromLatin1(std::string(1, verdict.character)));
}

void FilteredBox::pasteText(const QString& text)
{
    if (isReadOnly() || !hooks_.paste)
        return;
    if (const auto passed = hooks_.paste(toLatin1(text)))
        insert(fromLatin1(*passed));
}

void FilteredBox::pasteFromClipboard()
{
    pasteText(QGuiApplication::clipboard()->text());
}

void FilteredBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    // The standard menu's Paste (named so by some versions, known by its caption in all) pastes
    // through the filter.
    const QString pasteCaption = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* action : menu->actions())
        if (action->objectName() == "edit-paste" || action->text().startsWith(pasteCaption)) {
            action->setObjectName("edit-paste");
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, &FilteredBox::pasteFromClipboard);
        }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void FilteredBox::inputMethodEvent(QInputMethodEvent* event)
{
    const QString committed = event->commitString();
    if (committed.isEmpty() || isReadOnly() || !hooks_.paste) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent withoutCommit(event->preeditString(), event->attributes());
    QLineEdit::inputMethodEvent(&withoutCommit);
    pasteText(committed);
}

void FilteredBox::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    emit clicked();
}

void FilteredBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void FilteredBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    emit focused();
}

}  // namespace haldrix::zones
