#include "reports/report_openings.h"

#include "blocks/run_state.h"
#include "io/fortran_line.h"
#include "reports/page_header.h"

namespace tarv {

FortranLine& runDateAndTime(const RunState& run, FortranLine& line, int hour, int minute)
{
    const RUNCTL& r = run.runctl;
    const int month = r.IRDATE[2] >= 1 && r.IRDATE[2] <= 12 ? r.IRDATE[2] : 0;
    return line.a("Date of Run:").i(3, r.IRDATE[3]).x(1).a(TEXTS::MONTHS[month], 3).i(5, r.IRDATE[1]).a(", ")
        .i(2, hour).a(":").i(2, minute);
}

void hourlyPlanLine(const RunState& run, FortranLine& line, int hour, int minute)
{
    // The scheme and the type whole, as the page headers show them, in at least the 7 and 12
    // columns of the layout; a longer one moves what follows on, a blank apart.
    const std::string_view scheme = withoutTrailingBlanks(run.proj.SCHEME);
    const std::string_view type = withoutTrailingBlanks(run.proj.BTYPE);
    auto toColumn = [&line](int column) -> FortranLine& {
        const int next = static_cast<int>(line.view().size()) + 1;
        return next <= column ? line.tab(column) : line.x(1);
    };
    line.clear().tab(5).a("PLAN: ").a(scheme).fill(' ', 7 - static_cast<int>(scheme.size())).a("  TYPE: ").a(type)
        .fill(' ', 12 - static_cast<int>(type.size()));
    toColumn(41).a("Year:").i(5, run.runctl.IYEAR);
    toColumn(55);
    runDateAndTime(run, line, hour, minute);
}

void writeBanner(Channel& report)
{
    FortranLine line;
    report.writeLine(line.tab(26).fill('*', 80));
    report.writeLine("");
    report.writeLine(line.clear().tab(46).a("** H A L D R I X -- Simulation Engine 10.8 **"));
    report.writeLine("");
    report.writeLine(line.clear().tab(26).fill('*', 80));
}

void writeComfortReportTitle(const RunState& run)
{
    Channel& comfort = run.files.comfortReport();
    FortranLine title;
    comfort.writeLine(title.a("IX.   S P A C E   T E M P E R A T U R E S  & RH:"));
    comfort.writeLine(title.clear().tab(7).fill('-', 48));
}

void writeHourlyOpenings(const RunState& run, int hour, int minute)
{
    const PROJ& p = run.proj;
    FortranLine line;
    Channel& weather = run.files.hourlyWeather();
    weather.writeLine(line.a("*** PROJECT:").tab(15).a(p.PNAME, 54).tab(75).a("LOCATION: ").tab(89).a(p.LOCATN, 50));
    hourlyPlanLine(run, line, hour, minute);
    weather.writeLine(line);
    weather.writeLine(line.clear().tab(5).a("HOURLY WEATHER AND SOLAR DATA:"));

    Channel& temperature = run.files.hourlyTemperature();
    temperature.writeLine(line.clear().a("*** PROJECT: ").a(p.PNAME.substr(0, 40), 40).tab(55).a("LOCATION: ")
                              .a(p.LOCATN, 50));
    hourlyPlanLine(run, line, hour, minute);
    temperature.writeLine(line);
    temperature.writeLine(line.clear().tab(5).a(run.runctl.isSI()
                                                    ? "HOURLY OUTDOOR/INDOOR TEMPERATURES AND RH: (SI Units)"
                                                    : "HOURLY OUTDOOR/INDOOR TEMPERATURES AND RH: (IP Units)"));
}

void writeSectionThreeHeading(const RunState& run, int hour, int minute)
{
    Channel& out = run.files.simReport();
    FortranLine line;
    out.writeLine(line.formFeed());
    out.writeLine(line.clear().a("III.  M O N T H L Y   S U M M A R I E S   O F   ")
                      .a("W H O L E   B U I L D I N G   E N E R G Y   U S E  (Rel. 10.8):").tab(115)
                      .a(".... PAGE").i(3, run.runctl.IPAGE).a(" ...."));
    out.writeLine(line.clear().tab(7).fill('-', 92));
    PageHeader(run, out, hour, minute);
    out.writeLine("");
    out.writeLine(line.clear().a("MON   SPACE    SOLAR    H.W.     COOLING  FAN").tab(52)
                      .a("LIGHT    A.C.   SYST.   GAS     GAS     PEAK   ELEC     TOTAL").tab(117)
                      .a("TOTAL   COST"));
    out.writeLine(line.clear().tab(7).a("HEATING  HEATING  HEATING  ENERGY   ")
                      .a("ENERGY   and      COMPR  OPER.   FUEL    FUEL    ELEC   ENERGY").tab(108)
                      .a("ELEC     UTIL    PER"));
    out.writeLine(line.clear().tab(7).a("ENERGY   FRACT.   ENERGY").tab(43)
                      .a("REQD.    APPL.    HOURS  HOURS   USE     COST    DEMAND ").a("USE").tab(108)
                      .a("COST     BILL    AREA"));
    if (run.runctl.isSI())
        out.writeLine(line.clear().tab(7).a("  (GJ)    (SHF)     (GJ)").tab(35)
                          .a("(kWh)    (kWh)    (kWh)   (Hrs)  (Hrs)   (GJ)     ($)").tab(92)
                          .a("(KW)   (kWh)      ($)      ($)  ($/Sq.m.)"));
    else
        out.writeLine(line.clear().tab(7).a("(MBtu)    (SHF)    (MBtu)").tab(35)
                          .a("(kWh)    (kWh)    (kWh)   (Hrs)  (Hrs)  (MBtu)    ($)").tab(92)
                          .a("(KW)   (kWh)      ($)      ($)  ($/Sq.Ft.)"));
    out.writeLine(line.clear().fill('=', 131));
}

}  // namespace tarv
