#include "weather/weather_sums.h"

#include <algorithm>
#include <cmath>

#include "blocks/run_state.h"
#include "numerics/units.h"

namespace tarv {
namespace {

float standardDeviation(float sum, float squares, int n)
{
    if (n <= 1)
        return 0.0f;
    const float mean = sum / static_cast<float>(n);
    const float variance = (squares - static_cast<float>(n) * mean * mean) / static_cast<float>(n - 1);
    return variance > 0.0f ? std::sqrt(variance) : 0.0f;
}

}  // namespace

void addHourToSums(RunState& run, int hour)
{
    ClockState& c = run.clock;
    const WXHOUR& wx = run.wxhour;
    c.monthSums.dbByHour[static_cast<std::size_t>(hour - 1)] += wx.DB;
    c.monthSums.rhByHour[static_cast<std::size_t>(hour - 1)] += wx.RH;
    c.daySums.rhSum += wx.RH;
    c.daySums.pbSum += wx.PB;
    c.daySums.wvSum += wx.WV;
    if (wx.DB < c.year.lowestDB) {
        c.year.lowestDB = wx.DB;
        c.year.lowestDBMonth = c.month;
        c.year.lowestDBDay = c.dayOfMonth;
    }
    if (wx.DB > c.year.highestDB) {
        c.year.highestDB = wx.DB;
        c.year.highestDBMonth = c.month;
        c.year.highestDBDay = c.dayOfMonth;
    }
    if (wx.NIGHT != 0)
        return;
    c.daySums.totalSum += wx.DH;
    if (wx.DN >= 50.0f)
        c.daySums.sunHours += 1.0f;
    if (wx.DH >= c.year.highestDH) {
        c.year.highestDH = wx.DH;
        c.year.highestDHMonth = c.month;
        c.year.highestDHDay = c.dayOfMonth;
        c.year.highestDHHour = hour;
    }
}

void startDaySums(RunState& run)
{
    ClockState& c = run.clock;
    c.monthSums.days += c.DAYFAC;
    c.monthSums.possibleSun += (c.sun.day.sunsetLocal - c.sun.day.sunriseLocal) * c.DAYFAC;
    c.daySums = DayReportSums{};
}

void finishDaySums(RunState& run)
{
    ClockState& c = run.clock;
    const WXHOUR& wx = run.wxhour;
    const bool si = run.runctl.isSI();
    const float f = c.DAYFAC;
    DayReportSums& d = c.daySums;
    MonthReportSums& m = c.monthSums;

    // Degree days for the 20 bases and at 65 F (18 C).
    const float tday = si ? celsiusOf(wx.TDAY) : wx.TDAY;
    for (int k = 0; k < 20; ++k) {
        const float base = si ? static_cast<float>(5 + k) : static_cast<float>(41 + 2 * k);
        const float dd = base - tday;
        if (dd > 0.0f)
            c.year.heatingDD[static_cast<std::size_t>(k)] += dd * f;
        else
            c.year.coolingDD[static_cast<std::size_t>(k)] += -dd * f;
    }
    const float dd = (si ? 18.0f : 65.0f) - tday;
    if (dd > 0.0f)
        m.heatingDD += dd * f;
    else
        m.coolingDD += -dd * f;

    m.actualSun = static_cast<int>(static_cast<float>(m.actualSun) + d.sunHours * f + 0.5f);
    const float H0 = c.sun.day.H0;
    d.clearness = d.totalSum / H0;
    d.meanWind = d.wvSum / 24.0f;
    d.meanRH = d.rhSum / 24.0f;
    d.meanPB = d.pbSum / 24.0f;
    d.meanDewPoint = (d.dpHigh + d.dpLow) / 2.0f;
    m.wvSum += d.meanWind * f;
    m.dewSum += d.meanDewPoint * f;
    m.dewSquares += d.meanDewPoint * d.meanDewPoint * f;

    m.totalSum += d.totalSum * f;
    m.h0Sum += H0 * f;
    m.tdaySum += wx.TDAY * f;
    m.tdaySquares += wx.TDAY * wx.TDAY * f;
    m.maxSum += d.dbHigh * f;
    m.maxSquares += d.dbHigh * d.dbHigh * f;
    m.pbSum += d.meanPB * f;
    m.directSum += d.directSum * f;
    m.diffuseSum += d.diffuseSum * f;
}

void finishMonthSums(RunState& run, int month)
{
    ClockState& c = run.clock;
    MonthReportSums& m = c.monthSums;
    m.dayCount = std::max(1, static_cast<int>(std::lround(m.days)));
    const int n = m.dayCount;
    const float nf = static_cast<float>(n);

    const auto mi = static_cast<std::size_t>(month - 1);
    c.year.months[mi] = {m.tdaySum / nf,
                         standardDeviation(m.tdaySum, m.tdaySquares, n),
                         m.maxSum / nf,
                         standardDeviation(m.maxSum, m.maxSquares, n),
                         m.dewSum / nf,
                         standardDeviation(m.dewSum, m.dewSquares, n),
                         m.pbSum / nf,
                         m.totalSum / nf,
                         m.h0Sum > 0.0f ? m.totalSum / m.h0Sum : 0.0f,
                         m.wvSum / nf};
    c.year.monthReported[mi] = true;
    c.year.sunHours += m.actualSun;
    c.year.totalSolar += m.totalSum;
}

}  // namespace tarv
