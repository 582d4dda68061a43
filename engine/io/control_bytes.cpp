#include "io/control_bytes.h"

namespace tarv {

std::string showControlBytes(std::string_view text)
{
    constexpr const char* kHexDigits = "0123456789abcdef";
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code >= 32 && code != 127) {
            shown.push_back(c);
            continue;
        }
        shown += "\\x";
        shown.push_back(kHexDigits[code >> 4]);
        shown.push_back(kHexDigits[code & 15]);
    }
    return shown;
}

}  // namespace tarv
