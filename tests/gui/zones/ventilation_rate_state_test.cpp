// The ventilation-rate entry's state without a window: the rows it opens with, which row is
// active, the rate text taken from a box, and OK, which refuses an empty or malformed rate.
#include "zones/ventilation_rate_state.h"

#include "support/scoped_services.h"

#include <gtest/gtest.h>

#include <string>

namespace haldrix::zones {
namespace {

TEST(VentilationRate, OpensOnTheRowOfTheZonesBasisCode)
{
    VentilationRateState entry;
    entry.open("CS 15");
    EXPECT_EQ(entry.rate(1), " 15");
    EXPECT_TRUE(entry.active(1));
    EXPECT_FALSE(entry.active(0));
    EXPECT_EQ(entry.rate(0), "");
    entry.open("PA 30");
    EXPECT_EQ(entry.rate(2), " 30");
    EXPECT_TRUE(entry.active(2));
    entry.open("15.5");
    EXPECT_EQ(entry.rate(0), "15.5");
    EXPECT_TRUE(entry.active(0));
}

TEST(VentilationRate, TheRateTextFollowsTheLastInnerBlank)
{
    const std::pair<const char*, const char*> cases[] = {
        {" 20", "20"}, {"1 5", "5"}, {"25", "25"}, {"20 ", "20 "}, {"   ", ""}, {"", ""}, {" .15", ".15"}};
    for (const auto& [box, rate] : cases)
        EXPECT_EQ(rateTextOf(box), rate) << "\"" << box << "\"";
}

TEST(VentilationRate, OkWritesTheActiveRowsCodeAndRate)
{
    test::ScopedServices services;
    VentilationRateState entry;
    entry.open("CS 15");
    EXPECT_EQ(entry.outdoorAirValue(), "CS15");

    // Typing in another row makes it the active one, even a refused key.
    EXPECT_FALSE(entry.keyPress(0, 'x').accepted);
    EXPECT_EQ(services.lastShown(), "You should use numerical value.");
    EXPECT_TRUE(entry.active(0));
    EXPECT_FALSE(entry.active(1));
    EXPECT_TRUE(entry.keyPress(0, '2').accepted);
    entry.edit(0, "25");
    EXPECT_EQ(entry.outdoorAirValue(), "CP25");

    // A click on an empty box leaves no active row.
    entry.click(2);
    services.messages.shown.clear();
    EXPECT_EQ(entry.outdoorAirValue(), std::nullopt);
    EXPECT_EQ(services.lastShown(), "Please enter the ventilation rate");
    EXPECT_EQ(services.messages.shown.back().title, "Error");
    entry.click(1);
    EXPECT_EQ(entry.outdoorAirValue(), "CS15");

    // A malformed rate, typed key by key or pasted, goes no further.
    for (const char* malformed : {"1.2.3", ".", "2..5"}) {
        entry.edit(1, malformed);
        services.messages.shown.clear();
        EXPECT_EQ(entry.outdoorAirValue(), std::nullopt) << malformed;
        EXPECT_EQ(services.lastShown(), "You should use numerical value.") << malformed;
    }
    EXPECT_FALSE(entry.paste(1, "1e308").has_value());
    EXPECT_EQ(entry.paste(1, "7.5").value_or(""), "7.5");
}

}  // namespace
}  // namespace haldrix::zones
