/*
 * Filters what a line edit accepts, key by key, by asking a decision function before the box sees
 * each key press. One kind of decision sees only the key; the other also sees the text the box
 * would hold afterwards, which textAfterKey predicts from the current text, selection and cursor.
 * A refused key is swallowed. Accepted keys, keys with Ctrl, Alt or Meta, and keys that map to no
 * character reach the box unchanged.
 */
#include "definition/key_filter.h"

#include "common/latin1.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace haldrix {

namespace {

constexpr char backspaceKey = 8;
constexpr char tabKey = 9;
constexpr char enterKey = 13;

}  // namespace

std::string textAfterKey(const std::string& text, std::size_t selectionStart, std::size_t selectionLength,
                         std::size_t cursor, char key)
{
    std::string after = text;
    // Tab and Enter leave the text as it is.
    if (key == tabKey || key == enterKey)
        return after;
    // A selection is replaced: in "12.5", with characters 1 and 2 selected, typing '9' gives
    // "195". Backspace just deletes the selection.
    if (selectionLength > 0 && selectionStart < after.size()) {
        after.erase(selectionStart, selectionLength);
        if (key != backspaceKey)
            after.insert(selectionStart, 1, key);
        return after;
    }
    // Without a selection, the key acts at the cursor, clamped to the text's end; Backspace at
    // position 0 changes nothing.
    cursor = std::min(cursor, after.size());
    if (key == backspaceKey) {
        if (cursor > 0)
            after.erase(cursor - 1, 1);
        return after;
    }
    after.insert(cursor, 1, key);
    return after;
}

KeyFilter::KeyFilter(QLineEdit* box, Decide decide) : QObject(box), box_(box), decide_(std::move(decide))
{
    box->installEventFilter(this);
}

KeyFilter::KeyFilter(QLineEdit* box, DecideOnText decide) : QObject(box), box_(box), decideOnText_(std::move(decide))
{
    box->installEventFilter(this);
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Shortcut combinations are never judged, so commands such as Copy and Paste still reach the
    // box.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    char typed = 0;
    if (key->key() == Qt::Key_Backspace)
        typed = backspaceKey;
    else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        typed = enterKey;
    else if (key->key() == Qt::Key_Tab)
        typed = tabKey;
    else if (!key->text().isEmpty() && key->text().at(0).isPrint())
        typed = key->text().at(0).unicode() < 256 ? static_cast<char>(key->text().at(0).unicode()) : '?';
    // Keys with no character, such as the arrows, are not judged.
    if (typed == 0)
        return false;
    if (decideOnText_) {
        const int start = box_->selectionStart();
        // A negative selection start counts as 0. The decision returns true to let the key
        // through, so its result is negated to tell Qt whether to swallow the event.
        const std::size_t length = box_->hasSelectedText() ? static_cast<std::size_t>(box_->selectedText().size()) : 0;
        const std::string after =
            textAfterKey(toLatin1(box_->text()), start < 0 ? 0 : static_cast<std::size_t>(start), length,
                         static_cast<std::size_t>(std::max(0, box_->cursorPosition())), typed);
        return !decideOnText_(typed, after);
    }
    return !decide_(typed);
}

}  // namespace haldrix
