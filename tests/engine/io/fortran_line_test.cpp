#include "io/fortran_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace tarv {
namespace {

struct RealCase {
    int width;
    int decimals;
    double value;
    const char* text;
};

TEST(FortranLine, RealFields)
{
    const std::vector<RealCase> cases = {
        {6, 0, 65, "   65."},
        {5, 2, 0.85, " 0.85"},
        {4, 2, 0.85, "0.85"},
        {3, 2, 0.85, ".85"},         // no room for the 0 before the point
        {5, 2, -0.5, "-0.50"},
        {4, 2, -0.5, "-.50"},
        {5, 0, 0.3, "   0."},
        {2, 0, 0.0, "0."},
        {5, 1, 12.25, " 12.3"},      // halves round away from zero
        {5, 1, -12.25, "-12.3"},
        {4, 0, 2.5, "  3."},
        {6, 1, -0.04, "   0.0"},    // a value that rounds to zero has no minus sign
        {5, 0, 12, "  12."},
        {5, 2, 123.456, "*****"},
        {3, 0, 1234, "***"},
        {10, 0, -940.0f, "     -940."},
        {6, 3, 0.0005, " 0.001"},
        {5, 2, 0.145, " 0.14"},      // the double held lies just below the half
        {5, 2, 1.005, " 1.00"},
        {5, 2, 1.375, " 1.38"},      // an exact binary half
        {22, 1, 1e17 + 0.0, "  100000000000000000.0"},  // beyond the exact-integer range
        {8, 2, 1e30, "********"},
        {5, 1, NAN, "  NaN"},
        {3, 1, -0.05, "-.1"},        // the minus sign takes the room of the 0
        {3, 0, -0.4, " 0."},
        {7, 2, -999.995, "*******"},  // the double held lies above the half: -1000.00
        {1, 0, 5, "*"},
        {20, 2, 1.5, "                1.50"},  // long runs of blanks before the number
        {12, 0, 7, "          7."},
        {9, 1, -2.25, "     -2.3"},
        {17, 0, 4503599627370495.0, "4503599627370495."},
    };
    for (const RealCase& c : cases) {
        SCOPED_TRACE(std::string("F") + std::to_string(c.width) + "." + std::to_string(c.decimals) + " of " +
                     std::to_string(c.value));
        EXPECT_EQ(formatF(c.width, c.decimals, c.value), c.text);
        FortranLine line;
        EXPECT_EQ(line.f(c.width, c.decimals, c.value).view(), c.text);
    }
    // A single-precision value prints as the number it holds.
    EXPECT_EQ(formatF(6, 2, 0.85f), "  0.85");
}

// Wide fields of values spread over many magnitudes give the digits of the correctly rounded
// conversion (no value here lies on an exact half).
TEST(FortranLine, RealFieldsMatchTheCorrectlyRoundedDigits)
{
    std::mt19937_64 random(12345);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-6, 12);
    char expected[64];
    for (int n = 0; n < 20000; ++n) {
        const double value = mantissa(random) * std::pow(10.0, exponent(random));
        const int decimals = n % 7;
        std::snprintf(expected, sizeof expected, "  %.*f%s", decimals, value, decimals == 0 ? "." : "");
        std::string text = expected;
        if (text[2] == '-' && text.find_first_of("123456789") == std::string::npos)
            text[2] = ' ';  // no minus sign on a value that rounds to zero
        ASSERT_EQ(formatF(static_cast<int>(text.size()), decimals, value), text) << value << " F." << decimals;
    }
}

TEST(FortranLine, IntegerFields)
{
    EXPECT_EQ(formatI(3, 7), "  7");
    EXPECT_EQ(formatI(5, -12), "  -12");
    EXPECT_EQ(formatI(2, 100), "**");
    EXPECT_EQ(formatI(3, -100), "***");
    EXPECT_EQ(formatI(1, 0), "0");
    EXPECT_EQ(formatI(20, -9223372036854775807LL - 1), "-9223372036854775808");
    EXPECT_EQ(formatI(19, -9223372036854775807LL - 1), "*******************");
    EXPECT_EQ(formatI(4, -999), "-999");
    EXPECT_EQ(formatI(12, 42), "          42");
    EXPECT_EQ(formatI(9, 123456), "   123456");
}

