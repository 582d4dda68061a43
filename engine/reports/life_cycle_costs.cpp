#include "reports/life_cycle_costs.h"

#include <optional>
#include <string_view>

#include "blocks/run_state.h"
#include "io/fortran_line.h"
#include "reports/section_page.h"
#include "reports/whole_numbers.h"

namespace tarv {
namespace {

// A value row: the label from its column, "$" in column 30 on dollar rows, the total in columns
// 31-40 and the value per floor area in 41-52.
void costRow(Channel& out, const LifeCycleFigures& c, int column, std::string_view label, float value,
             bool dollar)
{
    FortranLine line;
    line.tab(column).a(label);
    if (dollar)
        line.tab(30).a("$");
    line.tab(31).f(10, 0, value);
    std::optional<float> perArea;
    if (c.area)
        perArea = value / *c.area;
    out.writeLine(separatedFieldOrUndefined(line, 12, 2, perArea));
}

void rule(Channel& out)
{
    FortranLine line;
    out.writeLine(line.tab(31).fill('=', 24));
}

}  // namespace

void writeLifeCycleCosts(const RunState& run)
{
    const LifeCycleFigures& c = run.yearEnd.costs;
    Channel& out = run.files.simReport();
    writeSectionStart(run, out, "VII.  C O S T   A N A L Y S I S :", 7, 27, true);
    FortranLine line;
    out.writeLine("");
    out.writeLine("");
    out.writeLine(line.tab(10).a("YEAR BUILDING EVALUATION BEGINS:").separatedI(5, run.runctl.IYEAR));
    out.writeLine("");
    out.writeLine(line.clear().tab(10).a("PROJECT ECONOMIC LIFE ASSUMED IS").separatedF(6, 1, run.econ.ELIFE)
                      .a(" YEARS."));
    out.writeLine("");
    out.writeLine(line.clear().tab(10).a("LIFE CYCLE COSTS ARE IN TERMS OF PRESENT WORTH").a(" IN")
                      .separatedI(5, wholePart(c.runYear)));
    out.writeLine("");
    out.writeLine(line.clear().tab(34).a("TOTAL").tab(45).a(run.runctl.isSI() ? " $/Sq.m." : " $/Sq.Ft."));
    out.writeLine(line.clear().tab(31).fill('=', 10).tab(45).fill('=', 10));
    out.writeLine("");
    costRow(out, c, 10, "CONSTRUCTION", c.construction, true);
    costRow(out, c, 10, "LIGHTING", c.lighting, false);
    costRow(out, c, 10, "HVAC", c.hvac, false);
    costRow(out, c, 10, "WALLS", c.walls, false);
    costRow(out, c, 10, "WINDOWS", c.windows, false);
    rule(out);
    costRow(out, c, 10, "TOTAL 1ST COST", c.totalFirstCost, true);
    out.writeLine("");
    out.writeLine(line.clear().tab(10).a("PRESENT WORTH OF"));
    out.writeLine(line.clear().tab(10).a("FUTURE ENERGY COSTS"));
    costRow(out, c, 20, "GAS", c.presentGas, false);
    costRow(out, c, 20, "ELEC", c.presentElectricity, false);
    costRow(out, c, 20, "MAINT", c.presentMaintenance, false);
    rule(out);
    out.writeLine("");
    costRow(out, c, 10, "TOTAL PW OF O & M", c.operation, false);
    rule(out);
    out.writeLine("");
    costRow(out, c, 10, "TOTAL PRESENT WORTH", c.totalPresentWorth, true);
    rule(out);
}

}  // namespace tarv
