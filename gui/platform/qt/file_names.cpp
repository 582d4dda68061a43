#include "platform/qt/file_names.h"

#include "paths/file_path.h"
#include "platform/file_chooser.h"

#include <QByteArray>

namespace haldrix {

QString fromFilePath(std::string_view path)
{
    const std::string shown = paths::readablePath(path);
    return QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()));
}

std::string toFilePath(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::string path(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return !path.empty() && path.front() == '/' ? paths::pathOnDisk(path) : path;
}

}  // namespace haldrix
