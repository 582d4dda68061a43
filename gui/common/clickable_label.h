#pragma once
// A label or picture that acts as a button: the workflow steps, month toggles and picture
// buttons of the forms. It is clicked with the mouse or, having the focus, with Space or Enter;
// a disabled one shows greyed and does nothing.
#include <QLabel>

class QGridLayout;

namespace haldrix {

class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(const QString& text = {}, QWidget* parent = nullptr);
    // What a click does: pressed, then clicked (nothing when disabled). Also the press of the
    // accessibility bus.
    void click();

signals:
    void clicked();
    void pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// A picture and its caption side by side in row `row` of `grid`, each clickable and named: the
// choices of the small panels.
struct PictureChoice {
    ClickableLabel* picture;
    ClickableLabel* caption;
};
PictureChoice addPictureChoice(QGridLayout& grid, int row, const QPixmap& picture, const char* pictureName,
                               const QString& caption, const char* captionName);

}  // namespace haldrix
