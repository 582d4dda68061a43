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

QString shownCaption(const QString& caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && ++i == caption.size())
            break;  // a mark with nothing after it
        shown += caption[i];
    }
    return shown;
}

}  // namespace haldrix
