#include "reports/comfort_report.h"

#include "blocks/run_state.h"
#include "io/fortran_line.h"
#include "numerics/units.h"
#include "reports/no_value.h"
#include "reports/page_header.h"
#include "reports/whole_numbers.h"

namespace tarv {

namespace {

using HourRow = float[kHoursPerDay + 1];

// " COMFORT Criteria:" and "  Cumulative Hours This Year:" continue from column 33 with the band.
FortranLine& comfortBand(FortranLine& line, const LOADSV& s)
{
    return line.tab(33).a("Cold(<").i(2, s.ICOMLO).a(") ---- Comfortable(").i(2, s.ICOMLO).a("-").i(2, s.ICOMHI)
        .a(") ---- Hot(>").i(2, s.ICOMHI).a(")<---(Operative Temperature)");
}

FortranLine& hoursAndPercent(FortranLine& line, float hours, float occupied)
{
    line.f(13, 0, hours).a("(");
    if (occupied > 0.0f)
        line.i(3, roundedWhole(hours * 100.0f / occupied));
    else
        noValue(line, 3);
    return line.a("%)");
}

// Cold, comfortable and hot hours with their percents from column 24, then the occupied hours.
void writeHoursLine(Channel& out, FortranLine& line, float cold, float comfortable, float hot)
{
    const float occupied = cold + comfortable + hot;
    line.tab(24);
    hoursAndPercent(line, cold, occupied);
    hoursAndPercent(line, comfortable, occupied);
    hoursAndPercent(line, hot, occupied).a("   (").f(6, 0, occupied).a(" Occupied Hours)");
    out.writeLine(line);
}

// The hours' values stand where F4.0 puts its digits, with a blank in place of its point: a
// temperature of 100 or more, or below -9, never runs into the next hour's.
void writeHourRow(Channel& out, FortranLine& line, const char* label, const HourRow& row, bool celsius)
{
    line.clear().a(label);
    for (int h = 1; h <= kHoursPerDay; ++h)
        line.wholeF(4, celsius ? celsiusOf(row[h]) : row[h]);
    out.writeLine(line);
}

void writeZoneBlock(const RunState& run, Channel& out, int z, bool si)
{
    const LOADSV& s = run.loads;
    FortranLine line;
    out.writeLine("");
    out.writeLine(line.a(" ZONE").a(run.bldg.ZID[z], 5).a(" - Temperatures and Relative Humidities:").a("  [ ")
                      .a(run.bldg.ZNAME[z], 20).a("]"));
    out.writeLine(" HOTTEST Day This Month:");
    writeHourRow(out, line, "  Outdoor=", s.HOTDB, si);
    writeHourRow(out, line, "  Indoor =", s.HOTTZ[z], si);
    writeHourRow(out, line, "  Rm. MRT=", s.HOTMRT[z], si);
    writeHourRow(out, line, "  Op.Temp=", s.HOTOP[z], si);
    writeHourRow(out, line, "  Room RH=", s.HOTRH[z], false);
    out.writeLine(" COLDEST Day This Month:");
    writeHourRow(out, line, "  Outdoor=", s.COLDDB, si);
    writeHourRow(out, line, "  Indoor =", s.COLDTZ[z], si);
    writeHourRow(out, line, "  Rm. MRT=", s.COLDMR[z], si);
    writeHourRow(out, line, "  Op.Temp=", s.COLDOP[z], si);
    writeHourRow(out, line, "  Room RH=", s.COLDRH[z], false);
    line.clear().a(" COMFORT Criteria:");
    out.writeLine(comfortBand(line, s));
    line.clear().tab(10).a("Hrs This Month");
    writeHoursLine(out, line, s.ZCOLDH[z], s.ZCOMFH[z], s.ZHOTH[z]);
}

}  // namespace

void writeComfortZoneBlocks(const RunState& run, int month)
{
    if (!isComfortReportMonth(month))
        return;
    Channel& out = run.files.comfortReport();
    const bool si = run.runctl.isSI();
    FortranLine line;
    if (month > 1)
        out.writeLine(line.formFeed());
    PageHeader(run, out, run.loads.RUNHR, run.loads.RUNMIN);
    out.writeLine(line.clear().tab(5).a("Floating space temperatures and comfort conditions:"));
    out.writeLine("");
    out.writeLine(line.clear().a("*** COMFORT CONDITIONS FOR ").a(TEXTS::MONTHS[month], 3).a(" ***"));
    out.writeLine("");
    line.clear().a(" Time=").tab(10);
    for (int h = 1; h <= kHoursPerDay; ++h)
        line.i(4, h);
    out.writeLine(line);
    for (int z = 1; z <= run.bldg.NZONE; ++z)
        writeZoneBlock(run, out, z, si);
}

void writeComfortAverages(const RunState& run, int month)
{
    const LOADSV& s = run.loads;
    Channel& out = run.files.comfortReport();
    const float degreeHours = run.runctl.isSI() ? 1.8f : 1.0f;
    FortranLine line;
    out.writeLine("");
    out.writeLine(line.a(" AVERAGE Indoor Comfort Conditions For All Zones Through").a(TEXTS::MONTHS[month], 3)
                      .a(":"));
    line.clear().a("  Cumulative Hours This Year:");
    out.writeLine(comfortBand(line, s));
    line.clear();
    writeHoursLine(out, line, s.AVCLDH, s.AVCMFH, s.AVHOTH);
    out.writeLine("");
    out.writeLine(line.clear().a("  Cumulative Degree-Hours:").tab(33).a("Too Cold(<").i(2, s.ICOMLO).a(") --")
                      .a(" Too Hot(>").i(2, s.ICOMHI).a(") -- Total Discomfort"));
    out.writeLine(line.clear().tab(26).f(17, 0, s.AVCLDD / degreeHours).separatedF(17, 0, s.AVHOTD / degreeHours)
                      .separatedF(17, 0, s.AVDISD / degreeHours));
}

}  // namespace tarv
