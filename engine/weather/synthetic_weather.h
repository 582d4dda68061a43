#pragma once

#include <array>
#include <functional>
#include <string>

#include "blocks/synthetic_weather_state.h"
#include "blocks/weather_hour.h"
#include "numerics/random.h"

namespace tarv {

// Synthetic weather: an hourly year made from monthly statistics. A day sequence file gives each
// day's order numbers within its month; an order number picks a standard normal deviate from the
// month table; STCURV makes a day's extremes, dew points, pressure, wind and clearness; TEMPER
// makes each hour's dry bulb, dew point, pressure and wind. Single precision, inch-pound units.

// Writes one line to the progress log (MonitorFile).
using MonitorLineWriter = std::function<void(const std::string&)>;

// Standard normal deviates by order number for a month of 31, 30, 29 or 28 days.
const float* deviateTable(int daysInMonth);

// Clearness curve k (1 .. 7) at order fraction x: c0 + c1 x + c2 x^2 + c3 x^3.
float clearnessCurve(int k, float x);

// Clock set-up, once per run before the first month, for every weather source: DESTMP, station
// pressure PB0 from ELEVAT (ft), hottest and coldest months, design dew point DPD, the dew point
// chain and the day count. When DESTMP 2 >= 65 the design point goes through PSY1, whose relative
// humidity is left in hour.RH. leap: February has 29 days in the run.
void syntheticWeatherSetup(SyntheticWeatherState& s, const std::array<MonthStatistics, 12>& stats,
                           const std::array<float, 3>& DESTMP, float ELEVAT, bool leap,
                           WXHOUR& hour);

// Month step, every month from January on: copies the deviates of a month of daysInMonth days
// into the month table; slots beyond the month's length keep their values.
void syntheticMonthStep(SyntheticWeatherState& s, int daysInMonth);

// Reads the day sequence file "weather/Sequence-Normal.txt" (or "-LeapYr.txt" when s.leap) below
// folder ("." in the run), after drawing and discarding one random number, and writes the title's
// first 40 characters and the confirmation line to the progress log. A missing, empty, short or
// unreadable file, or an order number outside 1 .. 31, throws EngineStop.
void loadWeatherSequence(SyntheticWeatherState& s, Random& random, const std::string& folder,
                         const MonitorLineWriter& writeMonitorLine);

// Daily clearness of the order number within a month of mean clearness KTM.
float KTCURV(SyntheticWeatherState& s, int month, float KTM, int orderNumber);

// Makes one synthetic day from the statistics month `stats`, with month number `month` and the
// month's mean clearness, from the order numbers of sequenceRow (1 .. 366; any other row keeps
// the order numbers last taken); moves the dew point chain on. The sequence must be loaded.
SyntheticDay STCURV(SyntheticWeatherState& s, const MonthStatistics& stats, float monthClearness,
                    int month, int sequenceRow);

// The synthetic day of the clock, every simulated day before the sun's daily step. On the first
// call loads the sequence file (loadWeatherSequence) and makes the first day's values from the
// row s.dayCount; then today := tomorrow (sets TDAY and DAYRNK of hour) and tomorrow is made from
// the following row (row 1 after the year's last) and the statistics of the following day's
// month (on the last day of a month the next month's statistics and deviate table), with the
// month number `month`.
// s.today.KT is the daily clearness for syntheticDaySky.
void syntheticDayStep(SyntheticWeatherState& s, Random& random,
                      const std::array<MonthStatistics, 12>& stats, int month, bool lastDayOfMonth,
                      float monthClearness, const std::string& folder,
                      const MonitorLineWriter& writeMonitorLine, WXHOUR& hour);

// Every synthetic hour ih (1 .. 24), after the sun's hourly radiation: DB, DP, PB and WV of hour
// from today's and tomorrow's values; sunriseHour from the sun's daily step. One random draw.
void TEMPER(SyntheticWeatherState& s, Random& random, int ih, int sunriseHour, WXHOUR& hour);

}  // namespace tarv
