#pragma once

namespace tarv {

// The run's table of open files (one per numbered channel).
struct Channels {
};

}  // namespace tarv
