#pragma once
#include <array>

#include "blocks/recorded_weather_state.h"
#include "blocks/sun_state.h"
#include "blocks/synthetic_weather_state.h"

namespace tarv {

// The sums of the simulated weather that the weather report and section VIII print. The weather
// steps add to them (weather/weather_sums.h); the reports only read them. Values are held in
// inch-pound units, except the degree days, which are summed at the bases of the report's units.

// The weather report sums of the current day (reset before its first hour), and the day's means
// taken from them at the day's end.
struct DayReportSums {
    float directSum = 0.0f;   // direct horizontal irradiance of the hours, Btu/ft2
    float diffuseSum = 0.0f;  // diffuse horizontal irradiance of the hours
    float totalSum = 0.0f;    // total horizontal irradiance of the daytime hours
    float sunHours = 0.0f;    // daytime hours with DN of at least 50 Btu/h ft2
    float rhSum = 0.0f;
    float pbSum = 0.0f;
    float wvSum = 0.0f;
    float dbLow = 0.0f, dbHigh = 0.0f;  // the day's extremes of the dry bulb
    float dpLow = 0.0f, dpHigh = 0.0f;  // and of the dew point
    float meanDewPoint = 0.0f;  // (dpHigh + dpLow) / 2
    float meanRH = 0.0f;
    float meanPB = 0.0f;
    float meanWind = 0.0f;
    float clearness = 0.0f;     // total horizontal sum over the extraterrestrial horizontal
};

// The weather report sums of the current month (reset at the month's start). "Weighted" sums
// are multiplied by the day factor.
struct MonthReportSums {
    std::array<float, 24> dbByHour{};
    std::array<float, 24> rhByHour{};
    float days = 0.0f;         // simulated days (sum of the day factor)
    float h0Sum = 0.0f;        // weighted daily extraterrestrial horizontal radiation
    float totalSum = 0.0f;     // weighted daily total horizontal sums
    float directSum = 0.0f;
    float diffuseSum = 0.0f;
    float tdaySum = 0.0f, tdaySquares = 0.0f;
    float maxSum = 0.0f, maxSquares = 0.0f;
    float dewSum = 0.0f, dewSquares = 0.0f;
    float pbSum = 0.0f;
    float wvSum = 0.0f;
    float heatingDD = 0.0f;    // at 65 F (18 C in SI runs)
    float coolingDD = 0.0f;
    float possibleSun = 0.0f;  // hours
    int actualSun = 0;         // hours
    int dayCount = 0;          // simulated days as the month's means count them (at least 1)
};

// The statistics of a simulated month in the order of the weather report's validation rows:
// mean and standard deviation of the daily mean dry bulb, of the daily maximum dry bulb and of the
// daily mean dew point (F), mean pressure (inHg), mean daily total horizontal radiation
// (Btu/ft2 day), clearness index, mean wind (mph).
enum MonthStatistic : int {
    kMeanDryBulb, kDryBulbDeviation, kMeanMaximum, kMaximumDeviation, kMeanDewPoint,
    kDewPointDeviation, kMeanPressure, kMeanDailySolar, kClearnessIndex, kMeanWind,
    kMonthStatistics
};
using MonthWeatherStatistics = std::array<float, kMonthStatistics>;

// The weather report values of the year (reset in the clock's set-up).
struct YearReportSums {
    std::array<float, 20> heatingDD{};  // by base: 41, 43, .. 79 F or 5, 6, .. 24 C
    std::array<float, 20> coolingDD{};
    // The highest hourly dry bulb of the hours the run used, with its date. (A synthetic day's
    // maximum is not its highest hour when the next morning's minimum lies above it.)
    float highestDB = -999.0f;
    int highestDBMonth = 0, highestDBDay = 0;
    float lowestDB = 999.0f;     // lowest hourly dry bulb, for a year whose load calculation
    int lowestDBMonth = 0, lowestDBDay = 0;  // recorded no minimum
    float highestDH = 0.0f;      // highest hourly total horizontal irradiance
    int highestDHMonth = 0, highestDHDay = 0, highestDHHour = 0;
    float totalSolar = 0.0f;     // sum of the months' total horizontal sums
    float longTermSolar = 0.0f;  // DAYSM(M) * SOLAVG(M) of every month visited
    int sunHours = 0;
    // The statistics of every month that had its month end (month m at m - 1), for the weather
    // summary table.
    std::array<MonthWeatherStatistics, 12> months{};
    std::array<bool, 12> monthReported{};
};

// State of the simulation clock and of the recorded weather file between hours.
struct ClockState {
    std::array<float, 13> DAYSM{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};  // by month 1-12
    int month = 0;          // current month M, 1 to 12
    int dayOfMonth = 0;     // clock's day of month
    int hour = 0;           // clock hour IH, 1 to 24
    float DAYFAC = 1.0f;    // day factor
    int dayType = 1;        // DayType of the current day
    int startMonth = 0;     // first month that gets a daily-summary heading
    int twoDigitYear = 0;
    int daysBefore = 0;     // days of the months before the current one
    bool leap = false;      // February has 29 days in this run
    bool anyDaySimulated = false;
    int startHour = 0, startMinute = 0;  // time of day when the clock started

    // Date check of recorded weather.
    int mismatches = 0;
    bool hourZeroSeen = false;
    int lastMonth = 0, lastDay = 0;  // month and day of the last accepted record
    RecordedWeatherState recorded;

    // The project's monthly statistics as the synthetic weather takes them (month m at m - 1),
    // and the station pressure of the project's elevation.
    std::array<MonthStatistics, 12> statistics{};
    float PB0 = 29.92f;     // inHg

    // What the clock has run, for the progress checks of a run.
    int hoursSimulated = 0;
    int daysSimulated = 0;
    int firstMonth = 0, firstDay = 0;  // month and day of year of the first simulated hour
    int monthsEnded = 0;               // bit m - 1 set once month m had its month end

    SunState sun;
    DayReportSums daySums;
    MonthReportSums monthSums;
    YearReportSums year;
};

// The day type of a weekday (1 = Sunday): 2 Saturday, 3 Sunday, 1 the other days.
constexpr int dayTypeOf(int weekday) { return weekday == 7 ? 2 : weekday == 1 ? 3 : 1; }

}  // namespace tarv
