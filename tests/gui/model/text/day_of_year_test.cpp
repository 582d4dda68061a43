/*
 * Day texts of the run dialog turn into a day of the given year, or none when the text names no
 * day of that year.
 */
#include "model/text/day_of_year.h"

#include <gtest/gtest.h>

namespace haldrix {
namespace {

TEST(DayOfYear, DayTextsOfTheRunDialog)
{
    // 2100 is no leap year but 2000 is; a month may be a name, a number or lower case.
    const struct {
        const char* day;
        int year;
        int expected;  // 0: not a day of that year
    } cases[] = {{"1-Jan", 2019, 1},   {"31-Dec", 2019, 365}, {"31-Dec", 2020, 366}, {"1-Mar", 2020, 61},
                 {"1-Mar", 2019, 60},  {"29-Feb", 2019, 0},   {"29-Feb", 2020, 60},  {"15 March", 2021, 74},
                 {"1-jan", 2021, 1},   {"15-3", 2021, 74},    {"32-Jan", 2021, 0},   {"Jan", 2021, 0},
                 {"1-Foo", 2021, 0},   {"", 2021, 0},         {"31-Dec", 2100, 365}, {"31-Dec", 2000, 366}};
    for (const auto& c : cases) {
        const auto day = DayOfYear(c.day, c.year);
        EXPECT_EQ(day.value_or(0), c.expected) << c.day << " " << c.year;
    }
}

}  // namespace
}  // namespace haldrix
