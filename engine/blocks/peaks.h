#pragma once
#include <cstdint>

namespace tarv {

// PEAKS: the year's extreme conditions, shared with the load calculation.
struct PEAKS {
    float TMINYR = 0.0f;     // lowest outdoor dry bulb of the year, F
    std::int32_t DTMIN = 0;  // day of month of TMINYR
    std::int32_t MTMIN = 0;  // month of TMINYR
    std::int32_t MWDES = 0;  // month whose mean wind is the winter design wind
    std::int32_t HTMIN = 0;  // hour of TMINYR on a 12-hour clock
    std::int32_t DPKS = 0;   // day of month of the summer peak hour
    std::int32_t MPKS = 0;   // month of the summer peak hour
    std::int32_t HPKS = 0;   // hour of the summer peak on a 12-hour clock
};

}  // namespace tarv
