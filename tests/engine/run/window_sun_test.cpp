// Windows facing south, east and west through a clear April day of a recorded weather file (TMY2
// layout: each hour's direct normal, diffuse and global radiation is the total of the hour that
// ends at its clock hour), against a calculation by hand: the sun at the middle of each hour by
// the NOAA solar position equations, the beam at its incidence angle and the sky and ground
// light of the method's sky model.
#include "engine/loads/project_builder.h"
#include "engine/numerics/noaa_sun.h"
#include "load_run_harness.h"
#include "loads/statement_functions.h"
#include "numerics/solar.h"
#include "weather/recorded_weather.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace tarv {
namespace {

using namespace projecttest;
using loadtest::LoadRun;
using loadtest::runParameters;

constexpr double kLatitude = 39.74, kLongitude = 104.99, kMeridian = 105.0;  // Denver, UTC-7
constexpr int kDay = 100;                                                  // 10 April
constexpr float kGlass = 40.0f, kShgc = 0.6f;
constexpr float kWallAzimuth[3] = {180.0f, 90.0f, 270.0f};                  // zones 1 to 3

// Writes `value` right-aligned with leading zeros into columns first..last (from 1) of `line`.
void put(std::string& line, int first, int last, int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", last - first + 1, value);
    line.replace(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1), text);
}

// A TMY2 file of one clear day: a beam of 900 Wh/m2 through one air mass of optical depth 0.15,
// sky light growing with the sun, computed at the middle of each hour.
std::string clearDay()
{
    std::string text = " 99999 DENVER                 CO  -7 N 39 44 W 104 59  1609\r\n";
    // The records take the layout of the repository's Miami file, their values replaced.
    std::string blank = testsupport::readFile(testsupport::realDataFile("12839.tm2"));
    blank = blank.substr(blank.find('\n') + 1);
    blank = blank.substr(0, blank.find_first_of("\r\n"));
    for (int h = 1; h <= 24; ++h) {
        const noaa::SunPosition sun = noaa::sunAt(kDay, h - 0.5, kLatitude, kLongitude, kMeridian);
        const double s = std::sin(sun.altitude * std::acos(-1.0) / 180.0);
        int direct = 0, diffuse = 0, global = 0;
        if (s > 0.05) {
            direct = static_cast<int>(std::lround(900.0 * std::exp(-0.15 / s)));
            diffuse = static_cast<int>(std::lround(110.0 * std::pow(s, 0.6)));
            global = static_cast<int>(std::lround(direct * s)) + diffuse;
        }
        std::string line = blank;
        put(line, 2, 3, 97);
        put(line, 4, 5, 4);
        put(line, 6, 7, 10);
        put(line, 8, 9, h);
        put(line, 18, 21, global);
        put(line, 24, 27, direct);
        put(line, 30, 33, diffuse);
        put(line, 68, 71, 100);   // 10.0 C
        put(line, 74, 77, 0);     // dew point 0.0 C
        put(line, 85, 88, 840);   // mbar
        put(line, 60, 61, 0);     // clear sky
        put(line, 96, 98, 0);     // calm
        text += line + "\r\n";
    }
    return text;
}

struct DayGains {
    float window[24][4] = {};  // window solar gain of each zone, Btu/h
    float direct[24] = {}, diffuse[24] = {}, global[24] = {};  // the hour's radiation as read
};

void keepGains(const RunState& run, void* context)
{
    DayGains& d = *static_cast<DayGains*>(context);
    const int h = run.loads.IHR - 1;
    for (int z = 1; z <= 3; ++z)
        d.window[h][z] = run.loads.ZQWSOL[z];
    d.direct[h] = run.wxhour.DN;
    d.diffuse[h] = run.wxhour.DFH;
    d.global[h] = run.wxhour.DH;
}

