#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "noaa_sun.h"
#include "numerics/solar.h"

namespace tarv {
namespace {

constexpr float kDegrees = 57.29578f;

TEST(Solar, DayValues)
{
    struct Case {
        float day;
        float declinationDegrees, tolerance;  // against the published solar position
        float extraterrestrial, apparentSolarConstant;
    };
    const Case cases[] = {
        {172.0f, 23.44f, 0.3f, 433.78f - 14.55f + 0.90f, 343.0f},  // summer solstice
        {355.0f, -23.44f, 0.3f, 449.0f, 391.6f},                    // winter solstice
        {79.0f, -0.15f, 1.3f, 0.0f, 0.0f},                          // near the equinoxes the
        {266.0f, -0.17f, 1.3f, 0.0f, 0.0f},                         // model is off ~1.1 degrees
    };
    for (const Case& c : cases) {
        float decl, sinDecl, eot, extra, a;
        SOLAR(c.day, decl, sinDecl, eot, extra, a);
        EXPECT_NEAR(decl * kDegrees, c.declinationDegrees, c.tolerance) << c.day;
        EXPECT_FLOAT_EQ(std::sin(decl), sinDecl);
        if (c.extraterrestrial > 0.0f) {
            EXPECT_NEAR(extra, c.extraterrestrial, 1.0f) << c.day;
            EXPECT_NEAR(a, c.apparentSolarConstant, 1.0f) << c.day;
        }
    }
    // Equation of time against the published values (minutes): 21 June -1.8, 21 December +2.0,
    // early November about +16.4, mid February about -14.2.
    const float eotCases[][2] = {{172.0f, -1.8f}, {355.0f, 2.0f}, {307.0f, 16.4f}, {42.0f, -14.2f}};
    for (const auto& c : eotCases) {
        float decl, sinDecl, eot, extra, a;
        SOLAR(c[0], decl, sinDecl, eot, extra, a);
        EXPECT_NEAR(eot * 60.0f, c[1], 0.8f) << c[0];
    }
}

struct Place {
    const char* name;
    float lat, lon, tmer;  // degrees; longitudes west of Greenwich positive
    int dayOfYear;
    int hour;
    float altitude, azimuth;  // published solar position, geometric (no refraction)
    float azimuthTolerance;
};

TEST(Solar, SunPositionAgreesWithPublishedValues)
{
    const Place places[] = {
        {"Phoenix", 33.43f, 112.02f, 105.0f, 172, 7, 18.64f, 73.72f, 2.0f},
        {"Phoenix", 33.43f, 112.02f, 105.0f, 172, 10, 55.78f, 97.08f, 2.0f},
        {"Phoenix", 33.43f, 112.02f, 105.0f, 172, 15, 55.73f, 262.96f, 2.0f},
        {"Miami", 25.8f, 80.27f, 75.0f, 355, 9, 21.13f, 131.33f, 2.0f},
        {"Miami", 25.8f, 80.27f, 75.0f, 355, 12, 40.55f, 174.22f, 2.5f},  // within the noon clamp
        {"Miami", 25.8f, 80.27f, 75.0f, 355, 16, 17.36f, 232.12f, 2.0f},
        {"Boston", 42.36f, 71.06f, 75.0f, 79, 8, 22.98f, 112.99f, 2.0f},
        {"Boston", 42.36f, 71.06f, 75.0f, 79, 14, 38.72f, 222.90f, 2.0f},
        {"Sydney", -33.87f, -151.21f, -150.0f, 15, 9, 47.62f, 84.90f, 2.0f},
        {"Sydney", -33.87f, -151.21f, -150.0f, 15, 17, 24.58f, 260.15f, 2.0f},
        {"Denver", 39.74f, 104.99f, 105.0f, 266, 11, 48.34f, 160.08f, 2.0f},
        {"Denver", 39.74f, 104.99f, 105.0f, 266, 16, 21.04f, 250.98f, 2.0f},
    };
    for (const Place& p : places) {
        const SunSite site = makeSunSite(p.lat, p.lon, p.tmer);
        SunDay day;
        sunDailyStep(site, p.dayOfYear, day);
        WXHOUR hour;
        sunHourlyStep(site, day, p.hour, hour);
        EXPECT_EQ(hour.NIGHT, 0) << p.name << " " << p.hour;
        EXPECT_NEAR(hour.SUNALT, p.altitude, 1.5f) << p.name << " " << p.hour;
        EXPECT_NEAR(hour.SUNAZM, p.azimuth, p.azimuthTolerance) << p.name << " " << p.hour;
        EXPECT_NEAR(hour.SINALT, std::sin(hour.ALTRAD), 1e-6f);
        EXPECT_NEAR(hour.TANALT, hour.SINALT / hour.COSALT, 1e-5f);
        EXPECT_NEAR(hour.SINAZM, std::sin(hour.SUNAZM / 57.3f), 1e-5f);
    }
}

TEST(Solar, SolarTimeRunsBehindWestOfTheMeridian)
{
    // Phoenix lies 7 degrees west of its meridian: solar time is about 28 minutes behind the clock.
    const SunSite site = makeSunSite(33.43f, 112.02f, 105.0f);
    EXPECT_NEAR(site.LONCOR, -0.468f, 0.001f);
    SunDay day;
    sunDailyStep(site, 172, day);
    EXPECT_NEAR(day.offset, site.LONCOR + day.equationOfTime, 1e-6f);
    // Solar noon after 12:00, sunrise near 05:23 local standard time (geometric, no refraction).
    EXPECT_NEAR((day.sunriseLocal + day.sunsetLocal) / 2.0f, 12.5f, 0.05f);
    EXPECT_NEAR(day.sunriseClock, 523, 4);
}

// Time zones reach UTC+14: a site west of the date line keeps a meridian east of it (Samoa at
// 171.8 W keeps UTC+13, Kiritimati at 157.4 W UTC+14), and a site may lie across the date line
// from its meridian. Solar time stays within half a day of the clock: the sun rises, the clock's
// noon falls where the published sun puts it, and the sun stands where it does at that hour.
TEST(Solar, SitesAcrossTheDateLine)
{
    struct Site {
        const char* name;
        float lat, lon, tmer;  // degrees; west positive
        float loncor;          // hours: solar time minus standard time, without the equation of time
    };
    const Site sites[] = {
        {"Apia, Samoa (UTC+13)", -13.83f, 171.77f, -195.0f, -0.451f},
        {"Nuku'alofa, Tonga (UTC+13)", -21.14f, 175.2f, -195.0f, -0.680f},
        {"Kiritimati (UTC+14)", 1.87f, 157.4f, -210.0f, -0.493f},
        {"on the date line (UTC+12)", -16.0f, 180.0f, -180.0f, 0.0f},
        {"Suva, Fiji (UTC+12)", -18.14f, -178.44f, -180.0f, -0.104f},
        {"Petropavlovsk (UTC+12)", 53.02f, -158.65f, -180.0f, -1.423f},
        {"Adak, Alaska (UTC-10)", 51.88f, 176.65f, 150.0f, -1.777f},
        {"Pago Pago (UTC-11)", -14.28f, 170.7f, 165.0f, -0.380f},
        {"Honolulu (UTC-10)", 21.31f, 157.86f, 150.0f, -0.524f},
    };
    for (const Site& s : sites) {
        SCOPED_TRACE(s.name);
        const SunSite site = makeSunSite(s.lat, s.lon, s.tmer);
        EXPECT_NEAR(site.LONCOR, s.loncor, 0.001f);
        for (int dayOfYear : {172, 355}) {
            SunDay day;
            sunDailyStep(site, dayOfYear, day);
            EXPECT_GT(day.sunriseLocal, 3.0f) << dayOfYear;
            EXPECT_LT(day.sunsetLocal, 23.0f) << dayOfYear;
            EXPECT_GE(day.sunriseHour, 4) << dayOfYear;
            EXPECT_LE(day.sunriseHour, 10) << dayOfYear;
            // The published sun is highest at the engine's noon (within the model's minutes).
            const float noon = (day.sunriseLocal + day.sunsetLocal) / 2.0f;
            const double before = noaa::sunAt(dayOfYear, noon - 0.1, s.lat, s.lon, s.tmer).altitude;
            const double at = noaa::sunAt(dayOfYear, noon, s.lat, s.lon, s.tmer).altitude;
            const double after = noaa::sunAt(dayOfYear, noon + 0.1, s.lat, s.lon, s.tmer).altitude;
            EXPECT_GT(at, before) << dayOfYear;
            EXPECT_GT(at, after) << dayOfYear;
            for (int ih : {11, 13, 15}) {
                WXHOUR hour;
                sunHourlyStep(site, day, ih, hour);
                const noaa::SunPosition sun = noaa::sunAt(dayOfYear, ih, s.lat, s.lon, s.tmer);
                EXPECT_EQ(hour.NIGHT, 0) << dayOfYear << " " << ih;
                EXPECT_NEAR(hour.SUNALT, sun.altitude, 1.5) << dayOfYear << " " << ih;
            }
        }
    }
}

TEST(Solar, SunriseRules)
{
    const SunSite site = makeSunSite(40.0f, 90.0f, 90.0f);
    for (int d = 1; d <= 365; d += 7) {
        SunDay day;
        sunDailyStep(site, d, day);
        EXPECT_NEAR(day.sunsetLocal - day.sunriseLocal, 2.0f * (12.0f - day.sunriseSolar), 1e-4f);
        EXPECT_GE(static_cast<float>(day.sunriseHour), day.sunriseLocal);
        EXPECT_LT(static_cast<float>(day.sunriseHour), day.sunriseLocal + 1.0f);
        const int minutes = static_cast<int>(day.sunriseLocal * 60.0f + 1e-3f);
        EXPECT_NEAR(day.sunriseClock / 100 * 60 + day.sunriseClock % 100, minutes, 1) << d;
    }
}

TEST(Solar, MidnightSunAndPolarNight)
{
    const SunSite site = makeSunSite(80.0f, 0.0f, 0.0f);
    SunDay summer;
    sunDailyStep(site, 172, summer);
    EXPECT_EQ(summer.sunriseSolar, 0.0f);
    EXPECT_NEAR(summer.H0, 24.0f * summer.extraterrestrial * site.sinLat * summer.sinDecl, 0.5f);

    SunDay winter;
    sunDailyStep(site, 355, winter);
    EXPECT_EQ(winter.H0, 1.0f);
    EXPECT_NEAR(winter.sunriseSolar, 12.0f, 0.0001f);
    // No clock hour lies strictly between sunrise and sunset.
    for (int ih = 1; ih <= 24; ++ih) {
        WXHOUR hour;
        sunHourlyStep(site, winter, ih, hour);
        EXPECT_EQ(hour.NIGHT, 1) << ih;
    }
}

// A recorded hour whose sun stays below the horizon all hour has no sun: no altitude and no
// direction, where it once kept the last daytime hour's, so that a file's light in it fell on no
// surface from a direction. Near the poles the day's sunrise and sunset only bound the sun: at 80 N
// in December the hour holding noon lies between them, with the sun 13 degrees down.
TEST(Solar, RecordedHourWithTheSunDownHasNoSun)
{
    struct Case {
        const char* name;
        float lat;
        int dayOfYear;
        int daytimeHours;  // of the 24 recorded hours
    };
    const Case cases[] = {
        {"40 N in April", 40.0f, 100, 14},
        {"35 S in June", -35.0f, 172, 10},
        {"80 N in December", 80.0f, 355, 0},
        {"80 N in June", 80.0f, 172, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SunSite site = makeSunSite(c.lat, 0.0f, 0.0f);
        SunDay day;
        sunDailyStep(site, c.dayOfYear, day);
        WXHOUR hour;
        int daytime = 0;
        for (int ih = 1; ih <= 24; ++ih) {
            sunHourlyStep(site, day, ih, hour, HourSun::kMiddleOfSunlitPart);
            if (hour.NIGHT == 0) {
                ++daytime;
                EXPECT_GT(hour.SINALT, 0.0f) << ih;
                continue;
            }
            EXPECT_EQ(hour.SINALT, 0.0f) << ih;
            EXPECT_EQ(hour.ALTRAD, 0.0f) << ih;
            EXPECT_EQ(hour.TANALT, 0.0f) << ih;
            EXPECT_EQ(hour.COSALT, 1.0f) << ih;
            EXPECT_EQ(hour.COSAZM, 0.0f) << ih;
            EXPECT_EQ(hour.SINAZM, 0.0f) << ih;
            EXPECT_EQ(hour.SUNALT + hour.SUNAZM, 0.0f) << ih;
        }
        EXPECT_EQ(daytime, c.daytimeHours);
    }
}

TEST(Solar, AzimuthKeepsClearOfNorthAndSouth)
{
    const float latitudes[] = {-40.0f, 0.0f, 10.0f, 23.0f, 33.0f, 50.0f, 65.0f};
    for (float lat : latitudes) {
        const SunSite site = makeSunSite(lat, 0.0f, 0.0f);
        for (int d = 1; d <= 365; d += 3) {
            SunDay day;
            sunDailyStep(site, d, day);
            for (int ih = 1; ih <= 24; ++ih) {
                WXHOUR hour;
                sunHourlyStep(site, day, ih, hour);
                if (hour.NIGHT == 1)
                    continue;
                // 57.3 degrees to the radian puts the clamp at 8.11 .. 171.90 and 188.13 .. 351.92.
                const bool morning = hour.SUNAZM >= 8.1f && hour.SUNAZM <= 171.91f;
                const bool afternoon = hour.SUNAZM >= 188.1f && hour.SUNAZM <= 351.93f;
                EXPECT_TRUE(morning || afternoon) << lat << " " << d << " " << ih << " "
                                                  << hour.SUNAZM;
                EXPECT_GE(hour.SINALT, 0.0f);
                EXPECT_GE(hour.COSALT, 0.00001f);
            }
        }
    }
}

TEST(Solar, HourBoundaries)
{
    const SunSite site = makeSunSite(30.0f, 0.0f, 0.0f);
    SunDay day;
    sunDailyStep(site, 80, day);
    // Solar noon exactly on the clock hour takes the morning branch.
    day.offset = 0.0f;
    day.sunriseLocal = 6.0f;
    day.sunsetLocal = 18.0f;
    WXHOUR noon;
    sunHourlyStep(site, day, 12, noon);
    EXPECT_EQ(noon.NIGHT, 0);
    EXPECT_LT(noon.SUNAZM, 180.0f);
    // A clock hour equal to sunrise or sunset is a night hour; night leaves the direction as it
    // was and zeroes altitude, azimuth and radiation.
    WXHOUR hour = noon;
    hour.DN = hour.DH = hour.DFH = 5.0f;
    sunHourlyStep(site, day, 6, hour);
    EXPECT_EQ(hour.NIGHT, 1);
    EXPECT_EQ(hour.SUNALT, 0.0f);
    EXPECT_EQ(hour.SUNAZM, 0.0f);
    EXPECT_EQ(hour.DN + hour.DH + hour.DFH, 0.0f);
    EXPECT_EQ(hour.SINALT, noon.SINALT);
    EXPECT_EQ(hour.COSAZM, noon.COSAZM);
    sunHourlyStep(site, day, 18, hour);
    EXPECT_EQ(hour.NIGHT, 1);
    sunHourlyStep(site, day, 7, hour);
    EXPECT_EQ(hour.NIGHT, 0);
}

// A recorded hour's radiation is the total of the hour that ends at the clock hour: its sun is
// the one at the middle of the hour, or of the hour's sunlit part at sunrise and sunset.
TEST(Solar, RecordedHoursSeeTheSunOfTheirMiddle)
{
    const double lat = 39.74, lon = 104.99, meridian = 105.0;  // Denver
    const SunSite site = makeSunSite(static_cast<float>(lat), static_cast<float>(lon), static_cast<float>(meridian));
    const int dayOfYear = 100;
    SunDay day;
    sunDailyStep(site, dayOfYear, day);
    for (int ih = 8; ih <= 17; ++ih) {
        WXHOUR hour;
        sunHourlyStep(site, day, ih, hour, HourSun::kMiddleOfSunlitPart);
        const noaa::SunPosition middle = noaa::sunAt(dayOfYear, ih - 0.5, lat, lon, meridian);
        EXPECT_EQ(hour.NIGHT, 0) << ih;
        EXPECT_NEAR(hour.SUNALT, middle.altitude, 1.0) << ih;
        EXPECT_NEAR(hour.SUNAZM, middle.azimuth, 2.0) << ih;
    }

    // The hour holding sunrise sees the sun half-way between sunrise and its end; the hour
    // holding sunset is a daytime hour, with the sun half-way between its start and sunset.
    const int sunriseHour = static_cast<int>(std::ceil(day.sunriseLocal));
    const int sunsetHour = static_cast<int>(std::ceil(day.sunsetLocal));
    WXHOUR rise;
    sunHourlyStep(site, day, sunriseHour, rise, HourSun::kMiddleOfSunlitPart);
    EXPECT_NEAR(rise.SUNALT,
                noaa::sunAt(dayOfYear, (day.sunriseLocal + sunriseHour) / 2.0, lat, lon, meridian).altitude, 1.0);
    WXHOUR set;
    sunHourlyStep(site, day, sunsetHour, set);
    EXPECT_EQ(set.NIGHT, 1);
    sunHourlyStep(site, day, sunsetHour, set, HourSun::kMiddleOfSunlitPart);
    EXPECT_EQ(set.NIGHT, 0);
    EXPECT_NEAR(set.SUNALT,
                noaa::sunAt(dayOfYear, (sunsetHour - 1 + day.sunsetLocal) / 2.0, lat, lon, meridian).altitude, 1.0);
    sunHourlyStep(site, day, sunsetHour + 1, set, HourSun::kMiddleOfSunlitPart);
    EXPECT_EQ(set.NIGHT, 1);

    // Synthetic weather keeps the sun of the clock hour, at which its radiation is computed.
    WXHOUR synthetic;
    sunHourlyStep(site, day, 10, synthetic);
    EXPECT_NEAR(synthetic.SUNALT, noaa::sunAt(dayOfYear, 10.0, lat, lon, meridian).altitude, 1.0);
}

TEST(Solar, MonthMeanClearness)
{
    const SunSite site = makeSunSite(33.43f, 112.02f, 105.0f);
    float sum = 0.0f;
    for (int d = 1; d <= 31; ++d)
        sum += dailyExtraterrestrialHorizontal(site, static_cast<float>(181 + d));
    EXPECT_NEAR(monthMeanClearness(site, 181, 31, 2000.0f), 31.0f * 2000.0f / sum, 1e-5f);
    // July at 33.43 N: 3576 Btu/ft2 a day outside the atmosphere (Duffie and Beckman).
    EXPECT_NEAR(sum / 31.0f, 3576.0f, 20.0f);
}

TEST(Sky, CloudCoverAndDepths)
{
    struct Case {
        float kt;
        float cloudCover;
        bool oneDepth;  // clear and cloudy hours share one depth
    };
    const Case cases[] = {
        {0.1f, 1.0f, true},          {0.29f, 1.0f, true},
        {0.3f, 1.83f - 0.84f, false},  // the middle case includes both ends
        {0.5f, 0.43f, false},        {0.65f, 1.83f - 1.82f, false},
        {0.7f, 0.0f, true},          {0.77f, 0.0f, true},
        {0.85f, 0.0f, true},
    };
    const float noonAltitude = 1.2f, sunrise = 6.0f, h0 = 3000.0f, a = 360.0f;
    for (const Case& c : cases) {
        float cc, clear, cloudy;
        SKY(c.kt, noonAltitude, sunrise, h0, a, cc, clear, cloudy);
        EXPECT_NEAR(cc, c.cloudCover, 1e-5f) << c.kt;
        EXPECT_EQ(clear == cloudy, c.oneDepth) << c.kt;
        EXPECT_GE(clear, 0.1f);
        EXPECT_GE(cloudy, clear) << c.kt;
    }
    // KT 0.77 uses the beam fraction KT - 0.12: the clear-sky noon beam equals V A.
    float cc, clear, cloudy;
    SKY(0.77f, noonAltitude, sunrise, h0, a, cc, clear, cloudy);
    const float s = std::sin(noonAltitude);
    const float kt = 0.77f;
    const float v = (kt - 0.12f) * h0 / 12.0f / (0.61f * (0.5f + kt - 0.5f * kt * kt)) * 0.98f / a;
    EXPECT_NEAR(a * s * std::exp(-clear / s), v * a, 1e-3f * v * a);
    // The middle case: cloudy noon beam from 0.101 H0, clear from 0.498 H0.
    SKY(0.5f, noonAltitude, sunrise, h0, a, cc, clear, cloudy);
    EXPECT_NEAR(a * s * std::exp(-clear / s), h0 * 0.498f / 12.0f / 0.576f, 0.01f);
    EXPECT_NEAR(a * s * std::exp(-cloudy / s), h0 * 0.101f / 12.0f / 0.47f, 0.01f);
}

// Counts the draws an hour takes by replaying the sequence.
int drawsTaken(const Random& before, const Random& after)
{
    Random replay = before;
    for (int n = 0; n < 4; ++n) {
        if (replay.R == after.R)
            return n;
        RAND1(replay, 0.111);
    }
    return -1;
}

TEST(Sky, HourlyRadiationDrawsAndLimits)
{
    SunDay day;
    day.apparentSolarConstant = 360.0f;
    day.extraterrestrial = 430.0f;
    day.clearDepth = 0.15f;
    day.cloudyDepth = 0.8f;

    struct Case {
        int night;
        float sinAlt;
        float cloudCover;
        int draws;
        bool radiation;
    };
    const Case cases[] = {
        {1, 0.8f, 0.0f, 0, false},     // night keeps SINALT of the last daytime hour: no draw
        {0, 0.009f, 0.0f, 0, false},   // sun too low: no draw
        {0, 0.01f, 0.0f, 1, false},    // path depth 15 or more: neither direct nor diffuse
        {0, 0.5f, 0.0f, 1, true},
        {0, 0.5f, 1.0f, 1, true},
    };
    for (const Case& c : cases) {
        Random random;
        RAND1(random, -0.83766422);
        const Random before = random;
        WXHOUR hour;
        hour.NIGHT = c.night;
        hour.SINALT = c.sinAlt;
        hour.CC = c.cloudCover;
        float direct = 1.0f, diffuse = 2.0f;
        syntheticHourRadiation(day, random, hour, direct, diffuse);
        EXPECT_EQ(drawsTaken(before, random), c.draws) << c.sinAlt;
        EXPECT_EQ(hour.DN > 0.0f, c.radiation) << c.sinAlt;
        EXPECT_EQ(hour.DFH > 0.0f, c.radiation) << c.sinAlt;
        EXPECT_NEAR(hour.DH, hour.DN * hour.SINALT + hour.DFH, 1e-4f);
        EXPECT_NEAR(direct, 1.0f + hour.DN * hour.SINALT, 1e-4f);
        EXPECT_NEAR(diffuse, 2.0f + hour.DFH, 1e-4f);
    }

    // Cloud cover 1: every hour cloudy; cloud cover 0: clear unless the draw is exactly 0.
    WXHOUR cloudyHour;
    cloudyHour.SINALT = 0.5f;
    cloudyHour.CC = 1.0f;
    WXHOUR clearHour = cloudyHour;
    clearHour.CC = 0.0f;
    Random r1, r2;
    RAND1(r1, -0.83766422);
    RAND1(r2, -0.83766422);
    float sum = 0.0f;
    syntheticHourRadiation(day, r1, cloudyHour, sum, sum);
    syntheticHourRadiation(day, r2, clearHour, sum, sum);
    EXPECT_NEAR(cloudyHour.DN, 1.05f * 360.0f * std::exp(-0.8f / 0.5f), 0.01f);
    EXPECT_NEAR(clearHour.DN, 1.05f * 360.0f * std::exp(-0.15f / 0.5f), 0.01f);
    EXPECT_GT(clearHour.DN, cloudyHour.DN);
}

// The split of an hour's global: the beam never exceeds the extraterrestrial irradiance, the
// hour's clearness is at most 1, nothing is negative, and beam and sky add up to the global, for
// globals from a dim hour to the brightest on earth, suns from 2.9 degrees to the zenith and the
// extraterrestrial irradiance of July and of January.
TEST(Sky, GlobalSplitKeepsTheGlobalAndTheBeamWithinTheSun)
{
    int limited = 0;
    for (float extraterrestrial : {419.9f, 449.3f})
        for (float sinAlt : {0.0501f, 0.0576f, 0.1f, 0.2f, 0.4f, 0.7f, 1.0f})
            for (float globalWm2 : {5.0f, 50.0f, 113.0f, 300.0f, 700.0f, 1000.0f, 1400.0f}) {
                const float global = globalWm2 * 0.317f;
                const GlobalSplit split = splitGlobalIrradiance(global, extraterrestrial, sinAlt);
                SCOPED_TRACE(std::to_string(globalWm2) + " W/m2, sine " + std::to_string(sinAlt));
                EXPECT_GE(split.clearness, 0.0f);
                EXPECT_LE(split.clearness, 1.0f);
                EXPECT_GE(split.DN, 0.0f);
                EXPECT_LE(split.DN, extraterrestrial);
                EXPECT_GE(split.DFH, diffuseFraction(split.clearness) * global * (1.0f - 1e-6f));
                EXPECT_NEAR(split.DN * sinAlt + split.DFH, global, 1e-5f * global);
                limited += split.DN == extraterrestrial;
            }
    EXPECT_GT(limited, 0) << "the cases need globals beyond what the beam can carry";
}

// The synthetic sky's beam, 1.05 times the apparent solar constant at most and less through any
// depth of air, stays below the extraterrestrial irradiance on every day of the year.
TEST(Sky, SyntheticBeamStaysBelowTheSun)
{
    for (int day = 1; day <= 366; ++day) {
        float decl, sinDecl, eot, extraterrestrial, a;
        SOLAR(static_cast<float>(day), decl, sinDecl, eot, extraterrestrial, a);
        SunDay sunDay;
        sunDay.apparentSolarConstant = a;
        sunDay.extraterrestrial = extraterrestrial;
        sunDay.clearDepth = sunDay.cloudyDepth = 0.1f;  // the least depth SKY gives
        WXHOUR hour;
        hour.SINALT = 1.0f;
        Random random;
        RAND1(random, -0.83766422);
        float sum = 0.0f;
        syntheticHourRadiation(sunDay, random, hour, sum, sum);
        EXPECT_GT(hour.DN, 0.0f) << day;
        EXPECT_LT(1.05f * a, extraterrestrial) << day;
        EXPECT_LT(hour.DN, extraterrestrial) << day;
    }
}

}  // namespace
}  // namespace tarv
