#pragma once
// A text with a word longer than a label is wide (a path, a long file name) for a label that wraps
// its words: such a word may break anywhere, so that the label wraps it at its edge and its end
// can be read, where it would run past the label's right edge.
#include <QString>

namespace haldrix {

QString wrappableText(const QString& text);

}  // namespace haldrix
