#pragma once

namespace tarv {

// HVACEF (HVAC system table), FUELS (heating types) and DAYLDB (light-shelf daylight table).
struct HVACEF {
};

struct FUELS {
};

struct DAYLDB {
};

}  // namespace tarv
