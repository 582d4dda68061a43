// Report text in printed pages.
#include "platform/text_printer.h"

#include <gtest/gtest.h>

namespace haldrix {
namespace {

TEST(TextPages, FormFeedsAndFullPagesStartNewPages)
{
    using Pages = std::vector<std::vector<std::string>>;
    struct Case {
        const char* text;
        int linesPerPage;
        Pages pages;
    };
    // Each case checks one rule: CR LF and LF both end a line, a page holds at most linesPerPage
    // lines, a form-feed line starts a new page without leaving an empty one, and a blank line
    // stays as an empty string.
    const Case cases[] = {
        {"", 10, {}},
        {"a\r\nb\r\n", 10, {{"a", "b"}}},
        {"a\nb\nc\n", 2, {{"a", "b"}, {"c"}}},
        {"a\r\n\f\r\nb\r\n", 10, {{"a"}, {"b"}}},
        {"\f\r\n\f\r\na\r\n", 10, {{"a"}}},
        {"a\r\n\r\nb", 10, {{"a", "", "b"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textPages(c.text, c.linesPerPage), c.pages) << c.text;
}

}  // namespace
}  // namespace haldrix