// The hour's gain through a window on a vertical wall of grass exposure (ground reflectance
// 0.15), by hand.
double byHand(const DayGains& d, int h, float wallAzimuth)
{
    const noaa::SunPosition sun = noaa::sunAt(kDay, h + 0.5, kLatitude, kLongitude, kMeridian);
    const double c = noaa::incidenceOnWall(sun, wallAzimuth);
    const double skyView = d.direct[h] >= 30.0f ? (c >= -0.2 ? 0.55 + 0.437 * c + 0.313 * c * c : 0.45) : 0.5;
    const double beam = c > 0.0 ? c * d.direct[h] * directAngularFactor(static_cast<float>(c)) : 0.0;
    const double sky = skyView * d.diffuse[h] + 0.5 * d.global[h] * 0.15;
    return (beam + kDiffuseAngularFactor * sky) * kGlass * kShgc;
}

TEST(WindowSun, ClearDayAgainstTheSunAtMidHour)
{
    Project p;
    p.windows = {WindowAssembly{1, 0.5f, kShgc, 0.84f, 0.6f}};
    for (float azimuth : kWallAzimuth) {
        Zone z = box(400.0f, 100.0f, 0.3f);
        for (Surface& s : z.surfaces)
            if (s.orientation == azimuth)
                s.glass = kGlass;
        p.zones.push_back(z);
    }
    LoadRun t("window-sun");
    t.write("Kcalc$.tmy", clearDay());
    DayGains d;
    t.simulate(engineInput(p), runParameters(4, 1, kDay, kDay), HourObserver{keepGains, &d});
    ASSERT_EQ(t.run->bldg.NERR, 0) << t.read("Monitor.txt");

    // Whole sunlit hours with the sun at least 10 degrees up: each window within 2 % of its hour
    // by hand (the engine's declination and equation of time are shorter formulas than NOAA's),
    // and the day within 1 %. The sun of the hour's end would be 7.5 degrees of hour angle late.
    for (int z = 1; z <= 3; ++z) {
        double engineDay = 0.0, handDay = 0.0;
        for (int h = 0; h < 24; ++h) {
            const noaa::SunPosition start = noaa::sunAt(kDay, h, kLatitude, kLongitude, kMeridian);
            if (start.altitude < 10.0 || noaa::sunAt(kDay, h + 1, kLatitude, kLongitude, kMeridian).altitude < 10.0)
                continue;
            const double expected = byHand(d, h, kWallAzimuth[z - 1]);
            EXPECT_NEAR(d.window[h][z], expected, 0.02 * expected + 1.0) << "zone " << z << " hour " << h + 1;
            engineDay += d.window[h][z];
            handDay += expected;
        }
        EXPECT_GT(handDay, 10000.0) << z;
        EXPECT_NEAR(engineDay, handDay, 0.01 * handDay) << "zone " << z;
    }
}


// A site of the sun-down tests, at whole minutes of latitude and longitude so that a TMY2 or IWEC
// header and the project's site (a tenth of a degree) name the same place.
struct SunDownSite {
    const char* name;
    char latLetter;
    int latDegrees, latMinutes;
    char lonLetter;
    int lonDegrees, lonMinutes;
    int timeZone;  // hours from Greenwich, west negative
    int month, day, dayOfYear;
    float LAT() const { return (latLetter == 'S' ? -1.0f : 1.0f) * (static_cast<float>(latDegrees) + static_cast<float>(latMinutes) / 60.0f); }
    float LONG() const { return (lonLetter == 'E' ? -1.0f : 1.0f) * (static_cast<float>(lonDegrees) + static_cast<float>(lonMinutes) / 60.0f); }
    float TMER() const { return -15.0f * static_cast<float>(timeZone); }
};

// The first clock hour that begins after the site's sunset: its sun stays below the horizon all
// hour, and the twilight sky still lights it.
int firstHourAfterSunset(const SunDownSite& s)
{
    SunDay day;
    sunDailyStep(makeSunSite(s.LAT(), s.LONG(), s.TMER()), s.dayOfYear, day);
    return static_cast<int>(std::ceil(day.sunsetLocal)) + 1;
}

