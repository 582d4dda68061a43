#pragma once
// Rounding as every form and writer of the program rounds.

namespace haldrix {

// floor(x * 10^n + 0.5) / 10^n in double precision, returned in single precision; halves go
// towards plus infinity (-7.5 -> -7). A result beyond the single-precision range is an infinity
// of its sign.
float RoundTo(double x, int n);
// a when a > b (MaxOf) or a < b (MinOf), otherwise b.
double MaxOf(double a, double b);
double MinOf(double a, double b);

}  // namespace haldrix
