#include "io/free_format.h"

#include "input_rules/number_rules.h"
#include "input_rules/shading_devices.h"
#include "io/engine_stop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace tarv {
namespace {

struct FreadCase {
    const char* name;
    std::string line;
    std::vector<double> numbers;
    std::vector<std::string> texts;
};

std::string trimmed(std::string_view text)
{
    const auto end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

TEST(Fread, SplitsLinesIntoNumbersAndTexts)
{
    const std::vector<FreadCase> cases = {
        {"blank line", "", {}, {}},
        {"header", " .83766422  4  IP", {0.83766422f, 4}, {"IP"}},
        {"seed 2019", "2019      4 IP", {2019, 4}, {"IP"}},
        {"fractions", ".5 -.5 1.2.3 007", {0.5, -0.5, 1.23f, 7}, {}},
        {"quoted text keeps its blank", "'ABC DEF'", {}, {"ABC DEF"}},
        {"doubled apostrophes join", "'AB''CD'", {}, {"ABCD"}},
        {"word with digits", "R20", {20}, {"R"}},
        {"sign after text signs the number", "AB-5", {-5}, {"AB"}},
        {"sign between letters stays in the text", "AB-CD", {}, {"AB-CD"}},
        {"minus inside a number", "5-3", {5, -3}, {}},
        {"plus inside a number", "5+3", {5, 3}, {}},
        {"sign with blanks applies to the next number", "- 4", {-4}, {}},
        {"tab separates", "1\t2", {1, 2}, {}},
        {"comma is a text character, digits join", "1,2", {12}, {","}},
        {"no exponent notation", "1E5", {15}, {"E"}},
        {"digits inside quotes are text", "'123'", {}, {"123"}},
        {"empty quotes store nothing", "'' 7", {7}, {}},
        {"two texts keep their own characters", "LONGERWORD AB", {}, {"LONGERWORD", "AB"}},
        {"day line of a profile", "\"M-F\"        0  10  95", {0, 10, 95}, {"\"M-F\""}},
        {"shading answer", " R2. L2. T.5", {2, 2, 0.5}, {"R", "L", "T"}},
        {"zone number", "2-3", {2, -3}, {}},
        {"outdoor air basis", "CS.085", {0.085f}, {"CS"}},
    };
    for (const FreadCase& c : cases) {
        SCOPED_TRACE(c.name);
        FreadResult r;
        FREAD(c.line, r);
        ASSERT_EQ(r.NUMS, static_cast<int>(c.numbers.size()));
        ASSERT_EQ(r.NTEXT, static_cast<int>(c.texts.size()));
        for (std::size_t k = 0; k < c.numbers.size(); ++k)
            EXPECT_NEAR(r.number(static_cast<int>(k) + 1), c.numbers[k], 1e-6 * (1 + std::fabs(c.numbers[k])))
                << "number " << k + 1;
        for (std::size_t k = 0; k < c.texts.size(); ++k)
            EXPECT_EQ(trimmed(r.text(static_cast<int>(k) + 1)), c.texts[k]) << "text " << k + 1;
        EXPECT_EQ(r.number(r.NUMS + 1), 0.0);
        EXPECT_EQ(trimmed(r.text(r.NTEXT + 1)), "");
    }
}

TEST(Fread, DigitsAccumulateInSinglePrecision)
{
    // Each digit is added and the value rounded to single precision at once, so the weather seed
    // ".83766422" is not the nearest single-precision value of its text (0.8376642465591431).
    FreadResult r;
    FREAD(" .83766422  4  IP", r);
    EXPECT_EQ(r.number(1), 0.8376641869544983);
}

TEST(Fread, LimitsAndOverflow)
{
    FreadResult r;
    FREAD(std::string(60, 'X'), r);
    ASSERT_EQ(r.NTEXT, 1);
    EXPECT_EQ(r.text(1), std::string(54, 'X'));

    std::string numbers;
    for (int k = 1; k <= 33; ++k)
        numbers += std::to_string(k) + " ";
    FREAD(numbers, r);
    EXPECT_EQ(r.NUMS, 32);
    EXPECT_EQ(r.number(32), 32.0);

    std::string texts;
    for (int k = 0; k < 20; ++k)
        texts += "T ";
    texts += "5 U 6 7";  // the 21st text blocks everything after it
    FREAD(texts, r);
    EXPECT_EQ(r.NTEXT, 20);
    EXPECT_EQ(r.NUMS, 1);
    EXPECT_EQ(r.number(1), 5.0);

    std::string endsAt132(131, ' ');
    endsAt132 += '9';
    FREAD(endsAt132, r);
    ASSERT_EQ(r.NUMS, 1);
    EXPECT_EQ(r.number(1), 9.0);

    // Characters beyond column 132 are not read.
    FREAD(std::string(132, ' ') + "5", r);
    EXPECT_EQ(r.NUMS, 0);

    // A sign after a text in column 132 and other unsettled forms still give a result.
    FREAD(std::string(130, ' ') + "A-", r);
    EXPECT_EQ(r.NTEXT, 1);
    FREAD("AB--5 +-+ 'x", r);
    EXPECT_GE(r.NTEXT, 1);
}

// A number beyond single precision is refused as the fixed-column reader refuses it, with its
// columns in the file and its digits; the largest numbers that fit pass.
TEST(Fread, NumberBeyondSinglePrecisionIsOutOfRange)
{
    const std::string huge(40, '9');
    FreadResult r;
    FREAD("12 " + huge + " 7", r);
    ASSERT_EQ(r.NUMS, 3);
    EXPECT_EQ(r.overflowFirst, 4);
    EXPECT_EQ(r.overflowLast, 43);
    try {
        refuseOverflow(r, "12 " + huge + " 7", 11, "Kcalc$.inp line 9",
                       [](int k) { return "value " + std::to_string(k); });
        FAIL() << "not refused";
    } catch (const EngineStop& stop) {
        EXPECT_EQ(stop.status, kExitUnreadableInput);
        EXPECT_EQ(stop.message, "Kcalc$.inp line 9, columns 14-53: \"" + huge + "\" is out of range (value 2).");
    }

    FREAD("-" + std::string(38, '9') + " ." + std::string(60, '0') + "5", r);
    ASSERT_EQ(r.NUMS, 2);
    EXPECT_EQ(r.overflowFirst, 0) << "38 digits and 61 digits after the point fit";
    EXPECT_NO_THROW(refuseOverflow(r, "", 1, "here", [](int) { return std::string(); }));
    FREAD("1" + std::string(39, '0'), r);
    EXPECT_EQ(r.overflowFirst, 1) << "1e39 is beyond single precision";
}

// The words FREAD would not read as numbers alone, which a caller expecting numbers refuses by
// their columns: a text, a number with an exponent (FREAD reads "1e30" as the text "e" and the
// number 130), a quote, a sign or point without a digit, a number with a second point (FREAD reads
// "4.2.4" as 4.24) or a sign that begins no number. Numbers written one after the other, each
// beginning with its sign, are taken ("5-3" is 5 and -3). Names (without digits) may stand among
// the numbers of a heating type's line; a word mixing digits with text may not. A shading word is a
// letter followed by a number ("T.5", "T+.5"), or a number. On
// a custom weather record's first line a word with a digit is one number, a word without one (or
// in quotes) a text.
TEST(FreeFormWords, WordsThatAreNoNumbers)
{
    using namespace std::string_literals;
    const struct {
        std::string text;
        OtherWords others;
        int index, first, last;  // 0: every word is taken
    } cases[] = {
        {"  92.7  70.8  42.4 ", OtherWords::None, 0, 0, 0},
        {"5-3 .5 -.5 +7 5. 007", OtherWords::None, 0, 0, 0},
        {"92.7  70.8  4.2.4", OtherWords::None, 3, 13, 17},
        {"1.2.3", OtherWords::None, 1, 1, 5},
        {"100 8.5.1 400", OtherWords::None, 2, 5, 9},
        {"7 5-", OtherWords::None, 2, 3, 4},
        {"--1", OtherWords::None, 1, 1, 3},
        {"5-3.1.2", OtherWords::None, 1, 1, 7},
        {"", OtherWords::None, 0, 0, 0},
        {" abc  70.8  42.4", OtherWords::None, 1, 2, 4},
        {"92.7 70.8 1e30", OtherWords::None, 3, 11, 14},
        {"12\t'AB'", OtherWords::None, 2, 4, 7},
        {"R20", OtherWords::None, 1, 1, 3},
        {"4 - 5", OtherWords::None, 2, 3, 3},
        {"3,5", OtherWords::None, 1, 1, 3},
        {"Natural gas    0.80    1000.0     110.0", OtherWords::Names, 0, 0, 0},
        {"Elec. resist.  1.00", OtherWords::Names, 0, 0, 0},
        {"Gas #2  0.80 1000", OtherWords::Names, 2, 5, 6},
        {"R22 0.80", OtherWords::Names, 1, 1, 3},
        {"Gas 0.8.0", OtherWords::Names, 2, 5, 9},
        {"N0. N0. T.5 R2 .6 N T-1", OtherWords::Lettered, 0, 0, 0},
        {"R.3 L.3 T.5.5", OtherWords::Lettered, 3, 9, 13},
        {"R.3,L.3,T.25", OtherWords::Lettered, 1, 1, 12},  // one word: FREAD reads R .3325
        {"T-.5 T+.5 F+0.5 L5. R-5", OtherWords::Lettered, 0, 0, 0},  // a letter and a number by the rule
        {"T+-.5", OtherWords::Lettered, 1, 1, 5},
        {"T+", OtherWords::Lettered, 1, 1, 2},
        {"T.5x", OtherWords::Lettered, 1, 1, 4},
        {"1.2.3", OtherWords::Lettered, 1, 1, 5},
        {"Year DB(F) - 97 -1.5 remark 'St 7'", OtherWords::Texts, 0, 0, 0},
        {"Year DB(F) m2 97", OtherWords::Texts, 3, 12, 13},  // FREAD reads the 2 of "m2"
        {"97 1 39.2F", OtherWords::Texts, 3, 6, 10},
        {"97 1 4.2.4", OtherWords::Texts, 3, 6, 10},
        {"97 72-1", OtherWords::Texts, 2, 4, 7},
        // FREAD splits at a control character or a byte above 126 as at a blank: "8\xe9" "5" would
        // be read as the two numbers 8 and 5, so such a byte is part of the word.
        {"100 8\xc3\xa9" "5 400 10\xc3\xa9" "25", OtherWords::None, 2, 5, 8},
        {"92.7 70.8 4\x00" "2"s, OtherWords::None, 3, 11, 13},
        {"92.7 70.8 42.4 \x7f", OtherWords::None, 4, 16, 16},
        {"92.7\t70.8\f42.4\v", OtherWords::None, 0, 0, 0},
        {"N0. N0. T.4\xc3\xa9" "5", OtherWords::Lettered, 3, 9, 14},
        {"Chauffage \xc3\xa9lectrique 1.00 3413.0", OtherWords::Names, 0, 0, 0},
        {"Gas 0\x01" "8 1000", OtherWords::Names, 2, 5, 7},
        {"97 1 1 100 3\x00" "9 37.4 0 4.7"s, OtherWords::Texts, 5, 12, 14},
        {"Z\xc3\xbcrich 97 1 1 100 39.2 37.4 0 4.7", OtherWords::Texts, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<FreeWord> word = firstUnexpectedWord(c.text, c.others);
        if (c.index == 0) {
            EXPECT_FALSE(word);
            continue;
        }
        ASSERT_TRUE(word);
        EXPECT_EQ(word->index, c.index);
        EXPECT_EQ(word->first, c.first);
        EXPECT_EQ(word->last, c.last);
    }
}

// An empty text holds nothing; it may have no characters at all (a null pointer), which FREAD
// never hands on.
TEST(Fread, AnEmptyTextHoldsNothing)
{
    for (const std::string_view empty : {std::string_view(), std::string_view("", 0), std::string_view("T.5", 0)}) {
        FreadResult result;
        result.NUMS = 5;
        FREAD(empty, result);
        EXPECT_EQ(result.NUMS, 0);
        EXPECT_EQ(result.NTEXT, 0);
        EXPECT_EQ(result.firstChar(1), ' ');
    }
}

// A shading device's word is its letter and the number after it, read by the one rule for numbers:
// the sign stays before a point, as before a digit.
TEST(FreeFormWords, ALetteredWordIsItsLetterAndItsNumber)
{
    const struct {
        const char* word;
        char letter;
        double number;
    } cases[] = {
        {"T.5", 'T', 0.5},   {"T+.5", 'T', 0.5},  {"T+0.5", 'T', 0.5}, {"T-.5", 'T', -0.5},
        {"T-0.5", 'T', -0.5}, {"N", 'N', 0.0},    {"N0.", 'N', 0.0},   {".6", ' ', 0.6},
        {"R2", 'R', 2.0},    {"TT.25", 'T', 0.25}, {"", ' ', 0.0},     {"5-3", ' ', 5.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        const input_rules::ShadingDevices read = input_rules::readShadingDevices(c.word);
        ASSERT_TRUE(read.readable());
        const input_rules::ShadingDevice word = read.devices[0];
        EXPECT_EQ(word.letter, c.letter);
        EXPECT_EQ(word.value, static_cast<float>(c.number));
    }
}

// A number word is read digit by digit as FREAD builds it, so that a value the desktop program
// judges before a run is the number the engine reads: every word of plain digits with its sign and
// point, of up to nine characters, drawn at random.
TEST(FreeFormWords, ANumberWordIsReadAsFreadReadsIt)
{
    std::mt19937 random(20240517);
    const std::string characters = "0123456789.";
    for (int n = 0; n < 20000; ++n) {
        std::string word = n % 3 == 0 ? "-" : n % 3 == 1 ? "+" : "";
        const int length = 1 + static_cast<int>(random() % 9);
        for (int k = 0; k < length; ++k)
            word += characters[random() % characters.size()];
        if (input_rules::numberLength(word, true) != word.size())
            continue;
        SCOPED_TRACE(word);
        FreadResult result;
        FREAD(word, result);
        EXPECT_EQ(input_rules::freeNumber(word), result.number(1));
        if (word.find('.') == std::string::npos) {
            const std::string longer = word + "1234567.891234";
            FREAD(longer, result);
            EXPECT_EQ(input_rules::freeNumber(longer), result.number(1));
        }
    }
}

// The values the desktop program parts a line of numbers into are the numbers FREAD reads, one for
// one: words of numbers joined by their signs ("92.7-70.8", "5+3") part where FREAD starts a new
// number, blanks and tabs alike. Lines of such words drawn at random; a word that is no numbers is
// one value of its own.
TEST(FreeFormWords, TheValuesOfALineAreTheNumbersFreadReads)
{
    std::mt19937 random(20261217);
    const std::string characters = "0123456789.+-";
    const std::string separators = " \t";
    for (int n = 0; n < 5000; ++n) {
        std::string line;
        const int length = 1 + static_cast<int>(random() % 40);
        for (int k = 0; k < length; ++k)
            line += random() % 5 == 0 ? separators[random() % separators.size()] : characters[random() % characters.size()];
        if (firstUnexpectedWord(line))
            continue;
        SCOPED_TRACE(line);
        FreadResult result;
        FREAD(line, result);
        const std::vector<std::string_view> values = input_rules::freeValues(line);
        ASSERT_EQ(static_cast<int>(values.size()), result.NUMS);
        for (std::size_t k = 0; k < values.size(); ++k) {
            EXPECT_EQ(input_rules::freeNumber(values[k]), result.number(static_cast<int>(k) + 1)) << values[k];
            EXPECT_EQ(numberText(line, static_cast<int>(k) + 1), values[k]);
        }
    }
    const struct {
        const char* line;
        std::vector<std::string_view> values;
    } cases[] = {
        {"  92.7-70.8\t42.4 ", {"92.7", "-70.8", "42.4"}},
        {"25.8+80.27    75-7", {"25.8", "+80.27", "75", "-7"}},
        {"5.-.5+.5", {"5.", "-.5", "+.5"}},
        {"7 5- 1e30 abc 4.2.4", {"7", "5-", "1e30", "abc", "4.2.4"}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(input_rules::freeValues(c.line), c.values) << c.line;
}

TEST(Upcase, OnlyLettersAToZChange)
{
    EXPECT_EQ(UPCASE('y'), 'Y');
    EXPECT_EQ(UPCASE('a'), 'A');
    EXPECT_EQ(UPCASE('z'), 'Z');
    EXPECT_EQ(UPCASE('Y'), 'Y');
    EXPECT_EQ(UPCASE('7'), '7');
    EXPECT_EQ(UPCASE('\xe9'), '\xe9');
}

}  // namespace
}  // namespace tarv
