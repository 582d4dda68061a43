#include "reports/weather_reports.h"
#include "reports/whole_numbers.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "blocks/run_state.h"
#include "io/fortran_line.h"
#include "reports/page_header.h"
#include "reports/report_units.h"

namespace tarv {
namespace {

// Month names of the clock, 9 characters blank-padded; index 1-12, 0 blank.
constexpr std::string_view kMonthNames[13] = {"         ", "JANUARY  ", "FEBRUARY ", "MARCH    ",
                                              "APRIL    ", "MAY      ", "JUNE     ", "JULY     ",
                                              "AUGUST   ", "SEPTEMBER", "OCTOBER  ", "NOVEMBER ",
                                              "DECEMBER "};
constexpr std::string_view kWeekdays[8] = {"   ", "Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

std::string_view monthName(int m) { return kMonthNames[m >= 1 && m <= 12 ? m : 0]; }
std::string_view month3(int m) { return monthName(m).substr(0, 3); }

// A latitude, longitude or meridian of the site as the forms show it: its magnitude and its
// hemisphere (the engine holds north and west positive); one that prints as 0.0 has none.
FortranLine& siteCoordinateLine(FortranLine& line, float value, std::string_view negative,
                                std::string_view positive, std::string_view what)
{
    line.clear().tab(15).f(9, 1, std::fabs(value)).a(" DEG. ");
    if (formatF(9, 1, std::fabs(value)) != formatF(9, 1, 0.0))
        line.a(value < 0.0f ? negative : positive).a(" ");
    return line.a(what);
}

}  // namespace

void writeWeatherStart(const RunState& run)
{
    const ClockState& c = run.clock;
    const RUNCTL& rc = run.runctl;
    const WXSTAT& w = run.wxstat;
    const ReportUnits u = reportUnitsOf(run);
    Channel& out = run.files.weatherReport();
    FortranLine line;

    out.writeLine("");
    out.writeLine("");
    out.writeLine(line.clear().tab(4).a("D E T A I L E D   W E A T H E R   S U M M A R Y :")
                      .a("   Weather Year:").i(5, rc.IYEAR).a("   Date of Run:").i(3, rc.IRDATE[3])
                      .x(1).a(month3(rc.IRDATE[2])).i(5, rc.IRDATE[1]).a(", ").i(2, c.startHour)
                      .a(":").i(2, c.startMinute));
    out.writeLine(line.clear().tab(4).fill(u.si ? '=' : '-', 49));
    out.writeLine("");
    out.writeLine(line.clear().tab(15).a("LOCATION: ").a(run.proj.LOCATN, 50)
                      .a("    WBAN Station: ").a(w.STNID, 6));
    out.writeLine(siteCoordinateLine(line, w.LAT, "SOUTH", "NORTH", "LATITUDE"));
    out.writeLine(siteCoordinateLine(line, w.LONG, "EAST", "WEST", "LONGITUDE"));
    out.writeLine(siteCoordinateLine(line, w.TMER, "EAST", "WEST", "LOCAL STANDARD TIME MERIDIAN"));
    if (u.si)
        out.writeLine(line.clear().tab(15).f(9, 1, u.elevation(w.ELEVAT)).a(" METERS ABOVE SEA LEVEL."));
    else
        out.writeLine(line.clear().tab(15).f(9, 1, w.ELEVAT).a(" FEET ABOVE SEA LEVEL."));
    out.writeLine("");
    out.writeLine(line.clear().tab(6).a("SIMULATION PERIOD:").i(5, rc.NDAYPM).a(" DAYS PER MONTH"));
    out.writeLine("");
    out.writeLine(line.clear().tab(6).a("WEATHER CONDITIONS...."));
    out.writeLine("");
    out.writeLine(line.clear().tab(10).a("THE TEMPERATURE RANGE SHOULD BE FROM ")
                      .f(4, 0, u.temperature(w.DESTMP[3])).a(" TO ")
                      .f(4, 0, u.temperature(w.DESTMP[1])).a(u.si ? " DEGREES C." : " DEGREES F."));
    out.writeLine("");
    line.clear().tab(50);
    for (int m = 1; m <= 12; ++m)
        line.a(month3(m)).x(3);
    out.writeLine(line);
    line.clear().tab(50);
    for (int m = 1; m <= 12; ++m)
        line.a("---").x(3);
    out.writeLine(line);

    const char* unit = u.si ? "(C)" : "(F)";
    auto statisticsRow = [&](int column, std::string label, const float* values, bool difference) {
        line.clear().tab(column).a(label + unit).tab(48);
        for (int m = 1; m <= 12; ++m)
            line.f(6, 1, difference ? u.difference(values[m]) : u.temperature(values[m]));
        out.writeLine(line);
    };
    statisticsRow(10, "AVERAGE DRY-BULB TEMPERATURES.", w.TAVG, false);
    statisticsRow(20, "STANDARD DEVIATIONS.", w.TSTD, true);
    out.writeLine("");
    statisticsRow(10, "AVERAGE DAILY MAX TEMPERATURES", w.TMAX, false);
    statisticsRow(20, "STANDARD DEVIATIONS.", w.TMXSD, true);
    out.writeLine("");
    statisticsRow(10, "AVERAGE DEW POINT TEMPERATURES.", w.DPAVG, false);
    statisticsRow(20, "STANDARD DEVIATIONS.", w.DPSTD, true);
    out.writeLine("");
    if (u.si) {
        line.clear().tab(10).a("GLOBAL INSOLATION (kJ/SQ.M./DAY)...").tab(48);
        for (int m = 1; m <= 12; ++m)
            line.i(6, wholePart(u.dailySolar(w.SOLAVG[m]) + 0.5f));
    } else {
        line.clear().tab(10).a("GLOBAL INSOLATION (BTU/SQ.FT./DAY).").tab(48);
        for (int m = 1; m <= 12; ++m)
            line.f(6, 0, w.SOLAVG[m]);
    }
    out.writeLine(line);
    out.writeLine("");
    line.clear().tab(10).a(u.si ? "AVERAGE WIND VELOCITY, IN M/S ......"
                                : "AVERAGE WIND VELOCITY, IN M.P.H. ...").tab(48);
    for (int m = 1; m <= 12; ++m)
        line.f(6, 1, u.wind(w.WNDAVG[m]));
    out.writeLine(line);
    out.writeLine(line.clear().tab(2).fill('=', 126));
    out.writeLine("");
    out.writeLine("\f");

    if (rc.IHRLY != 1)
        return;
    Channel& hourly = run.files.hourlyWeather();
    const char T = rc.TAB;
    const std::string tab(1, T);
    hourly.writeLine(line.clear().a("WBAN Station I.D.: ").a(w.STNID, 5));
    hourly.writeLine(std::string(5, T) + "*Solar Angles, Radiation & Sky Cover*");
    hourly.writeLine("  Date" + tab + "Time" + tab + "DB" + tab + "WB" + tab + "DP" + tab + "Sun" +
                     tab + "Sun" + tab + "Direct" + tab + "Direct" + tab + "Diff." + tab +
                     "Total" + tab + "Cloud" + tab + "Wind" + tab + "Stn");
    hourly.writeLine(tab + tab + "temp" + tab + "temp" + tab + "temp" + tab + "alt." + tab +
                     "azimuth" + tab + "normal" + tab + "horiz" + tab + "horiz" + tab + "horiz" +
                     tab + "cover" + tab + "speed" + tab + "PB");
    if (rc.UNITWD == "IP") {
        const std::string deg = "(\xF8" "F)";
        hourly.writeLine(tab + tab + deg + tab + deg + tab + deg + tab + tab + tab +
                         "(Btu per sq ft)" + tab + tab + tab + tab + "(%)" + tab + "(mph)" + tab +
                         "(\"Hg)");
    } else {
        const std::string deg = "(\xF8" "C)";
        hourly.writeLine(tab + tab + deg + tab + deg + tab + deg + tab + tab + tab +
                         "(Whr per sq m.)" + tab + tab + tab + tab + "(%)" + tab + "(m/s)" + tab +
                         "(kPa)");
    }
}

void writeDailyHeading(const RunState& run, int month)
{
    Channel& out = run.files.weatherReport();
    FortranLine line;
    out.writeLine(line.clear().a(" DAILY WEATHER SUMMARIES FOR ").a(monthName(month), 9)
                      .i(5, run.runctl.IYEAR).tab(49).a("LOCATION: ").a(run.proj.LOCATN, 50));
    out.writeLine("");
    out.writeLine(line.clear().tab(14).a("SUN").tab(22).a("DRY-BULB TEMPERATURES").tab(49)
                      .a("DEW POINT TEMPERATURES").tab(90).a("HORIZONTAL").tab(106).a("SKY")
                      .tab(114).a("CLOUD").tab(122).a("AVE"));
    out.writeLine(line.clear().tab(14).a("RISE").a("    MIN.            3:00   ")
                      .a("    MIN.            3:00   ").tab(74).a("AVE.").tab(81).a("AVERAGE")
                      .tab(90).a("DAILY SOLAR").tab(106).a("CLR.").tab(114).a("COVER").tab(122)
                      .a("WIND"));
    out.writeLine(line.clear().a(" DAY  DATE").tab(14).a("TIME")
                      .a("    A.M.  AVERAGE   P.M.   ").a("    A.M.  AVERAGE   P.M.   ").tab(74)
                      .a("RH(%)").tab(81).a("PRESSURE").tab(90).a("DIRECT  DIFF.").tab(106)
                      .a("INDEX").tab(114).a("FRACT").tab(122).a("SPEED"));
    out.writeLine(line.clear().a(" --- -----").tab(13).a("-----").tab(22).fill('-', 21).tab(49)
                      .fill('-', 22).tab(74).a("-----").tab(81).a("--------").tab(90)
                      .a("-------------").tab(106).a("-----").tab(114).a("-----").tab(122)
                      .a("-----"));
}

void writeHourlyWeatherLine(const RunState& run)
{
    const ClockState& c = run.clock;
    const WXHOUR& wx = run.wxhour;
    const ReportUnits u = reportUnitsOf(run);
    FortranLine line;
    line.i(3, c.dayOfMonth).a("-").a(month3(c.month)).tabChar().i(2, c.hour);
    line.tabChar().f(6, 1, u.temperature(wx.DB)).tabChar().f(6, 1, u.temperature(wx.WB));
    line.tabChar().f(6, 1, u.temperature(wx.DP)).tabChar().f(6, 1, wx.SUNALT);
    line.tabChar().f(6, 0, wx.SUNAZM).tabChar().f(6, 0, u.hourlyIrradiance(wx.DN));
    line.tabChar().f(6, 0, u.hourlyIrradiance(wx.DN * wx.SINALT)).tabChar().f(6, 0, u.hourlyIrradiance(wx.DFH));
    line.tabChar().f(6, 0, u.hourlyIrradiance(wx.DH));
    line.tabChar().i(5, wholePart(wx.CC * 100.0f + 0.49f));
    line.tabChar().f(7, 1, u.hourlyWind(wx.WV));
    line.tabChar().f(8, 2, u.pressure(wx.PB));
    run.files.hourlyWeather().writeLine(line);
}

void writeDaySummaryLine(const RunState& run, bool lastPass)
{
    const ClockState& c = run.clock;
    const WXHOUR& wx = run.wxhour;
    const ReportUnits u = reportUnitsOf(run);
    const DayReportSums& d = c.daySums;

    FortranLine line;
    const int sunrise = c.sun.day.sunriseClock;
    line.a(" ").a(kWeekdays[run.runctl.IDOW >= 1 && run.runctl.IDOW <= 7 ? run.runctl.IDOW : 0])
        .i(3, c.month).a("/").i(2, c.dayOfMonth).i(7, sunrise).tab(13).i(2, sunrise / 100)
        .tab(15).a(":").tab(18);
    line.f(8, 1, u.temperature(d.dbLow)).f(8, 1, u.temperature(wx.TDAY))
        .f(8, 1, u.temperature(d.dbHigh)).tab(45);
    line.f(8, 1, u.temperature(d.dpLow)).f(8, 1, u.temperature(d.meanDewPoint))
        .f(8, 1, u.temperature(d.dpHigh));
    line.f(9, 0, d.meanRH).f(9, 2, u.pressure(d.meanPB)).f(9, 0, u.dailySolar(d.directSum))
        .f(7, 0, u.dailySolar(d.diffuseSum)).f(8, 2, d.clearness).f(7, 1, wx.CC)
        .f(8, 1, u.wind(d.meanWind));
    Channel& out = run.files.weatherReport();
    out.writeLine(line);
    if (run.runctl.IDOW == 7 && !lastPass)
        out.writeLine(" ");
}

void writeMonthReport(const RunState& run, int month)
{
    const ClockState& c = run.clock;
    const WXSTAT& w = run.wxstat;
    const MonthReportSums& m = c.monthSums;
    const ReportUnits u = reportUnitsOf(run);
    const float nf = static_cast<float>(m.dayCount);
    Channel& out = run.files.weatherReport();
    FortranLine line;

    const float meanDirect = m.directSum / nf;
    const float meanDiffuse = m.diffuseSum / nf;
    const float meanTotal = m.totalSum / nf;
    out.writeLine(line.clear().tab(2).fill('-', 125));
    out.writeLine(line.clear().tab(78).a("Ave Solr=").tab(87).f(9, 0, u.dailySolar(meanDirect))
                      .f(7, 0, u.dailySolar(meanDiffuse)).a(" (or")
                      .separatedFitF(5, 1, meanTotal > 0.0f ? meanDiffuse * 100.0f / meanTotal : 0.0f)
                      .a(" % Diffuse)"));
    out.writeLine(line.clear().a(" VALIDATION CHECK OF WEATHER STATISTICS FOR ")
                      .a(monthName(month), 9).i(5, run.runctl.IYEAR));
    out.writeLine("");
    out.writeLine(line.clear().tab(13).a("DRY-BULB AVERAGES").tab(35).a("DRY-BULB MAXIMUMS")
                      .tab(56).a("DEW POINT AVERAGES").tab(80).a("AVERAGE").tab(94)
                      .a("AVE SOLAR").tab(106).a("AVE CLRNS").tab(117).a("AVERAGE"));
    out.writeLine(line.clear().tab(15).a("AVE").tab(21).a("STD DEV").tab(37).a("AVE").tab(43)
                      .a("STD DEV").tab(59).a("AVE").tab(65).a("STD DEV").tab(80).a("PRESSURE")
                      .tab(96).a("RAD.").tab(108).a("INDEX").tab(118).a("WIND"));
    out.writeLine(line.clear().tab(13).a("-----------------").tab(35).a("-----------------")
                      .tab(56).a("------------------").tab(80).a("--------").tab(94)
                      .a("---------").tab(106).a("---------").tab(117).a("-------"));

    float input[10] = {w.TAVG[month],  w.TSTD[month],  w.TMAX[month],   w.TMXSD[month],
                       w.DPAVG[month], w.DPSTD[month], c.PB0,           w.SOLAVG[month],
                       c.sun.monthClearness, w.WNDAVG[month]};
    MonthWeatherStatistics year = c.year.months[static_cast<std::size_t>(month - 1)];
    for (float* row : {input, year.data()}) {
        for (int k : {0, 2, 4})
            row[k] = u.temperature(row[k]);
        for (int k : {1, 3, 5})
            row[k] = u.difference(row[k]);
        row[6] = u.pressure(row[6]);
        row[7] = u.dailySolar(row[7]);
        row[9] = u.wind(row[9]);
    }
    float difference[10];
    for (int k = 0; k < 10; ++k)
        difference[k] = year[k] - input[k];
    auto validationRow = [&](const char* label, const float* v) {
        line.clear().a(label).f(6, 1, v[0]).f(8, 2, v[1]).f(14, 1, v[2]).f(8, 2, v[3])
            .f(14, 1, v[4]).f(8, 2, v[5]).f(16, 2, v[6]).f(14, 0, v[7]).f(12, 3, v[8])
            .f(9, 1, v[9]);
        out.writeLine(line);
    };
    validationRow(" INPUT VAL =", input);
    validationRow(" THIS YEAR =", year.data());
    validationRow(" DIFFERENCE=", difference);

    out.writeLine("");
    const int possible = static_cast<int>(std::lround(m.possibleSun));
    out.writeLine(line.clear().a(u.si ? " HEATING DEGREE DAYS (SUM < 18 DEGREES) ="
                                      : " HEATING DEGREE DAYS (SUM < 65 DEGREES) =")
                      .f(7, 0, m.heatingDD).tab(60).a("POSSIBLE SUN =").i(4, possible)
                      .a(" HRS.;  ACTUAL SUN =").i(4, m.actualSun).a(" HRS. OR")
                      .f(5, 0, m.possibleSun > 0.0f
                                   ? static_cast<float>(m.actualSun) * 100.0f / m.possibleSun
                                   : 0.0f)
                      .a(" % SUNSHINE"));
    out.writeLine(line.clear().a(u.si ? " COOLING DEGREE DAYS (SUM > 18 DEGREES) ="
                                      : " COOLING DEGREE DAYS (SUM > 65 DEGREES) =")
                      .f(7, 0, m.coolingDD).tab(60)
                      .a("AVERAGE DAY HOURLY TEMPERATURE & RH SHOWN BELOW:"));
    out.writeLine("");
    line.clear().a(" TIME= ");
    for (int h = 1; h <= 24; ++h)
        line.i(5, h);
    out.writeLine(line);
    out.writeLine(line.clear().tab(2).fill('-', 127));
    line.clear().a(" AVE DB=");
    for (int h = 0; h < 24; ++h)
        line.f(5, 0, u.temperature(m.dbByHour[static_cast<std::size_t>(h)] * c.DAYFAC / nf));
    out.writeLine(line);
    line.clear().a(" AVE RH=");
    for (int h = 0; h < 24; ++h)
        line.f(5, 0, m.rhByHour[static_cast<std::size_t>(h)] * c.DAYFAC / nf);
    out.writeLine(line);
    out.writeLine(line.clear().tab(2).fill('=', 127));
    out.writeLine("");
    out.writeLine("\f");

}

void writeYearReports(const RunState& run)
{
    const ClockState& c = run.clock;
    const RUNCTL& rc = run.runctl;
    const WXSTAT& w = run.wxstat;
    const PEAKS& peaks = run.peaks;
    const ReportUnits u = reportUnitsOf(run);
    const YearReportSums& y = c.year;
    FortranLine line;

    // Section VIII of the printed report.
    Channel& sim = run.files.simReport();
    const std::string_view title =
        "VIII.  E N D   O F   Y E A R   W E A T H E R   S U M M A R Y :";
    sim.writeLine(line.clear().formFeed().tab(115).a("....PAGE").i(3, rc.IPAGE).a(" ...."));
    sim.writeLine(title);
    sim.writeLine(line.clear().tab(8).fill('-', 55));
    sim.writeLine("");
    PageHeader(run, sim, c.startHour, c.startMinute);

    // The year's minimum is the winter peak the load calculation recorded (in hours without a
    // cooling need). A run without a simulated day, or whose every hour needed cooling, recorded
    // none: the clock's lowest hourly dry bulb and its date stand in.
    const bool minimumRecorded =
        c.anyDaySimulated && peaks.MTMIN >= 1 && peaks.MTMIN <= 12 && peaks.TMINYR < 999.0f;
    const float lowest = u.temperature(minimumRecorded ? peaks.TMINYR : y.lowestDB);
    const int lowestMonth = minimumRecorded ? peaks.MTMIN : y.lowestDBMonth;
    const int lowestDay = minimumRecorded ? peaks.DTMIN : y.lowestDBDay;
    const float highest = u.temperature(y.highestDB);
    const char* degreeWord = " DEGREES";
    sim.writeLine("   TEMPERATURES****");
    sim.writeLine(line.clear().tab(6).a("THE MAXIMUM TEMPERATURE FOR THIS YEAR WAS").f(6, 1, highest)
                      .a(degreeWord).x(7).a("DATE: ").a(month3(y.highestDBMonth))
                      .i(3, y.highestDBDay));
    sim.writeLine(line.clear().tab(6).a("THE MINIMUM TEMPERATURE FOR THIS YEAR WAS")
                      .f(6, 1, lowest).a(degreeWord).x(7).a("DATE: ").a(month3(lowestMonth))
                      .i(3, lowestDay));
    sim.writeLine("");
    sim.writeLine("   SOLAR****");
    sim.writeLine(line.clear().tab(6).a("THE MAXIMUM SOLAR INSOLATION ON A HORIZONTAL SURFACE WAS ")
                      .f(5, 0, u.irradiance(y.highestDH))
                      .a(u.si ? " Watts/sq.m." : " Btus/hr/sq.ft."));
    sim.writeLine(line.clear().tab(8).a("TIME: ").i(3, y.highestDHHour).a(" ON ")
                      .a(month3(y.highestDHMonth)).i(3, y.highestDHDay));
    sim.writeLine("");
    const char* yearlyUnit = u.si ? " MJ/sq.m." : " Btus/sq.ft.";
    sim.writeLine(line.clear().a("     THE TOTAL SOLAR INSOLATION ON A HORIZONTAL SURFACE WAS")
                      .f(12, 0, u.yearlySolar(y.totalSolar)).a(yearlyUnit));
    sim.writeLine(line.clear().tab(6).a("LONG TERM AVERAGE SOLAR INSOLATION IS")
                      .f(12, 0, u.yearlySolar(y.longTermSolar)).a(yearlyUnit));
    sim.writeLine(line.clear().tab(6).a("TOTAL HOURS OF SUNSHINE =").i(5, y.sunHours));
    sim.writeLine("");
    // The winter peak's month gives the winter design wind; while the load calculation has set
    // none, the month of the minimum above (or else the coldest month of the statistics) does.
    auto valid = [](int m) { return m >= 1 && m <= 12; };
    const int winterMonth = valid(peaks.MWDES)           ? peaks.MWDES
                            : valid(lowestMonth)          ? lowestMonth
                            : valid(run.synth.coldestMonth) ? run.synth.coldestMonth
                                                            : 1;
    const int summerMonth = y.highestDBMonth;
    const float summerWind = summerMonth >= 1 && summerMonth <= 12 ? w.WNDAVG[summerMonth] : 0.0f;
    const char* windUnit = u.si ? " m/s" : " mph";
    sim.writeLine("   WIND****");
    sim.writeLine(line.clear().tab(6).a("WINTER DESIGN CONDITIONS  ")
                      .f(5, 0, u.wind(w.WNDAVG[winterMonth])).a(windUnit));
    sim.writeLine(line.clear().tab(6).a("SUMMER DESIGN CONDITIONS  ").f(5, 0, u.wind(summerWind))
                      .a(windUnit));
    sim.writeLine("");
    sim.writeLine("");
    sim.writeLine(u.si ? "   DEGREE DAYS (Celcius)****" : "   DEGREE DAYS (Fahrenheit)****");
    line.clear().tab(4).a("BASE=");
    for (int k = 0; k < 20; ++k)
        line.i(6, u.si ? 5 + k : 41 + 2 * k);
    sim.writeLine(line);
    sim.writeLine(line.clear().tab(4).fill('-', 126));
    // Degree days of five digits fill F6.0: each stands where F6.0 puts its digits, under its
    // base, with a blank in place of the point.
    line.clear().tab(4).a("HTG = ");
    for (float v : y.heatingDD)
        line.wholeF(6, v);
    sim.writeLine(line);
    line.clear().tab(4).a("CLG = ");
    for (float v : y.coolingDD)
        line.wholeF(6, v);
    sim.writeLine(line);
    sim.writeLine(line.clear().tab(4).fill('=', 126));

    // The section's title and page header in the progress log.
    Channel& monitor = run.files.monitor();
    monitor.writeLine("\f");
    monitor.writeLine(line.clear().a(title).tab(115).a(".... PAGE").i(3, rc.IPAGE).a(" ...."));
    monitor.writeLine(line.clear().tab(8).fill('-', 55));
    monitor.writeLine("");
    PageHeader(run, monitor, c.startHour, c.startMinute);

    // The weather summary table.
    Channel& sum = run.files.weatherSummary();
    // An east longitude or meridian (-139.8) and an elevation of 10,000 feet or more fill six
    // columns: each value after the first keeps a blank before it.
    sum.writeLine(line.clear().a(run.proj.LOCATN, 49).tab(51).a(w.STNID, 5).f(6, 1, w.LAT)
                      .x(1).f(6, 1, w.LONG).x(1).f(6, 1, w.TMER)
                      .x(1).f(6, 0, u.elevation(w.ELEVAT)));
    line.clear().x(10);
    for (int m = 1; m <= 12; ++m)
        line.x(3).a(month3(m));
    sum.writeLine(line);
    // Row by row: the project's statistic and the simulated month's, in the report's units.
    const float* statistics[8] = {w.TAVG, w.TSTD, w.TMAX, w.TMXSD, w.DPAVG, w.DPSTD, w.SOLAVG,
                                  w.WNDAVG};
    constexpr MonthStatistic kSimulated[8] = {kMeanDryBulb,  kDryBulbDeviation,  kMeanMaximum,
                                              kMaximumDeviation, kMeanDewPoint, kDewPointDeviation,
                                              kMeanDailySolar, kMeanWind};
    auto shown = [&u](int row, float value) {
        return row == 6       ? static_cast<float>(wholePart(u.dailySolar(value) + 0.5f))
               : row == 7     ? u.wind(value)
               : row % 2 == 0 ? u.temperature(value)
                              : u.difference(value);
    };
    for (int row = 0; row < 8; ++row) {
        line.clear().a(w.WXLABL[row + 1], 10);
        for (int m = 1; m <= 12; ++m) {
            const auto mi = static_cast<std::size_t>(m - 1);
            // A month without simulated days: 0, or the project's statistic in an SI run.
            const float v = y.monthReported[mi] ? shown(row, y.months[mi][kSimulated[row]])
                            : u.si              ? shown(row, statistics[row][m])
                                                : 0.0f;
            if (row == 6)
                line.i(6, wholePart(v));
            else
                line.f(6, 1, v);
        }
        sum.writeLine(line);
    }
}

}  // namespace tarv
