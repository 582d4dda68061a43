#pragma once

namespace tarv {

struct InputContext;

// Reads the use-profile section (input section 6): for each of the seven kinds its title and up
// to nine numbered sets of 24 hourly values for the three day types. Percentages become
// fractions, hot-water sets are normalised; everything is echoed to the progress log.
void readProfiles(InputContext& input);

}  // namespace tarv
