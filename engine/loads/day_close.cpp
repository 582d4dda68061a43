#include "loads/day_close.h"

#include "blocks/run_state.h"

#include <algorithm>

namespace tarv {

namespace {

void keepDay(const float (&electric)[kHoursPerDay + 1], const float (&fuel)[kHoursPerDay + 1],
             float (&peakElectric)[kHoursPerDay + 1], float (&peakFuel)[kHoursPerDay + 1])
{
    std::copy(std::begin(electric), std::end(electric), std::begin(peakElectric));
    std::copy(std::begin(fuel), std::end(fuel), std::begin(peakFuel));
}

}  // namespace

void closeDay(RunState& run, int month)
{
    LOADSV& s = run.loads;
    s.NOUSE = run.runctl.MONUSE[month] == 0 ? 1 : 0;
    s.MOLKWH += s.OLTKWH * s.HRWGHT;
    if (s.NEWWPK != 0) {
        keepDay(s.DAYELW, s.DAYGSW, s.PKDELW, s.PKDGSW);
        s.NEWWPK = 0;
    }
    if (s.NEWSPK != 0) {
        keepDay(s.DAYELS, s.DAYGSS, s.PKDELS, s.PKDGSS);
        s.NEWSPK = 0;
    }
}

}  // namespace tarv
