#include "io/control_bytes.h"

#include <algorithm>

namespace tarv {

namespace {

bool isControlByte(char c)
{
    const auto code = static_cast<unsigned char>(c);
    return code < 32 || code == 127;
}

}  // namespace

bool hasControlBytes(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), isControlByte);
}

std::string showControlBytes(std::string_view text)
{
    constexpr const char* kHexDigits = "0123456789abcdef";
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        if (!isControlByte(c)) {
            shown.push_back(c);
            continue;
        }
        const auto code = static_cast<unsigned char>(c);
        shown += "\\x";
        shown.push_back(kHexDigits[code >> 4]);
        shown.push_back(kHexDigits[code & 15]);
    }
    return shown;
}

}  // namespace tarv
