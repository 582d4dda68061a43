// The hourly energy file's and the hourly temperature file's lines of one hour.
#include "reports/hourly_files.h"
#include "reports/hourly_lines.h"

#include "blocks/run_state.h"
#include "io/fortran_line.h"
#include "reports/report_units.h"
#include "reports/whole_numbers.h"

namespace tarv {

namespace {

FortranLine& dayAndMonth(FortranLine& line, const LOADSV& s)
{
    return line.i(3, s.IDM).a("-").a(TEXTS::MONTHS[s.MONTH >= 1 && s.MONTH <= 12 ? s.MONTH : 0], 3);
}

}  // namespace

void writeHourlyEnergyRow(const RunState& run)
{
    const LOADSV& s = run.loads;
    const WXHOUR& wx = run.wxhour;
    const ReportUnits u = reportUnitsOf(run);
    const std::string_view tab(&run.runctl.TAB, 1);
    FortranLine line;
    dayAndMonth(line, s).a(tab).i(3, s.IHR);
    line.a(tab).f(6, 1, u.temperature(wx.DB));
    line.a(tab).f(6, 1, u.temperature(wx.DP));
    line.a(tab).i(5, roundedWhole(wx.RH));
    line.a(tab).f(6, 1, wx.SUNALT);
    line.a(tab).f(6, 1, wx.SUNAZM);
    for (float irradiance : {wx.DN, wx.DFH, wx.DH})
        line.a(tab).i(5, roundedWhole(u.tabIrradiance(irradiance)));
    line.a(tab).f(5, 1, u.wind(wx.WV));
    line.a(tab).f(6, 2, u.pressure(wx.PB));
    line.a(tab).i(4, wholePart(wx.CC * 100.0f));
    for (int k = 1; k <= kFacades; ++k) {
        const float direct = static_cast<float>(s.FACDIR[k]);
        const float diffuse = static_cast<float>(s.FACDIF[k]);
        line.a(tab).i(5, u.si ? roundedWhole(u.tabIrradiance(direct)) : s.FACDIR[k]);
        line.a(tab).i(4, u.si ? roundedWhole(u.tabIrradiance(diffuse)) : s.FACDIF[k]);
    }
    line.a(tab).f(6, 0, u.energy(s.HRHEAT));
    line.a(tab).f(6, 0, s.HRCOOL);
    line.a(tab).f(6, 0, s.HRLITE);
    line.a(tab).f(7, 0, s.HRRECP);
    line.a(tab).f(6, 0, s.HRFAN);
    line.a(tab).f(6, 0, u.energy(s.HRHW));
    run.files.hourlyEnergy().writeLine(line);
}

void writeHourlyTemperatureRow(const RunState& run)
{
    const LOADSV& s = run.loads;
    const WXHOUR& wx = run.wxhour;
    const ReportUnits u = reportUnitsOf(run);
    const std::string_view tab(&run.runctl.TAB, 1);
    Channel& out = run.files.hourlyTemperature();
    FortranLine line;
    dayAndMonth(line, s).a(tab).i(3, s.IHR).a(tab).f(6, 1, u.temperature(wx.DB)).a(tab)
        .f(6, 1, u.temperature(wx.DP)).a(tab).i(4, roundedWhole(wx.RH));
    out.write(line);
    for (int z = 1; z <= run.bldg.NZONE; ++z) {
        line.clear().a(tab).f(7, 1, u.temperature(s.TZONE[z])).a(tab).f(7, 1, u.temperature(s.DPZONE[z])).a(tab)
            .i(5, wholePart(s.RHZONE[z]));
        out.write(line);
    }
    out.writeLine("");
}

void writeEnergyFileWeatherLine(const RunState& run)
{
    const LOADSV& s = run.loads;
    const WXHOUR& wx = run.wxhour;
    const ReportUnits u = reportUnitsOf(run);
    Channel& out = run.files.hourlyEnergy();
    FortranLine line;
    out.writeLine("");
    line.i(3, s.MONTH).i(4, s.IDM).i(4, s.IHR).f(6, 1, u.temperature(wx.DB)).f(6, 1, u.temperature(wx.DP))
        .f(5, 0, wx.RH);
    for (float radiation : {wx.DN, wx.DFH, wx.DH})
        line.f(7, 0, u.dailySolar(radiation));
    out.writeLine(line.f(5, 1, u.wind(wx.WV)).f(7, 2, u.pressure(wx.PB)).f(5, 1, wx.CC));
}

void writeHourlyZoneLines(const RunState& run)
{
    const LOADSV& s = run.loads;
    const BLDG& b = run.bldg;
    const ReportUnits u = reportUnitsOf(run);
    Channel& out = run.files.hourlyEnergy();
    FortranLine line;
    for (int z = 1; z <= b.NZONE; ++z) {
        const ZoneHour& zh = s.ZHOUR[z];
        line.clear().tab(2).a(std::string_view(b.ZID[z]).substr(0, 5)).separatedF(11, 1, u.load(zh.Q))
            .separatedF(8, 1, u.load(zh.QLAT)).separatedF(7, 1, u.airFlow(zh.F))
            .separatedF(7, 1, u.temperature(zh.tup)).separatedF(7, 1, u.temperature(zh.tbot))
            .separatedF(7, 1, u.temperature(s.TZONE[z])).separatedF(7, 1, u.temperature(s.DPZONE[z]))
            .separatedF(9, 1, u.load(zh.L)).separatedF(9, 1, u.slope(zh.G));
        out.writeLine(line);
    }
}

void writeThermostatLines(const RunState& run)
{
    const LOADSV& s = run.loads;
    Channel& out = run.files.hourlyEnergy();
    FortranLine line;
    for (int z = 1; z <= run.bldg.NZONE; ++z) {
        const ZoneHour& zh = s.ZHOUR[z];
        out.writeLine(line.clear().a(" ZN=").i(2, z).a(" tup=").f(4, 0, zh.tup).a(" tbot=").f(4, 0, zh.tbot)
                          .a(" ti=").f(4, 0, s.TZONE[z]).a(" Hext=").f(6, 2, run.wxhour.HEXT).a(" Hint=")
                          .f(6, 2, zh.Hint).a(" CFM=").f(7, 0, s.CFMMAX[z]));
    }
}

void writeHourlyEnergyLine(const RunState& run)
{
    const LOADSV& s = run.loads;
    const ReportUnits u = reportUnitsOf(run);
    FortranLine line;
    run.files.hourlyEnergy().writeLine(line.tab(5).f(6, 0, u.energy(s.HRHEAT)).separatedF(6, 0, s.HRCOOL)
                                           .separatedF(6, 0, s.HRLITE).separatedF(7, 0, s.HRRECP)
                                           .separatedF(6, 0, s.HRFAN).separatedF(6, 0, u.energy(s.HRHW)));
}

void writeHourlyOutput(const RunState& run)
{
    const int level = run.loads.DetailLevel;
    const bool hourly = run.runctl.IHRLY == 1;
    if (level == 0) {
        if (hourly) {
            writeHourlyEnergyRow(run);
            writeHourlyTemperatureRow(run);
        }
        return;
    }
    if (hourly && level >= 1 && level <= 4) {
        writeEnergyFileWeatherLine(run);
        writeHourlyZoneLines(run);
    }
    if (level > 5) {
        writeHourTrace(run);
        writeThermostatLines(run);
    }
    if (level == 5)
        writeBalanceTrace(run);
    if (hourly)
        writeHourlyEnergyLine(run);
}

}  // namespace tarv
