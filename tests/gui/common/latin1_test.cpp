/*
 * Checks conversions between the model's Latin-1 byte strings and Qt texts. Bytes survive a round
 * trip unchanged, including embedded NULs, and characters outside Latin-1 become '?'.
 * literalCaption doubles each ampersand so that data shows literally as a caption. shownCaption
 * gives the on-screen text of a caption: doubled ampersands show once and single shortcut marks
 * disappear.
 */
#include "common/latin1.h"

#include <gtest/gtest.h>

namespace haldrix {
namespace {

TEST(Latin1, TextsKeepTheirBytesBetweenModelAndWidgets)
{
    const std::string degrees = "Set point 72\xB0" "F, \xC9" "cole";  // degree sign, capital E acute
    const QString shown = fromLatin1(degrees);
    EXPECT_EQ(shown, QString::fromUtf8("Set point 72\u00B0F, \u00C9cole"));
    EXPECT_EQ(toLatin1(shown), degrees);
    // A character the model cannot hold becomes '?'.
    EXPECT_EQ(toLatin1(QString::fromUtf8("5 \u20AC/m\u00B2")), "5 ?/m\xB2");
    // The string is built with an explicit length of 3 so that the NUL byte is kept, and it must
    // come back intact.
    EXPECT_EQ(toLatin1(fromLatin1(std::string("a\0b", 3))), std::string("a\0b", 3));
}

TEST(Latin1, DataTextsAsCaptionsShowTheirAmpersands)
{
    struct Case {
        const char* data;
        const char* caption;
    };
    const Case cases[] = {
        {"VAV w/ parallel FCU (Cent. Chilled Water & C.T.)", "VAV w/ parallel FCU (Cent. Chilled Water && C.T.)"},
        {"Newfoundland & Labrador", "Newfoundland && Labrador"},
        {"R&D Lab", "R&&D Lab"},
        {"&&", "&&&&"},
        {"Office", "Office"},
        {"", ""},
        {"Caf\xE9 & Bar", "Caf\u00E9 && Bar"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(literalCaption(c.data), QString::fromUtf8(c.caption)) << c.data;
        // What the screen then shows is the data.
        EXPECT_EQ(shownCaption(literalCaption(c.data)), fromLatin1(c.data)) << c.data;
    }
}

TEST(Latin1, ACaptionShowsItsDoubledAmpersandsOnceAndNotItsShortcutMarks)
{
    // For example, "&&&x" reads as a doubled ampersand, which shows '&', and then a shortcut mark
    // before x, giving "&x". A single '&' at the end is dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"Version 2010 && older", "Version 2010 & older"},
        {"&Help", "Help"},
        {"Monthly Heating && Cooling", "Monthly Heating & Cooling"},
        {"&&&x", "&x"},
        {"Save &As && Close", "Save As & Close"},
        {"trailing&", "trailing"},
        {"plain", "plain"},
    };
    for (const auto& [caption, shown] : cases)
        EXPECT_EQ(shownCaption(caption), shown) << caption;
}

}  // namespace
}  // namespace haldrix
