#pragma once

#include "blocks/sun_state.h"
#include "blocks/weather_hour.h"
#include "numerics/random.h"

namespace tarv {

// The engine's sun: day-of-year solar values, sunrise and sunset, the sun position of every hour
// and the sky model that splits a synthetic day's clearness into hourly direct and diffuse
// irradiance. Single precision, inch-pound units (Btu/h ft2, Btu/ft2 day), hours; angles in
// radians unless said.

SunSite makeSunSite(float LAT, float LONG, float TMER);

// Day-of-year solar values (day 1 = 1 January). No state.
void SOLAR(float dayOfYear, float& declination, float& sinDecl, float& equationOfTime,
           float& extraterrestrial, float& apparentSolarConstant);

// Daily extraterrestrial horizontal radiation (Btu/ft2 day, at least 1.0) of a day of year.
float dailyExtraterrestrialHorizontal(const SunSite& site, float dayOfYear);

// The most light the sun and sky can give at the site in one hour of a recorded file, Btu/h ft2,
// for the hour that ends at `hourEnding` (local standard time, hours) of day `dayOfYear`, widened
// by `margin` hours on each side: on a horizontal surface, the extraterrestrial irradiance of the
// highest sun of that time, lifted by the refraction and half disc that show the sun at the
// horizon while its centre is 0.83 degrees below it, plus the twilight sky's light while that sun
// is less than 6 degrees below the horizon; normal to the beam, the extraterrestrial irradiance
// while the sun is that close to the horizon. Both are 0 when it stays lower all that time.
struct SunCeiling {
    float horizontal = 0.0f;
    float normal = 0.0f;
};
SunCeiling hourSunCeiling(const SunSite& site, float dayOfYear, float hourEnding, float margin);

// The most light any place on earth gets on day `dayOfYear`, Btu/h ft2: the extraterrestrial
// irradiance, on a surface facing the sun wherever it stands at the zenith.
SunCeiling anywhereOnEarthCeiling(float dayOfYear);

// Month step, every month the clock enters from January on: the month's mean clearness from its
// mean daily horizontal radiation SOLAVG (Btu/ft2 day). daysBefore = days of the earlier months.
float monthMeanClearness(const SunSite& site, int daysBefore, int dayCount, float SOLAVG);

// Daily step, every simulated day, after the synthetic day has been taken over and before the
// hours: declination, sunrise and sunset, sunrise hour and clock reading. The clock then adds
// (day.sunsetLocal - day.sunriseLocal) * DAYFAC to the month's possible sunshine hours.
void sunDailyStep(const SunSite& site, int dayOfYear, SunDay& day);

// Daily step, synthetic weather only (right after sunDailyStep): the sky of the day's clearness;
// writes CC of WXHOUR and the day's two optical depths.
void syntheticDaySky(SunDay& day, float dailyClearness, WXHOUR& hour);

// The sky model: cloud cover and the clear-hour and cloudy-hour optical depths of a day.
void SKY(float dailyClearness, float noonAltitude, float sunriseSolar, float H0,
         float apparentSolarConstant, float& cloudCover, float& clearDepth, float& cloudyDepth);

// Which instant of clock hour ih the hour's sun stands for. Synthetic weather computes its
// radiation from the sun at the clock hour itself. A recorded file gives each hour's radiation
// as the total of the hour that ends at the clock hour: its sun is the one of the middle of the
// hour's sunlit part, and an hour is daytime when the sun is up during any part of it. A recorded
// hour whose sun stays below the horizon all hour has no sun at all: SINALT, ALTRAD, TANALT,
// COSAZM and SINAZM 0 and COSALT 1, so that its light falls on no surface from a direction.
enum class HourSun { kAtClockHour, kMiddleOfSunlitPart };

// Hourly step (every weather source), at the start of clock hour ih (1 .. 24): HOUR, NIGHT,
// SUNALT, SUNAZM and DN, DH, DFH set to 0; in daytime hours SINALT, ALTRAD, COSALT, TANALT,
// SUNALT, COSAZM, SINAZM, SUNAZM. At night the direction fields of synthetic weather keep their
// last daytime values (nothing reads them: its nights are dark), those of a recorded hour hold no
// sun.
void sunHourlyStep(const SunSite& site, const SunDay& day, int ih, WXHOUR& hour,
                   HourSun when = HourSun::kAtClockHour);

// The radiation of a recorded hour, right after its record is read: in an hour whose sun stays
// below the horizon at the site all hour (NIGHT 1) no beam falls, and what the file gives is sky.
// DN becomes 0 and DFH the global DH, which stays the file's. Daytime hours are left as read.
void skyOfSunDownHour(WXHOUR& hour);

// Erbs, Klein and Duffie diffuse fraction of an hour's clearness KT.
float diffuseFraction(float KT);

// An hour's global horizontal irradiance split into beam and sky, for a file that gives only the
// global (Btu/h ft2; the sun's SINALT above 0). The hour's clearness, the global over the
// extraterrestrial irradiance on the horizontal, limited to 0 .. 0.85, gives the diffuse fraction
// and the rest is beam. The beam normal to the sun is never more than the extraterrestrial
// irradiance: a global beyond what the sun's height lets the beam carry (a file from a station
// whose sun stood higher) is sky, so DN * SINALT + DFH is always the global.
struct GlobalSplit {
    float clearness = 0.0f;
    float DN = 0.0f;
    float DFH = 0.0f;
};
GlobalSplit splitGlobalIrradiance(float global, float extraterrestrial, float SINALT);

// Synthetic weather only, right after sunHourlyStep: the hour's DN, DFH and DH from the day's
// sky. In daytime hours with SINALT >= 0.01 it draws one RAND1 number, in other hours none. Adds
// the direct horizontal and diffuse irradiance to the day's sums (the clock zeroes them daily).
void syntheticHourRadiation(const SunDay& day, Random& random, WXHOUR& hour,
                            float& dayDirectSum, float& dayDiffuseSum);

}  // namespace tarv
