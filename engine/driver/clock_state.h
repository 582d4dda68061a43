#pragma once

namespace tarv {

// State of the simulation clock and of the recorded weather file between hours.
struct ClockState {
};

}  // namespace tarv
