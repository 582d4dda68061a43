#pragma once
#include <optional>
#include <string_view>

namespace tarv {

class Channel;
class FortranLine;
struct RunState;

// A value of the year-end report that has no definition (a division by zero) prints as this
// text, right-aligned in the value's field.
inline constexpr std::string_view kUndefinedValue = "n/a";

// Fw.d of the value, or kUndefinedValue in the same w columns when it has none.
FortranLine& fieldOrUndefined(FortranLine& line, int width, int decimals, const std::optional<float>& value);
// The same for a field directly after another, whose first column stays blank
// (FortranLine::separatedF).
FortranLine& separatedFieldOrUndefined(FortranLine& line, int width, int decimals,
                                       const std::optional<float>& value);

// The start of a year-end report section on a new page: a form-feed line, the title from column
// 1 with ".... PAGE", the page number IPAGE and " ...." in columns 115-131, a rule of `ruleLength`
// "-" from column `ruleColumn`, an empty line when `emptyLineBeforeHeader`, and the PageHeader
// with the set-up's time of day.
void writeSectionStart(const RunState& run, Channel& out, std::string_view title, int ruleColumn,
                       int ruleLength, bool emptyLineBeforeHeader = false);

}  // namespace tarv
