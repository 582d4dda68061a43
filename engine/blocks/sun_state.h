#pragma once

namespace tarv {

// The site's sun constants. The clock sets them once per run, before the first month (after a
// recorded file's header has replaced the site values), with makeSunSite(LAT, LONG, TMER).
struct SunSite {
    float sinLat = 0.0f;
    float cosLat = 1.0f;
    float tanLat = 0.0f;
    float latRad = 0.0f;  // LAT / 57.29578
    float LONCOR = 0.0f;  // -(LONG - TMER) / 15 within -12 .. 12, hours: solar time runs behind
                          // west of the meridian
};

// The sun values of the current day, set by sunDailyStep (and syntheticDaySky) and read by the
// hourly steps; they are kept from the daily step to the end of the day.
struct SunDay {
    float declination = 0.0f;
    float sinDecl = 0.0f;
    float cosDecl = 1.0f;
    float equationOfTime = 0.0f;        // h
    float extraterrestrial = 0.0f;      // extraterrestrial irradiance, Btu/h ft2
    float apparentSolarConstant = 0.0f; // clear-sky beam "A", Btu/h ft2
    float sunsetComplement = 0.0f;      // pi minus the sunset hour angle
    float H0 = 1.0f;                    // daily extraterrestrial horizontal radiation, Btu/ft2 day
    float sunriseSolar = 0.0f;          // sunrise in apparent solar time, h (0 .. 12)
    float noonAltitude = 0.0f;          // rad
    float offset = 0.0f;                // apparent solar time minus local standard time, h
    float sunriseLocal = 0.0f;          // local standard time, h
    float sunsetLocal = 0.0f;           // local standard time, h
    int sunriseHour = 0;                // first whole clock hour at or after sunrise
    int sunriseClock = 0;               // hours * 100 + minutes of the local sunrise
    float clearDepth = 0.0f;            // synthetic weather: clear-hour optical depth
    float cloudyDepth = 0.0f;           // synthetic weather: cloudy-hour optical depth
};

// What the clock keeps of the sun for the run (one member of its state).
struct SunState {
    SunSite site;
    SunDay day;
    float monthClearness = 0.0f;  // the month's mean clearness, input of the synthetic day
};

}  // namespace tarv