// One day of a recorded file in `layout` at `site`, dark but for hour `litHour`, whose record
// gives `global`, `direct` and `diffuse` Wh/m2 (the custom layout only the global, in W/m2).
std::string sunDownDay(int layout, const SunDownSite& s, int litHour, int global, int direct, int diffuse)
{
    std::string text;
    char header[96];
    if (layout == kTmy2)
        std::snprintf(header, sizeof header, " %5s %-25s %3d %c%3d%3d %c%4d%3d%6d\r\n", "99999", s.name, s.timeZone,
                      s.latLetter, s.latDegrees, s.latMinutes, s.lonLetter, s.lonDegrees, s.lonMinutes, 10);
    else if (layout == kIwec)
        std::snprintf(header, sizeof header, "WMO # %5s  %-25s       %4d    %c%3d%3d %c%4d%3d %6d\r\n", "99999", s.name,
                      s.timeZone, s.latLetter, s.latDegrees, s.latMinutes, s.lonLetter, s.lonDegrees, s.lonMinutes, 10);
    else if (layout == kCustom)
        std::snprintf(header, sizeof header, "%s\r\n", s.name);
    else
        header[0] = '\0';
    text = header;
    std::string tmy2 = testsupport::readFile(testsupport::realDataFile("12839.tm2"));
    tmy2 = tmy2.substr(tmy2.find('\n') + 1);
    tmy2 = tmy2.substr(0, tmy2.find_first_of("\r\n"));
    std::string wyec2 = testsupport::readFile(testsupport::fixtureFile("engine-clock/wyec2-three-hours.wy2"));
    wyec2 = wyec2.substr(0, wyec2.find_first_of("\r\n"));
    for (int h = 1; h <= 24; ++h) {
        const bool lit = h == litHour;
        std::string line;
        if (layout == kCustom) {
            line = "97 " + std::to_string(s.month) + " " + std::to_string(s.day) + " " + std::to_string(h) + " 50 32 " +
                   std::to_string(lit ? global : 0) + " 0";
        } else if (layout == kWyec2) {
            line = wyec2;
            const int values[][3] = {{7, 8, 97}, {9, 10, s.month}, {11, 12, s.day}, {13, 14, h},
                                     {19, 22, lit ? global * 36 / 10 : 0}, {25, 28, lit ? direct * 36 / 10 : 0},
                                     {31, 34, lit ? diffuse * 36 / 10 : 0}, {84, 88, 10000}, {90, 93, 100},
                                     {95, 98, 0}, {104, 107, 0}, {109, 110, 5}};
            for (const auto& v : values)
                put(line, v[0], v[1], v[2]);
        } else {
            line = tmy2;
            const int values[][3] = {{2, 3, 97}, {4, 5, s.month}, {6, 7, s.day}, {8, 9, h},
                                     {18, 21, lit ? global : 0}, {24, 27, lit ? direct : 0},
                                     {30, 33, lit ? diffuse : 0}, {60, 61, 5}, {68, 71, 100},
                                     {74, 77, 0}, {85, 88, 1000}, {96, 98, 0}};
            for (const auto& v : values)
                put(line, v[0], v[1], v[2]);
            if (layout == kIwec)
                line = "  " + line;
        }
        text += line + "\r\n";
    }
    return text;
}

constexpr int kSunDownSurfaces = 5;  // south, east, north and west walls with windows, a flat roof

struct SunDownHour {
    int NIGHT = 0;
    float DN = 0.0f, DH = 0.0f, DFH = 0.0f, SINALT = 0.0f;
    float It[kSunDownSurfaces + 1] = {};  // incident on each surface, Btu/h ft2
    float windowGain = 0.0f, zone = 0.0f;
};

void keepSunDownHour(const RunState& run, void* context)
{
    auto& hours = *static_cast<std::vector<SunDownHour>*>(context);
    SunDownHour h;
    h.NIGHT = run.wxhour.NIGHT;
    h.DN = run.wxhour.DN;
    h.DH = run.wxhour.DH;
    h.DFH = run.wxhour.DFH;
    h.SINALT = run.wxhour.SINALT;
    for (int n = 1; n <= kSunDownSurfaces; ++n)
        h.It[n] = run.loads.SHOUR[n].It;
    h.windowGain = run.loads.ZQWSOL[1];
    h.zone = run.loads.TZONE[1];
    hours.push_back(h);
}

