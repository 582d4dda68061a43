#pragma once

namespace tarv {

// RAND1: the engine's one pseudo-random sequence.
struct Random {
};

}  // namespace tarv
