#include "reports/zone_design_report.h"

#include <algorithm>
#include <string_view>

#include "blocks/run_state.h"
#include "io/fortran_line.h"
#include "reports/section_page.h"

namespace tarv {
namespace {

void columnHeading(const RunState& run, Channel& out)
{
    const bool si = run.runctl.isSI();
    FortranLine line;
    out.writeLine("");
    out.writeLine(line.tab(32).a("Floor").tab(41).a(".......DESIGN HEATING LOAD........").tab(77)
                      .a("..........DESIGN COOLING LOAD..........").tab(126).a("ECONO."));
    out.writeLine(line.clear().a("ZONE").tab(32).a("Area").tab(43).a("Load").tab(49).a("Elec Htg")
                      .tab(59).a("Air Htg").tab(69).a("HW Htg").tab(79).a("Load").tab(85)
                      .a("SHRs(ratios)").tab(99).a("Cap.").tab(104).a("Sup.Air").tab(113).a("AC/")
                      .tab(117).a(si ? "Duct Ar." : "Duct Area").tab(127).a("CLG"));
    if (si)
        out.writeLine(line.clear().a(" NO.  ZONE NAME(*)").tab(31).a(" (sq.m.)").tab(41).a("  (kW) ")
                          .tab(51).a("(kW)").tab(60).a("(L/S)").tab(69).a("(L/S)").tab(77).a("  (kW) ")
                          .tab(85).a("Room   Coil").tab(98).a("(TONS)").tab(105).a("(L/S)").tab(113)
                          .a("Hr.").tab(117).a("(Sq.Cm.)").tab(126).a("(Hrs)"));
    else
        out.writeLine(line.clear().a(" NO.  ZONE NAME(*)").tab(31).a("(sq.ft.)").tab(41).a("(kBtuh)")
                          .tab(51).a("(kW)").tab(60).a("(CFM)").tab(69).a("(GPM)").tab(77).a("(kBtuh)")
                          .tab(85).a("Room   Coil").tab(98).a("(TONS)").tab(105).a("(CFM)").tab(113)
                          .a("Hr.").tab(117).a("(Sq.In.)").tab(126).a("(Hrs)"));
    out.writeLine(line.clear().fill('*', 131));
}

// The level of a zone number "level-zone": the text before its hyphen.
std::string_view levelOf(std::string_view zoneNumber)
{
    const std::size_t first = zoneNumber.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    zoneNumber.remove_prefix(first);
    return zoneNumber.substr(0, zoneNumber.find('-'));
}

// Columns 1-26: the zone number, and the name with its floor multiplier when above 1.
FortranLine& zoneName(const RunState& run, FortranLine& line, int zone)
{
    const BLDG& b = run.bldg;
    line.a(std::string_view(b.ZID[zone]).substr(0, 5)).tab(6);
    if (b.ZMULT[zone] > 1)
        return line.a(std::string_view(b.ZNAME[zone]).substr(0, 13)).tab(19).a(" (x").i(3, b.ZMULT[zone]).a(")*");
    return line.a(std::string_view(b.ZNAME[zone]).substr(0, 20));
}

void zoneLine(const RunState& run, Channel& out, int n)
{
    const LOADSV& s = run.loads;
    const ZoneDesignFigures& z = run.yearEnd.zones;
    // A field directly after another keeps its first column blank; one after the blank columns
    // of the layout uses its whole width.
    FortranLine line;
    zoneName(run, line, n).tab(28).f(9, 0, z.floorArea[n]).tab(38).f(9, 1, z.heatingLoad[n])
        .separatedF(9, 1, z.electricHeating[n]).separatedF(9, 0, z.heatingSupplyAir[n])
        .separatedF(9, 1, z.hotWaterFlow[n]).separatedF(9, 1, z.coolingLoad[n]).tab(84).f(5, 2, s.SHRRM[n])
        .separatedF(7, 2, s.SHRCL[n]).separatedF(7, 1, z.tons[n]).separatedF(8, 0, z.supplyAir[n]);
    separatedFieldOrUndefined(line, 5, 1, z.airChanges[n]).separatedF(8, 0, z.ductArea[n])
        .separatedF(7, 0, s.ECOHRS[n]);
    out.writeLine(line);
}

void totals(const RunState& run, Channel& out)
{
    const ZoneDesignFigures& z = run.yearEnd.zones;
    FortranLine line;
    out.writeLine(line.fill('=', 131));
    line.clear().a("TOTAL OF ALL ZONES:").tab(28).f(9, 0, z.totalFloorArea).tab(38).f(9, 1, z.heating)
        .separatedF(9, 1, z.electric).separatedF(9, 0, z.heatingAir).separatedF(9, 1, z.hotWater)
        .separatedF(9, 1, z.cooling).tab(84);
    fieldOrUndefined(line, 5, 2, z.roomRatio);
    separatedFieldOrUndefined(line, 7, 2, z.coilRatio).separatedF(7, 1, z.totalTons)
        .separatedF(8, 0, z.coolingAir);
    separatedFieldOrUndefined(line, 5, 1, z.airChangesTotal).separatedF(8, 0, z.duct)
        .separatedF(7, 0, z.economizerHours);
    out.writeLine(line);
    out.writeLine(line.clear().tab(57).a("Total Sensible Load Only:").tab(83).f(6, 1, z.roomSensiblePart)
                      .separatedF(7, 1, z.coilSensiblePart));
    out.writeLine(line.clear().tab(57).a("  Total Latent Load Only:").tab(83).f(6, 1, z.roomLatentPart)
                      .separatedF(7, 1, z.coilLatentPart));
    out.writeLine(line.clear().fill('=', 131));
    out.writeLine(line.clear().a("* Notes: Multi-story zone loads have been multiplied")
                      .a(" by values shown to derive Totals."));
    out.writeLine(line.clear().tab(10).a("Totals shown for ")
                      .a("SHR (Sensible Heat Ratios) are weighted averages - not totals."));
    out.writeLine(line.clear().fill('=', 131));
}

}  // namespace

void writeZoneDesignReport(const RunState& run)
{
    Channel& out = run.files.simReport();
    writeSectionStart(run, out, "IV.  D E S I G N   D A T A   F O R   H V A C   Z O N E S:", 6, 52);
    columnHeading(run, out);
    // An empty line sets each level's zones apart (a zone's number begins with its level), not
    // every fifth zone, which split a level wherever the count fell.
    const BLDG& b = run.bldg;
    for (int n = 1; n <= b.NZONE; ++n) {
        zoneLine(run, out, n);
        if (n < b.NZONE && levelOf(b.ZID[n]) != levelOf(b.ZID[n + 1]))
            out.writeLine("");
    }
    totals(run, out);
}

void writeZonePeakLoads(const RunState& run)
{
    const ZoneDesignFigures& z = run.yearEnd.zones;
    const bool si = run.runctl.isSI();
    Channel& out = run.files.simReport();
    writeSectionStart(run, out, "IV(a).  P E A K   L O A D S   B Y   Z O N E   (ALL FLOORS):", 8, 52);
    FortranLine line;
    out.writeLine("");
    out.writeLine(line.a("ZONE").tab(28).a("FLOORS").tab(38).a("PEAK HEATING").tab(53).a("PEAK COOLING"));
    const std::string_view unit = si ? "    (kW)" : " (kBtuh)";
    out.writeLine(line.clear().a(" NO.  ZONE NAME").tab(42).a(unit).tab(57).a(unit));
    out.writeLine(line.clear().fill('*', 64));
    for (int n = 1; n <= run.bldg.NZONE; ++n) {
        const float m = static_cast<float>(std::max(run.bldg.ZMULT[n], 1));
        line.clear().a(std::string_view(run.bldg.ZID[n]).substr(0, 5)).tab(6)
            .a(std::string_view(run.bldg.ZNAME[n]).substr(0, 20)).tab(28).i(6, static_cast<int>(m))
            .tab(38).f(12, 1, m * z.heatingLoad[n]).tab(53).f(12, 1, m * z.coolingLoad[n]);
        out.writeLine(line);
    }
    out.writeLine(line.clear().fill('=', 64));
}

}  // namespace tarv
