#pragma once

namespace tarv {

// The load calculation's own data kept between calls.
struct LoadState {
};

}  // namespace tarv
