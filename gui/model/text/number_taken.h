#pragma once
// A text of the project that takes a number the program works out (the building's rotation and
// floor area after a re-sketch): a text that already says the number, as the model holds numbers
// (single precision), stays as it stands; a new number takes the text's place in its form (the
// blanks before it), so that a change and its reverse give back the text's bytes.
#include <string>

namespace haldrix {

// `text` as taking the number written `value`; a blank text takes `value` whole.
std::string numberTaken(std::string text, const std::string& value);

}  // namespace haldrix
