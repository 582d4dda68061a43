#pragma once
// A weather statistics line of the engine input (the mean dry bulb to the wind speed): a label in
// columns 1 to 10, then twelve monthly values in six-column fields, January's in columns 11 to 16
// and December's in 77 to 82. Both programs read the months by these fields, each a fixed numeric
// field (number_rules.h): a blank field is 0, and a value may fill its six columns with no blank
// before it (".00001", "-12.34"). Nothing after December's field is read.
#include "input_rules/number_rules.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace input_rules {

inline constexpr std::size_t kStatisticsFirstColumn = 11;
inline constexpr std::size_t kStatisticsFieldWidth = 6;
inline constexpr std::size_t kStatisticsMonths = 12;

// The twelve monthly fields of `line`, January's from `firstColumn`: 11 on the whole line, 1 on
// its values after the label.
std::array<FieldCut, kStatisticsMonths> statisticsFields(std::string_view line,
                                                         std::size_t firstColumn = kStatisticsFirstColumn);

}  // namespace input_rules
