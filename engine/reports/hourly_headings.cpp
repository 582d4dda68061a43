// The headings of the hourly energy file and the hourly temperature file.
#include "reports/hourly_files.h"

#include "blocks/run_state.h"
#include "io/fortran_line.h"
#include "reports/page_header.h"
#include "reports/report_openings.h"
#include "reports/whole_numbers.h"

#include <string_view>

namespace tarv {

namespace {

constexpr std::string_view kSolarCaption = "Solar (Direct/Diffuse) on Vertical Walls, listed by ";

FortranLine& tabs(FortranLine& line, int count)
{
    for (int k = 0; k < count; ++k)
        line.tabChar();
    return line;
}

FortranLine& tabbed(FortranLine& line, std::initializer_list<std::string_view> items)
{
    for (std::string_view item : items)
        line.tabChar().a(item);
    return line;
}

void writeTabHeading(const RunState& run, Channel& out)
{
    const PROJ& p = run.proj;
    const LOADSV& s = run.loads;
    const bool si = run.runctl.isSI();
    FortranLine line;
    out.writeLine(line.a("*** PROJECT: ").a(p.PNAME, 48).tab(65).a("LOCATION: ").a(p.LOCATN, 50));
    hourlyPlanLine(run, line, s.RUNHR, s.RUNMIN);
    out.writeLine(line);
    out.writeLine(line.clear().tab(5).a("HOURLY WEATHER AND ENERGY ").a("VALUES:"));
    line.clear().tab(5).a(si ? "HOURLY WEATHER AND ENERGY VALUES: (SI Units)"
                             : "HOURLY WEATHER AND ENERGY VALUES: (IP Units)");
    if (si) {
        out.writeLine(line);
        line.clear();
    }
    tabs(line, 5).a("Sun Angles and Horizontal Insolation");
    tabs(line, 8).a(kSolarCaption).a(si ? " Wall orientation from North (W/m^2)"
                                         : " Wall orientation from North (Btuh/ft^2)");
    out.writeLine(line);

    line.clear().tab(3).a("Date");
    tabbed(line, {"Time", "DB", "DP", "RH", "Altitude", "Azimuth", "DN", "DFH", "DH", "WV", "PB", "CC"});
    for (int k = 1; k <= kFacades; ++k)
        tabbed(line, {"Direct", "Diff."});
    out.writeLine(tabbed(line, {"Htg.", "Clg.", "Ltg.", "Recp.", "Fans", "H.W."}));

    line.clear().tabChar();
    if (si)
        tabbed(line, {"(C)", "(C)", "(%)", "(Deg.)", "(Deg.)", "(W/m^2)", "(W/m^2)", "(W/m^2)", "(m/s)", "(kPa)", "(%)"});
    else
        tabbed(line, {"(F)", "(F)", "(%)", "(Deg.)", "(Deg.)", "(Btu/sf)", "(Btu/sf)", "(Btu/sf)", "(mph)",
                      "(\"Hg.)", "(%)"});
    for (int k = 1; k <= kFacades; ++k)
        for (int twice = 0; twice < 2; ++twice)
            line.tabChar().i(3, wholePart(s.FACAZ[k])).a("-deg");
    if (si)
        tabbed(line, {"(MJ)", "(kWh)", "(kWh)", "(kWh)", "(kWh)", "(MJ)"});
    else
        tabbed(line, {"(kBtu)", "(kWh)", "(kWh)", "(kWh)", "(kWh)", "(kBtu)"});
    out.writeLine(line);
}

void writeValueKey(Channel& out, bool si)
{
    FortranLine line;
    out.writeLine("");
    out.writeLine(si ? "# Thermal & Energy Values:" : "#  Thermal & Energy Values:");
    out.writeLine(line.a(std::string_view("# Mon Day Tim").substr(0, 11)).tab(12).a("  DB   DP   RH").tab(26)
                      .a("   DN  DFH   DH    WV   PB   CC").a("  (Outdoor Ambient)"));
    line.clear().a("#").tab(12);
    if (si)
        line.a(" (C)  (C)  (%)").tab(26).a("    (kJ/sq.m.)   (m/s)  kPa (Fr.)");
    else
        line.a(" (F)  (F)  (%)").tab(26).a("   (Btu/sq.ft.)  (mph) \"Hg. (Fr)");
    out.writeLine(line);
    out.writeLine("");
    out.writeLine(line.clear().a("# Zone").tab(9).a("Sens./Lat.Loads").tab(26).a("O.A. rate").tab(37)
                      .a("DBmax/DBmin/DBact/DP      Total  LD slope"));
    line.clear().a("# num").tab(9);
    if (si)
        line.a("     (Watts)     ").tab(26).a(" (L/Sec) ").tab(37).a("(\xF8" "C)  (\xF8" "C)  (\xF8" "C)  (\xF8" "C)    Watts   (W/\xF8" "C) ");
    else
        line.a("   (Btus/hour)   ").tab(26).a("(c.f.m.) ").tab(37).a("(\xF8" "F)  (\xF8" "F)  (\xF8" "F)  (\xF8" "F)    Btuh   (Btuh/\xF8" "F)");
    out.writeLine(line);
    out.writeLine("");
    out.writeLine(line.clear().a("#").tab(5).a(si ? "  Htg.  Clg.  Ltg.  Recp.  Fans   H.W."
                                                  : "  Htg.   Clg.  Ltg.  Recp.  Fans   H.W."));
    out.writeLine(line.clear().a("#").tab(5).a(si ? "  (MJ) (kWh) (kWh)  (kWh)  (kWh)  (MJ)"
                                                  : " (kBtu) (kWh) (kWh)  (kWh)  (kWh) (kBtu)"));
}

void writeKeyedHeading(const RunState& run, Channel& out)
{
    const PROJ& p = run.proj;
    const LOADSV& s = run.loads;
    const BLDG& b = run.bldg;
    FortranLine line;
    out.writeLine(line.a("#*** PROJECT: ").a(p.PNAME, 54));
    out.writeLine(line.clear().a("#").tab(6).a("LOCATION: ").a(p.LOCATN));
    // The scheme and the type whole, in at least the 8 and 20 columns of the layout.
    const std::string_view scheme = withoutTrailingBlanks(p.SCHEME);
    const std::string_view type = withoutTrailingBlanks(p.BTYPE);
    out.writeLine(line.clear().a("#").tab(6).a("PLAN: ").a(scheme).fill(' ', 8 - static_cast<int>(scheme.size()))
                      .a("   TYPE: ").a(type).fill(' ', 20 - static_cast<int>(type.size())));
    line.clear().a("#").tab(6);
    out.writeLine(runDateAndTime(run, line, s.RUNHR, s.RUNMIN));
    out.writeLine(line.clear().a("#").tab(6).a("Weather Year:"));
    out.writeLine(line.clear().tab(6).i(5, run.runctl.IYEAR));
    out.writeLine(line.clear().a("#").tab(6).a("HOURLY WEATHER AND ENERGY VALUES:"));
    out.writeLine("");
    out.writeLine("#*** KEY FOLLOWS:");
    out.writeLine(line.clear().a("#").tab(6).a("Number of zones:"));
    out.writeLine(line.clear().tab(6).i(5, b.NZONE));
    out.writeLine("# Zone no.   Zone Name");
    for (int z = 1; z <= b.NZONE; ++z)
        out.writeLine(line.clear().a(b.ZID[z], 5).x(2).a(b.ZNAME[z], 30));
    writeValueKey(out, run.runctl.isSI());
}

void writeTemperatureHeading(const RunState& run, Channel& out)
{
    const BLDG& b = run.bldg;
    FortranLine line;
    tabs(line, 2).a("Outdoor").tabChar().a("Outdoor").tabChar().a("Outdoor");
    out.write(line);
    for (int z = 1; z <= b.NZONE; ++z) {
        line.clear();
        for (int k = 0; k < 3; ++k)
            line.tabChar().a(std::string_view(b.ZNAME[z]).substr(0, 6));
        out.write(line);
    }
    out.writeLine("");
    line.clear().tab(3).a("Date");
    out.write(tabbed(line, {"  HR", "  DB", "  DP", "  RH"}));
    for (int z = 1; z <= b.NZONE; ++z) {
        line.clear();
        for (std::string_view name : {"DB:", "DP:", "RH:"})
            line.tabChar().a(name).a(std::string_view(b.ZID[z]).substr(0, 5));
        out.write(line);
    }
    out.writeLine("");
}

}  // namespace

void writeHourlyHeadings(const RunState& run)
{
    if (run.runctl.IHRLY != 1)
        return;
    Channel& energy = run.files.hourlyEnergy();
    if (run.loads.DetailLevel == 0) {
        writeTabHeading(run, energy);
        writeTemperatureHeading(run, run.files.hourlyTemperature());
    } else {
        writeKeyedHeading(run, energy);
    }
}

}  // namespace tarv
