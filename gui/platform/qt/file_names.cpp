#include "platform/qt/file_names.h"

#include <QByteArray>
#include <QFile>

namespace haldrix {

QString fromFilePath(std::string_view path)
{
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string toFilePath(const QString& text)
{
    return QFile::encodeName(text).toStdString();
}

}  // namespace haldrix
