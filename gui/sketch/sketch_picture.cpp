#include "sketch/sketch_picture.h"

#include "common/latin1.h"
#include "sketch/sketch_editor.h"
#include "sketch/sketch_rules.h"
#include "sketch/zone_colours.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <vector>

namespace haldrix {

namespace {

constexpr double nameHeightUnits = 10;  // the names' letters stand a cell high
constexpr int stripUnits = 100;         // the legend strip left of the sheet

QColor colourOf(std::uint32_t rgb)
{
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

QFont nameFont(double pixelsPerUnit)
{
    QFont font;
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(nameHeightUnits * pixelsPerUnit))));
    font.setStyleStrategy(QFont::NoAntialias);  // whole pixels: the outline stays apart from the letters
    return font;
}

// A name stands out from the colour it stands on: black on light colours, white on dark ones.
QColor nameColour(std::uint32_t background)
{
    const QColor c = colourOf(background);
    return 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue() > 128 ? Qt::black : Qt::white;
}

bool insideTracing(const std::vector<SketchZoneRecord>& tracings, double x, double y)
{
    return std::any_of(tracings.begin(), tracings.end(), [&](const SketchZoneRecord& r) {
        return x >= std::min(r.rectX1, r.rectX2) && x <= std::max(r.rectX1, r.rectX2) &&
               y >= std::min(r.rectY1, r.rectY2) && y <= std::max(r.rectY1, r.rectY2);
    });
}

// What a zone's name stands on at its middle: the colour of the cell there, else the tracing's
// grey or the sheet's white (a zone of a level just added stands on its tracing until drawn).
std::uint32_t nameBackground(const SketchEditor& editor, const SketchZoneRecord& record, double widthUnits)
{
    const double x = record.nameBoxX + widthUnits / 2;
    const double y = record.nameBoxY - nameHeightUnits / 2;
    if (const int zone = editor.sketch().cell(cellIndex(y), cellIndex(x)); zone > 0)
        return zoneColour(zone);
    return insideTracing(editor.tracings(), x, y) ? tracingGrey : zoneColour(0);
}

// A name in the colour that stands out from its background, inside a one-pixel outline of the
// other colour, so that it reads across cells of other zones and the tracing as well.
void paintName(QPainter& painter, const QPointF& baseline, const QString& name, std::uint32_t background)
{
    const QColor text = nameColour(background);
    painter.setPen(text == Qt::black ? Qt::white : Qt::black);
    for (const QPointF& offset : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)})
        painter.drawText(baseline + offset, name);
    painter.setPen(text);
    painter.drawText(baseline, name);
}

// Whole pixels of the grid lines, so that cells meet without gaps.
struct SheetGrid {
    QRect sheet;
    int x(double units) const { return static_cast<int>(std::lround(sheet.left() + units * sheet.width() / double(sheetWidthUnits))); }
    int y(double units) const
    {
        return static_cast<int>(std::lround(sheet.top() + (sheetHeightUnits - units) * sheet.height() / double(sheetHeightUnits)));
    }
    QRect box(double x1, double y1, double x2, double y2) const
    {
        return QRect(QPoint(x(std::min(x1, x2)), y(std::max(y1, y2))), QPoint(x(std::max(x1, x2)) - 1, y(std::min(y1, y2)) - 1));
    }
};

