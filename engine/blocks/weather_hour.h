#pragma once
#include <array>
#include <cstdint>

namespace tarv {

// WXHOUR: the weather and sun of the current hour, shared with the load calculation. The words
// keep their fixed order, one 4-byte word each; every field starts at 0.
struct WXHOUR {
    float DB = 0.0f;      // outdoor dry bulb, F
    float WB = 0.0f;      // outdoor wet bulb, F
    float DP = 0.0f;      // outdoor dew point, F
    float PB = 0.0f;      // barometric pressure, inHg
    float WEXT = 0.0f;    // humidity ratio, lb/lb
    float HEXT = 0.0f;    // enthalpy, Btu/lb
    float SPV = 0.0f;     // specific volume, ft3/lb
    float RH = 0.0f;      // relative humidity, percent
    float WV = 0.0f;      // wind speed, mph
    float DAYM = 0.0f;    // running day of month of the day loop
    float HOUR = 0.0f;    // clock hour 1 to 24
    float SINALT = 0.0f;  // sine of the sun's altitude
    float DN = 0.0f;      // direct normal irradiance, Btu/h ft2
    float DH = 0.0f;      // total horizontal irradiance, Btu/h ft2
    float DFH = 0.0f;     // diffuse horizontal irradiance, Btu/h ft2
    float SINAZM = 0.0f;  // sine of the sun's azimuth
    float COSAZM = 0.0f;  // cosine of the sun's azimuth
    float COSALT = 0.0f;  // cosine of the sun's altitude
    float ALTRAD = 0.0f;  // sun altitude, rad
    float SUNALT = 0.0f;  // sun altitude, degrees (0 at night)
    float TDAY = 0.0f;    // mean outdoor dry bulb of a day, F
    float SUNAZM = 0.0f;  // sun azimuth clockwise from north, degrees (0 at night)
    float TANALT = 0.0f;  // tangent of the sun's altitude
    float CC = 0.0f;      // cloud cover, fraction
    float spare = 0.0f;   // unused word
    std::int32_t DAYRNK = 0;  // synthetic day's temperature order number; 0 with recorded weather
    std::int32_t NIGHT = 0;   // 1 when the sun is down
    std::int32_t JDAY = 0;    // day of year of the simulated day
};
static_assert(sizeof(WXHOUR) == 28 * 4, "WXHOUR is 28 four-byte words");

// DBMAX and DBMIN: highest and lowest dry bulb seen at each clock hour within the current month
// (recorded weather), indexed by the clock hour 1 to 24 (slot 0 unused). The clock sets them to
// -999 and 999 before the first month; synthetic weather keeps those values.
struct HourExtremes {
    std::array<float, 25> DBMAX{};
    std::array<float, 25> DBMIN{};
};

}  // namespace tarv
