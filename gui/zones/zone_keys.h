#pragma once
// The keys each zone box and surface cell takes, and what a refused key tells the user (through
// the installed message service). A pasted text passes the same filter character by character.
#include "model/project/project_model.h"

#include <functional>
#include <optional>
#include <string>

namespace haldrix::zones {

// What a key does in a box or cell: refused (the user has been told why), or accepted, possibly as
// another character (a letter typed in lower case stands in capitals).
struct KeyVerdict {
    bool accepted = false;
    char character = 0;
};

// The fields whose box shows a profile slot.
bool isProfileField(int field);

// A character key (backspace 8, Enter 13) in zone box `field`. The outdoor-air box takes no key,
// and says nothing: its entry form takes the value.
KeyVerdict zoneBoxKey(int field, char code);
// A character key in a box of one number (a window fraction, a ventilation rate): digits, the
// point, backspace, tab and Enter. Any other key beeps and shows the numeric-entry message.
KeyVerdict numberKey(char code);
// The same in a box of numbers separated by blanks (a profile row, most surface cells): a blank is
// taken too.
KeyVerdict numbersKey(char code);
// A character key in a surface cell of `column`; the wall-id and window-id cells take a digit only
// when it names a type of slots 1 to 26 (an empty id counts as 0).
KeyVerdict surfaceCellKey(int column, char code, const EnvelopeTypes& envelope);

// `text` passed through a key filter character by character: the text as the box takes it, or
// no value at the first refused character. A copied line's end is dropped; other control
// characters are no text and are refused like any other key.
std::optional<std::string> filteredText(const std::string& text, const std::function<KeyVerdict(char)>& filter);

}  // namespace haldrix::zones
