#pragma once
#include "input_rules/words.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tarv {

constexpr int kFreadLineLength = 132;
constexpr int kFreadMaxTexts = 20;
constexpr int kFreadTextWidth = 54;
constexpr int kFreadMaxNumbers = 32;

// The results of one FREAD call: the numbers and texts of a line, each list in the order in which
// its items end on the line. Entries beyond the counts are 0 and blank.
struct FreadResult {
    int32_t NUMS = 0;   // number count, 0-32
    int32_t NTEXT = 0;  // text count, 0-20
    char TEXTS[kFreadMaxTexts + 1][kFreadTextWidth] = {};  // 1-based, blank-padded
    double NUMBER[kFreadMaxNumbers + 1] = {};               // 1-based
    // Columns (1-based, inclusive) of the first number stored that lies beyond single precision, its
    // sign among them where the sign begins its word; 0 when every number fits.
    int32_t overflowFirst = 0;
    int32_t overflowLast = 0;
    int32_t overflowNumber = 0;  // its place among the numbers (from 1)

    // Text k (1-based) with its blank padding, 54 characters.
    std::string_view text(int k) const
    {
        if (k < 1 || k > kFreadMaxTexts)
            return std::string_view();
        return std::string_view(TEXTS[k], kFreadTextWidth);
    }
    // Number k (1-based); 0 beyond the count.
    double number(int k) const { return k >= 1 && k <= kFreadMaxNumbers ? NUMBER[k] : 0.0; }
    // First character of text k, ' ' when the line has no such text.
    char firstChar(int k) const { return k >= 1 && k <= kFreadMaxTexts ? TEXTS[k][0] : ' '; }
};

// Splits one line, taken as 132 characters (blank-padded or cut), into its numbers and texts.
// Never fails; uses no allocation. A number too large for single precision is stored as it
// accumulated (an infinity) and its columns are kept in the result for refuseOverflow.
void FREAD(std::string_view line, FreadResult& result);

// Ends the run (EngineStop, input that cannot be read) when the last FREAD of `line` met a
// number beyond single precision, as a fixed-column field does: the message names `where` (such
// as "Kcalc$.inp line 17"), the number's columns in the file (the split text began in column
// `firstColumn`), its digits and the value it stands for, `valueName(k)` for the k-th number of
// the line (from 1): "Kcalc$.inp line 27, columns 17-56: "999...9" is out of range (the winter
// design dry bulb)."
void refuseOverflow(const FreadResult& result, std::string_view line, int firstColumn, const std::string& where,
                    const std::function<std::string(int)>& valueName);

// A word of a free-format line: a run of characters between blanks (or other white space), with
// its columns in the text split (from 1). A control character or a byte above 126, which FREAD
// takes as a blank, stays in its word. The words, and the numbers and shading devices they are
// read as, follow the rules the desktop program judges them by (input_rules/).
using FreeWord = input_rules::Word;

// What a word may be besides a number.
enum class OtherWords {
    None,   // every word is a number
    Names,  // a word without a digit is a name (a heating type's); a word mixing digits with other
            // characters is not
    Lettered,  // a word may begin with text characters followed by a number: a shading device's
               // letter and value ("T.5", "T+.5"), read by input_rules::readShadingDevices
    Texts,     // a word without a digit, or with a quote, is a text; any other is one number (a
               // custom weather record's values: FREAD would take the digits of "39.2F")
};

// The first word of `text` that is none of what `others` allows, or none. A number word is numbers
// written one after the other, each after the first beginning with its sign ("5-3"), each an
// optional sign and digits with at most one point. FREAD would read another word otherwise than
// written ("1e30" as the text "e" and the number 130, "4.2.4" as 4.24, "5-" as 5), so a caller that
// expects numbers refuses it by its columns.
std::optional<FreeWord> firstUnexpectedWord(std::string_view text, OtherWords others = OtherWords::None);

// Whether a word is a text where numbers and texts stand together (OtherWords::Texts): it holds no
// digit, or a quote.
bool isTextWord(std::string_view word);

// Word `index` (from 1) of `text`, or none when the text holds fewer words.
using input_rules::wordAt;

// The characters of `word`, a word of `text`.
using input_rules::wordText;

// The characters of number `k` (from 1) among the words of `text` that are numbers, which hold
// them one after the other ("5-3" is 5 and -3), as FREAD numbers them: a value's text as written,
// for messages. Empty when the text holds fewer.
std::string_view numberText(std::string_view text, int k);

// "columns 12-14: "abc"": where a word of `text` stands in its line (the text began in column
// `firstColumn`) and what it reads, for messages.
std::string shownWord(std::string_view text, const FreeWord& word, int firstColumn);

// The upper-case form of one character: only "a" to "z" change.
char UPCASE(char in);

}  // namespace tarv
