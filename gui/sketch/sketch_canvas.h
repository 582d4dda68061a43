#pragma once
// The sketch editor's drawing sheet: it paints the sketch from the editor's session (never from
// pixels of its own) and hands the mouse on to it in drawing units. The sheet keeps its
// proportions (90 by 60 cells) and is centred in the widget.
#include <QWidget>

namespace haldrix {

class SketchEditor;

class SketchCanvas : public QWidget {
    Q_OBJECT
public:
    explicit SketchCanvas(QWidget* parent = nullptr);
    // The session drawn and drawn on; nullptr shows an empty sheet.
    void setEditor(SketchEditor* editor);
    // Where the sheet lies in the widget, in pixels.
    QRect sheetRect() const;
    QSize sizeHint() const override { return {900, 600}; }

signals:
    // The pointer moved over the sheet (the readouts follow it).
    void pointerMoved();
    // A mouse action ended; `changed` when it drew or erased.
    void released(bool changed);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    SketchEditor* editor_ = nullptr;
};

}  // namespace haldrix
