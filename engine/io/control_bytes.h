#pragma once
#include <string>
#include <string_view>

namespace tarv {

// The text with each control byte (codes 0 to 31 and 127) written as \xNN, for messages that
// quote what a file holds: a stray bell or NUL then shows in the progress log and on the console
// instead of acting there or cutting the message short. Other bytes stay as they are.
std::string showControlBytes(std::string_view text);

// Whether the text holds a control byte (the test before showControlBytes where a line is written
// often and a copy is not wanted).
bool hasControlBytes(std::string_view text);

}  // namespace tarv
