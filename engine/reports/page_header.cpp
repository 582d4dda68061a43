#include "reports/page_header.h"

#include "blocks/run_state.h"
#include "io/fortran_line.h"

#include <ctime>

namespace tarv {

void timeOfDay(int& hour, int& minute)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    hour = local.tm_hour;
    minute = local.tm_min;
}

std::string_view withoutTrailingBlanks(std::string_view text)
{
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

void PageHeader(const RunState& run, Channel& out)
{
    int hour = 0;
    int minute = 0;
    timeOfDay(hour, minute);
    PageHeader(run, out, hour, minute);
}

void PageHeader(const RunState& run, Channel& out, int hour, int minute)
{
    const PROJ& p = run.proj;
    const RUNCTL& r = run.runctl;
    FortranLine line;
    out.writeLine(line.a("*** PROJECT:").tab(18).a(p.PNAME, 54).tab(75).a("LOCATION: ").tab(89).a(p.LOCATN, 50));
    out.writeLine(line.clear().tab(5).a("DESCRIPTION:").tab(18).a(p.PDESC, 54).tab(75).a("Design Phase: ")
                      .tab(89).a(p.PHASE.substr(0, 20), 20));
    // The type ends with its number ("School/University.. 35") and the scheme may be long: both
    // whole, the type up to the scheme's label, the scheme to the end of the location above it.
    out.writeLine(line.clear().tab(5).a("TYPE: ").tab(18).a(p.BTYPE, 54).tab(75).a("SCHEME:").tab(89).a(p.SCHEME, 50));
    const int month = r.IRDATE[2] >= 1 && r.IRDATE[2] <= 12 ? r.IRDATE[2] : 0;
    out.writeLine(line.clear().tab(5).a("WEATHER YR.:").tab(18).i(4, r.IYEAR).tab(75).a("Date of Run:")
                      .tab(89).i(2, r.IRDATE[3]).x(1).a(TEXTS::MONTHS[month], 3).x(1).i(4, r.IRDATE[1])
                      .a(", ").i(2, hour).a(":").i(2, minute));
    out.writeLine(line.clear().tab(4).fill('=', 126));
    out.writeLine("");
}

}  // namespace tarv
