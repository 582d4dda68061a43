// The text a key would leave in a box, which the key filters judge: a selection is typed over, a
// key goes in at the cursor, backspace takes the selection or the character before the cursor.
#include "definition/key_filter.h"

#include <gtest/gtest.h>

#include <string>

namespace haldrix {
namespace {

TEST(KeyFilter, TheTextAKeyLeaves)
{
    const struct {
        const char* text;
        std::size_t selectionStart, selectionLength, cursor;
        char key;
        const char* after;
    } cases[] = {
        {"7", 0, 1, 1, '5', "5"},        // the whole box selected
        {"7", 0, 0, 1, '5', "75"},       // at the end
        {"7", 0, 0, 0, '5', "57"},       // at the start
        {"12.5", 1, 2, 3, '9', "195"},   // a selection inside
        {"12.5", 1, 2, 3, 8, "15"},      // backspace takes the selection
        {"12.5", 0, 0, 2, 8, "1.5"},     // else the character before the cursor
        {"12.5", 0, 0, 0, 8, "12.5"},    // nothing before the cursor
        {"7", 0, 1, 1, 13, "7"},         // enter and tab leave the text
        {"7", 0, 0, 1, 9, "7"},
        {"", 0, 0, 0, '8', "8"},
        {"7", 0, 0, 40, '1', "71"},      // a cursor past the end is at the end
    };
    for (const auto& c : cases)
        EXPECT_EQ(textAfterKey(c.text, c.selectionStart, c.selectionLength, c.cursor, c.key), c.after)
            << c.text << " " << static_cast<int>(c.key);
}

}  // namespace
}  // namespace haldrix
