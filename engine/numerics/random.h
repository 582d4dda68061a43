#pragma once
#include "blocks/random_state.h"

namespace tarv {

// x > 0 advances the sequence; x < 0 seeds it with -x; x = 0 seeds it from the time of day.
double RAND1(Random& random, double x);

}  // namespace tarv
