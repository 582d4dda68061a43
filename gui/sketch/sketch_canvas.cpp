#include "sketch/sketch_canvas.h"

#include "sketch/sketch_editor.h"
#include "sketch/sketch_picture.h"
#include "sketch/sketch_rules.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace haldrix {

SketchCanvas::SketchCanvas(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setMinimumSize(450, 300);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setCursor(Qt::CrossCursor);
    setAccessibleName("Drawing sheet");
    setAccessibleDescription("The level's cells, 90 by 60: drag with the left mouse button to draw the chosen zone.");
}

void SketchCanvas::setEditor(SketchEditor* editor)
{
    editor_ = editor;
    update();
}

QRect SketchCanvas::sheetRect() const
{
    const QRect room = rect().adjusted(2, 2, -2, -2);
    const int width = std::min(room.width(), room.height() * sheetWidthUnits / sheetHeightUnits);
    const int height = width * sheetHeightUnits / sheetWidthUnits;
    return {room.left() + (room.width() - width) / 2, room.top() + (room.height() - height) / 2, width, height};
}

void SketchCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const QRect sheet = sheetRect();
    if (editor_)
        paintSheet(painter, sheet, *editor_);
    else
        painter.fillRect(sheet, Qt::white);
    painter.setPen(Qt::darkGray);
    painter.drawRect(sheet.adjusted(-1, -1, 0, 0));
}

void SketchCanvas::mousePressEvent(QMouseEvent* event)
{
    if (!editor_)
        return;
    const QPointF at = sheetPoint(sheetRect(), event->position());
    editor_->press(event->button() == Qt::LeftButton, at.x(), at.y());
    update();
}

void SketchCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (!editor_)
        return;
    const QPointF at = sheetPoint(sheetRect(), event->position());
    editor_->move(at.x(), at.y(), (event->buttons() & Qt::LeftButton) != 0);
    update();
    emit pointerMoved();
}

void SketchCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (!editor_)
        return;
    const QPointF at = sheetPoint(sheetRect(), event->position());
    const bool changed = editor_->release(event->button() == Qt::LeftButton, at.x(), at.y(), nameWidthUnits);
    update();
    emit released(changed);
}

}  // namespace haldrix
