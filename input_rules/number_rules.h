#pragma once
// The rules by which the engine reads a number of its input, which the desktop program judges a
// value by before a run, so that a value it takes is one the engine reads as written.
//
// - A fixed-column field (a keyed line's value in columns 11 to 20, a column of a table) holds one
//   number between blanks: an optional sign, digits with at most one point, and an exponent only
//   with its letter (E or D in either case, then an optional sign and digits); an all-blank field is
//   0. A comma ends the field: what follows it on a keyed line would be dropped, so a field with
//   characters after its comma is no number ("0,12"), and a comma that ends the number is kept
//   ("1920,").
// - A word of a free-format line is read as the engine's line splitter builds it, digit by digit
//   in single precision: an optional sign, digits with at most one point, no exponent.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace input_rules {

// ---- Fixed-column fields ----------------------------------------------------------------------

// How a fixed field reads.
enum class FieldReading {
    Number,       // a number (an all-blank field is 0)
    NotANumber,   // anything else: a letter, a second point, a sign after a digit, a blank inside
    NotWhole,     // a whole-number field that holds other than a sign and digits
    TooLarge,     // a whole number beyond 32 bits
    OutOfRange,   // a real beyond single precision, or a whole number outside the field's range
};

struct FixedReal {
    FieldReading reading = FieldReading::Number;
    float value = 0.0f;
};
struct FixedWhole {
    FieldReading reading = FieldReading::Number;
    int32_t value = 0;
};

// The field's characters before its comma, if it has one.
std::string_view beforeComma(std::string_view field);
// Whether the field holds characters after a comma ("0,12"); a comma followed only by blanks ends
// the number as written.
bool holdsTextAfterComma(std::string_view field);

// Where one numeric field of a line lies as the engine takes it: `width` columns from column
// `firstColumn` (1-based), a line too short counting as filled with blanks. A comma ends the field
// early, and the next field of the line then begins after the comma.
struct FieldCut {
    std::string_view text;         // the field's characters before its comma, as far as the line holds them
    std::size_t firstColumn = 1;   // its first column
    std::size_t lastColumn = 0;    // its last column read (the one before its comma)
    std::size_t nextColumn = 1;    // where the line's next field begins
};
FieldCut cutNumericField(std::string_view line, std::size_t firstColumn, std::size_t width);

// A real field (its characters before the comma): blanks and tabs around the number are skipped.
// Without a point the last `impliedDecimals` digits are the fraction.
FixedReal fixedReal(std::string_view field, int impliedDecimals = 0);
// A whole-number field within lowest to highest.
FixedWhole fixedWhole(std::string_view field, int32_t lowest, int32_t highest);

// ---- A keyed line's value ----------------------------------------------------------------------

// The value of a keyed line stands in the ten columns 11 to 20 after its key.
constexpr std::size_t kKeyedValueWidth = 10;

// How a keyed line's value, its text from column 11, reads as a number of its field.
enum class KeyedReading {
    Number,
    PastField,        // it runs past column 20, where its field ends (trailing blanks aside)
    NotANumber,       // see FieldReading, with characters after a comma among them
    NotWhole,
    TooLarge,
    OutOfRange,
};
struct KeyedReal {
    KeyedReading reading = KeyedReading::Number;
    float value = 0.0f;
};
struct KeyedWhole {
    KeyedReading reading = KeyedReading::Number;
    int32_t value = 0;
};
// Whether the value ends within its ten columns (blanks and carriage returns after it aside).
bool fitsKeyedField(std::string_view value);
KeyedReal keyedReal(std::string_view value);
// A 16-bit whole number, as the engine reads its coded keyed values (types, profile numbers).
KeyedWhole keyedWhole(std::string_view value);

// ---- Free-format words ---------------------------------------------------------------------------

// The length of the number `word` begins with, 0 when it begins with none: an optional sign (where
// `withSign`), then digits with at most one point among or after them ("12", "1.5", "5.", ".5").
std::size_t numberLength(std::string_view word, bool withSign);

// Whether a word is numbers written one after the other, each after the first beginning with its
// sign ("5-3" is 5 and -3), each an optional sign and digits with at most one point. Any other word
// ("1e30", "4.2.4", "5-") the engine's line splitter reads otherwise than written.
bool isNumbers(std::string_view word);
// How many numbers such a word holds.
int numberCount(std::string_view word);

// The values of a free-format text as the engine's line splitter parts them: its words (white space
// between them, blanks and tabs alike), each word of numbers split into its numbers ("92.7-70.8" is
// "92.7" and "-70.8", "5+3" is "5" and "+3"). Any other word ("1e30", "5-", "abc") is one value,
// which no number reads. Each value is a view into `text`.
std::vector<std::string_view> freeValues(std::string_view text);

// The value of the number a word begins with, as the engine's line splitter builds it: digit by
// digit in single precision, the sign applied at the end; 0 when the word begins with none. A
// number beyond single precision is an infinity.
double freeNumber(std::string_view word);

// A text character of a free-format line: a printable character other than a digit, a point, a
// sign and the quote (letters, comma, semicolon, slash and the rest).
bool isTextCharacter(char c);

}  // namespace input_rules
