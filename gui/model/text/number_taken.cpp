/*
 * A blank text becomes `value`; a text whose number equals it in single precision stays as it is;
 * otherwise `value`'s digits follow the text's leading blanks.
 */
#include "model/text/number_taken.h"

#include "model/text/text_layer.h"

namespace haldrix {

std::string numberTaken(std::string text, const std::string& value)
{
    if (trimmed(text).empty())
        return value;
    if (static_cast<float>(numberOf(text)) == static_cast<float>(numberOf(value)))
        return text;
    const std::size_t number = value.find_first_not_of(' ');
    return text.substr(0, text.find_first_not_of(' ')) + (number == std::string::npos ? "" : value.substr(number));
}

}  // namespace haldrix
