/*
 * Paints the comparison form's two pictures into new pixmaps of the requested size, using fixed
 * shapes and colours scaled to that size. The banner is a sky gradient, a row of lit buildings, a
 * grass strip and four coloured bars on a base line. The verdict picture is a bordered circle,
 * green or red, holding a white hand drawn thumb up. For a thumbs-down the painter is given a half
 * turn first, so the same path points down.
 */
#include "results/eui_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace haldrix::results {

QPixmap euiBannerPicture(const QSize& size)
{
    QPixmap picture(size);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width(), h = size.height();
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(170, 210, 240));
    sky.setColorAt(1, QColor(235, 245, 252));
    p.fillRect(picture.rect(), sky);
    // A row of buildings on the ground line, with lit windows.
    const double ground = h * 0.86;
    const double heights[] = {0.45, 0.7, 0.55, 0.8, 0.4, 0.62, 0.5};
    // Seven buildings of 0.55w/7 each, placed 1.05 widths apart, reach about 61% of the width.
    // That leaves them left of the bar chart's base line, which starts at 64%.
    const double width = w * 0.55 / 7;
    for (int i = 0; i < 7; ++i) {
        const double x = w * 0.04 + i * width * 1.05;
        const double top = ground - heights[i] * h * 0.75;
        p.fillRect(QRectF(x, top, width, ground - top), QColor(70 + 12 * i, 90 + 8 * i, 120));
        // Windows lie on a fixed pixel grid of 3 by 4 pixels, every 6 pixels across and 8 down. A
        // building 7 pixels wide or less therefore gets none.
        for (double y = top + 4; y < ground - 6; y += 8)
            for (double wx = x + 3; wx < x + width - 4; wx += 6)
                p.fillRect(QRectF(wx, y, 3, 4), QColor(255, 230, 140));
    }
    p.fillRect(QRectF(0, ground, w, h - ground), QColor(90, 140, 80));
    // An energy bar chart on the right.
    const double base = ground - 4;
    const double bars[] = {0.35, 0.6, 0.45, 0.75};
    const QColor colours[] = {QColor(0, 0, 128), QColor(0, 128, 0), QColor(0, 128, 128), QColor(128, 0, 0)};
    for (int i = 0; i < 4; ++i) {
        const double x = w * 0.66 + i * w * 0.075;
        const double top = base - bars[i] * h * 0.7;
        p.fillRect(QRectF(x, top, w * 0.05, base - top), colours[i]);
    }
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.drawLine(QPointF(w * 0.64, base), QPointF(w * 0.97, base));
    return picture;
}

QPixmap verdictPicture(bool thumbsUp, int size)
{
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    p.setPen(QPen(thumbsUp ? QColor(0, 100, 0) : QColor(130, 0, 0), s * 0.04));
    p.setBrush(thumbsUp ? QColor(0, 170, 0) : QColor(210, 20, 20));
    p.drawEllipse(QRectF(s * 0.04, s * 0.04, s * 0.92, s * 0.92));
    if (!thumbsUp) {
        // Translating to (s, s) and turning 180 degrees maps (x, y) to (s - x, s - y), a half turn
        // about the centre.
        p.translate(s, s);
        p.rotate(180);
    }
    // A fist with the thumb raised, in white.
    QPainterPath hand;
    hand.addRoundedRect(QRectF(s * 0.30, s * 0.44, s * 0.40, s * 0.30), s * 0.06, s * 0.06);
    hand.addRoundedRect(QRectF(s * 0.36, s * 0.20, s * 0.13, s * 0.30), s * 0.06, s * 0.06);
    p.setPen(QPen(QColor(60, 60, 60), s * 0.025));
    p.setBrush(Qt::white);
    // simplified merges the overlapping thumb and fist into one outline, with no line where they
    // meet.
    p.drawPath(hand.simplified());
    p.setPen(QPen(QColor(120, 120, 120), s * 0.02));
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(s * 0.50, s * (0.44 + 0.075 * i)), QPointF(s * 0.68, s * (0.44 + 0.075 * i)));
    return picture;
}

}  // namespace haldrix::results
