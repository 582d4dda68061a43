#include "model/text/rounding.h"

#include <cmath>

namespace haldrix {

float RoundTo(double x, int n)
{
    const double p = std::pow(10.0, n);
    return static_cast<float>(std::floor(x * p + 0.5) / p);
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
