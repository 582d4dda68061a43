#include "numerics/random.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace tarv {

namespace {

// The scale-down factor and the small-result threshold are single-precision constants carried in
// double precision; the sequence depends on their exact values.
constexpr double kTenth = static_cast<double>(0.1f);
constexpr double kSmallResult = static_cast<double>(0.00001f);
constexpr double kDigits = 100000000.0;

double timeOfDaySeed()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto hundredths =
        duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000 / 10;
    return local.tm_hour + 10.0 * local.tm_min + 100.0 * local.tm_sec + 1000.0 * hundredths;
}

}  // namespace

double RAND1(Random& random, double x)
{
    double r = random.R;
    if (x < 0.0) {
        r = -x;
    } else if (x == 0.0) {
        r = timeOfDaySeed() * kTenth;
    }
    if (!std::isfinite(r))
        r = 0.0;
    // Bounded: a finite double needs at most about 310 steps to fall below 1.
    for (int i = 0; r >= 1.0 && i < 400; ++i)
        r *= kTenth;

    const double a = r * kDigits;
    const double b = a * 23.0;
    const double c = std::trunc(b / kDigits);
    r = (b - c * kDigits) / kDigits;
    if (r < kSmallResult)
        r = std::fabs(r * 10000.0);
    random.R = r;
    return r;
}

}  // namespace tarv
