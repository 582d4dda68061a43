#pragma once

namespace tarv {

// State of the synthetic weather generator between days and hours.
struct SyntheticWeatherState {
};

}  // namespace tarv
