// Windows facing south, east and west through a clear April day of a recorded weather file (TMY2
// layout: each hour's direct normal, diffuse and global radiation is the total of the hour that
// ends at its clock hour), against a calculation by hand: the sun at the middle of each hour by
// the NOAA solar position equations, the beam at its incidence angle and the sky and ground
// light of the method's sky model.
#include "engine/loads/project_builder.h"
#include "engine/numerics/noaa_sun.h"
#include "load_run_harness.h"
#include "loads/statement_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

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

}  // namespace
}  // namespace tarv
