#include "reports/whole_numbers.h"

#include <algorithm>

namespace tarv {

namespace {

constexpr double kWidestField = 1.0e15;

}  // namespace

long long wholePart(double value)
{
    if (!(value == value))
        return 0;
    return static_cast<long long>(std::clamp(value, -kWidestField, kWidestField));
}

long long roundedWhole(float value) { return wholePart(value + 0.5f); }

}  // namespace tarv
