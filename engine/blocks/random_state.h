#pragma once

namespace tarv {

// The engine's one pseudo-random sequence (RAND1): its value is kept for the whole run.
struct Random {
    double R = 0.0;
};

}  // namespace tarv
