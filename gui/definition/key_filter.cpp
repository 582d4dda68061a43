#include "definition/key_filter.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace haldrix {

KeyFilter::KeyFilter(QLineEdit* box, Decide decide) : QObject(box), decide_(std::move(decide))
{
    box->installEventFilter(this);
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    char typed = 0;
    if (key->key() == Qt::Key_Backspace)
        typed = 8;
    else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        typed = 13;
    else if (key->key() == Qt::Key_Tab)
        typed = 9;
    else if (!key->text().isEmpty() && key->text().at(0).isPrint())
        typed = key->text().at(0).unicode() < 256 ? static_cast<char>(key->text().at(0).unicode()) : '?';
    if (typed == 0)
        return false;
    return !decide_(typed);
}

}  // namespace haldrix
