#pragma once

namespace tarv {

// ECON: the economics values and demand rate steps.
struct ECON {
};

}  // namespace tarv
