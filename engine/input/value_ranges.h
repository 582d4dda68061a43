#pragma once
#include "input_rules/coded_values.h"
#include "input_rules/value_ranges.h"

#include <optional>
#include <string>
#include <string_view>

namespace tarv {

struct InputContext;

// The valid range of every value of the engine input, shared with the desktop program, which
// judges a value by the same range before it writes it (input_rules/value_ranges.h).
using input_rules::ValueRange;
namespace ranges = input_rules::ranges;

// "IS OUTSIDE 0 TO 50", or "IS NEITHER 0 (THE DEFAULT) NOR WITHIN 5 TO 100".
std::string rangeRule(const ValueRange& range);
// "IS OUTSIDE 5 TO 100", for a value that has no default to fall back on.
std::string withinRule(const ValueRange& range);
// A value outside the range as an error names it: "INFILTRATION 60 AIR CHANGES/H IS OUTSIDE 0 TO
// 50". The value is shown as written where its text is given, else as the number read.
std::string rangeFault(const ValueRange& range, float value, std::string_view written = {});

// The number a text writes (blanks around it aside; an exponent letter D as E), none when it is
// no number.
std::optional<double> numberWritten(std::string_view text);

// A value as an input error shows it: a whole number as such, else with up to 7 significant
// digits.
std::string shownValue(float value);
// The same, but as `written` (its text in the file) where the number read is not the number
// written: single precision holds 999999999 as 1e+09 and prints 7.0000005 as 7.
std::string shownValue(float value, std::string_view written);
// `shown`, the text a message gives the value read (`value`) in, or `written`, the value's text in
// the file without the blanks around it, where `shown` is another number than the one written (a
// report format prints 260.04 as 260.0). A `written` that is no number, or that `value` does not
// stand for, leaves `shown`: every error of the input quotes its values through here.
std::string quotedAsWritten(const std::string& shown, float value, std::string_view written);
// `value` in the report format Fw.d (`width`, `decimals`), or `written` after a blank, right-aligned
// in the field's width, where that format prints another number ("  260.0" for 260.04).
std::string shownField(int width, int decimals, float value, std::string_view written);

// Reports `value` as an input error of the section being read when it lies outside `range`:
// "   ** ERROR ** " owner ": " name value unit rule " (Kcalc$.inp line n)." The value stands on
// the current line, or on the line `where` names. Returns whether the value lies within.
// `written` is the value's text as the file writes it (shownValue).
bool checkValue(InputContext& input, std::string_view owner, const ValueRange& range, float value,
                std::string_view written);
bool checkValue(InputContext& input, const std::string& where, std::string_view owner, const ValueRange& range,
                float value, std::string_view written);

// An input error about a value that no single range states (a heating set point above the
// cooling set point): "   ** ERROR ** " owner ": " message " (" where ")."
void reportValueError(InputContext& input, std::string_view owner, std::string_view message);
void reportValueError(InputContext& input, const std::string& where, std::string_view owner,
                      std::string_view message);


// Coded values: fields that hold one value of a set (input_rules/coded_values.h, shared with the
// desktop program). A value outside its set is an input error, as a value outside its range is,
// naming the line and the columns it stands in.
using input_rules::isAnswerWord;
using input_rules::isExposureCode;
using input_rules::isSeasonWord;
using input_rules::kLastLampType;
inline constexpr std::string_view kExposureCodes = "1 TO 7 AND 71 TO 76";

// A value of a free-format line that lies outside its set, with where it stands ("Kcalc$.inp line
// 150, columns 11-15") and what is wrong with it ("NATURAL VENTILATION ANSWER "Maybe" IS NONE OF
// YES AND NO").
struct SetFault {
    std::string where;
    std::string message;
};

// The words of `text`, which stands in the current line from column `firstColumn`, as a fault
// when they lie outside their set (`outside`, input_rules::wordsOutsideSet): the message is
// `name`, the words as written in quotes, and `rule`.
std::optional<SetFault> setFault(const InputContext& input, std::string_view text, int firstColumn,
                                 std::string_view name, std::string_view rule,
                                 const std::optional<input_rules::WordsOutside>& outside);

// Reads the next line (`key`) and returns the upper-cased first letter of its answer ('Y', 'N',
// or a blank for a blank answer). When `check`, an answer other than Yes or No is an input error
// of `owner`: "ZONE 1-1 "Office": NATURAL VENTILATION ANSWER "Maybe" IS NONE OF YES AND NO
// (Kcalc$.inp line 150, columns 11-15)."
char readAnswer(InputContext& input, std::string_view key, std::string_view owner, std::string_view name,
                bool check);

// The name an input error gives number `number` of a coded line's value (an answer, a season) that
// lies beyond single precision: `name` where it stands in the value's place, as the first word of
// the current line's value; "a number after <name>" where it follows the value ("Y 1000...").
std::string codedValueNumberName(const InputContext& input, const std::string& name, int number);

}  // namespace tarv
