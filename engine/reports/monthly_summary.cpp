#include "reports/monthly_summary.h"

#include "blocks/run_state.h"
#include "io/fortran_line.h"
#include "numerics/units.h"
#include "reports/no_value.h"
#include "reports/whole_numbers.h"

namespace tarv {

void writeMonthEfficiencyLine(const RunState& run, bool averageEfficiency)
{
    const LOADSV& s = run.loads;
    FortranLine line;
    line.a("  ckWh,TempSys,comphr,EERave = ").f(11, 1, s.MCLKWH).f(11, 1, s.SYSCAP).f(11, 1, s.MCMPHR);
    if (averageEfficiency)
        line.f(11, 1, s.EERSUM);
    else
        noValue(line, 11);
    run.files.monitor().writeLine(line);
}

void writeMonthlySummaryRow(const RunState& run, int month)
{
    const LOADSV& s = run.loads;
    const bool si = run.runctl.isSI();
    const float energy = si ? kGigajoulesPerMBtu : 1.0f;
    FortranLine line;
    line.a(TEXTS::MONTHS[month], 3)
        .f(9, 1, s.MHTEN * energy)
        .f(9, 2, s.MSHF)
        .f(9, 1, s.MHWEN * energy)
        .f(9, 0, s.MCLKWH)
        .f(9, 0, s.MFNKWH)
        .f(9, 0, s.MLAKWH)
        .i(7, wholePart(s.MCMPHR))
        .i(7, wholePart(s.MSYSHR))
        .f(8, 0, s.MGAS * energy)
        .f(8, 0, s.MGSCST)
        .f(7, 1, s.MPKEL)
        .f(9, 0, s.MELKWH)
        .f(9, 0, s.MELCST)
        .f(9, 0, s.MBILL);
    if (run.proj.FLAREA != 0.0f)
        line.f(7, 2, si ? s.MCSTPA * kSquareFeetPerSquareMetre : s.MCSTPA);
    else
        noValue(line, 7);
    run.files.simReport().writeLine(line);
}

void writeMonthCompleted(const RunState& run, int month)
{
    FortranLine line;
    run.files.monitor().writeLine(line.tab(33).a(TEXTS::MONTHS[month], 3).a(" Completed."));
}

}  // namespace tarv
