#pragma once
#include "io/fortran_line.h"

#include <string_view>

namespace tarv {

// What a report prints in a numeric field whose value does not exist (a division by zero: no
// occupied hours, no floor area, no afternoon cooling hour): "n/a" right-aligned in the field's
// width, so that the columns after it stay in place.
inline constexpr std::string_view kNoValue = "n/a";

inline FortranLine& noValue(FortranLine& line, int width) { return line.a(kNoValue, width); }

}  // namespace tarv
