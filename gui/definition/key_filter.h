#pragma once
// The key filter of a text box: every character typed into the box (backspace as 8, enter as 13)
// is first offered to a decision, which may refuse it; other keys (arrows, Delete, shortcuts) pass.
#include <QObject>

#include <functional>

class QLineEdit;

namespace haldrix {

class KeyFilter : public QObject {
    Q_OBJECT
public:
    // True lets the key through to the box.
    using Decide = std::function<bool(char key)>;
    // Watches `box` for as long as it lives.
    KeyFilter(QLineEdit* box, Decide decide);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Decide decide_;
};

}  // namespace haldrix
