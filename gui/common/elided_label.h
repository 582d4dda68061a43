#pragma once
// A label for a name that may be longer than a window is wide (an output set's path, a project
// file's): it takes the room its layout gives and shows the name shortened in the middle ("…")
// when it does not fit, so that the beginning and the end of the path can be read; its text,
// tooltip and accessible name keep the whole name. It never makes its window wider.
#include <QLabel>

namespace haldrix {

class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);
    // Shows `text` (whole in its tooltip).
    void setFullText(const QString& text);
    // The text as painted in the label's width now.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace haldrix
