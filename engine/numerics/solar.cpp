#include "numerics/solar.h"

#include <algorithm>
#include <cmath>

namespace tarv {

namespace {

constexpr float kDayAngle = 0.0172143f;
constexpr float kPi = 3.1415925f;
constexpr float kLatitudeDegrees = 57.29578f;
constexpr float kSunDegrees = 57.3f;
constexpr float kHoursPerRadian = 3.8197f;
constexpr float kFullCircle = 6.283185f;

// Light near the horizon. Refraction and the sun's half disc show the sun's upper edge at the
// horizon while its centre is 0.83 degrees below it. Until the centre is 6 degrees below (the end
// of civil twilight) the sky still lights a horizontal surface: a clear sky gives about 10 W/m2
// with the sun at the horizon; 20 Wh/m2 in the hour holds that with room to spare.
constexpr float kHorizonLift = 0.83f;             // degrees
constexpr float kCivilTwilightAltitude = -6.0f;   // degrees
constexpr float kTwilightSky = 20.0f / 3.152585f;  // Btu/h ft2

struct DayGeometry {
    float declination, sinDecl, cosDecl, equationOfTime, extraterrestrial, apparentSolarConstant;
    float sunsetComplement, H0;
};

DayGeometry dayGeometry(const SunSite& site, float dayOfYear)
{
    DayGeometry g{};
    SOLAR(dayOfYear, g.declination, g.sinDecl, g.equationOfTime, g.extraterrestrial,
          g.apparentSolarConstant);
    g.cosDecl = std::sqrt(1.0f - g.sinDecl * g.sinDecl);
    const float tanDecl = g.sinDecl / g.cosDecl;
    const float y = tanDecl * site.tanLat;
    if (y > 0.99f)
        g.sunsetComplement = 0.0f;
    else if (y < -0.99f)
        g.sunsetComplement = kPi;
    else
        g.sunsetComplement = std::acos(y);
    const float w = g.sunsetComplement;
    g.H0 = (site.cosLat * g.cosDecl * std::sin(w) + (kPi - w) * site.sinLat * g.sinDecl)
           * g.extraterrestrial * 24.0f / kPi;
    if (g.H0 < 1.0f)
        g.H0 = 1.0f;
    return g;
}

// Normalised noon beam of a day with beam fraction kb.
float beamValue(float kb, float kt, float H0, float dayLength, float a)
{
    return kb * H0 / dayLength / (0.61f * (0.5f + kt - 0.5f * kt * kt)) * 0.98f / a;
}

float depthOf(float v, float s) { return std::max(0.1f, -s * std::log(std::max(0.001f, v / s))); }

}  // namespace

SunSite makeSunSite(float LAT, float LONG, float TMER)
{
    SunSite site;
    site.latRad = LAT / kLatitudeDegrees;
    site.sinLat = std::sin(site.latRad);
    site.cosLat = std::cos(site.latRad);
    site.tanLat = std::tan(site.latRad);
    // Solar time minus standard time, brought within half a day: a site and its time zone's
    // meridian may lie on either side of the date line (time zones reach UTC+14).
    site.LONCOR = -(LONG - TMER) / 15.0f;
    site.LONCOR -= 24.0f * std::round(site.LONCOR / 24.0f);
    return site;
}

void SOLAR(float dayOfYear, float& declination, float& sinDecl, float& equationOfTime,
           float& extraterrestrial, float& apparentSolarConstant)
{
    const float x = (dayOfYear - 1.0f) * kDayAngle;
    const float s1 = std::sin(x);
    const float c1 = std::cos(x);
    const float c2 = c1 * c1;
    sinDecl = 0.398721f * std::cos((dayOfYear - 172.0f) * kDayAngle);
    declination = std::asin(sinDecl);
    equationOfTime = 0.0043f * c1 - 0.1236f * s1 - 0.1538f * std::sin(2.0f * x)
                     - 0.0608f * std::cos(2.0f * x);
    extraterrestrial = 433.78f + 14.794f * c1 + 0.9219f * c2;
    apparentSolarConstant = 369.6f + 24.5245f * c1 - 2.302f * c2;
}

float dailyExtraterrestrialHorizontal(const SunSite& site, float dayOfYear)
{
    return dayGeometry(site, dayOfYear).H0;
}

SunCeiling hourSunCeiling(const SunSite& site, float dayOfYear, float hourEnding, float margin)
{
    float declination = 0.0f, sinDecl = 0.0f, equationOfTime = 0.0f, extraterrestrial = 0.0f, beam = 0.0f;
    SOLAR(dayOfYear, declination, sinDecl, equationOfTime, extraterrestrial, beam);
    const float cosDecl = std::sqrt(1.0f - sinDecl * sinDecl);
    // Apparent solar time of the widened hour; the sun stands highest at the solar noon nearest it,
    // or else at the end of the span nearer that noon.
    const float offset = equationOfTime + site.LONCOR;
    const float first = hourEnding - 1.0f - margin + offset;
    const float last = hourEnding + margin + offset;
    const float noon = 12.0f + 24.0f * std::round(((first + last) / 2.0f - 12.0f) / 24.0f);
    const float lowestCosine = first <= noon && noon <= last
                                   ? -1.0f
                                   : std::min(std::cos(kPi * first / 12.0f), std::cos(kPi * last / 12.0f));
    const float sinAltitude = std::clamp(sinDecl * site.sinLat - cosDecl * site.cosLat * lowestCosine, -1.0f, 1.0f);
    const float altitude = std::asin(sinAltitude) * kLatitudeDegrees;
    if (altitude <= kCivilTwilightAltitude)
        return {};
    const float seenAltitude = (altitude + kHorizonLift) / kLatitudeDegrees;
    return {extraterrestrial * std::max(0.0f, std::sin(seenAltitude)) + kTwilightSky, extraterrestrial};
}

SunCeiling anywhereOnEarthCeiling(float dayOfYear)
{
    float declination = 0.0f, sinDecl = 0.0f, equationOfTime = 0.0f, extraterrestrial = 0.0f, beam = 0.0f;
    SOLAR(dayOfYear, declination, sinDecl, equationOfTime, extraterrestrial, beam);
    return {extraterrestrial, extraterrestrial};
}

float monthMeanClearness(const SunSite& site, int daysBefore, int dayCount, float SOLAVG)
{
    float sum = 0.0f;
    for (int day = 1; day <= dayCount; ++day)
        sum += dailyExtraterrestrialHorizontal(site, static_cast<float>(day + daysBefore));
    if (sum <= 0.0f)
        return 0.0f;
    return static_cast<float>(dayCount) * SOLAVG / sum;
}

void sunDailyStep(const SunSite& site, int dayOfYear, SunDay& day)
{
    const DayGeometry g = dayGeometry(site, static_cast<float>(dayOfYear));
    day.declination = g.declination;
    day.sinDecl = g.sinDecl;
    day.cosDecl = g.cosDecl;
    day.equationOfTime = g.equationOfTime;
    day.extraterrestrial = g.extraterrestrial;
    day.apparentSolarConstant = g.apparentSolarConstant;
    day.sunsetComplement = g.sunsetComplement;
    day.H0 = g.H0;
    day.sunriseSolar = kHoursPerRadian * g.sunsetComplement;
    day.noonAltitude = kPi / 2.0f - site.latRad + g.declination;

    // Apparent solar time minus local standard time, with the clock's longitude correction.
    day.offset = g.equationOfTime + site.LONCOR;
    day.sunriseLocal = day.sunriseSolar - day.offset;
    day.sunsetLocal = 24.0f - day.sunriseLocal - 2.0f * day.offset;

    const int wholeHours = static_cast<int>(day.sunriseLocal);
    day.sunriseClock = wholeHours * 100
                       + static_cast<int>((day.sunriseLocal - static_cast<float>(wholeHours)) * 60.0f);
    const float whole = std::trunc(day.sunriseLocal);
    day.sunriseHour = whole == day.sunriseLocal ? static_cast<int>(whole)
                                                : static_cast<int>(day.sunriseLocal + 1.0f);
}

void SKY(float dailyClearness, float noonAltitude, float sunriseSolar, float H0,
         float apparentSolarConstant, float& cloudCover, float& clearDepth, float& cloudyDepth)
{
    const float kt = dailyClearness;
    const float dayLength = 2.0f * (12.0f - sunriseSolar);
    const float s = std::max(std::sin(noonAltitude), 0.01f);
    const float a = apparentSolarConstant;
    const float polynomialBeam = kt * kt * (0.30339f + 2.41262f * kt - 1.78315f * kt * kt);
    float clearValue;
    float cloudyValue;
    if (kt >= 0.3f && kt <= 0.65f) {
        cloudCover = 1.83f - 2.8f * kt;
        cloudyValue = H0 * 0.101f / dayLength / 0.47f / a;
        clearValue = H0 * 0.498f / dayLength / 0.576f / a;
    } else {
        float kb;
        if (kt < 0.3f) {
            cloudCover = 1.0f;
            kb = polynomialBeam;
        } else if (kt < 0.77f) {
            cloudCover = 0.0f;
            kb = polynomialBeam;
        } else {
            cloudCover = 0.0f;
            kb = kt - 0.12f;
        }
        clearValue = cloudyValue = beamValue(kb, kt, H0, dayLength, a);
    }
    clearDepth = depthOf(clearValue, s);
    cloudyDepth = depthOf(cloudyValue, s);
}

void syntheticDaySky(SunDay& day, float dailyClearness, WXHOUR& hour)
{
    SKY(dailyClearness, day.noonAltitude, day.sunriseSolar, day.H0, day.apparentSolarConstant,
        hour.CC, day.clearDepth, day.cloudyDepth);
}

namespace {

// A recorded hour whose sun stays below the horizon: no altitude and no direction, so that no
// incidence on any surface comes of it.
void noSun(WXHOUR& hour)
{
    hour.NIGHT = 1;
    hour.SINALT = 0.0f;
    hour.ALTRAD = 0.0f;
    hour.COSALT = 1.0f;
    hour.TANALT = 0.0f;
    hour.COSAZM = 0.0f;
    hour.SINAZM = 0.0f;
}

}  // namespace

void sunHourlyStep(const SunSite& site, const SunDay& day, int ih, WXHOUR& hour, HourSun when)
{
    const float clockHour = static_cast<float>(ih);
    hour.HOUR = clockHour;
    float instant = clockHour;
    const bool recorded = when == HourSun::kMiddleOfSunlitPart;
    bool up = day.sunriseLocal < clockHour && clockHour < day.sunsetLocal;
    if (recorded) {
        const float start = clockHour - 1.0f;
        up = day.sunriseLocal < clockHour && start < day.sunsetLocal;
        instant = (std::max(start, day.sunriseLocal) + std::min(clockHour, day.sunsetLocal)) / 2.0f;
    }
    float ts = day.offset + instant;
    if (ts < 0.0f)
        ts += 24.0f;

    hour.DN = 0.0f;
    hour.DH = 0.0f;
    hour.DFH = 0.0f;
    hour.SUNALT = 0.0f;
    hour.SUNAZM = 0.0f;
    hour.NIGHT = up ? 0 : 1;
    if (hour.NIGHT == 1) {
        if (recorded)
            noSun(hour);
        return;
    }

    const float c = std::cos(kPi * ts / 12.0f);
    const float sinAltitude = day.sinDecl * site.sinLat - day.cosDecl * site.cosLat * c;
    // Near the poles the day's sunrise and sunset only bound the sun: where it barely sets, or
    // barely rises, it may stay below the horizon through an hour they call daytime.
    if (recorded && sinAltitude <= 0.0f) {
        noSun(hour);
        return;
    }
    hour.SINALT = std::max(0.0f, sinAltitude);
    hour.ALTRAD = std::asin(hour.SINALT);
    hour.COSALT = std::max(std::cos(hour.ALTRAD), 0.00001f);
    hour.TANALT = hour.SINALT / hour.COSALT;
    hour.SUNALT = hour.ALTRAD * kSunDegrees;

    float cosAzm = (site.cosLat * day.sinDecl + site.sinLat * day.cosDecl * c) / hour.COSALT;
    if (std::fabs(cosAzm) > 0.99f)
        cosAzm = std::copysign(0.99f, cosAzm);
    hour.COSAZM = cosAzm;
    float azimuth = std::acos(cosAzm);
    if (ts > 12.0f)
        azimuth = kFullCircle - azimuth;
    hour.SUNAZM = azimuth * kSunDegrees;
    hour.SINAZM = std::sin(azimuth);
}

float diffuseFraction(float KT)
{
    if (KT <= 0.22f)
        return 1.0f - 0.09f * KT;
    if (KT <= 0.80f) {
        const float k2 = KT * KT;
        return 0.9511f - 0.1604f * KT + 4.388f * k2 - 16.638f * k2 * KT + 12.336f * k2 * k2;
    }
    return 0.165f;
}

GlobalSplit splitGlobalIrradiance(float global, float extraterrestrial, float SINALT)
{
    GlobalSplit split;
    split.clearness = std::clamp(global / (extraterrestrial * SINALT), 0.0f, 0.85f);
    split.DFH = diffuseFraction(split.clearness) * global;
    split.DN = (global - split.DFH) / SINALT;
    if (split.DN > extraterrestrial) {
        split.DN = extraterrestrial;
        split.DFH = global - split.DN * SINALT;
    }
    return split;
}

void skyOfSunDownHour(WXHOUR& hour)
{
    if (hour.NIGHT == 0)
        return;
    hour.DN = 0.0f;
    hour.DFH = hour.DH;
}

void syntheticHourRadiation(const SunDay& day, Random& random, WXHOUR& hour,
                            float& dayDirectSum, float& dayDiffuseSum)
{
    hour.DN = 0.0f;
    hour.DFH = 0.0f;
    if (hour.NIGHT == 0 && hour.SINALT >= 0.01f) {
        const float draw = static_cast<float>(RAND1(random, 0.111));
        const bool clear = draw > hour.CC;
        const float pathDepth = (clear ? day.clearDepth : day.cloudyDepth) / hour.SINALT;
        if (pathDepth < 10.0f) {
            const float a = day.apparentSolarConstant;
            hour.DN = 1.05f * a * std::exp(-pathDepth);
            const float kd = hour.DN / day.extraterrestrial;
            float k = 0.315f - 0.29f * kd;
            if (kd < 0.4f)
                k = 0.094f + 2.415f * kd - 10.679f * kd * kd + 13.3798f * kd * kd * kd;
            k = 1.05f * k;
            hour.DFH = k * day.extraterrestrial * hour.SINALT;
        }
    }
    const float directHorizontal = hour.DN * hour.SINALT;
    hour.DH = directHorizontal + hour.DFH;
    dayDirectSum += directHorizontal;
    dayDiffuseSum += hour.DFH;
}

}  // namespace tarv
