#pragma once
// Texts between the model, which holds Latin-1 bytes, and the widgets, which hold QString.
#include <QString>

#include <string>
#include <string_view>

namespace haldrix {

QString fromLatin1(std::string_view latin1);
// Characters beyond Latin-1 become '?'.
std::string toLatin1(const QString& text);

}  // namespace haldrix
