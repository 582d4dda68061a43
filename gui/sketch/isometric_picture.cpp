#include "sketch/isometric_picture.h"

#include "sketch/zone_colours.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>

namespace haldrix {

namespace {

constexpr int viewLeft = -400;
constexpr int viewRight = 1200;
constexpr int viewTop = 1200;
constexpr int viewBottom = -200;

QPointF pixel(const ViewPoint& p)
{
    return {p.x - viewLeft, viewTop - p.y};
}

QColor colourOf(std::uint32_t rgb)
{
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

// The top plate: the zone's colour with 21 more red for zones 1 to 12, 21 less for 13 to 25.
QColor topPlateColour(int zone)
{
    QColor colour = colourOf(zoneColour(zone));
    colour.setRed(std::clamp(colour.red() + (zone <= 12 ? 21 : -21), 0, 255));
    return colour;
}

void fill(QPainter& painter, const QPolygonF& polygon, const QColor& fillColour, const QColor& outline, qreal width)
{
    painter.setPen(QPen(outline, width));
    painter.setBrush(fillColour);
    painter.drawPolygon(polygon);
}

QPolygonF plate(const std::array<ViewPoint, 4>& corners)
{
    QPolygonF polygon;
    for (const ViewPoint& p : corners)
        polygon << pixel(p);
    return polygon;
}

void paintWindows(QPainter& painter, const FaceWindows& windows)
{
    painter.setPen(QPen(colourOf(zoneColors[6]), 1));
    for (const auto& mullion : windows.mullions)
        painter.drawLine(pixel(mullion[0]), pixel(mullion[1]));
    for (const auto& pane : windows.panes)
        fill(painter, plate(pane), colourOf(zoneColors[14]), Qt::black, 2);
}

}  // namespace

QImage isometricPicture(const IsometricView& view, const std::array<float, 6>& windowRatioByFacade)
{
    QImage picture(viewRight - viewLeft, viewTop - viewBottom, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QColor edge(64, 64, 64);
    const double ratioA = windowRatioByFacade[static_cast<std::size_t>(view.faceFacades[0])];
    const double ratioB = windowRatioByFacade[static_cast<std::size_t>(view.faceFacades[1])];
    for (const IsometricBox& box : view.boxes) {
        const QColor colour = colourOf(zoneColour(box.zone));
        fill(painter, plate(box.base), colour, colour, 1);
        const QColor top = topPlateColour(box.zone);
        fill(painter, plate(box.top), top, top, 1);
        fill(painter, plate({box.base[0], box.base[3], box.top[3], box.top[0]}), colourOf(zoneColors[7]),
             colourOf(zoneColors[6]), 1);
        fill(painter, plate({box.base[3], box.base[2], box.top[2], box.top[3]}), colourOf(zoneColors[7]),
             colourOf(zoneColors[8]), 1);
        // The three edges in sight (the fourth, behind, is hidden).
        painter.setPen(QPen(edge, 3));
        for (std::size_t corner : {0u, 2u, 3u})
            painter.drawLine(pixel(box.base[corner]), pixel(box.top[corner]));
        paintWindows(painter, faceWindows(box, BoxFace::A, ratioA));
        paintWindows(painter, faceWindows(box, BoxFace::B, ratioB));
    }
    return picture;
}

}  // namespace haldrix
