/*
 * Draws a result chart as a white widget whose contents are given in twips of one design area. A
 * single transform maps them to pixels, scaling the design uniformly to fit and centring it. Frame
 * lines, fills, value lines and marks are kept in lists and painted on each paintEvent. Each add
 * call asks for a repaint, and clearDrawing empties everything but the frame. Labels are child
 * QLabels placed by the same transform, and their fonts are rescaled by a damped factor whenever
 * the widget is resized or a label is added.
 */
#include "results/chart_canvas.h"

#include <QLabel>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace haldrix::results {

namespace {
// A twip is 1/15 of a pixel at 96 dots per inch: the scale at which the design reads as drawn.
constexpr double designTwipsPerPixel = 15;
}

// Unpacks 0xRRGGBB: 0x008000 gives red 0, green 128, blue 0. Bits above the low 24 are dropped.
QColor rgbColour(unsigned rrggbb)
{
    return QColor((rrggbb >> 16) & 0xFF, (rrggbb >> 8) & 0xFF, rrggbb & 0xFF);
}

void setTextColour(QWidget& widget, const QColor& colour)
{
    QPalette p = widget.palette();
    p.setColor(QPalette::WindowText, colour);
    widget.setPalette(p);
}

ChartCanvas::ChartCanvas(const QRect& designArea, QWidget* parent) : QWidget(parent), design_(designArea)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    // The canvas may shrink to a twentieth of the design each way. A 6000 by 3000 twip design
    // keeps at least 300 by 150 pixels, which is 20 twips per pixel.
    setMinimumSize(design_.width() / 20, design_.height() / 20);
    // Its labels stand where the chart's design puts them; their boxes may meet.
    setProperty("placesChildrenByDesign", true);
}

void ChartCanvas::addFrameLine(const QLineF& twips, const QColor& colour, int width, bool dotted)
{
    frame_.push_back({twips, colour, width, dotted});
    update();
}

void ChartCanvas::clearDrawing()
{
    // Frame lines and labels survive a clear; label texts are changed by the caller.
    lines_.clear();
    fills_.clear();
    marks_.clear();
    update();
}

void ChartCanvas::addLine(const QLineF& twips, const QColor& colour, int width)
{
    lines_.push_back({twips, colour, width, false});
    update();
}

void ChartCanvas::addFill(const QRect& twips, const QColor& colour)
{
    fills_.push_back({twips, colour});
    update();
}

void ChartCanvas::addMark(const QPointF& twips, const QColor& colour)
{
    marks_.push_back({twips, colour});
    update();
}

QPointF ChartCanvas::widgetPoint(const QPointF& twips) const
{
    return designToWidget().map(twips);
}

QLabel* ChartCanvas::addLabel(const char* objectName, const QRect& twips, Qt::Alignment alignment,
                              const QString& text, const QColor& colour, bool bold)
{
    auto* label = new QLabel(text, this);
    label->setObjectName(objectName);
    label->setAlignment(alignment);
    setTextColour(*label, colour);
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    // The unscaled point size is kept, so placeLabels always scales from it and repeated resizes
    // do not compound.
    labels_.push_back({label, twips, font.pointSizeF()});
    placeLabels();
    return label;
}

double ChartCanvas::twipsPerPixel() const
{
    // Taking the smaller ratio makes the whole design fit. A 600 by 400 widget on a 9000 by 3000
    // design gives ratios of 1/15 and 1/7.5, so 15 twips per pixel. A widget of zero size gives s
    // of 0 and falls back to 15.
    const double sx = static_cast<double>(width()) / design_.width();
    const double sy = static_cast<double>(height()) / design_.height();
    const double s = std::min(sx, sy);
    return s > 0 ? 1 / s : designTwipsPerPixel;
}

QTransform ChartCanvas::designToWidget() const
{
    const double s = 1 / twipsPerPixel();
    // Leftover space is split evenly to centre the design; with the numbers above, dy is (400 -
    // 200) / 2 = 100. Points are shifted to the design origin, scaled, then offset.
    const double dx = (width() - design_.width() * s) / 2;
    const double dy = (height() - design_.height() * s) / 2;
    QTransform t;
    t.translate(dx, dy);
    t.scale(s, s);
    t.translate(-design_.left(), -design_.top());
    return t;
}

void ChartCanvas::placeLabels()
{
    const QTransform t = designToWidget();
    // Fonts grow and shrink with the chart, less than the chart does.
    const double fontScale = std::clamp(std::pow(designTwipsPerPixel / twipsPerPixel(), 0.6), 0.9, 1.5);
    for (const PlacedLabel& placed : labels_) {
        placed.label->setGeometry(t.mapRect(QRectF(placed.twips)).toAlignedRect());
        QFont font = placed.label->font();
        font.setPointSizeF(placed.pointSize * fontScale);
        placed.label->setFont(font);
    }
}

void ChartCanvas::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeLabels();
}

void ChartCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QTransform t = designToWidget();
    auto draw = [&](const Line& line) {
        QPen pen(line.colour, line.width);
        // Only the points are mapped and the painter itself stays untransformed, so line widths
        // are in pixels at any scale.
        pen.setCosmetic(true);
        if (line.dotted)
            pen.setStyle(Qt::DotLine);
        painter.setPen(pen);
        painter.drawLine(t.map(line.twips));
    };
    // Layers are painted bottom to top: frame under fills, fills under value lines, marks on top.
    for (const Line& line : frame_)
        draw(line);
    for (const Fill& fill : fills_)
        painter.fillRect(t.mapRect(QRectF(fill.twips)), fill.colour);
    for (const Line& line : lines_)
        draw(line);
    for (const Mark& mark : marks_) {
        const QPointF at = t.map(mark.twips);
        // Each mark is centred on its mapped point with a fixed pixel size, reaching 4.5 pixels
        // each side for a markPixels of 9.
        painter.fillRect(QRectF(at.x() - markPixels / 2.0, at.y() - markPixels / 2.0, markPixels, markPixels),
                         mark.colour);
    }
}

}  // namespace haldrix::results