// An hour whose sun stays below the horizon at the site all hour has no beam, whatever the file
// gives: a recorded direct normal, or the split of a custom file's global by a sun that has set,
// would fall from no direction. The hour keeps no sun direction; a fixed layout's light is sky, the
// global the file's; a custom file's hour is dark, as below a 2.9-degree sun. The building's nights
// are dark: no surface and no window takes light, and the record's beam changes nothing. The
// first hour after sunset on days of both hemispheres, in every layout.
TEST(WindowSun, ASunDownHourPutsNoBeamOnAnySurface)
{
    const SunDownSite sites[] = {
        {"FAIRBANKS", 'N', 64, 48, 'W', 147, 54, -9, 2, 16, 47},
        {"MIAMI", 'N', 25, 48, 'W', 80, 18, -5, 6, 21, 172},
        {"SYDNEY", 'S', 33, 54, 'E', 151, 12, 10, 6, 21, 172},
        {"PUNTA ARENAS", 'S', 53, 0, 'W', 70, 54, -4, 12, 21, 355},
    };
    constexpr int kGlobal = 20, kDirect = 150, kDiffuse = 10;  // Wh/m2 (W/m2 in the custom layout)
    constexpr float kGlassArea = 20.0f;
    Project p;
    p.windows = {WindowAssembly{1, 0.5f, kShgc, 0.84f, 0.6f}};
    Zone z = box(400.0f, 100.0f, 0.3f);
    for (Surface& s : z.surfaces)
        s.glass = kGlassArea;
    z.surfaces.push_back(roofOf(400.0f, 6));
    p.zones.push_back(z);
    for (int layout : {kTmy2, kIwec, kWyec2, kCustom}) {
        for (const SunDownSite& s : sites) {
            SCOPED_TRACE(std::string(s.name) + " layout " + std::to_string(layout));
            p.latitude = s.LAT();
            p.longitude = s.LONG();
            p.meridian = s.TMER();
            const int litHour = firstHourAfterSunset(s);
            auto run = [&](int direct) {
                std::vector<SunDownHour> hours;
                LoadRun t("sun-down");
                t.write("Kcalc$.tmy", sunDownDay(layout, s, litHour, kGlobal, direct, kDiffuse));
                t.simulate(engineInput(p), runParameters(4, layout, s.dayOfYear, s.dayOfYear),
                           HourObserver{keepSunDownHour, &hours});
                EXPECT_EQ(t.run->bldg.NERR, 0) << t.read("Monitor.txt");
                return hours;
            };
            const std::vector<SunDownHour> hours = run(kDirect);
            ASSERT_EQ(hours.size(), 24u);
            const SunDownHour& h = hours[static_cast<std::size_t>(litHour - 1)];
            ASSERT_EQ(h.NIGHT, 1);
            const float global = layout == kCustom ? 0.0f
                                 : layout == kWyec2 ? static_cast<float>(kGlobal * 36 / 10) / 3.152585f / 3.6f
                                                    : static_cast<float>(kGlobal) / 3.152585f;
            EXPECT_EQ(h.DN, 0.0f);
            EXPECT_EQ(h.SINALT, 0.0f);
            EXPECT_FLOAT_EQ(h.DH, global);
            EXPECT_EQ(h.DFH, h.DH);
            for (int n = 1; n <= kSunDownSurfaces; ++n)
                EXPECT_EQ(h.It[n], 0.0f) << "surface " << n;
            EXPECT_EQ(h.windowGain, 0.0f);
            if (layout == kCustom)
                continue;
            const std::vector<SunDownHour> withoutBeam = run(0);
            ASSERT_EQ(withoutBeam.size(), 24u);
            for (std::size_t k = 0; k < 24; ++k) {
                EXPECT_EQ(hours[k].windowGain, withoutBeam[k].windowGain) << "hour " << k + 1;
                EXPECT_EQ(hours[k].zone, withoutBeam[k].zone) << "hour " << k + 1;
            }
        }
    }
}

}  // namespace
}  // namespace tarv
