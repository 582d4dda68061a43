#include "model/text/rounding.h"

#include <cmath>
#include <limits>

namespace haldrix {

float RoundTo(double x, int n)
{
    const double p = std::pow(10.0, n);
    const double rounded = std::floor(x * p + 0.5) / p;
    // A value beyond the single-precision range has no float (converting it would be undefined):
    // it becomes an infinity of its sign.
    if (std::fabs(rounded) > std::numeric_limits<float>::max())
        return static_cast<float>(std::copysign(std::numeric_limits<double>::infinity(), rounded));
    return static_cast<float>(rounded);
}

double MaxOf(double a, double b)
{
    return a > b ? a : b;
}

double MinOf(double a, double b)
{
    return a < b ? a : b;
}

}  // namespace haldrix
