#pragma once
// How a message box shows a long text. A box grows with its text and has no scroll bar, so a text
// of many lines (the values a re-sketch replaced, a zone at a time) would push the box's buttons
// off the screen: such a box shows its first lines with a line that tells how many follow, and
// keeps the whole text as its details, which the box shows in a scrolled area on request.
#include <cstddef>
#include <string>

namespace haldrix {

struct MessageTexts {
    std::string shown;    // the box's text
    std::string details;  // the whole text when the box shows only part of it; else empty
};

// The lines a box shows at most before it shows the rest as details (a long line wraps in two).
constexpr std::size_t messageBoxLineLimit = 15;

// Lines end with CR LF, LF or CR. A text of at most `lineLimit` lines is shown whole.
MessageTexts messageTexts(const std::string& text, std::size_t lineLimit = messageBoxLineLimit);

}  // namespace haldrix
