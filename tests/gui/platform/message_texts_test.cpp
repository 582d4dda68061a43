#include "platform/message_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace haldrix {
namespace {

std::string linesOf(int count, const char* end)
{
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += (i > 1 ? end : "") + std::string("line ") + std::to_string(i);
    return text;
}

// A box shows a text of up to its limit of lines whole; a longer one shows its first lines and a
// line that tells how many follow, and keeps the whole text as its details.
TEST(MessageTexts, ALongTextShowsItsFirstLinesAndKeepsTheWholeAsDetails)
{
    for (const char* end : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(end)));
        const std::string fits = linesOf(4, end);
        EXPECT_EQ(messageTexts(fits, 4).shown, fits);
        EXPECT_EQ(messageTexts(fits, 4).details, "");

        const std::string longer = linesOf(5, end);
        const MessageTexts texts = messageTexts(longer, 4);
        EXPECT_EQ(texts.shown, linesOf(3, end) + "\r\n... and 2 more lines (Show Details...)");
        EXPECT_EQ(texts.details, longer);
    }
    EXPECT_EQ(messageTexts("one line").shown, "one line");
    EXPECT_EQ(messageTexts("").shown, "");
}

}  // namespace
}  // namespace haldrix
