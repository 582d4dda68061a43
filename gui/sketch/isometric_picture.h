#pragma once
// The 3-D view's picture, painted from the view's geometry: every box of every zone in the
// painter's order, its floor and top plates in the zone's colour (the top lighter for zones 1 to
// 12, darker for 13 to 25), its three visible edges, its two wall faces and their windows, glazed
// by the glass ratio of the facade each face shows.
#include "model/sketch/isometric_view.h"

#include <QImage>

#include <array>

namespace haldrix {

// One pixel a view unit: x from -400 at the left edge to 1200, y from 1200 at the top to -200.
QImage isometricPicture(const IsometricView& view, const std::array<float, 6>& windowRatioByFacade);

}  // namespace haldrix
