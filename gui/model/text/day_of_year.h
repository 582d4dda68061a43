#pragma once
// Day texts as the run dialog takes them.
#include <optional>
#include <string>

namespace haldrix {

// The months' names, January to December.
extern const char* const monthNames[12];

// The day of the year (1 to 366) of a day text as typed in the run dialog ("1-Jan", "31-Dec",
// "1 March", "15-3") in `year`; no value when the text is not a valid day of that year.
std::optional<int> DayOfYear(const std::string& dayText, int year);

}  // namespace haldrix
