#pragma once
// A text box whose every way of entering text passes one filter: typed keys go to the key hook,
// which may refuse a key or replace its character; pasted text (the keyboard, the context menu,
// the input method) goes to the paste hook, which passes or refuses it whole; a text dropped on
// the box is refused. Whatever the user changes reaches the edited hook. Clicks, double clicks and
// the focus are signalled, as the zone editor's boxes and cells need them.
#include "zones/zone_editor_state.h"

#include <QLineEdit>

#include <functional>
#include <optional>
#include <string>

namespace haldrix::zones {

class FilteredBox : public QLineEdit {
    Q_OBJECT
public:
    struct Hooks {
        std::function<void()> keyDown;
        std::function<KeyVerdict(char)> keyPress;
        std::function<std::optional<std::string>(const std::string&)> paste;
        std::function<void(const std::string&)> edited;
    };

    explicit FilteredBox(QWidget* parent = nullptr);
    void setHooks(Hooks hooks) { hooks_ = std::move(hooks); }
    // Shows a Latin-1 text unless the box already shows it (the caret stays where it is then).
    void showText(const std::string& text);
    void showColour(TextColour colour);
    // Pastes `text` through the paste hook, as the keyboard's and the menu's Paste do.
    void pasteText(const QString& text);

signals:
    void clicked();
    void doubleClicked();
    void focused();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void pasteFromClipboard();

    Hooks hooks_;
};

}  // namespace haldrix::zones
