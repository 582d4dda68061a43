#pragma once
// The key filter of a text box: every character typed into the box (backspace as 8, enter as 13)
// is first offered to a decision, which may refuse it; other keys (arrows, Delete, shortcuts) pass.
#include <QObject>

#include <cstddef>
#include <functional>
#include <string>

class QLineEdit;

namespace haldrix {

// The text of a box as it will be once a typed character has acted: the selection (from
// `selectionStart`, `selectionLength` characters) replaced by the character, else the character
// put in at `cursor`; backspace removes the selection, else the character before the cursor;
// enter and tab leave the text as it is.
std::string textAfterKey(const std::string& text, std::size_t selectionStart, std::size_t selectionLength,
                         std::size_t cursor, char key);

class KeyFilter : public QObject {
    Q_OBJECT
public:
    // True lets the key through to the box.
    using Decide = std::function<bool(char key)>;
    // The same, told the box's text as the key would leave it (textAfterKey).
    using DecideOnText = std::function<bool(char key, const std::string& textAfter)>;
    // Watches `box` for as long as it lives.
    KeyFilter(QLineEdit* box, Decide decide);
    KeyFilter(QLineEdit* box, DecideOnText decide);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* box_;
    Decide decide_;
    DecideOnText decideOnText_;
};

}  // namespace haldrix
