#pragma once
// The sun's position by the general solar position equations of the NOAA Global Monitoring
// Laboratory (fractional year, equation of time, declination, true solar time, hour angle), in
// double precision: reference values for the engine's sun that the tests compute themselves.
#include <cmath>

namespace tarv::noaa {

struct SunPosition {
    double altitude = 0.0;  // degrees above the horizon (geometric, no refraction)
    double azimuth = 0.0;   // degrees clockwise from north
};

// The sun at `localHours` of local standard time on day of year `day` (1 = 1 January, not a leap
// year), at a latitude (degrees north), a longitude (degrees west positive, as the engine's site)
// and the standard meridian of the time zone (degrees west positive).
inline SunPosition sunAt(int day, double localHours, double latitude, double longitudeWest, double meridianWest)
{
    const double pi = std::acos(-1.0);
    const double rad = pi / 180.0;
    const double g = 2.0 * pi / 365.0 * (day - 1 + (localHours - 12.0) / 24.0);
    const double eqtime = 229.18 * (0.000075 + 0.001868 * std::cos(g) - 0.032077 * std::sin(g) -
                                    0.014615 * std::cos(2 * g) - 0.040849 * std::sin(2 * g));
    const double decl = 0.006918 - 0.399912 * std::cos(g) + 0.070257 * std::sin(g) - 0.006758 * std::cos(2 * g) +
                        0.000907 * std::sin(2 * g) - 0.002697 * std::cos(3 * g) + 0.00148 * std::sin(3 * g);
    // Minutes of true solar time: the clock plus the equation of time and 4 minutes for every
    // degree the site lies east of its meridian.
    const double trueSolar = localHours * 60.0 + eqtime + 4.0 * (meridianWest - longitudeWest);
    const double hourAngle = (trueSolar / 4.0 - 180.0) * rad;
    const double lat = latitude * rad;
    const double east = -std::cos(decl) * std::sin(hourAngle);
    const double north = std::sin(decl) * std::cos(lat) - std::cos(decl) * std::cos(hourAngle) * std::sin(lat);
    const double up = std::sin(decl) * std::sin(lat) + std::cos(decl) * std::cos(hourAngle) * std::cos(lat);
    SunPosition p;
    p.altitude = std::asin(up) / rad;
    p.azimuth = std::atan2(east, north) / rad;
    if (p.azimuth < 0.0)
        p.azimuth += 360.0;
    return p;
}

// The cosine of the angle between the sun and the outward normal of a vertical wall facing
// `wallAzimuth` (degrees clockwise from north).
inline double incidenceOnWall(const SunPosition& sun, double wallAzimuth)
{
    const double rad = std::acos(-1.0) / 180.0;
    return std::cos(sun.altitude * rad) * std::cos((sun.azimuth - wallAzimuth) * rad);
}

}  // namespace tarv::noaa
