#pragma once

namespace tarv {

struct InputContext;

// Reads the use-profile section (input section 6): for each of the seven kinds its title and up
// to twelve numbered sets (the profile editor's slots) of 24 hourly values for the three day
// types. Percentages become fractions, hot-water sets are normalised; everything is echoed to
// the progress log. The first value of a set outside its range (percentages 0 to 100, fans 0 to
// 1, set points -40 to 150 F) is an input error.
void readProfiles(InputContext& input);

}  // namespace tarv
