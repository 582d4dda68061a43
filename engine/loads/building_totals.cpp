#include "loads/building_totals.h"

#include "blocks/run_state.h"
#include "numerics/units.h"

namespace tarv {

namespace {

int twelveHourClock(int hour) { return hour > 12 ? hour - 12 : hour; }

void monthSums(LOADSV& s)
{
    const float w = s.HRWGHT;
    if (s.HRAIR > 0.1f)
        s.MSYSHR += w;
    s.MFNKWH += s.HRFAN * w;
    if (s.NOUSE == 0)
        s.MLAKWH += s.HRLTEQ * w;
    s.MHWEN += s.HRHW * w;
    s.MHTLD += -s.HRHTLD * w;
    s.MHTEN += -s.HRHTIN * w;
    s.MCLLD += s.HRCLLD * w;
}

void summerPeak(RunState& run)
{
    LOADSV& s = run.loads;
    if (!(s.HRCLLD > 0.0f))
        return;
    if (s.HRCLLD > s.PKCLLD) {
        s.NEWSPK = 1;
        s.PKCLLD = s.HRCLLD;
        if (s.PKCLLD > s.SYSCAP)
            s.SYSCAP = s.PKCLLD;
        run.peaks.HPKS = twelveHourClock(s.IHR);
        run.texts.AMPMS = TEXTS::AMPM[s.IHR < 12 ? 1 : 2];
        run.peaks.DPKS = s.IDM;
        run.peaks.MPKS = s.MONTH;
        s.PKCLDB = run.wxhour.DB;
        for (int k = 1; k <= kLoadComponents; ++k)
            s.PKCCMP[k] = s.HRCOMP[k] / kBtuPerKbtu;
        s.PKSHR = (s.PKCLLD - s.HRCOMP[kPeopleLatent] - s.HRCOMP[kVentilationLatent] -
                   s.HRCOMP[kInfiltrationLatent]) / s.PKCLLD;
    }
    s.MCMPHR += s.HRWGHT * s.HRCLLD / s.PKCLLD;
}

void winterPeak(RunState& run)
{
    LOADSV& s = run.loads;
    PEAKS& peaks = run.peaks;
    const float db = run.wxhour.DB;
    if (s.HRCLLD > 0.0f || !(db < peaks.TMINYR))
        return;
    peaks.TMINYR = db;
    s.NEWWPK = 1;
    s.PKHTLD = s.HRHTDS;
    peaks.HTMIN = twelveHourClock(s.IHR);
    run.texts.AMPMW = TEXTS::AMPM[s.IHR >= 12 ? 2 : 1];
    peaks.DTMIN = s.IDM;
    peaks.MTMIN = s.MONTH;
    peaks.MWDES = s.MONTH;
    s.PKHTDB = db;
    s.HRCOMP[kLightsEquipment] = 0.0f;
    s.HRCOMP[kPeopleLatent] = 0.0f;
    s.HRCOMP[kVentilationLatent] = 0.0f;
    s.HRCOMP[kInfiltrationLatent] = 0.0f;
    for (int k = 1; k <= kLoadComponents; ++k)
        s.PKHCMP[k] = s.HRCOMP[k] / kBtuPerKbtu;
}

}  // namespace

void closeHourTotals(RunState& run)
{
    LOADSV& s = run.loads;
    const int h = s.IHR;
    const int q = s.ISEASN;
    if (run.bldg.NZONE > 0)
        s.TZMEAN = s.TZMEAN / static_cast<float>(run.bldg.NZONE);

    s.NHSEAS += 1;
    s.SEASPR[h][2][q] += s.HRHW * kBtuPerKbtu;
    s.SEASPR[h][4][q] += s.HRFAN + s.HRLTEQ + s.OLTKW;
    s.HRELEC += s.HRFAN + s.HRLTEQ + s.OLTKW;
    if (s.HRELEC > s.MPKEL)
        s.MPKEL = s.HRELEC;
    if (s.HRELEC > s.YPKEL)
        s.YPKEL = s.HRELEC;
    if (s.HRGAS > s.MPKGAS)
        s.MPKGAS = s.HRGAS;
    if (s.HRGAS > s.YPKGAS)
        s.YPKGAS = s.HRGAS;
    s.DAYELS[h] = s.DAYELW[h] = s.HRELEC;
    s.DAYGSS[h] = s.DAYGSW[h] = s.HRGAS;
    monthSums(s);
    s.HRCOMP[kLightsEquipment] = s.HRLTEQ * kBtuPerKwh;
    summerPeak(run);
    winterPeak(run);
}

}  // namespace tarv