void paintTracing(QPainter& painter, const SheetGrid& grid, const SketchZoneRecord& r)
{
    const QRect box = grid.box(r.rectX1, r.rectY1, r.rectX2, r.rectY2);
    painter.fillRect(box, colourOf(tracingGrey));
    painter.setPen(QPen(colourOf(gridDotColour), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
}

void paintLine(QPainter& painter, const QRect& sheet, const SheetLine& line, Qt::PenStyle style, bool box)
{
    painter.setPen(QPen(Qt::black, 1, style));
    painter.setBrush(Qt::NoBrush);
    const QPointF a = sheetPixel(sheet, line.x1, line.y1);
    const QPointF b = sheetPixel(sheet, line.x2, line.y2);
    if (box)
        painter.drawRect(QRectF(a, b).normalized());
    else
        painter.drawLine(a, b);
}

}  // namespace

QPointF sheetPixel(const QRect& sheet, double x, double y)
{
    return {sheet.left() + x * sheet.width() / double(sheetWidthUnits),
            sheet.top() + (sheetHeightUnits - y) * sheet.height() / double(sheetHeightUnits)};
}

QPointF sheetPoint(const QRect& sheet, const QPointF& pixel)
{
    return {(pixel.x() - sheet.left()) * sheetWidthUnits / double(sheet.width()),
            sheetHeightUnits - (pixel.y() - sheet.top()) * sheetHeightUnits / double(sheet.height())};
}

QPoint cellCentrePixel(const QRect& sheet, int row, int column)
{
    const QPointF centre = sheetPixel(sheet, (column - 0.5) * cellUnits, (row - 0.5) * cellUnits);
    return {static_cast<int>(std::floor(centre.x())), static_cast<int>(std::floor(centre.y()))};
}

double nameWidthUnits(const std::string& name)
{
    const QFontMetricsF metrics(nameFont(1));
    return metrics.horizontalAdvance(fromLatin1(name));
}

void paintSheet(QPainter& painter, const QRect& sheet, const SketchEditor& editor)
{
    const BuildingSketch& sketch = editor.sketch();
    const SheetGrid grid{sheet};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setClipRect(sheet);
    painter.fillRect(sheet, Qt::white);
    for (const SketchZoneRecord& record : editor.tracings())
        paintTracing(painter, grid, record);
    for (int row = 1; row <= sketchGridRows; ++row)
        for (int column = 1; column <= sketchGridColumns; ++column)
            if (const int zone = sketch.cell(row, column); zone > 0)
                painter.fillRect(QRect(QPoint(grid.x((column - 1) * cellUnits), grid.y(row * cellUnits)),
                                       QPoint(grid.x(column * cellUnits) - 1, grid.y((row - 1) * cellUnits) - 1)),
                                 colourOf(zoneColour(zone)));

    const double pixelsPerUnit = sheet.height() / double(sheetHeightUnits);
    painter.setFont(nameFont(pixelsPerUnit));
    const QFontMetricsF metrics(painter.font());
    for (int zone = 1; zone <= levelZoneCount; ++zone) {
        const SketchZoneRecord& record = sketch.zoneRecord(zone);
        if (record.nameBoxX <= 0)
            continue;
        const QString name = fromLatin1(sketch.zoneName(zone));
        const double widthUnits = metrics.horizontalAdvance(name) / pixelsPerUnit;
        const QPointF at = sheetPixel(sheet, record.nameBoxX, record.nameBoxY);
        paintName(painter, QPointF(at.x(), at.y() + metrics.ascent()), name,
                  nameBackground(editor, record, widthUnits));
    }

    // The grid dots, larger at every fourth line.
    const QColor dot = colourOf(gridDotColour);
    for (int y = 0; y <= sheetHeightUnits; y += cellUnits)
        for (int x = 0; x <= sheetWidthUnits; x += cellUnits) {
            const int size = (x % (4 * cellUnits) == 0 && y % (4 * cellUnits) == 0) ? 2 : 1;
            painter.fillRect(QRect(grid.x(x), grid.y(y), size, size), dot);
        }

    for (const SheetLine& line : editor.guidelines())
        paintLine(painter, sheet, line, Qt::DotLine, false);
    if (const auto& band = editor.rubberBand())
        paintLine(painter, sheet, band->line, band->box ? Qt::DashLine : Qt::DotLine, band->box);

    // Every drawn cell's centre keeps its zone's colour, whatever was drawn over it.
    for (int row = 1; row <= sketchGridRows; ++row)
        for (int column = 1; column <= sketchGridColumns; ++column)
            if (const int zone = sketch.cell(row, column); zone > 0)
                painter.fillRect(QRect(cellCentrePixel(sheet, row, column), QSize(1, 1)), colourOf(zoneColour(zone)));
    painter.restore();
}

QImage sketchPicture(const SketchEditor& editor, int pixelsPerUnit)
{
    QImage picture((stripUnits + sheetWidthUnits) * pixelsPerUnit, sheetHeightUnits * pixelsPerUnit,
                   QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    // The strip in drawing units: x from -100 to 0, y from 0 at the bottom to 600.
    const auto strip = [&](double x, double y) {
        return QPointF((x + stripUnits) * pixelsPerUnit, (sheetHeightUnits - y) * pixelsPerUnit);
    };
    for (int i = 0; i < levelZoneCount; ++i) {
        const double top = 496 - 16 * i;   // the top of zone i + 1's name box
        painter.fillRect(QRectF(strip(-99, top - 1), strip(-85, top - 15)).normalized(), colourOf(zoneColors[static_cast<std::size_t>(i)]));
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const CompassLine& line : compassLines(editor.sketch().rotation())) {
        painter.setPen(QPen(line.fixedNorth ? QColor(0, 0, 128) : QColor(255, 0, 0), pixelsPerUnit));
        painter.drawLine(strip(line.x1, line.y1), strip(line.x2, line.y2));
    }
    painter.setPen(QPen(colourOf(zoneColors[1]), pixelsPerUnit));
    painter.drawEllipse(strip(compassCentreX, compassCentreY), compassRingRadius * pixelsPerUnit,
                        compassRingRadius * pixelsPerUnit);
    paintSheet(painter, QRect(stripUnits * pixelsPerUnit, 0, sheetWidthUnits * pixelsPerUnit,
                              sheetHeightUnits * pixelsPerUnit),
               editor);
    return picture;
}

}  // namespace haldrix
