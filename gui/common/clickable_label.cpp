#include "common/clickable_label.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QMouseEvent>

namespace haldrix {

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void ClickableLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && isEnabled())
        emit pressed();
    QLabel::mousePressEvent(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && isEnabled() && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void ClickableLabel::click()
{
    if (!isEnabled())
        return;
    emit pressed();
    emit clicked();
}

void ClickableLabel::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        isEnabled()) {
        click();
        return;
    }
    QLabel::keyPressEvent(event);
}

PictureChoice addPictureChoice(QGridLayout& grid, int row, const QPixmap& picture, const char* pictureName,
                               const QString& caption, const char* captionName)
{
    PictureChoice choice{new ClickableLabel, new ClickableLabel(caption)};
    choice.picture->setObjectName(QString::fromLatin1(pictureName));
    choice.picture->setPixmap(picture);
    choice.picture->setAccessibleName(caption.trimmed());
    choice.caption->setObjectName(QString::fromLatin1(captionName));
    grid.addWidget(choice.picture, row, 0);
    grid.addWidget(choice.caption, row, 1);
    return choice;
}

}  // namespace haldrix
