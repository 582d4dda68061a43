#pragma once

namespace tarv {

// The engine's one pseudo-random sequence (RAND1): its value is kept for the whole run.
struct Random {
    double R = 0.0;
};

// x > 0 advances the sequence; x < 0 seeds it with -x; x = 0 seeds it from the time of day.
double RAND1(Random& random, double x);

}  // namespace tarv
