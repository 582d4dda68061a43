#pragma once
#include "input_rules/number_rules.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tarv {

// Reads the fields of one line in fixed columns (column 1 is the first character; a shorter line
// counts as filled with blanks). A numeric field holds its number between blanks (the fields are
// right-aligned), and an all-blank field reads as 0 (input_rules/number_rules.h, the rule the
// desktop program judges a value by); a comma ends the field early and the next
// field then begins after the comma. The number is an optional sign and digits; a real's digits
// may hold one decimal point and be followed by an exponent with its letter (E or D, either case,
// then an optional sign and digits). A real without a decimal point is the whole number written,
// unless the layout gives implied decimals. Anything else (a letter, a second point, a sign after
// a digit as in "1920-1", a blank between the number's characters as in "1920 5") makes the line
// unreadable: the run ends (EngineStop) with a message naming `where` (such as "Kcalc$.inp line
// 37"), the columns, the field as written and, when given, the field's name.
class FixedRecord {
public:
    FixedRecord(std::string_view line, std::string where);

    // Tn: the next field starts in column n.
    FixedRecord& column(int n);
    // nX: skip n columns.
    FixedRecord& skip(int n);
    // Names the field read next in a refusal: "... is not a number (Flr. Area)."
    FixedRecord& field(std::string name);

    std::string text(int width);
    int32_t integer(int width);
    int16_t integer16(int width);
    float real(int width, int impliedDecimals = 0);
    // The characters of the numeric field read last, before its comma, as the line writes them.
    std::string_view written() const { return written_; }

private:
    // A whole number; one outside lowest to highest ends the run quoting the field as written.
    int32_t integerWithin(int width, int32_t lowest, int32_t highest);
    std::string_view take(int width, bool numeric, int& firstColumn, int& lastColumn);
    [[noreturn]] void fail(int firstColumn, int lastColumn, std::string_view field,
                           const char* what) const;

    std::string_view line_;
    std::string where_;
    std::string field_;
    std::size_t position_ = 0;
    std::string_view written_;
};

// The text of `width` columns from firstColumn on (blank-padded).
std::string fixedText(std::string_view line, int firstColumn, int width);

// The characters of columns firstColumn to lastColumn of a line (blank-padded).
std::string columns(std::string_view line, int firstColumn, int lastColumn);

// The whole number of a fixed field when it holds one (blanks before and after it, all-blank is
// 0); false when it holds anything else. Never ends the run.
bool tryFixedInteger(std::string_view line, int firstColumn, int width, int32_t& value);

// Whether a numeric fixed field holds characters after a comma. The comma ends the field early,
// so they would be dropped without a word ("0,12" read as 0, "2,55" as 2): a field that holds
// them is no number. A comma followed only by blanks ends the number as written.
using input_rules::holdsTextAfterComma;

}  // namespace tarv
