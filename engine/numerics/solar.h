#pragma once

#include "numerics/random.h"
#include "blocks/weather_hour.h"

namespace tarv {

// The engine's sun: day-of-year solar values, sunrise and sunset, the sun position of every hour
// and the sky model that splits a synthetic day's clearness into hourly direct and diffuse
// irradiance. Single precision, inch-pound units (Btu/h ft2, Btu/ft2 day), hours; angles in
// radians unless said.

// The site's sun constants. The clock sets them once per run, before the first month (after a
// recorded file's header has replaced the site values), with MakeSunSite(LAT, LONG, TMER).
struct SunSite {
    float sinLat = 0.0f;
    float cosLat = 1.0f;
    float tanLat = 0.0f;
    float latRad = 0.0f;  // LAT / 57.29578
    float LONCOR = 0.0f;  // -(LONG - TMER) / 15, hours: solar time runs behind west of the meridian
};

// The sun values of the current day, set by SunDailyStep (and SyntheticDaySky) and read by the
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

SunSite MakeSunSite(float LAT, float LONG, float TMER);

// Day-of-year solar values (day 1 = 1 January). No state.
void SOLAR(float dayOfYear, float& declination, float& sinDecl, float& equationOfTime,
           float& extraterrestrial, float& apparentSolarConstant);

// Daily extraterrestrial horizontal radiation (Btu/ft2 day, at least 1.0) of a day of year.
float DailyExtraterrestrialHorizontal(const SunSite& site, float dayOfYear);

// Month step, every month the clock enters from January on: the month's mean clearness from its
// mean daily horizontal radiation SOLAVG (Btu/ft2 day). daysBefore = days of the earlier months.
float MonthMeanClearness(const SunSite& site, int daysBefore, int dayCount, float SOLAVG);

// Daily step, every simulated day, after the synthetic day has been taken over and before the
// hours: declination, sunrise and sunset, sunrise hour and clock reading. The clock then adds
// (day.sunsetLocal - day.sunriseLocal) * DAYFAC to the month's possible sunshine hours.
void SunDailyStep(const SunSite& site, int dayOfYear, SunDay& day);

// Daily step, synthetic weather only (right after SunDailyStep): the sky of the day's clearness;
// writes CC of WXHOUR and the day's two optical depths.
void SyntheticDaySky(SunDay& day, float dailyClearness, WXHOUR& hour);

// The sky model: cloud cover and the clear-hour and cloudy-hour optical depths of a day.
void SKY(float dailyClearness, float noonAltitude, float sunriseSolar, float H0,
         float apparentSolarConstant, float& cloudCover, float& clearDepth, float& cloudyDepth);

// Hourly step (every weather source), at the start of clock hour ih (1 .. 24): HOUR, NIGHT,
// SUNALT, SUNAZM and DN, DH, DFH set to 0; in daytime hours SINALT, ALTRAD, COSALT, TANALT,
// SUNALT, COSAZM, SINAZM, SUNAZM. At night the direction fields keep their last daytime values.
void SunHourlyStep(const SunSite& site, const SunDay& day, int ih, WXHOUR& hour);

// Synthetic weather only, right after SunHourlyStep: the hour's DN, DFH and DH from the day's
// sky. In daytime hours with SINALT >= 0.01 it draws one RAND1 number, in other hours none. Adds
// the direct horizontal and diffuse irradiance to the day's sums (the clock zeroes them daily).
void SyntheticHourRadiation(const SunDay& day, Random& random, WXHOUR& hour,
                            float& dayDirectSum, float& dayDiffuseSum);

}  // namespace tarv
