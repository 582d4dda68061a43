#include "run/clock.h"

#include <algorithm>

#include "blocks/run_state.h"
#include "io/fortran_line.h"
#include "reports/hourly_files.h"
#include "reports/page_header.h"
#include "reports/weather_reports.h"
#include "run/day_month_close.h"
#include "run/result_guard.h"
#include "run/year_close.h"
#include "systems/energy.h"
#include "weather/weather_steps.h"

namespace tarv {
namespace {

void simulateHour(RunState& run, int ih, bool firstPassOfMonth)
{
    ClockState& c = run.clock;
    c.hour = ih;
    weatherHour(run, ih, firstPassOfMonth);
    if (run.runctl.IHRLY == 1)
        writeHourlyWeatherLine(run);
    if (c.hoursSimulated++ == 0) {
        c.firstMonth = c.month;
        c.firstDay = run.wxhour.JDAY;
    }
    ENERGY(run, c.month, c.DAYFAC, c.dayType);
    checkHourResults(run);
    writeHourlyOutput(run);
    if (run.afterHour.call)
        run.afterHour.call(run, run.afterHour.context);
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

    weatherMonthStart(run, M, monthDays);

    const int ndaypm = std::max(rc.NDAYPM, 1);
    const int dayCount = std::min(monthDays, ndaypm);
    c.DAYFAC = rc.NDAYPM == 31 ? 1.0f : c.DAYSM[M] / static_cast<float>(ndaypm);

    if (M >= c.startMonth)
        writeDailyHeading(run, M);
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
        c.dayType = dayTypeOf(rc.IDOW);
        weatherDayStart(run, pass == dayCount);

        for (int ih = 1; ih <= 24; ++ih)
            simulateHour(run, ih, pass == 1);

        ENDDAY(run, M);
        ++c.daysSimulated;
        weatherDayEnd(run);
        writeDaySummaryLine(run, pass == dayCount);
        if (static_cast<float>(wx.JDAY) + c.DAYFAC > static_cast<float>(rc.IEND)) {
            lastDayReached = true;
            break;
        }
        advanceWeekday(run);
    }
    if (!simulated)
        return false;
    weatherMonthEnd(run, M);
    writeMonthReport(run, M);
    ENDMON(run, M);
    c.monthsEnded |= 1 << (M - 1);
    return lastDayReached ||
           static_cast<float>(wx.JDAY) + c.DAYFAC > static_cast<float>(rc.IEND);
}

// The closing lines of the progress log after a complete run. Every output is handed to the
// system first: a full disk ends the run there (EngineStop), before the log says that the run
// ended well.
void writeRunEnd(const RunState& run)
{
    run.files.flushAll();
    const RUNCTL& r = run.runctl;
    int hour = 0;
    int minute = 0;
    timeOfDay(hour, minute);
    const int month = r.IRDATE[2] >= 1 && r.IRDATE[2] <= 12 ? r.IRDATE[2] : 0;
    Channel& monitor = run.files.monitor();
    FortranLine line;
    monitor.writeLine("");
    monitor.writeLine("");
    monitor.writeLine(line.tab(24).fill('*', 32));
    monitor.writeLine(line.clear().tab(24).a("$$ Program ended successfully $$"));
    monitor.writeLine(line.clear().tab(24).a("Close this window to see results"));
    monitor.writeLine(line.clear().tab(31).a("Date:").i(3, r.IRDATE[3]).x(1).a(TEXTS::MONTHS[month], 3)
                          .i(5, r.IRDATE[1]).a(", ").i(2, hour).a(":").i(2, minute));
    monitor.writeLine(line.clear().tab(24).fill('*', 32));
}

}  // namespace

void WETHER(RunState& run)
{
    ClockState& c = run.clock;
    weatherSetUp(run);
    run.peaks.TMINYR = 999.0f;

    run.files.monitor().writeLine("******** ENERGY SIMULATIONS BEGINNING ********");
    timeOfDay(c.startHour, c.startMinute);
    writeWeatherStart(run);

    c.daysBefore = 0;
    c.anyDaySimulated = false;

    for (int M = 1; M <= 12; ++M) {
        if (simulateMonth(run, M))
            break;
    }

    ENDYR(run);
    endRunOnImpossibleResults(run);
    run.runctl.IPAGE += 1;
    writeYearReports(run);
    writeRunEnd(run);
}

}  // namespace tarv
