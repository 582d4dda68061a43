#pragma once
#include <string>

namespace tarv {

// The first result of a run that cannot be (a value that is no number, a negative energy use, a
// zone temperature outside the band the engine allows, a humidity above saturation): what it is,
// the month and the zone (0 for the whole building) and the value. The run's checks of each
// hour, month and the year fill it (run/result_guard.h); a run that has one does not end as a
// success.
struct ImpossibleResult {
    bool found = false;
    std::string quantity;
    int month = 0;
    int zone = 0;
    float value = 0.0f;
    std::string unit;
};

}  // namespace tarv
