#pragma once
// The sketch editor's compass: the red arrow that turns with the building's rotation, its ring
// and the fixed north arrow, with the letters N, E, S and W ("Label5_0" to "Label5_3") around it.
#include <QWidget>

namespace haldrix {

class CompassWidget : public QWidget {
    Q_OBJECT
public:
    explicit CompassWidget(QWidget* parent = nullptr);
    void setRotation(double degrees);
    double rotation() const { return degrees_; }

private:
    class Dial;
    Dial* dial_ = nullptr;
    double degrees_ = 0;
};

}  // namespace haldrix
