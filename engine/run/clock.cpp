#include "run/clock.h"

#include <algorithm>
#include <string>

#include "io/engine_stop.h"
#include "reports/page_header.h"
#include "numerics/psychrometrics.h"
#include "blocks/run_state.h"
#include "numerics/solar.h"
#include "weather/recorded_weather.h"
#include "weather/synthetic_weather.h"
#include "reports/weather_reports.h"
#include "io/fortran_line.h"
#include "loads/energy.h"

namespace tarv {
namespace {

constexpr int kBadRecordStatus = kExitBadWeatherRecord;
constexpr int kMismatchStatus = kExitDateMismatch;
constexpr int kMismatchLimit = 20;

bool recordedWeather(const RunState& run) { return run.runctl.IWTYPE >= 1 && run.runctl.IWTYPE <= 4; }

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
    SyntheticWeatherSetup(run.synth, c.statistics, {w.DESTMP[1], w.DESTMP[2], w.DESTMP[3]},
                          w.ELEVAT, leap, run.wxhour);
}

void syntheticDay(RunState& run, bool lastPassOfMonth)
{
    ClockState& c = run.clock;
    Channel& monitor = run.files.monitor();
    SyntheticDayStep(run.synth, run.random, c.statistics, c.month, lastPassOfMonth,
                     c.sun.monthClearness, ".",
                     [&monitor](const std::string& line) { monitor.writeLine(line); },
                     run.wxhour);
}

void syntheticHour(RunState& run, int ih)
{
    ClockState& c = run.clock;
    SyntheticHourRadiation(c.sun.day, run.random, run.wxhour, c.daySums.directSum,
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

void simulateHour(RunState& run, int ih, bool firstPassOfMonth)
{
    ClockState& c = run.clock;
    WXHOUR& wx = run.wxhour;
    c.hour = ih;
    SunHourlyStep(c.sun.site, c.sun.day, ih, wx);
    const bool recorded = recordedWeather(run);
    if (recorded) {
        takeRecordedHour(run);
        c.daySums.directSum += wx.DN * wx.SINALT;
        c.daySums.diffuseSum += wx.DFH;
    } else {
        syntheticHour(run, ih);
    }
    float vapourPressure = 0.0f;
    PSY2(wx.DB, wx.WB, wx.PB, wx.DP, vapourPressure, wx.WEXT, wx.HEXT, wx.SPV, wx.RH);
    if (run.runctl.IHRLY == 1)
        writeHourlyWeatherLine(run);
    if (recorded)
        trackRecordedExtremes(run, ih, firstPassOfMonth);
    addHourToReports(run, ih);
    if (c.hoursSimulated++ == 0) {
        c.firstMonth = c.month;
        c.firstDay = wx.JDAY;
    }
    ENERGY(run, c.month, c.DAYFAC, c.dayType);
}

void advanceWeekday(RunState& run) { run.runctl.IDOW = run.runctl.IDOW % 7 + 1; }

// One month of the month loop. Returns true when the run's last day has been simulated.
bool simulateMonth(RunState& run, int M)
{
    ClockState& c = run.clock;
    WXHOUR& wx = run.wxhour;
    RUNCTL& rc = run.runctl;
    c.month = M;
    const int monthDays = static_cast<int>(c.DAYSM[M]);
    if (M > 1)
        c.daysBefore += static_cast<int>(c.DAYSM[M - 1]);

    SyntheticMonthStep(run.synth, monthDays);
    c.sun.monthClearness =
        MonthMeanClearness(c.sun.site, c.daysBefore, monthDays, run.wxstat.SOLAVG[M]);
    c.year.longTermSolar += c.DAYSM[M] * run.wxstat.SOLAVG[M];

    const int ndaypm = std::max(rc.NDAYPM, 1);
    const int dayCount = std::min(monthDays, ndaypm);
    c.DAYFAC = rc.NDAYPM == 31 ? 1.0f : c.DAYSM[M] / static_cast<float>(ndaypm);

    if (M >= c.startMonth)
        writeDailyHeading(run, M);
    c.monthSums = MonthReportSums{};
    wx.DAYM = -static_cast<float>(static_cast<int>(c.DAYFAC / 2.0f));

    bool simulated = false;
    bool lastDayReached = false;
    for (int pass = 1; pass <= dayCount; ++pass) {
        run.synth.dayCount += 1;
        wx.DAYM += c.DAYFAC;
        c.dayOfMonth = static_cast<int>(wx.DAYM + 0.5f);
        wx.JDAY = c.dayOfMonth + c.daysBefore;
        if (wx.JDAY < rc.IBEGIN) {
            advanceWeekday(run);
            continue;
        }
        c.anyDaySimulated = true;
        simulated = true;
        c.monthSums.days += c.DAYFAC;
        c.dayType = dayTypeOf(rc.IDOW);
        const bool synthetic = !recordedWeather(run);
        if (synthetic)
            syntheticDay(run, pass == dayCount);
        SunDailyStep(c.sun.site, wx.JDAY, c.sun.day);
        if (synthetic)
            SyntheticDaySky(c.sun.day, run.synth.today.KT, wx);
        c.monthSums.possibleSun += (c.sun.day.sunsetLocal - c.sun.day.sunriseLocal) * c.DAYFAC;
        c.daySums = DayReportSums{};

        for (int ih = 1; ih <= 24; ++ih)
            simulateHour(run, ih, pass == 1);

        ENDDAY(run, M);
        ++c.daysSimulated;
        if (synthetic)
            syntheticDayExtremes(run, c.daySums);
        wx.TDAY = (c.daySums.dbHigh + c.daySums.dbLow) / 2.0f;
        finishReportDay(run, pass == dayCount);
        if (static_cast<float>(wx.JDAY) + c.DAYFAC > static_cast<float>(rc.IEND)) {
            lastDayReached = true;
            break;
        }
        advanceWeekday(run);
    }
    if (!simulated)
        return false;
    finishReportMonth(run, M);
    ENDMON(run, M);
    c.monthsEnded |= 1 << (M - 1);
    return lastDayReached ||
           static_cast<float>(wx.JDAY) + c.DAYFAC > static_cast<float>(rc.IEND);
}

}  // namespace

void WETHER(RunState& run)
{
    ClockState& c = run.clock;
    setUpCalendar(run);
    syntheticSetUp(run, c.leap);
    c.PB0 = run.synth.PB0;
    run.peaks.TMINYR = 999.0f;
    c.year = YearReportSums{};
    readHeaderIfAny(run, run.wxstat.STNID);

    run.files.monitor().writeLine("******** ENERGY SIMULATIONS BEGINNING ********");
    timeOfDay(c.startHour, c.startMinute);
    writeWeatherStart(run);

    c.sun.site = MakeSunSite(run.wxstat.LAT, run.wxstat.LONG, run.wxstat.TMER);
    c.daysBefore = 0;
    c.anyDaySimulated = false;

    for (int M = 1; M <= 12; ++M) {
        if (simulateMonth(run, M))
            break;
    }

    ENDYR(run);
    run.runctl.IPAGE += 1;
    finishReportYear(run);
}

}  // namespace tarv
