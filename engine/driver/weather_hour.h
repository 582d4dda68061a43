#pragma once

namespace tarv {

// WXHOUR (the current hour's weather and sun), the day's hourly extremes DBMAX and DBMIN, and PEAKS.
struct WXHOUR {
};

struct HourExtremes {
};

struct PEAKS {
};

}  // namespace tarv
