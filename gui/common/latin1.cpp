#include "common/latin1.h"

namespace haldrix {

QString fromLatin1(std::string_view latin1)
{
    return QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size()));
}

std::string toLatin1(const QString& text)
{
    return text.toLatin1().toStdString();
}

QString literalCaption(std::string_view latin1)
{
    return fromLatin1(latin1).replace('&', "&&");
}

}  // namespace haldrix
