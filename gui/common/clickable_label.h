#pragma once
// A label or picture that acts as a button: the workflow steps, month toggles and picture
// buttons of the forms. It is clicked with the mouse or, having the focus, with Space or Enter;
// a disabled one shows greyed and does nothing.
#include <QLabel>

namespace haldrix {

class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(const QString& text = {}, QWidget* parent = nullptr);

signals:
    void clicked();
    void pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace haldrix
