#include "weather/weather_steps.h"

#include <algorithm>
#include <string>

#include "blocks/run_state.h"
#include "io/engine_stop.h"
#include "io/fortran_line.h"
#include "numerics/psychrometrics.h"
#include "numerics/solar.h"
#include "weather/recorded_weather.h"
#include "weather/synthetic_weather.h"
#include "weather/weather_sums.h"

namespace tarv {
namespace {

constexpr int kBadRecordStatus = kExitBadWeatherRecord;
constexpr int kMismatchStatus = kExitDateMismatch;
constexpr int kMismatchLimit = 20;

// The synthetic weather's start values. They are made for every weather source, from the
// project's site values (before a recorded file's header replaces them).
void syntheticSetUp(RunState& run, bool leap)
{
    ClockState& c = run.clock;
    const WXSTAT& w = run.wxstat;
    for (int m = 1; m <= 12; ++m) {
        MonthStatistics& st = c.statistics[static_cast<std::size_t>(m - 1)];
        st = {w.TAVG[m],  w.TSTD[m],  w.TMAX[m],   w.TMXSD[m],
              w.DPAVG[m], w.DPSTD[m], w.SOLAVG[m], w.WNDAVG[m]};
    }
    syntheticWeatherSetup(run.synth, c.statistics, {w.DESTMP[1], w.DESTMP[2], w.DESTMP[3]},
                          w.ELEVAT, leap, run.wxhour);
}

void syntheticDay(RunState& run, bool lastPassOfMonth)
{
    ClockState& c = run.clock;
    Channel& monitor = run.files.monitor();
    syntheticDayStep(run.synth, run.random, c.statistics, c.month, lastPassOfMonth,
                     c.sun.monthClearness, ".",
                     [&monitor](const std::string& line) { monitor.writeLine(line); },
                     run.wxhour);
}

void syntheticHour(RunState& run, int ih)
{
    ClockState& c = run.clock;
    syntheticHourRadiation(c.sun.day, run.random, run.wxhour, c.daySums.directSum,
                           c.daySums.diffuseSum);
    TEMPER(run.synth, run.random, ih, c.sun.day.sunriseHour, run.wxhour);
}

// With synthetic weather the day's extremes are the synthetic day's: maximum and minimum dry
// bulb, evening and morning dew point.
void syntheticDayExtremes(RunState& run, DayReportSums& d)
{
    const SyntheticDay& today = run.synth.today;
    d.dbHigh = today.TX;
    d.dbLow = today.TN;
    d.dpHigh = today.DPE;
    d.dpLow = today.DPM;
}

// The calendar of the run: hour extremes, February, the two-digit year and the first month that
// gets a daily-summary heading. TMY2, WYEC2 and IWEC files have no 29 February.
void setUpCalendar(RunState& run)
{
    ClockState& c = run.clock;
    for (int h = 1; h <= 24; ++h) {
        run.extremes.DBMAX[h] = -999.0f;
        run.extremes.DBMIN[h] = 999.0f;
    }
    c.DAYSM = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (run.runctl.IYEAR % 4 == 0)
        c.DAYSM[2] = 29.0f;
    const int source = run.runctl.IWTYPE;
    if (source == 1 || source == 2 || source == 4)
        c.DAYSM[2] = 28.0f;
    c.leap = c.DAYSM[2] == 29.0f;
    c.twoDigitYear = run.runctl.IYEAR % 100;
    c.startMonth = 0;
    int sum = 0;
    for (int m = 1; m <= 12; ++m) {
        sum += static_cast<int>(c.DAYSM[m]);
        if (sum >= run.runctl.IBEGIN) {
            c.startMonth = m;
            break;
        }
    }
}

// The header of a TMY2 or IWEC file replaces the station and the site values for the run.
void readHeaderIfAny(RunState& run, std::string& stationId)
{
    const int source = run.runctl.IWTYPE;
    if (source == kTmy2 || source == kIwec)
        readRecordedHeader(run, run.files.recordedWeather(), stationId);
}

// A recorded file that ends before the last simulated hour ends the run: without this the date
// check would find the last record behind the clock for ever.
[[noreturn]] void stopAtEndOfFile(RunState& run)
{
    const ClockState& c = run.clock;
    FortranLine line;
    line.a(" Weather file ended before the end of the simulation: Expected Date=")
        .i(3, c.twoDigitYear).i(3, c.month).i(3, c.dayOfMonth).i(3, c.hour)
        .a(" Records read=").i(6, c.recorded.requests - 1);
    run.files.weatherReport().writeLine(line);
    run.files.weatherReport().flush();
    const std::string date = std::string(TEXTS::MONTHS[static_cast<std::size_t>(c.month)]) + " " +
                             std::to_string(c.dayOfMonth) + " hour " + std::to_string(c.hour);
    throw EngineStop{kBadRecordStatus,
                     run.files.recordedWeather().lineNumber() == 0
                         ? "Recorded weather file Kcalc$.tmy is missing or empty."
                         : "Recorded weather file Kcalc$.tmy ended before the end of the "
                           "simulation (no record for " + date + ")."};
}

// "## Problem in Weather Data" in the weather report, with the clock's date and the record's.
void writeDateMismatch(RunState& run, const RecordDate& record)
{
    const ClockState& c = run.clock;
    FortranLine line;
    line.a("## Problem in Weather Data: Expected Date=").i(3, c.twoDigitYear).i(3, c.month)
        .i(3, c.dayOfMonth).i(3, c.hour).a(" Actual Date=").i(3, record.year).i(3, record.month)
        .i(3, record.day).i(3, record.hour);
    run.files.weatherReport().writeLine(line);
}

// Recorded weather: records are read until the date check accepts one for the clock's hour.
// The loop is bounded by the file: every pass reads a record or ends the run.
void takeRecordedHour(RunState& run)
{
    ClockState& c = run.clock;
    for (;;) {
        RecordDate d;
        if (WTHRD(run, run.runctl.IWTYPE, run.files.recordedWeather(), run.files.weatherReport(),
                  c.PB0, c.sun.day.extraterrestrial, d) == ReadOutcome::EndOfFile)
            stopAtEndOfFile(run);
        if (!c.hourZeroSeen && d.hour == 0) {
            c.hourZeroSeen = true;
            continue;
        }
        if (d.hour == 0) {
            d.hour = 24;
            if (d.day == 1)
                d.month = c.lastMonth;
            d.day = c.lastDay;
        }
        if (d.hour < c.hour || d.month < c.month || d.day < c.dayOfMonth)
            continue;  // behind the clock
        if (!(d.hour == c.hour && d.month == c.month && d.day == c.dayOfMonth)) {
            writeDateMismatch(run, d);
            if (++c.mismatches >= kMismatchLimit) {
                run.files.weatherReport().flush();
                throw EngineStop{kMismatchStatus,
                                 "Recorded weather file Kcalc$.tmy does not match the "
                                 "simulation calendar (20 date mismatches)."};
            }
        }
        c.lastMonth = d.month;
        c.lastDay = d.day;
        return;
    }
}

// Recorded weather: the day's extremes, and the month's extremes by clock hour (restarted on the
// first pass of each month's day loop).
void trackRecordedExtremes(RunState& run, int ih, bool firstPassOfMonth)
{
    WXHOUR& wx = run.wxhour;
    DayReportSums& d = run.clock.daySums;
    if (ih == 1) {
        d.dbLow = d.dbHigh = wx.DB;
        d.dpLow = d.dpHigh = wx.DP;
        if (firstPassOfMonth) {
            for (int h = 1; h <= 24; ++h) {
                run.extremes.DBMAX[h] = wx.DB - 99.0f;
                run.extremes.DBMIN[h] = wx.DB + 99.0f;
            }
        }
    }
    run.extremes.DBMAX[ih] = std::max(run.extremes.DBMAX[ih], wx.DB);
    run.extremes.DBMIN[ih] = std::min(run.extremes.DBMIN[ih], wx.DB);
    d.dbLow = std::min(d.dbLow, wx.DB);
    d.dbHigh = std::max(d.dbHigh, wx.DB);
    d.dpLow = std::min(d.dpLow, wx.DP);
    d.dpHigh = std::max(d.dpHigh, wx.DP);
}

}  // namespace

bool recordedWeather(const RunState& run) { return run.runctl.IWTYPE >= 1 && run.runctl.IWTYPE <= 4; }

void weatherSetUp(RunState& run)
{
    ClockState& c = run.clock;
    setUpCalendar(run);
    syntheticSetUp(run, c.leap);
    c.PB0 = run.synth.PB0;
    c.year = YearReportSums{};
    readHeaderIfAny(run, run.wxstat.STNID);
    c.sun.site = makeSunSite(run.wxstat.LAT, run.wxstat.LONG, run.wxstat.TMER);
}

void weatherMonthStart(RunState& run, int month, int monthDays)
{
    ClockState& c = run.clock;
    syntheticMonthStep(run.synth, monthDays);
    c.sun.monthClearness =
        monthMeanClearness(c.sun.site, c.daysBefore, monthDays, run.wxstat.SOLAVG[month]);
    c.year.longTermSolar += c.DAYSM[month] * run.wxstat.SOLAVG[month];
    c.monthSums = MonthReportSums{};
}

void weatherDayStart(RunState& run, bool lastPassOfMonth)
{
    ClockState& c = run.clock;
    WXHOUR& wx = run.wxhour;
    const bool synthetic = !recordedWeather(run);
    if (synthetic)
        syntheticDay(run, lastPassOfMonth);
    sunDailyStep(c.sun.site, wx.JDAY, c.sun.day);
    if (synthetic)
        syntheticDaySky(c.sun.day, run.synth.today.KT, wx);
    startDaySums(run);
}

void weatherHour(RunState& run, int ih, bool firstPassOfMonth)
{
    ClockState& c = run.clock;
    WXHOUR& wx = run.wxhour;
    const bool recorded = recordedWeather(run);
    sunHourlyStep(c.sun.site, c.sun.day, ih, wx, recorded ? HourSun::kMiddleOfSunlitPart : HourSun::kAtClockHour);
    if (recorded) {
        takeRecordedHour(run);
        skyOfSunDownHour(wx);
        c.daySums.directSum += wx.DN * wx.SINALT;
        c.daySums.diffuseSum += wx.DFH;
    } else {
        syntheticHour(run, ih);
    }
    float vapourPressure = 0.0f;
    PSY2(wx.DB, wx.WB, wx.PB, wx.DP, vapourPressure, wx.WEXT, wx.HEXT, wx.SPV, wx.RH);
    if (recorded)
        trackRecordedExtremes(run, ih, firstPassOfMonth);
    addHourToSums(run, ih);
}

void weatherDayEnd(RunState& run)
{
    DayReportSums& d = run.clock.daySums;
    if (!recordedWeather(run))
        syntheticDayExtremes(run, d);
    run.wxhour.TDAY = (d.dbHigh + d.dbLow) / 2.0f;
    finishDaySums(run);
}

void weatherMonthEnd(RunState& run, int month)
{
    finishMonthSums(run, month);
}

}  // namespace tarv
