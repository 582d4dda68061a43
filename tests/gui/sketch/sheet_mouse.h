#pragma once
// The mouse on the sketch editor's sheet, for the tests: drags and clicks at points given in
// drawing units (x 0 to 900 from the sheet's left edge, y 0 to 600 from its bottom edge).
#include "sketch/sketch_canvas.h"
#include "sketch/sketch_picture.h"

#include <QTest>

namespace haldrix::test {

inline QPoint sheetPixelOf(SketchCanvas& canvas, double x, double y)
{
    return sheetPixel(canvas.sheetRect(), x, y).toPoint();
}

// Presses the left button at (x1, y1), moves to (x2, y2) in a few steps and releases there.
inline void dragOnSheet(SketchCanvas& canvas, double x1, double y1, double x2, double y2)
{
    QTest::mousePress(&canvas, Qt::LeftButton, {}, sheetPixelOf(canvas, x1, y1));
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(&canvas, sheetPixelOf(canvas, x1 + (x2 - x1) * step / 4, y1 + (y2 - y1) * step / 4));
    QTest::mouseRelease(&canvas, Qt::LeftButton, {}, sheetPixelOf(canvas, x2, y2));
}

// A zone rectangle from one grid corner to the other, in cells: columns and rows count from 1 at
// the left and the bottom.
inline void drawCells(SketchCanvas& canvas, int column1, int row1, int column2, int row2)
{
    dragOnSheet(canvas, (column1 - 1) * 10, (row1 - 1) * 10, column2 * 10, row2 * 10);
}

}  // namespace haldrix::test
