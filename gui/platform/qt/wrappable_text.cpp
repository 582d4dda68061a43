#include "platform/qt/wrappable_text.h"

namespace haldrix {

namespace {

// A word of up to this many characters is kept whole on its line.
constexpr qsizetype longestWordKeptWhole = 32;
constexpr QChar zeroWidthSpace(0x200B);  // a place to break, not shown

}  // namespace

QString wrappableText(const QString& text)
{
    QString wrappable;
    wrappable.reserve(text.size() + text.size() / 2);
    qsizetype wordStart = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !text.at(i).isSpace())
            continue;
        const QStringView word = QStringView(text).mid(wordStart, i - wordStart);
        if (word.size() <= longestWordKeptWhole) {
            wrappable += word;
        } else {
            for (const QChar c : word) {
                wrappable += c;
                wrappable += zeroWidthSpace;
            }
        }
        if (i < text.size())
            wrappable += text.at(i);
        wordStart = i + 1;
    }
    return wrappable;
}

}  // namespace haldrix
