#include "model/text/error_messages.h"

#include "model/text/text_layer.h"
#include "support/scoped_services.h"

#include <gtest/gtest.h>

namespace haldrix {
namespace {

TEST(ErrorMessages, ErrorMessagesByNumber)
{
    test::ScopedServices services;
    ShowErrorMessage(57);
    ShowErrorMessage(72);
    ShowErrorMessage(53);
    ShowErrorMessage(5);
    ShowErrorMessage(482);
    ShowErrorMessage(FileError(61, "/x/y.inp: cannot write"));
    const auto& shown = services.messages.shown;
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[0].text, "Disk error. Please check the disk and try again.");
    EXPECT_EQ(shown[1].text, shown[0].text);
    EXPECT_EQ(shown[0].title, "Haldrix Error #  57");
    EXPECT_EQ(shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(shown[2].title, "Haldrix Error #  53");
    EXPECT_EQ(shown[2].text.substr(0, 22), "Bad file name, or some");
    EXPECT_EQ(shown[3].title, "Haldrix Error #  5");
    EXPECT_EQ(shown[3].text, "Invalid procedure call or argument");
    EXPECT_EQ(shown[4].icon, MessageIcon::None);
    EXPECT_EQ(shown[4].text.substr(0, 22), "No printers were found");
    EXPECT_EQ(shown[5].text, "Disk is full.  Save to another disk.\n\n/x/y.inp: cannot write");
}

}  // namespace
}  // namespace haldrix
