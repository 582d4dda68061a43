#include "platform/message_texts.h"

namespace haldrix {

MessageTexts messageTexts(const std::string& text, std::size_t lineLimit)
{
    if (lineLimit < 2)
        lineLimit = 2;
    const std::size_t kept = lineLimit - 1;  // the last line tells how many more follow
    std::size_t lines = 1, keptEnd = std::string::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        if (lines == kept)
            keptEnd = i;
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        ++lines;
    }
    if (lines <= lineLimit)
        return {text, {}};
    const std::size_t more = lines - kept;
    return {text.substr(0, keptEnd) + "\r\n... and " + std::to_string(more) +
                " more lines (Show Details...)",
            text};
}

}  // namespace haldrix
