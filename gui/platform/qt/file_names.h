#pragma once
// Paths between the widgets and the program. The program holds a path as the file system's own
// bytes (UTF-8 on Linux), never as Latin-1 text, so that a file is saved under the name the user
// typed and every name a list shows opens; a box that shows or takes a path converts it here, not
// through the Latin-1 texts of common/latin1.h.
#include <QString>

#include <string>
#include <string_view>

namespace haldrix {

// A path as a widget shows it.
QString fromFilePath(std::string_view path);
// What a box holds, as a path the file system takes.
std::string toFilePath(const QString& text);

}  // namespace haldrix
