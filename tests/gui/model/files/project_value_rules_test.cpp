// The rules the numbers of a project file follow, as the engine reads them.
#include "model/files/project_value_rules.h"
#include "model/text/text_layer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace haldrix {
namespace {

// Checks the project-file value checkers, each of which returns an empty string when a text is
// accepted and otherwise the exact message text. Every test runs a table of cases through one
// checker, with SCOPED_TRACE naming the failing case. The tables cover three grammars for a single
// value, fixed-column monthly lines, the station line's trailing words, and hour-by-hour profile
// lines, and they also check how values are split and written back. The two shared phrases keep
// the wording common to several expected messages in one place.
constexpr const char* notANumber = "is not a number";
constexpr const char* beyond = "is beyond the range of numbers the program holds";

// The columns contrast three grammars. numberFault takes E or D exponents, but 1e39 is beyond its
// range. wordNumberFault refuses exponents. wholeNumberFault holds -32768 to 32767, so 32768 is
// out of range while 99999999999999999999 still passes both decimal grammars. Surrounding blanks
// are accepted, a trailing point as in "2." is refused only as a whole number, and an empty text
// is refused by all three.
TEST(ProjectValueRules, AKeyedValueIsOneNumberAWordAPlainDecimalAWholeNumberDigits)
{
    const struct {
        std::string text;
        const char* keyed;  // numberFault
        const char* word;   // wordNumberFault
        const char* whole;  // wholeNumberFault
    } cases[] = {
        {"1920", "", "", ""},
        {" -.5 ", "", "", "is not a whole number"},
        {"+7", "", "", ""},
        {"1.92E4", "", notANumber, "is not a whole number"},
        {"2.5D-1", "", notANumber, "is not a whole number"},
        {"4.2.4", notANumber, notANumber, "is not a whole number"},
        {"46 2", notANumber, notANumber, "is not a whole number"},
        {"1,5", notANumber, notANumber, "is not a whole number"},
        {"a5", notANumber, notANumber, "is not a whole number"},
        {"1.#INF", notANumber, notANumber, "is not a whole number"},
        {"nan", notANumber, notANumber, "is not a whole number"},
        {"1-2", notANumber, notANumber, "is not a whole number"},
        {"5a", notANumber, notANumber, "is not a whole number"},
        {"2.", "", "", "is not a whole number"},
        {"", notANumber, notANumber, "is not a whole number"},
        {"1e39", beyond, notANumber, "is not a whole number"},
        {"1e400", beyond, notANumber, "is not a whole number"},
        {"1" + std::string(39, '0'), beyond, beyond, "is out of range"},
        {"32767", "", "", ""},
        {"-32768", "", "", ""},
        {"32768", "", "", "is out of range"},
        {"99999999999999999999", "", "", "is out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        // One case is checked against all three checkers, so a change to one grammar shows up
        // beside the other two.
        EXPECT_EQ(numberFault(c.text), c.keyed);
        EXPECT_EQ(wordNumberFault(c.text), c.word);
        EXPECT_EQ(wholeNumberFault(c.text), c.whole);
    }
}

// A statistics line is twelve values, each a number of its six-column field as the engine reads it
// (a blank field is 0, a value may fill its six columns), or none (no weather yet).
TEST(ProjectValueRules, AMonthlyStatisticsLineHoldsTwelveValuesInTheirColumns)
{
    // The twelve six-character fields take 72 characters. The first field is reported as columns
    // 11 to 16, so each month's columns are its offset plus 11; December is columns 77 to 82, and
    // anything from column 83 is past the last value.
    const std::string good = "    68  69.4  70.8  76.1  78.4  81.1  82.3  82.2  80.4  77.1  73.8  69.1";
    const struct {
        const char* name;
        std::string row;
        std::string fault;
    } cases[] = {
        {"as written", good, ""},
        {"trailing blanks", good + "   ", ""},
        {"no weather yet", "", ""},
        {"blanks only", "      ", ""},
        {"an exponent in its field", " 68E+0" + good.substr(6), ""},
        {"an empty first month", "      " + good.substr(6), ""},
        {"an empty month inside", good.substr(0, 30) + "      " + good.substr(36), ""},
        {"the last months past the line's end", good.substr(0, 60), ""},
        {"six characters filling the field", good.substr(0, 6) + ".00001" + good.substr(12), ""},
        {"a negative value filling the field", "-12.34" + good.substr(6), ""},
        {"run together", "    6869.4" + good.substr(12), ""},
        {"a comma ending a field", "   68," + good.substr(6), ""},
        {"a value too many", "  46 2" + good.substr(6),
         "the \"DB Ave:\" value \"46 2\" is not a number (January, columns 11 to 16)"},
        {"a value after December", good + "  70.1",
         "the \"DB Ave:\" line holds \"70.1\" from column 83, after December's value, where the simulation reads "
         "nothing"},
        {"two points", good.substr(0, 6) + " 6.9.4" + good.substr(12),
         "the \"DB Ave:\" value \"6.9.4\" is not a number (February, columns 17 to 22)"},
        {"three columns early", good.substr(3) + "   ",
         "the \"DB Ave:\" value \"68  6\" is not a number (January, columns 11 to 16)"},
        {"a letter", good.substr(0, 66) + "  69a1",
         "the \"DB Ave:\" value \"69a1\" is not a number (December, columns 77 to 82)"},
        {"beyond single precision", "  9E99" + good.substr(6),
         "the \"DB Ave:\" value \"9E99\" is beyond the range of numbers the program holds (January, columns 11 to 16)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The label is passed already quoted and appears unchanged in every message.
        EXPECT_EQ(monthRowFault(c.row, "\"DB Ave:\""), c.fault);
    }
}

TEST(ProjectValueRules, TheStationValuesAreFourPlainNumbersTheElevationLast)
{
    // The place is padded to 50 characters and followed by a six-character station code, so the
    // values begin at column 57, as the messages state.
    const std::string site = padRight("Miami, Florida", 50) + "722020";
    const struct {
        const char* name;
        std::string line;
        std::string fault;
    } cases[] = {
        {"as written", site + "  25.8 80.27    75     7", ""},
        {"no weather yet", "", ""},
        {"a place without values", site, ""},
        {"the elevation missing", site + "  25.8 80.27    75",
         "the station line holds 3 values from column 57 where 4 belong (latitude, longitude, time meridian and "
         "elevation)"},
        {"a latitude of two points", site + "  25.8.8 80.27    75     7", "the latitude value \"25.8.8\" is not a number"},
        {"an exponent", site + "  25.8 80.27   7E1     7", "the time meridian value \"7E1\" is not a number"},
        // The values are the words from column 57, as the engine reads them, wherever they stand.
        {"the elevation followed by blanks", site + "  25.8 80.27    75     7      ", ""},
        {"tabs between the values", site + "  25.8\t80.27\t75\t7", ""},
        {"the values out of their columns", site + " 25.8  80.27  75  7", ""},
        {"a tab inside a value", site + "  25.8 80.27    75   7\t.5",
         "the station line holds 5 values from column 57 where 4 belong (latitude, longitude, time meridian and "
         "elevation)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(stationValuesFault(c.line), c.fault);
    }
}

TEST(ProjectValueRules, AProfileDayIsTwentyFourHours)
{
    // Each hour is "  60", four characters, so day.substr(4) removes exactly one hour and a
    // replaced first field shifts no other hour.
    std::string day;
    for (int hour = 1; hour <= 24; ++hour)
        day += "  60";
    EXPECT_EQ(dayHoursFault(day, "profile \"M-F\""), "");
    // "46 2" stands in the first hour's four characters and adds a word, giving 25 values.
    EXPECT_EQ(dayHoursFault("46 2" + day.substr(4), "profile \"M-F\""),
              "the profile \"M-F\" line holds 25 values where 24 belong (one an hour)");
    EXPECT_EQ(dayHoursFault(day.substr(4), "profile \"M-F\""),
              "the profile \"M-F\" line holds 23 values where 24 belong (one an hour)");
    // The hours use the word grammar, so "6E1" is refused.
    EXPECT_EQ(dayHoursFault("  6E1" + day.substr(4), "profile \"M-F\""),
              "the profile \"M-F\" value \"6E1\" is not a number");
    // Tabs part the hours as blanks do, as the engine splits the line.
    std::string tabbed = day;
    // Every blank becomes a tab, including the ones that lead the line.
    std::replace(tabbed.begin(), tabbed.end(), ' ', '\t');
    EXPECT_EQ(dayHoursFault(tabbed, "profile \"M-F\""), "");
}

// A line of values the writers join is read as the engine reads it, blanks and tabs alike, and a line
// left as read is written back as it stands.
TEST(ProjectValueRules, ALineOfValuesIsWrittenBackWithItsTabs)
{
    // Each case gives a line and the texts it splits into. As the cases show, each text keeps one
    // character of the whitespace before it when another is left over after the separator: the two
    // blanks before 70.8 give " 70.8", while a lone tab gives plain "70.8".
    const struct {
        std::string line;
        std::vector<std::string> texts;
    } cases[] = {
        {" 92.7  70.8  42.4 ", {" 92.7", " 70.8", " 42.4"}},
        {" 92.7\t70.8\t42.4", {" 92.7", "70.8", "42.4"}},
        {"\t92.7 \t70.8\t\t42.4 \t", {"\t92.7", "\t70.8", "\t42.4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(splitWrittenTexts(c.line, 3), c.texts);
        // When the texts still match the line, the line itself is returned, with its tabs and
        // trailing blanks, rather than the joined fallback.
        EXPECT_EQ(valuesAsWritten(c.line, c.texts, "joined"), c.line);
        // A value changed, or one more on the line, is written joined.
        std::vector<std::string> changed = c.texts;
        changed[1] = "71";
        EXPECT_EQ(valuesAsWritten(c.line, changed, "joined"), "joined");
        // The line carries a fourth value that the texts do not hold, so it no longer matches and
        // the fallback is used.
        EXPECT_EQ(valuesAsWritten(c.line + " 1", c.texts, "joined"), "joined");
    }
    // The count caps the split, so only the first two of four values are returned.
    EXPECT_EQ(splitWrittenTexts("1 2 3 4", 2), (std::vector<std::string>{"1", "2"}));
    // An empty line with no texts still yields the fallback, not the empty line.
    EXPECT_EQ(valuesAsWritten("", {}, " N"), " N");
}

}  // namespace
}  // namespace haldrix
