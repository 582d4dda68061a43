#include "sketch/compass_widget.h"

#include "common/named_widgets.h"
#include "sketch/sketch_rules.h"
#include "sketch/zone_colours.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>

namespace haldrix {

// The arrows, drawn in the compass's drawing units: x from -40 to 0, y from 0 to 44 upwards.
class CompassWidget::Dial : public QWidget {
public:
    explicit Dial(const double& degrees) : degrees_(degrees)
    {
        setFixedSize(56, 56);
        setAccessibleName("Building rotation compass");
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, true);
        const double scale = std::min(width() / 44.0, height() / 46.0);
        const auto at = [&](double x, double y) { return QPointF((x + 42) * scale, (45 - y) * scale); };
        for (const CompassLine& line : compassLines(degrees_)) {
            painter.setPen(QPen(line.fixedNorth ? QColor(0, 0, 128) : QColor(255, 0, 0), 2));
            painter.drawLine(at(line.x1, line.y1), at(line.x2, line.y2));
        }
        painter.setPen(QPen(QColor::fromRgb(static_cast<QRgb>(zoneColors[1])), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(at(compassCentreX, compassCentreY), compassRingRadius * scale, compassRingRadius * scale);
    }

private:
    const double& degrees_;
};

CompassWidget::CompassWidget(QWidget* parent) : QWidget(parent)
{
    setAccessibleName("Compass");
    dial_ = new Dial(degrees_);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    const char* letters[4] = {"N", "E", "S", "W"};
    const int rows[4] = {0, 1, 2, 1};
    const int columns[4] = {1, 2, 1, 0};
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(letters[i]);
        label->setObjectName(QString("Label5_%1").arg(i));
        label->setAlignment(Qt::AlignCenter);
        grid->addWidget(label, rows[i], columns[i]);
    }
    grid->addWidget(dial_, 1, 1);
}

void CompassWidget::setRotation(double degrees)
{
    degrees_ = degrees;
    dial_->update();
}

}  // namespace haldrix
