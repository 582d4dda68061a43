#pragma once
// Paths between the widgets and the program. The program holds a path as the file system's own
// bytes, never as Latin-1 text, so that a file is saved under the name the user typed and every
// name a list shows opens; a box that shows or takes a path converts it here, not through the
// Latin-1 texts of common/latin1.h. Both ways are the same whatever the system's locale.
#include <QString>

#include <string>
#include <string_view>

namespace haldrix {

// A path as a widget shows it: UTF-8 as it is, a byte of another encoding as the Latin-1
// character it is (paths::readablePath), so that a name another program wrote reads as it was
// meant.
QString fromFilePath(std::string_view path);
// What a box holds, as a path the file system takes: a name typed is written in UTF-8; a full
// path names each folder and file that exists by its own bytes (paths::pathOnDisk), so that a path shown
// by fromFilePath leads back to the same file.
std::string toFilePath(const QString& text);

}  // namespace haldrix
