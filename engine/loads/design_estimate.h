#pragma once

namespace tarv {

// The design cooling estimate of the set-up takes the envelope on the warmest design day of the
// year, 2.11 standard deviations above a month's mean daily maximum, with a share of the month's
// mean daily solar on the glass.
constexpr float kDesignDayDeviations = 2.11f;
constexpr float kDesignSolarShare = 0.3f;

// Design supply air carries the sensible cooling load 20 degF below the room: 1.08 Btu/h per cfm
// and degF times 20 degF.
constexpr float kDesignSupplyDifference = 21.6f;

}  // namespace tarv
