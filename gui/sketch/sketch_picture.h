#pragma once
// The sketch's picture, painted from the sketch itself: the sheet with the tracing of the level
// below, every cell in its zone's colour, the zone names (each in black or white by what it stands
// on, outlined in the other, so that it reads over cells and tracing alike), the grid dots, the
// guidelines and the band of a drag; and, for the clipboard, a picture file or the printer, the same with the
// legend's colour swatches and the compass beside it. No antialiasing: a cell's colour is exact,
// and the pixel at the centre of every drawn cell always shows its zone's colour (a name or a
// guideline never hides a cell).
#include <QImage>
#include <QPoint>
#include <QRect>

#include <string>

class QPainter;

namespace haldrix {

class SketchEditor;

// The pixel of a point of the sheet (drawing units) when the sheet fills `sheet` (pixels).
QPointF sheetPixel(const QRect& sheet, double x, double y);
// The point of the sheet (drawing units) at a pixel.
QPointF sheetPoint(const QRect& sheet, const QPointF& pixel);
// The pixel at the centre of a cell (row 1 the bottom row, column 1 the left column).
QPoint cellCentrePixel(const QRect& sheet, int row, int column);

// The printed width of a zone name in drawing units.
double nameWidthUnits(const std::string& name);

// Paints the sheet of `editor` into `sheet` (pixels) on `painter`.
void paintSheet(QPainter& painter, const QRect& sheet, const SketchEditor& editor);

// The whole picture at `pixelsPerUnit`: the legend strip (100 units: the swatches of zones 1
// to 25 and the compass) left of the sheet (900 by 600 units).
QImage sketchPicture(const SketchEditor& editor, int pixelsPerUnit = 2);

}  // namespace haldrix
