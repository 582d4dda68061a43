#include "platform/messages.h"

#include <gtest/gtest.h>

TEST(ScriptedMessages, RecordsBoxesAndAnswersFromItsQueue)
{
    haldrix::ScriptedMessages script;
    haldrix::installMessages(&script);
    script.answers.push_back(haldrix::MessageAnswer::No);
    EXPECT_EQ(haldrix::messages().box("Save?", "Warning", haldrix::MessageButtons::YesNo,
                                      haldrix::MessageIcon::Information),
              haldrix::MessageAnswer::No);
    EXPECT_EQ(haldrix::messages().box("Done", "", haldrix::MessageButtons::YesNo,
                                      haldrix::MessageIcon::None),
              haldrix::MessageAnswer::Yes);
    EXPECT_FALSE(haldrix::messages().input("Name", "Title", "").has_value());
    ASSERT_EQ(script.shown.size(), 3u);
    EXPECT_EQ(script.shown[0].title, "Warning");
    haldrix::installMessages(nullptr);
}
