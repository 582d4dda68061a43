#pragma once
// A surface's shading devices ("Ext. Shd." value) as the engine reads and judges them. The value is
// words, each a device: its letter and its number ("T.5", "N0.", "t.5"), a letter alone ("N", 0), or
// a number alone ("0"). A surface takes the first three words; a device the line does not give is
// none, and so is a device of number 0 whatever its letters, a blank included ("0", "X0."). The
// letter of another device is one of N (none), F (a fraction of the sun kept out), L and R (fins)
// and T (an overhang, its projection over the window's height), in either case; F, L and R lie
// within 0 and 1, T within 0 and 100. A word after the third that gives a device (a letter other
// than N with a number other than 0) is refused: the engine would drop it.
#include "input_rules/value_ranges.h"
#include "input_rules/words.h"

#include <array>
#include <optional>
#include <string_view>

namespace input_rules {

// The engine reads a free-format line's first 132 characters.
inline constexpr std::size_t kFreeFormWidth = 132;

// A word of letters then one number, or of numbers alone, as a shading device is written.
bool isLetteredWord(std::string_view word);

// One word read as a device.
struct ShadingDevice {
    Word word;
    std::string_view letters;  // as written ("TR" of "TR.5"; empty for "0")
    char letter = ' ';         // its first letter in upper case, a blank for none
    float value = 0.0f;        // its number, 0 for none
};

// What is wrong with a device of a surface that the run keeps.
enum class DeviceFault {
    None,
    Letter,  // a device other than none whose letters are not one letter of N, F, T, L and R
    Range,   // its number outside its letter's range
};
DeviceFault deviceFault(const ShadingDevice& device);
// The range a device's number is judged by: T's, or that of F, L and R.
const ValueRange& deviceRange(char letter);

struct ShadingDevices {
    // The first word that is no letter and number (the engine cannot read the line).
    std::optional<Word> unreadable;
    // The first device whose number is beyond single precision (nor can it).
    std::optional<Word> beyondRange;
    // Characters past the 132 the engine reads.
    bool pastLine = false;
    int count = 0;  // devices the line gives, 0 to 3
    std::array<ShadingDevice, 3> devices = {};
    // The first word after the third that gives a device.
    std::optional<ShadingDevice> extra;

    bool readable() const { return !unreadable && !beyondRange && !pastLine; }
    // The first fault of a surface the run keeps: its devices in order, then a fourth device.
    // None for a line the engine cannot read (judged by readable()).
    std::optional<ShadingDevice> firstFault() const;
};
ShadingDevices readShadingDevices(std::string_view text);

}  // namespace input_rules
