#pragma once
// The pictures of the comparison form, drawn by the program: a banner of buildings and an
// energy chart, and the verdict pictures (a green thumbs-up, a red thumbs-down).
#include <QPixmap>
#include <QSize>

namespace haldrix::results {

QPixmap euiBannerPicture(const QSize& size);
QPixmap verdictPicture(bool thumbsUp, int size);

}  // namespace haldrix::results