// A field directly after another keeps its first column blank: a value that would need it is
// too wide and prints as the field's overflow mark after the blank, so that two fields never run
// together ("1.95194.9" was a gas cost of 1 and a peak demand of 95194.9 kW).
TEST(FortranLine, SeparatedFieldsKeepTheBlankBeforeThem)
{
    struct Case {
        int width;
        int decimals;  // -1: an integer field
        double value;
        const char* text;  // the field after a field ending in "1."
    };
    const Case cases[] = {
        {7, 1, 95194.9, "1. ******"},
        {7, 1, 9999.94, "1. 9999.9"},     // the widest value that leaves the blank
        {7, 1, -999.9, "1. -999.9"},
        {7, 1, -1000.0, "1. ******"},
        {9, 0, 12345678, "1. ********"},  // F9.0 fits it, but only without the blank
        {9, 0, 1234567, "1. 1234567."},
        {5, 2, -0.64, "1. -.64"},         // the 0 before the point gives way first
        {5, 2, 0.64, "1. 0.64"},
        {11, 2, 12345678.9, "1. **********"},
        {8, 0, NAN, "1.     NaN"},
        {7, -1, 744, "1.    744"},
        {7, -1, 1234567, "1. ******"},
        {7, -1, -123456, "1. ******"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "." + std::to_string(c.decimals) + " of " + std::to_string(c.value));
        FortranLine line;
        line.f(2, 0, 1.0);
        if (c.decimals < 0)
            line.separatedI(c.width, static_cast<long long>(c.value));
        else
            line.separatedF(c.width, c.decimals, c.value);
        EXPECT_EQ(line.view(), c.text);
        EXPECT_EQ(line.view().size(), static_cast<std::size_t>(2 + c.width));
    }
    // The same field at a tab stops in the same columns.
    FortranLine line;
    EXPECT_EQ(line.a("ABC").tab(4).separatedF(6, 1, 12.5).view(), "ABC  12.5");
}

// Rows of whole numbers packed edge to edge (degree days, the comfort report's hours) keep each
// digit where Fw.0 puts it and a blank where its point was: "12685.11955." was two degree days.
TEST(FortranLine, WholeFieldsEndInABlank)
{
    struct Case {
        int width;
        double value;
        const char* text;
    };
    const Case cases[] = {
        {6, 12685, "12685 "}, {6, 724, "  724 "},   {6, 0, "    0 "},     {4, 101.4, "101 "},
        {4, -22.5, "-23 "},   {4, 99.5, "100 "},    {4, -0.4, "  0 "},    {4, -100, "*** "},
        {4, 1000, "*** "},    {6, 99999.4, "99999 "}, {6, 99999.5, "***** "}, {4, NAN, "NaN "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " of " + std::to_string(c.value));
        EXPECT_EQ(formatWholeF(c.width, c.value), c.text);
    }
    FortranLine line;
    for (double v : {98.0, 101.0, 105.0, -43.0, -100.0})
        line.wholeF(4, v);
    EXPECT_EQ(line.view(), " 98 101 105 -43 *** ");
}

// A field after another whose value needs its first column gives up decimals before it gives up
// the value: a percent of -100.0 after a load.
TEST(FortranLine, FittedSeparatedFieldsGiveUpDecimalsFirst)
{
    struct Case {
        int width;
        int decimals;
        double value;
        const char* text;  // after a field ending in "1."
    };
    const Case cases[] = {
        {6, 1, -100.0, "1. -100."},  {6, 1, -62.2, "1. -62.2"}, {6, 1, 100.0, "1. 100.0"},
        {5, 1, 100.0, "1. 100."},    {5, 1, 53.3, "1. 53.3"},   {8, 3, -1234.5678, "1. -1234.6"},
        {6, 1, -12345.0, "1. *****"}, {6, 0, 7, "1.    7."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "." + std::to_string(c.decimals) + " of " + std::to_string(c.value));
        FortranLine line;
        line.f(2, 0, 1.0).separatedFitF(c.width, c.decimals, c.value);
        EXPECT_EQ(line.view(), c.text);
    }
}

TEST(FortranLine, TabsBlanksTextsAndFills)
{
    FortranLine line;
    EXPECT_EQ(line.tab(5).a("AB").view(), "    AB");
    EXPECT_EQ(line.clear().a("ABCDEF").tab(3).a("x").view(), "ABxDEF");  // Tn may overwrite
    EXPECT_EQ(line.clear().a("A").x(3).a("B").view(), "A   B");
    EXPECT_EQ(line.clear().a("A").x(3).view(), "A");                     // blanks only before an item
    EXPECT_EQ(line.clear().a("ABCDEF", 3).view(), "ABC");                // a longer text is cut
    EXPECT_EQ(line.clear().a("AB", 5).view(), "   AB");                  // a shorter one right-aligned
    EXPECT_EQ(line.clear().fill('=', 4).tabChar().formFeed().view(), "====\t\f");
    EXPECT_EQ(line.clear().i(3, 7).a(":").i(2, 5).view(), "  7: 5");
    EXPECT_EQ(line.clear().tab(0).a("A").view(), "A");
}

TEST(FortranLine, LongLinesAreCutAtCapacity)
{
    FortranLine line;
    line.tab(static_cast<int>(FortranLine::kCapacity) - 1).a("ABCD");
    EXPECT_EQ(line.view().size(), FortranLine::kCapacity);
    EXPECT_EQ(line.view().substr(FortranLine::kCapacity - 2), "AB");
}

}  // namespace
}  // namespace tarv
