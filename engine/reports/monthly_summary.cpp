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
    line.a("  ckWh,TempSys,comphr,EERave = ").f(11, 1, s.MCLKWH).separatedF(11, 1, s.SYSCAP)
        .separatedF(11, 1, s.MCMPHR);
    if (averageEfficiency)
        line.separatedF(11, 1, s.EERSUM);
    else
        noValue(line, 11);
    run.files.monitor().writeLine(line);
}

void writeMonthlySummaryRow(const RunState& run, int month)
{
    const LOADSV& s = run.loads;
    const bool si = run.runctl.isSI();
    const float energy = si ? kGigajoulesPerMBtu : 1.0f;
    // The fields follow each other without blank columns between them: each keeps its first
    // column blank.
    FortranLine line;
    line.a(TEXTS::MONTHS[month], 3)
        .separatedF(9, 1, s.MHTEN * energy)
        .separatedF(9, 2, s.MSHF)
        .separatedF(9, 1, s.MHWEN * energy)
        .separatedF(9, 0, s.MCLKWH)
        .separatedF(9, 0, s.MFNKWH)
        .separatedF(9, 0, s.MLAKWH)
        .separatedI(7, wholePart(s.MCMPHR))
        .separatedI(7, wholePart(s.MSYSHR))
        .separatedF(8, 0, s.MGAS * energy)
        .separatedF(8, 0, s.MGSCST)
        .separatedF(7, 1, s.MPKEL)
        .separatedF(9, 0, s.MELKWH)
        .separatedF(9, 0, s.MELCST)
        .separatedF(9, 0, s.MBILL);
    if (run.proj.FLAREA != 0.0f)
        line.separatedF(7, 2, si ? s.MCSTPA * kSquareFeetPerSquareMetre : s.MCSTPA);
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
