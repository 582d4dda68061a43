#pragma once
#include <cmath>

namespace tarv {

// The ground under and beside a building follows the year's outdoor temperature, damped and late
// with depth. Its mean lies above the mean of the monthly outdoor means, its swing is a share of
// the warmest month's excess over that mean, and it is coldest after the coldest month begins.
constexpr float kGroundMeanAboveAir = 3.0f;    // degF
constexpr float kGroundSwingShare = 0.7f;
constexpr float kGroundDepthStep = 3.27f;      // ft of depth per step of the exposure code
constexpr float kGroundDamping = 0.1198f;      // the swing falls as exp(-0.1198 per ft)
constexpr float kYearAngle = 0.01721f;         // radians per day of the yearly cycle
constexpr float kGroundColdestDay = 34.5f;     // days after the coldest month begins, at the surface
constexpr float kGroundLagPerFoot = 6.958f;    // days later per ft of depth
constexpr float kGroundContactShare = 0.13f;   // of the assembly's U-factor through ground contact

// The ground temperature at `depth` ft, `days` after the coldest month began, around `mean` with
// a surface swing of `swing` degF.
inline float groundTemperature(float mean, float swing, float days, float depth)
{
    return mean - swing * std::exp(-kGroundDamping * depth) *
                      std::cos(kYearAngle * (days - kGroundColdestDay - kGroundLagPerFoot * depth));
}

}  // namespace tarv
