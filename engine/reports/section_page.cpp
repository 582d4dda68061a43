#include "reports/section_page.h"

#include "blocks/run_state.h"
#include "io/fortran_line.h"
#include "reports/page_header.h"

namespace tarv {

FortranLine& fieldOrUndefined(FortranLine& line, int width, int decimals, const std::optional<float>& value)
{
    return value ? line.f(width, decimals, *value) : line.a(kUndefinedValue, width);
}

FortranLine& separatedFieldOrUndefined(FortranLine& line, int width, int decimals,
                                       const std::optional<float>& value)
{
    return value ? line.separatedF(width, decimals, *value) : line.a(kUndefinedValue, width);
}

void writeSectionStart(const RunState& run, Channel& out, std::string_view title, int ruleColumn,
                       int ruleLength, bool emptyLineBeforeHeader)
{
    FortranLine line;
    out.writeLine(line.formFeed());
    out.writeLine(line.clear().a(title).tab(115).a(".... PAGE").i(3, run.runctl.IPAGE).a(" ...."));
    out.writeLine(line.clear().tab(ruleColumn).fill('-', ruleLength));
    if (emptyLineBeforeHeader)
        out.writeLine("");
    PageHeader(run, out, run.loads.RUNHR, run.loads.RUNMIN);
}

}  // namespace tarv
