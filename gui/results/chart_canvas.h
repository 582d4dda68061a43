#pragma once
// The drawing area of a result chart. Everything on it is placed in twips (1/1440 inch, x to the
// right, y downward) in one design area, which the canvas scales to its size, keeping its
// proportions: the fixed frame and grid, the chart drawn for the values (cleared by
// clearDrawing), and the labels that name values and axes.
#include <QColor>
#include <QLineF>
#include <QRect>
#include <QWidget>

#include <vector>

class QLabel;

namespace haldrix::results {

class ChartCanvas : public QWidget {
public:
    ChartCanvas(const QRect& designArea, QWidget* parent);

    // The frame and grid, drawn under every chart.
    void addFrameLine(const QLineF& twips, const QColor& colour, int width = 1, bool dotted = false);
    // The chart of the values shown.
    void clearDrawing();
    void addLine(const QLineF& twips, const QColor& colour, int width = 1);
    void addFill(const QRect& twips, const QColor& colour);
    // A value that no line reaches: a filled square of markPixels about its point, whatever the
    // canvas's scale.
    static constexpr int markPixels = 9;
    void addMark(const QPointF& twips, const QColor& colour);
    // Where a point of the design stands on the canvas at its present size.
    QPointF widgetPoint(const QPointF& twips) const;
    // A label placed in twips; its font follows the canvas's scale.
    QLabel* addLabel(const char* objectName, const QRect& twips, Qt::Alignment alignment,
                     const QString& text = {}, const QColor& colour = Qt::black, bool bold = false);

    // Twips per pixel at the canvas's present size.
    double twipsPerPixel() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Line {
        QLineF twips;
        QColor colour;
        int width;
        bool dotted;
    };
    struct Fill {
        QRect twips;
        QColor colour;
    };
    struct Mark {
        QPointF twips;
        QColor colour;
    };
    struct PlacedLabel {
        QLabel* label;
        QRect twips;
        double pointSize;
    };
    QTransform designToWidget() const;
    void placeLabels();

    QRect design_;
    std::vector<Line> frame_;
    std::vector<Line> lines_;
    std::vector<Fill> fills_;
    std::vector<Mark> marks_;
    std::vector<PlacedLabel> labels_;
};

QColor rgbColour(unsigned rrggbb);
// The colour of a label's text.
void setTextColour(QWidget& widget, const QColor& colour);

}  // namespace haldrix::results
