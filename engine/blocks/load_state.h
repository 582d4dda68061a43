#pragma once
#include <cstdint>

namespace tarv {

// The load calculation's own data kept between calls.
struct LoadState {
    int32_t DetailLevel = 0;  // from the optional detail.hry; 0 when it is missing
};

}  // namespace tarv
