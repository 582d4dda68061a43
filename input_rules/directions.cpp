#include "input_rules/directions.h"

#include <cmath>

namespace input_rules {

namespace {

template <typename Real>
Real withinCircle(Real degrees)
{
    const Real full = static_cast<Real>(kFullTurn);
    const Real direction = std::fmod(degrees, full);
    if (direction < 0)
        return direction + full < full ? direction + full : 0;  // -1e-9 is north, not 360
    return direction;
}

}  // namespace

float compassDirection(float degrees)
{
    return withinCircle(degrees);
}

double compassDirection(double degrees)
{
    return withinCircle(degrees);
}

float directionDifference(float to, float from)
{
    float turn = to - from;
    while (turn > kFullTurn / 2)
        turn -= kFullTurn;
    while (turn <= -kFullTurn / 2)
        turn += kFullTurn;
    return turn;
}

bool sameDirection(double a, double b)
{
    return std::fmod(a - b, static_cast<double>(kFullTurn)) == 0;
}

}  // namespace input_rules
