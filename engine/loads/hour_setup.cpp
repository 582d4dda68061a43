#include "loads/hour_setup.h"

#include "blocks/run_state.h"
#include "numerics/units.h"

#include <cmath>

namespace tarv {

namespace {

void startMonth(RunState& run, int month, float dayFactor)
{
    LOADSV& s = run.loads;
    s.MONPRV = month;
    s.HRWGHT = s.WKDFR * dayFactor;
    s.ISEASN = (month + 2) / 3;
    s.HRWGTM = s.HRWGHT / kBtuPerMbtu;
    s.MHTLD = s.MHTEN = s.MHWEN = s.MCLLD = s.MCLKWH = s.MOLKWH = s.MLAKWH = s.MFNKWH = 0.0f;
    s.MSOLHT = s.MPKGAS = s.MPKEL = s.MSYSHR = s.MCMPHR = s.MELKWH = s.MGAS = s.MELCST = 0.0f;
    for (int z = 1; z <= run.bldg.NZONE; ++z)
        s.ZHOTD[z] = s.ZCOLDD[z] = s.ZCOMFH[z] = s.ZHOTH[z] = s.ZCOLDH[z] = 0.0f;
}

}  // namespace

void startHour(RunState& run, int month, float dayFactor, int dayType)
{
    LOADSV& s = run.loads;
    const WXHOUR& wx = run.wxhour;
    s.MONTH = month;
    s.DAYTYP = dayType;
    s.IHR = static_cast<int32_t>(wx.HOUR);
    s.DAYCLD = static_cast<float>(wx.JDAY) - static_cast<float>(s.MCOLD - 1) * 30.4f;
    s.IDM = static_cast<int32_t>(wx.DAYM);
    s.NOUSE = run.runctl.MONUSE[month] == 1 ? 0 : 1;
    s.RHOW = wx.WEXT / wx.SPV;
    s.FINF = 0.25f + 0.02165f * wx.WV + 0.00833f * std::fabs(wx.DB - s.TZMEAN);
    s.HRHEAT = s.HRCOOL = s.HRLITE = s.HRRECP = s.HRHW = 0.0f;
    s.TEVAP = 0.2f * wx.DB + 0.8f * wx.WB;
    s.IHIS = s.IHIS % kHistorySlots + 1;
    s.TMAIN = run.wxstat.TAVG[month];
    s.DTHW = 140.0f - s.TMAIN;
    if (month != s.MONPRV)
        startMonth(run, month, dayFactor);

    const float wind = wx.WV;
    s.ROUTO = 1.0f / (1.45f + 0.262f * wind - 0.00125f * wind * wind);
    s.ROUTG = 1.0f / (1.9f + 0.33f * wind);
    s.GINFR = 1.46f / (1.9f + 0.33f * wind + 1.46f);

    for (int z = 1; z <= run.bldg.NZONE; ++z) {
        s.ZATSI[z] = s.ZATSO[z] = s.ZQROOF[z] = s.ZQOPQ[z] = 0.0f;
        s.ZQTRAN[z] = s.ZQGLAS[z] = s.ZDAYIL[z] = s.ZQWSOL[z] = 0.0f;
        s.ZUAOPH[z] = s.ZUAGLH[z] = 0.0f;
        s.TZPREV[z] = s.TZONE[z];
    }
    for (int k = 1; k <= kFacades; ++k)
        s.FACDIR[k] = s.FACDIF[k] = 0;
    for (int k = 1; k <= kLoadComponents; ++k)
        s.HRCOMP[k] = 0.0f;
    s.HRLTEQ = 0.0f;
}

}  // namespace tarv
