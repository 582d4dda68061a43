#include "loads/month_close.h"

#include "blocks/run_state.h"
#include "numerics/units.h"

#include <algorithm>
#include <cmath>

namespace tarv {

float demandCharge(const ECON& econ, float peak)
{
    const int steps = std::min(econ.NDSTEP, kMaxDemandSteps);
    if (steps <= 0)
        return 0.0f;
    float charge = 0.0f;
    for (int k = 1; k <= steps; ++k) {
        const float x = std::min(peak, econ.DSTEP[k]);
        charge = k == 1 ? x * econ.DRATE[1] : charge + (x - econ.DSTEP[k - 1]) * econ.DRATE[k];
        if (econ.DSTEP[k] >= peak)
            return charge;
    }
    return charge + (peak - econ.DSTEP[steps]) * econ.DRATE[steps];
}

bool closeMonthTotals(RunState& run)
{
    LOADSV& s = run.loads;
    s.MHTLD *= kMbtuPerBtu;
    s.MHTEN *= kMbtuPerBtu;
    s.MCLLD *= kMbtuPerBtu;
    s.MSOLHT *= kMbtuPerBtu;
    s.MHWEN /= kKbtuPerMbtu;
    s.MGAS = s.MGAS * s.HRWGHT / kKbtuPerMbtu;
    s.MGSCST = s.GSRATE * s.MGAS;
    s.MLAKWH += s.MOLKWH;
    s.MELKWH = s.MELKWH * s.HRWGHT + s.MLAKWH + s.MFNKWH;

    if (run.econ.NDSTEP > 0) {
        s.MDEMCH = demandCharge(run.econ, s.MPKEL);
        s.YDEMCH += s.MDEMCH;
    }
    s.MELCST = s.MELKWH * s.ELRATE + s.MDEMCH;
    s.MBILL = s.MGSCST + s.MELCST;
    s.MCSTPA = run.proj.FLAREA != 0.0f ? s.MBILL / run.proj.FLAREA : 0.0f;
    s.MSHF = s.MHTLD > 0.0f ? s.MSOLHT / (s.MHTLD + s.MSOLHT) : 0.0f;

    const bool averageEfficiency = s.EERCNT > 0;
    s.EERSUM = averageEfficiency ? s.EERSUM / static_cast<float>(s.EERCNT) : 0.0f;
    s.EERCNT = 0;

    s.MCLKWH = std::trunc(s.MCLKWH + 0.5f);
    return averageEfficiency;
}

void carryMonthIntoYear(RunState& run)
{
    LOADSV& s = run.loads;
    s.EERSUM = 0.0f;
    s.YHTLD += s.MHTLD;
    s.YHTEN += s.MHTEN;
    s.YHWEN += s.MHWEN;
    s.YCLLD += s.MCLLD;
    s.YFNKWH += s.MFNKWH;
    s.YELCST += s.MELCST;
    s.YSOLHT += s.MSOLHT;
    s.YGAS += s.MGAS;
    s.YELKWH += s.MELKWH;
    s.YCMPHR += s.MCMPHR;
    s.YSYSHR += s.MSYSHR;
    s.YPKSUM += s.MPKEL;
}

void closeSeasonIfEnding(RunState& run, int month)
{
    LOADSV& s = run.loads;
    const bool runEnds = static_cast<float>(run.runctl.IEND) < static_cast<float>(run.wxhour.JDAY) + s.HRWGHT;
    if (!runEnds && month % 3 != 0)
        return;
    const int q = (month + 2) / 3;
    const float hours = static_cast<float>(s.NHSEAS);
    const float heatDivisor = std::max(hours * kBtuPerKbtu / 24.0f, 1.0f);
    const float powerDivisor = std::max(hours / 24.0f, 1.0f);
    for (int h = 1; h <= kHoursPerDay; ++h) {
        s.SEASPR[h][1][q] /= heatDivisor;
        s.SEASPR[h][2][q] /= heatDivisor;
        s.SEASPR[h][3][q] /= powerDivisor;
        s.SEASPR[h][4][q] /= powerDivisor;
    }
    s.NHSEAS = 0;
}

void addComfortAverages(RunState& run)
{
    LOADSV& s = run.loads;
    const int zones = run.bldg.NZONE;
    if (zones <= 0)
        return;
    const float n = static_cast<float>(zones);
    for (int z = 1; z <= zones; ++z) {
        s.AVDISD += (s.ZCOLDD[z] + s.ZHOTD[z]) / n;
        s.AVHOTD += s.ZHOTD[z] / n;
        s.AVCLDD += s.ZCOLDD[z] / n;
        s.AVCMFH += s.ZCOMFH[z] / n;
        s.AVHOTH += s.ZHOTH[z] / n;
        s.AVCLDH += s.ZCOLDH[z] / n;
    }
}

}  // namespace tarv
