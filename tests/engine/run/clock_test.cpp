#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "blocks/clock_state.h"
#include "engine/loads/project_builder.h"
#include "engine/run/weather_only_run.h"
#include "io/engine_stop.h"
#include "support/files.h"
#include "weather/recorded_weather.h"

namespace tarv {
namespace {

using clocktest::countOf;
using clocktest::WeatherOnlyRun;
namespace fs = std::filesystem;

std::vector<std::string> tmy2Records()
{
    std::ifstream in(testsupport::realDataFile("12839.tm2"), std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;  // [0] is the header
}

// Writes a TMY2 file of the header and the given records (LF line ends, as published).
std::string writeTmy2(const fs::path& folder, const std::vector<std::string>& lines)
{
    const fs::path path = folder / "source.tm2";
    std::ofstream out(path, std::ios::binary);
    for (const std::string& l : lines)
        out << l << "\n";
    return path.string();
}

std::string setHour(std::string record, int hour)
{
    const std::string h = (hour < 10 ? "0" : "") + std::to_string(hour);
    return record.replace(7, 2, h);
}

TEST(ClockCalendar, DayTypes)
{
    const int expected[8] = {0, 3, 1, 1, 1, 1, 1, 2};
    for (int weekday = 1; weekday <= 7; ++weekday)
        EXPECT_EQ(dayTypeOf(weekday), expected[weekday]) << weekday;
}

TEST(ClockCalendar, PeriodBoundsSynthetic)
{
    struct Case {
        int year, begin, end;
        int days, firstMonth, firstDay, monthsEnded;
        int lastWeekday;  // IDOW after the run
    };
    const Case cases[] = {
        {2019, 1, 365, 365, 1, 1, 0xFFF, 3},   // 31 Dec 2019 is a Tuesday
        {2019, 32, 365, 334, 2, 32, 0xFFE, 3}, // January visited but not simulated
        {2019, 1, 59, 59, 1, 1, 0x3, 5},       // 28 Feb 2019 is a Thursday; March never visited
        {2019, 100, 50, 1, 4, 100, 0x8, 4},    // begin after end: the one day 10 Apr (Wednesday)
        {2024, 1, 366, 366, 1, 1, 0xFFF, 3},   // leap year: 31 Dec 2024 is day 366
        {2019, 400, 365, 0, 0, 0, 0, 4},       // no day at all: the year end still reports
    };
    for (const Case& c : cases) {
        WeatherOnlyRun t("period");
        RUNCTL& rc = t.run->runctl;
        rc.IYEAR = c.year;
        rc.IDAY1 = rc.IDOW = ((c.year - 1977) / 4 + c.year - 1978) % 7 + 1;
        rc.IBEGIN = c.begin;
        rc.IEND = c.end;
        t.simulate();
        const ClockState& k = t.run->clock;
        EXPECT_EQ(k.daysSimulated, c.days) << c.begin << "-" << c.end;
        EXPECT_EQ(k.hoursSimulated, 24 * c.days);
        EXPECT_EQ(k.firstMonth, c.firstMonth);
        EXPECT_EQ(k.firstDay, c.firstDay);
        EXPECT_EQ(k.monthsEnded, c.monthsEnded);
        EXPECT_EQ(rc.IDOW, c.lastWeekday);
        // Synthetic weather keeps the hour extremes at their start values.
        EXPECT_EQ(t.run->extremes.DBMAX[15], -999.0f);
        EXPECT_EQ(t.run->extremes.DBMIN[5], 999.0f);
        const std::string report = t.output("Kcalc$.wth");
        if (c.days > 0) {
            EXPECT_EQ(countOf(report, " DAILY WEATHER SUMMARIES FOR JANUARY"), c.begin <= 31 ? 1 : 0);
            EXPECT_EQ(countOf(report, " DAILY WEATHER SUMMARIES FOR MARCH"),
                      c.end >= 60 && c.begin < 91 ? 1 : 0);
        }
        EXPECT_EQ(countOf(report, " VALIDATION CHECK OF WEATHER STATISTICS FOR "),
                  __builtin_popcount(static_cast<unsigned>(c.monthsEnded)));
        EXPECT_NE(t.output("Monitor.txt").find("$$ Program ended successfully $$"), std::string::npos);
    }
}

TEST(ClockRecorded, LeapYearFileHasNoTwentyNinthOfFebruary)
{
    WeatherOnlyRun t("leap-recorded");
    t.run->runctl.IYEAR = 2024;
    t.run->runctl.IEND = 366;
    t.useRecordedFile(testsupport::realDataFile("12839.tm2").string(), kTmy2);
    t.simulate();
    EXPECT_EQ(t.run->clock.daysSimulated, 365);
    EXPECT_EQ(t.run->clock.mismatches, 0);
    EXPECT_EQ(t.run->wxhour.DAYRNK, 0);
    // The header replaced the station and the site.
    EXPECT_EQ(t.run->wxstat.STNID, "12839   ");
    EXPECT_EQ(t.run->proj.LOCATN.substr(0, 25), "MIAMI                  FL");
    EXPECT_NEAR(t.run->wxstat.LAT, 25.8f, 1e-4);
}

struct DateCheckCase {
    const char* name;
    int missingHour;     // record of 1 January left out (0: none)
    int duplicateHour;   // record of 1 January repeated after itself (0: none)
    bool hoursZeroTo23;  // records run hours 0 to 23
    int status;          // 0: the run completes
    int mismatches;
};

void PrintTo(const DateCheckCase& c, std::ostream* os) { *os << c.name; }

class ClockDateCheck : public ::testing::TestWithParam<DateCheckCase> {};

TEST_P(ClockDateCheck, RecordsAgainstTheClock)
{
    const DateCheckCase& c = GetParam();
    const std::vector<std::string> all = tmy2Records();
    std::vector<std::string> lines{all[0]};
    // Three days of records: 1 to 3 January.
    for (int i = 1; i <= 72; ++i) {
        std::string r = all[static_cast<std::size_t>(i)];
        const int hour = (i - 1) % 24 + 1;
        if (c.hoursZeroTo23) {
            // hour h of day d becomes hour h - 1; hour 24 becomes hour 0 of the next day
            const int day = (i - 1) / 24 + 1 + (hour == 24 ? 1 : 0);
            r = setHour(r, hour % 24);
            r.replace(5, 2, (day < 10 ? "0" : "") + std::to_string(day));
            if (i == 1)
                lines.push_back(setHour(r, 0));  // the file's first hour-0 record is dropped
        }
        if (i == c.missingHour)
            continue;
        lines.push_back(r);
        if (i == c.duplicateHour)
            lines.push_back(r);
    }
    WeatherOnlyRun t(std::string("datecheck-") + c.name);
    t.run->runctl.IEND = 1;
    t.run->runctl.IHRLY = 1;
    t.useRecordedFile(writeTmy2(t.folder(), lines), kTmy2);
    int status = 0;
    try {
        t.simulate();
    } catch (const EngineStop& stop) {
        status = stop.status;
        t.run->files.closeAll();
    }
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(t.run->clock.mismatches, c.mismatches);
    const std::string report = t.output("Kcalc$.wth");
    EXPECT_EQ(countOf(report, "## Problem in Weather Data: Expected Date="), c.mismatches);
    if (c.status == 0) {
        EXPECT_EQ(t.run->clock.hoursSimulated, 24);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClockDateCheck,
    ::testing::Values(DateCheckCase{"complete", 0, 0, false, 0, 0},
                      DateCheckCase{"behind-skipped", 0, 7, false, 0, 0},
                      DateCheckCase{"hours0to23", 0, 0, true, 0, 0},
                      DateCheckCase{"19mismatches", 6, 0, false, 0, 19},
                      DateCheckCase{"20mismatches", 5, 0, false, 3030, 20}),
    [](const auto& testCase) {
        std::string n = testCase.param.name;
        for (char& ch : n)
            if (ch == '-')
                ch = '_';
        return n;
    });

TEST(ClockDateCheck, MismatchLineLayout)
{
    const std::vector<std::string> all = tmy2Records();
    std::vector<std::string> lines{all[0]};
    for (int i = 1; i <= 48; ++i)
        if (i != 6)
            lines.push_back(all[static_cast<std::size_t>(i)]);
    WeatherOnlyRun t("mismatch-line");
    t.run->runctl.IEND = 1;
    t.useRecordedFile(writeTmy2(t.folder(), lines), kTmy2);
    t.simulate();
    EXPECT_NE(t.output("Kcalc$.wth")
                  .find("## Problem in Weather Data: Expected Date= 19  1  1  6 Actual Date= 62  1  1  7\r\n"),
              std::string::npos);
}

TEST(ClockRecordedFailures, EarlyEndMissingFileAndBadRecord)
{
    const std::vector<std::string> all = tmy2Records();
    struct Case {
        const char* name;
        int layout;
        std::vector<std::string> lines;  // empty: no file at all (the channel creates it empty)
        const char* reportText;
    };
    std::vector<std::string> oneDay(all.begin(), all.begin() + 25);
    std::vector<std::string> bad(all.begin(), all.begin() + 30);
    bad[20].replace(84, 4, "10x3");
    const Case cases[] = {
        {"ends-early", kTmy2, oneDay, " Weather file ended before the end of the simulation: Expected Date= 19  1  2  1"},
        {"missing-tmy2", kTmy2, {}, " Weather file header cannot be read"},
        {"missing-wyec2", kWyec2, {}, " Weather file ended before the end of the simulation"},
        {"bad-record", kTmy2, bad, " Weather file has bad record at   62   1   1  20 Error #    1"},
    };
    for (const Case& c : cases) {
        WeatherOnlyRun t(c.name);
        t.run->runctl.IEND = 2;
        if (!c.lines.empty())
            t.useRecordedFile(writeTmy2(t.folder(), c.lines), c.layout);
        else
            t.run->runctl.IWTYPE = c.layout;
        try {
            t.simulate();
            ADD_FAILURE() << c.name << " must end the run";
        } catch (const EngineStop& stop) {
            EXPECT_EQ(stop.status, 2500) << c.name;
            EXPECT_NE(stop.message.find("Kcalc$.tmy"), std::string::npos) << stop.message;
            t.run->files.closeAll();
        }
        EXPECT_NE(t.output("Kcalc$.wth").find(c.reportText), std::string::npos) << c.name;
    }
}

TEST(ClockRecorded, EachLayoutRunsItsDays)
{
    const std::vector<std::string> all = tmy2Records();
    std::vector<std::string> tmy2(all.begin(), all.begin() + 49);
    // IWEC: its own header, and the TMY2 records two columns to the right.
    std::vector<std::string> iwec{
        "WMO # 72202  MIAMI FL USA                      -5    N 25 48 W  80 16      2"};
    for (std::size_t i = 1; i < tmy2.size(); ++i)
        iwec.push_back("  " + tmy2[i]);
    struct Case {
        const char* name;
        int layout;
        std::vector<std::string> lines;  // empty: the custom fixture
    };
    const Case cases[] = {{"tmy2", kTmy2, tmy2}, {"iwec", kIwec, iwec}, {"custom", kCustom, {}}};
    for (const Case& c : cases) {
        WeatherOnlyRun t(std::string("layout-") + c.name);
        t.run->runctl.IEND = 2;
        t.run->runctl.IHRLY = 1;
        if (c.lines.empty())
            t.useRecordedFile(testsupport::fixtureFile("engine-clock/custom-sandpoint.txt").string(), c.layout);
        else
            t.useRecordedFile(writeTmy2(t.folder(), c.lines), c.layout);
        t.simulate();
        EXPECT_EQ(t.run->clock.hoursSimulated, 48) << c.name;
        EXPECT_EQ(t.run->clock.mismatches, 0) << c.name;
        EXPECT_EQ(countOf(t.output("Kweth$.hry"), "\r\n"), 5 + 48) << c.name;
        if (c.layout == kCustom) {
            // The custom layout has no header: the project's site and station stay.
            EXPECT_EQ(t.run->wxstat.STNID, "12839   ");
            EXPECT_FLOAT_EQ(t.run->wxhour.PB, t.run->clock.PB0);
        } else {
            EXPECT_NEAR(t.run->wxstat.ELEVAT, 6.562f, 1e-3) << c.name;
        }
    }
}

TEST(ClockRecorded, ExtremeValuesEndTheRunAsBadRecords)
{
    // Missing-value markers (9999) and huge custom values are no weather: the first such record
    // ends the run with the bad-record status, named with its line and the value.
    const std::vector<std::string> all = tmy2Records();
    std::vector<std::string> marked(all.begin(), all.begin() + 25);
    for (std::size_t i = 3; i < marked.size(); ++i) {
        marked[i].replace(67, 4, "9999");
        marked[i].replace(73, 4, "9999");
        marked[i].replace(84, 4, "9999");
    }
    WeatherOnlyRun t("extreme-tmy2");
    t.run->runctl.IEND = 1;
    t.run->runctl.IHRLY = 1;
    t.useRecordedFile(writeTmy2(t.folder(), marked), kTmy2);
    try {
        t.simulate();
        FAIL() << "a missing-value marker must end the run";
    } catch (const EngineStop& stop) {
        EXPECT_EQ(stop.status, kExitBadWeatherRecord);
        EXPECT_NE(stop.message.find("line 4, error #3: the dry bulb 999.9 C lies outside -90 to 60 C"), std::string::npos)
            << stop.message;
    }
    EXPECT_EQ(t.run->clock.hoursSimulated, 2);

    WeatherOnlyRun u("extreme-custom");
    u.run->runctl.IEND = 1;
    u.run->runctl.IHRLY = 1;
    std::string text;
    for (int h = 1; h <= 24; ++h)
        text += "19 1 1 " + std::to_string(h) + (h < 3 ? " 40 30 0 5\n" : " 1e30 -1e30 1e30 1e30\n");
    const fs::path source = u.folder() / "custom.txt";
    std::ofstream(source, std::ios::binary) << text;
    u.useRecordedFile(source.string(), kCustom);
    try {
        u.simulate();
        FAIL() << "a huge custom value must end the run";
    } catch (const EngineStop& stop) {
        EXPECT_EQ(stop.status, kExitBadWeatherRecord);
        EXPECT_NE(stop.message.find("the dry bulb 1e+30 F lies outside -130 to 140 F"), std::string::npos)
            << stop.message;
    }
    EXPECT_EQ(u.run->clock.hoursSimulated, 2);
}

// A year with 1,500 Wh/m2 of global radiation in every record once ran to its end with the sun
// at altitude 0 and 476 Btu/ft2 in the hourly file at 2 a.m.: its first record, at 1 a.m., ends
// the run as a bad record naming its line.
TEST(ClockRecorded, SunshineAtNightEndsTheRun)
{
    std::vector<std::string> records = tmy2Records();
    records.resize(25);
    for (std::size_t i = 1; i < records.size(); ++i)
        records[i].replace(17, 4, "1500");
    WeatherOnlyRun t("sun-at-night");
    t.run->runctl.IEND = 1;
    t.run->runctl.IHRLY = 1;
    t.useRecordedFile(writeTmy2(t.folder(), records), kTmy2);
    try {
        t.simulate();
        FAIL() << "sunshine at night must end the run";
    } catch (const EngineStop& stop) {
        EXPECT_EQ(stop.status, kExitBadWeatherRecord);
        EXPECT_NE(stop.message.find("(Kcalc$.tmy line 2, error #3: the global horizontal radiation 1500 Wh/m2 exceeds "
                                    "the 0 Wh/m2 the sun and sky give at the file's site in that hour)."),
                  std::string::npos)
            << stop.message;
    }
    EXPECT_EQ(t.run->clock.hoursSimulated, 0);
}

// A site whose time zone lies across the date line from it (Samoa at 171.8 W keeps UTC+13, the
// meridian 195 E) runs the year of its neighbour that keeps UTC-11 on the same meridian: the same
// sun at the same clock hours, the same synthetic year (to the rounding of the longitude correction). Its year once had no sun at all and kept
// 1 January's outdoor temperature to its end.
TEST(ClockSynthetic, SitesAcrossTheDateLineRunTheirYear)
{
    struct Site {
        const char* name;
        float lat, lon, tmer, sameSunMeridian;
    };
    const Site sites[] = {
        {"Samoa, UTC+13", -13.8f, 171.8f, -195.0f, 165.0f},
        {"Kiritimati, UTC+14", 1.87f, 157.4f, -210.0f, 150.0f},
        {"on the date line, UTC+12", -16.0f, 180.0f, -180.0f, 180.0f},
    };
    for (const Site& s : sites) {
        SCOPED_TRACE(s.name);
        float totalSolar[2], highest[2], lowest[2];
        const float meridians[2] = {s.tmer, s.sameSunMeridian};
        for (int k = 0; k < 2; ++k) {
            WeatherOnlyRun t(std::string("date-line-") + std::to_string(k));
            t.run->wxstat.LAT = s.lat;
            t.run->wxstat.LONG = s.lon;
            t.run->wxstat.TMER = meridians[k];
            t.simulate();
            totalSolar[k] = t.run->clock.year.totalSolar;
            highest[k] = t.run->clock.year.highestDB;
            lowest[k] = t.run->clock.year.lowestDB;
        }
        EXPECT_GT(totalSolar[0], 1000.0f * 365.0f);
        EXPECT_GT(highest[0] - lowest[0], 20.0f);
        EXPECT_NEAR(totalSolar[0], totalSolar[1], 1e-5f * totalSolar[1]);
        EXPECT_NEAR(highest[0], highest[1], 0.01f);
        EXPECT_NEAR(lowest[0], lowest[1], 0.01f);
    }
}

// Statistics whose deviations are wide (each within its range) once made mornings far above the
// day's maximum: here 139.7 F from a July mean deviation of 15 under a summer design of 91 F,
// 287.4 F from one of 50, 186.3 F from a January mean of 130 with a maximum of 140 and 211.6 F from
// Baku's statistics with an October deviation of 39; a maximum deviation of 50 made -30.4 F under
// a winter design of 47 F. Every synthetic hour now stays within the design temperatures.
TEST(ClockSynthetic, WideDeviationsKeepEveryHourWithinTheDesignTemperatures)
{
    struct Case {
        const char* name;
        void (*change)(WXSTAT& w);
    };
    const Case cases[] = {
        {"July mean deviation 15", [](WXSTAT& w) { w.TSTD[7] = 15.0f; }},
        {"July mean deviation 50", [](WXSTAT& w) { w.TSTD[7] = 50.0f; }},
        {"January mean 130, maximum 140",
         [](WXSTAT& w) {
             w.TAVG[1] = 130.0f;
             w.TMAX[1] = 140.0f;
             w.DESTMP[1] = 92.7f;
         }},
        {"January maximum deviation 50", [](WXSTAT& w) { w.TMXSD[1] = 50.0f; }},
        {"Baku, October mean deviation 39",
         [](WXSTAT& w) {
             const float tavg[12] = {39.8f, 39.5f, 44.6f, 55.2f, 65.3f, 74.3f, 79.5f, 79.3f, 72.5f, 61.9f, 52.1f, 45.1f};
             const float tstd[12] = {5.1f, 5.1f, 5.1f, 4.8f, 4.0f, 3.5f, 3.4f, 2.8f, 3.1f, 39.0f, 4.2f, 4.8f};
             const float tmax[12] = {43.9f, 43.3f, 49.6f, 61.5f, 71.8f, 81.1f, 87.1f, 85.5f, 78.1f, 67.3f, 56.3f, 49.5f};
             const float tmxsd[12] = {5.9f, 5.8f, 5.9f, 5.5f, 4.7f, 4.0f, 3.9f, 3.2f, 3.6f, 4.5f, 4.8f, 5.5f};
             const float dpavg[12] = {36.7f, 36.6f, 39.6f, 47.3f, 56.2f, 63.8f, 67.4f, 69.3f, 63.9f, 54.6f, 47.4f, 40.9f};
             for (int m = 1; m <= 12; ++m) {
                 w.TAVG[m] = tavg[m - 1];
                 w.TSTD[m] = tstd[m - 1];
                 w.TMAX[m] = tmax[m - 1];
                 w.TMXSD[m] = tmxsd[m - 1];
                 w.DPAVG[m] = dpavg[m - 1];
                 w.DPSTD[m] = tstd[m - 1] > 10.0f ? 3.9f : tstd[m - 1];
             }
             w.LAT = 40.38f;
             w.LONG = -49.85f;
             w.TMER = -60.0f;
             w.DESTMP[1] = 92.0f;
             w.DESTMP[2] = 71.0f;
             w.DESTMP[3] = 26.0f;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WeatherOnlyRun t("wide-deviations");
        c.change(t.run->wxstat);
        t.simulate();
        const float* design = t.run->wxstat.DESTMP;
        EXPECT_LE(t.run->clock.year.highestDB, design[1] + 1e-3f);
        EXPECT_GE(t.run->clock.year.lowestDB, design[3] - 1e-3f);
    }
}

TEST(ClockRecorded, HourExtremesRestartEachMonth)
{
    const std::vector<std::string> all = tmy2Records();
    WeatherOnlyRun t("extremes");
    t.run->runctl.IBEGIN = 31;
    t.run->runctl.IEND = 32;
    t.useRecordedFile(testsupport::realDataFile("12839.tm2").string(), kTmy2);
    t.simulate();
    // After 1 February the extremes hold that day alone: each hour's max equals its min.
    for (int h = 1; h <= 24; ++h) {
        const std::string& r = all[static_cast<std::size_t>(31 * 24 + h)];
        const float db = std::stoi(r.substr(67, 4)) * 1.8f / 10.0f + 32.0f;
        EXPECT_NEAR(t.run->extremes.DBMAX[h], db, 1e-4) << h;
        EXPECT_NEAR(t.run->extremes.DBMIN[h], db, 1e-4) << h;
    }
}

// Real years run at sites far from their stations, in both hemispheres: a custom file names no
// site, so its year is the project's weather wherever the project lies, and the Minneapolis
// school's site once got direct normals of 2,820 Wh/m2 from Miami's year at a low sun. No hour's
// direct normal exceeds the extraterrestrial irradiance of its day, whatever the layout, and the
// beam and the sky that a custom year's global is split into add up to it.
TEST(ClockRecorded, RealYearsElsewhereKeepTheBeamWithinTheSun)
{
    struct Beam {
        int hours = 0;
        int limited = 0;          // hours whose beam is the extraterrestrial irradiance
        float beyond = -1.0e9f;   // the largest direct normal less the extraterrestrial irradiance
        float unbalanced = 0.0f;  // the largest |DN SINALT + DFH - DH| / DH
    };
    const std::string miami = testsupport::realDataFile("12839.tm2").string();
    const std::string miamiCustom = projecttest::customYearFromTmy2(miami, "Miami");
    const std::string sandPoint =
        projecttest::realYearFromTmy3(testsupport::realDataFile("703165TY.csv").string()).weather;
    struct Case {
        const char* name;
        const std::string* custom;  // the custom-layout year, or null for Miami's TMY2 file
        float LAT, LONG, TMER;
        bool limited;  // some hours' beam is limited
    };
    const Case cases[] = {
        {"miami-tmy2", nullptr, 0, 0, 0, false},
        {"miami-at-minneapolis", &miamiCustom, 44.88f, 93.23f, 90.0f, true},
        {"miami-at-fairbanks", &miamiCustom, 64.82f, 147.85f, 135.0f, true},
        {"miami-at-sydney", &miamiCustom, -33.95f, -151.18f, -150.0f, true},
        {"sandpoint-at-minneapolis", &sandPoint, 44.88f, 93.23f, 90.0f, true},
        {"sandpoint-at-miami", &sandPoint, 25.8f, 80.27f, 75.0f, true},
        {"sandpoint-at-punta-arenas", &sandPoint, -53.0f, 70.85f, 60.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WeatherOnlyRun t(std::string("beam-") + c.name);
        if (c.custom) {
            const fs::path source = t.folder() / "source.txt";
            std::ofstream(source, std::ios::binary) << *c.custom;
            t.useRecordedFile(source.string(), kCustom);
            t.run->wxstat.LAT = c.LAT;
            t.run->wxstat.LONG = c.LONG;
            t.run->wxstat.TMER = c.TMER;
        } else {
            t.useRecordedFile(miami, kTmy2);
        }
        Beam beam;
        t.run->afterHour = {[](const RunState& run, void* context) {
                                auto& b = *static_cast<Beam*>(context);
                                const WXHOUR& wx = run.wxhour;
                                const float extraterrestrial = run.clock.sun.day.extraterrestrial;
                                ++b.hours;
                                b.beyond = std::max(b.beyond, wx.DN - extraterrestrial);
                                if (wx.DH > 0.0f && run.runctl.IWTYPE == kCustom)
                                    b.unbalanced = std::max(b.unbalanced, std::fabs(wx.DN * wx.SINALT + wx.DFH - wx.DH) / wx.DH);
                                if (wx.DN == extraterrestrial)
                                    ++b.limited;
                            },
                            &beam};
        t.simulate();
        EXPECT_EQ(beam.hours, 8760);
        EXPECT_LE(beam.beyond, 0.0f);
        EXPECT_LT(beam.unbalanced, 1e-5f);
        EXPECT_EQ(beam.limited > 0, c.limited) << beam.limited;
    }
}


// The global horizontal radiation of a TMY2 or WYEC2 file's records on days first..last of the
// year, Btu/h ft2 as the reader converts it.
double fileGlobal(const std::string& text, int layout, int first, int last)
{
    constexpr int kDaysBefore[13] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    std::istringstream lines(text);
    std::string line;
    double sum = 0.0;
    const bool wyec2 = layout == kWyec2;
    if (!wyec2)
        std::getline(lines, line);  // the header
    while (std::getline(lines, line)) {
        const int month = std::stoi(line.substr(wyec2 ? 8 : 3, 2));
        const int day = std::stoi(line.substr(wyec2 ? 10 : 5, 2));
        float global = static_cast<float>(std::stoi(line.substr(wyec2 ? 18 : 17, 4))) / 3.152585f;
        if (wyec2)
            global /= 3.6f;
        const int dayOfYear = kDaysBefore[month] + day;
        if (dayOfYear >= first && dayOfYear <= last)
            sum += global;
    }
    return sum;
}

// An hour whose sun stays below the horizon at the site all hour has no beam and no sun direction.
// Real years at their own sites (the Fairbanks days hold twilight hours lit while the sun is down)
// and at sites whose sun sets before the file's station's, in both hemispheres, where a recorded
// direct normal or a custom year's split by the last daytime hour's sun gave a beam of up to
// 1,356 Wh/m2 with the sun down. In every sun-down hour the direct normal is 0 and the sun has no
// direction; a fixed layout's light is sky, its diffuse the global, and the year's global is the
// file's; a custom year's sun-down hours are dark, as its hours of a sun lower than 2.9 degrees
// are; and the hourly weather file shows such an hour with no direct radiation.
TEST(ClockRecorded, SunDownHoursHaveNoBeamAndNoSunDirection)
{
    struct SunDown {
        int lit = 0;          // sun-down hours with light
        int faults = 0;       // sun-down hours with a beam, a sun direction or a diffuse not the global
        double global = 0.0;  // the run's global horizontal radiation, Btu/h ft2
    };
    const std::string miami = testsupport::readFile(testsupport::realDataFile("12839.tm2"));
    const std::string fairbanks = testsupport::readFile(testsupport::realDataFile("fairbanks-twilight.tm2"));
    const std::string miamiWyec2 = projecttest::wyec2YearFromTmy2(testsupport::realDataFile("12839.tm2").string());
    const std::string miamiCustom = projecttest::customYearFromTmy2(testsupport::realDataFile("12839.tm2").string(), "Miami");
    const std::string sandPoint =
        projecttest::realYearFromTmy3(testsupport::realDataFile("703165TY.csv").string()).weather;
    struct Case {
        const char* name;
        const std::string* text;
        int layout;
        float LAT, LONG, TMER;  // the project's site
        int first, last;        // days of the year run
        int litHours;           // sun-down hours whose record holds light
    };
    const Case cases[] = {
        {"fairbanks-twilight-tmy2", &fairbanks, kTmy2, 0, 0, 0, 47, 50, 4},
        {"miami-tmy2", &miami, kTmy2, 0, 0, 0, 1, 365, 1},
        {"miami-wyec2-at-minneapolis", &miamiWyec2, kWyec2, 44.88f, 93.23f, 90.0f, 1, 365, 162},
        {"miami-custom-at-miami", &miamiCustom, kCustom, 25.8f, 80.27f, 75.0f, 1, 365, 0},
        {"miami-custom-at-sydney", &miamiCustom, kCustom, -33.95f, -151.18f, -150.0f, 1, 365, 0},
        {"sandpoint-custom-at-sandpoint", &sandPoint, kCustom, 55.3f, 160.5f, 135.0f, 1, 365, 0},
        {"sandpoint-custom-at-minneapolis", &sandPoint, kCustom, 44.88f, 93.23f, 90.0f, 1, 365, 0},
        {"sandpoint-custom-at-miami", &sandPoint, kCustom, 25.8f, 80.27f, 75.0f, 1, 365, 0},
        {"sandpoint-custom-at-punta-arenas", &sandPoint, kCustom, -53.0f, 70.85f, 60.0f, 1, 365, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WeatherOnlyRun t(std::string("sun-down-") + c.name);
        const fs::path source = t.folder() / "source.txt";
        std::ofstream(source, std::ios::binary) << *c.text;
        t.useRecordedFile(source.string(), c.layout);
        t.run->runctl.IBEGIN = c.first;
        t.run->runctl.IEND = c.last;
        t.run->runctl.IHRLY = 1;
        if (c.layout == kWyec2 || c.layout == kCustom) {
            t.run->wxstat.LAT = c.LAT;
            t.run->wxstat.LONG = c.LONG;
            t.run->wxstat.TMER = c.TMER;
        }
        SunDown sunDown;
        t.run->afterHour = {[](const RunState& run, void* context) {
                                auto& d = *static_cast<SunDown*>(context);
                                const WXHOUR& wx = run.wxhour;
                                d.global += wx.DH;
                                if (wx.NIGHT == 0)
                                    return;
                                d.lit += wx.DH > 0.0f;
                                d.faults += wx.DN != 0.0f || wx.DFH != wx.DH || wx.SINALT != 0.0f ||
                                            wx.COSAZM != 0.0f || wx.SINAZM != 0.0f;
                            },
                            &sunDown};
        t.simulate();
        EXPECT_EQ(sunDown.faults, 0);
        EXPECT_EQ(sunDown.lit, c.litHours);
        if (c.layout != kCustom) {
            const double global = fileGlobal(*c.text, c.layout, c.first, c.last);
            EXPECT_NEAR(sunDown.global, global, 1e-6 * global);
        }

        // The hourly weather file: a sun-down hour (sun altitude and azimuth 0) whose light prints
        // shows no direct normal and no direct horizontal radiation, and its diffuse is its global.
        int shown = 0;
        for (const std::string& line : clocktest::linesOf(t.output("Kweth$.hry"))) {
            std::vector<std::string> f;
            for (std::size_t at = 0, tab = 0; tab != std::string::npos; at = tab + 1)
                f.push_back(line.substr(at, (tab = line.find('\t', at)) - at));
            if (f.size() < 11 || f[1].find_first_of("0123456789") == std::string::npos ||
                f[1].find_first_not_of(" 0123456789") != std::string::npos ||
                std::stod(f[5]) != 0.0 || std::stod(f[6]) != 0.0 || std::stod(f[10]) == 0.0)
                continue;
            ++shown;
            EXPECT_EQ(std::stod(f[7]), 0.0) << line;
            EXPECT_EQ(std::stod(f[8]), 0.0) << line;
            EXPECT_EQ(f[9], f[10]) << line;
        }
        EXPECT_GE(shown, c.litHours / 2) << "of " << c.litHours;
        if (c.layout == kCustom) {
            EXPECT_EQ(shown, 0);
        }
    }
}

}  // namespace
}  // namespace tarv
