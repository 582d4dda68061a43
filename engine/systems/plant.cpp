// Heating, cooling and hot-water energy of a zone's hour.
#include "systems/systems.h"

#include "blocks/run_state.h"
#include "numerics/units.h"

#include <cmath>

namespace tarv {

namespace {

constexpr float kElectricConversion = 1000.0f;  // conversions above this are electric heat
constexpr float kSourceMBtuPerKwh = 0.0105f;
constexpr float kPoundsPerGallon = 8.33f;

void heatingEnergy(RunState& run, int z)
{
    LOADSV& s = run.loads;
    const BLDG& b = run.bldg;
    const float L = s.ZHOUR[z].L;
    s.SEASPR[s.IHR][1][s.ISEASN] += -L / b.ZCOP[z];
    const float u = L / s.ZSHCNV[z];
    const float w = s.HRWGHT;
    if (s.ZSHCNV[z] > kElectricConversion) {
        s.YHTCST += -u * s.ELRATE * w;
        s.YHTSIT += -u * kSiteMBtuPerKwh * w;
        s.HRHEAT += std::fabs(u * kKbtuPerKwh);
        s.YHTSRC += -u * kSourceMBtuPerKwh * w;
        s.HRELEC += -u;
        s.MELKWH += -u;
    } else {
        s.YHTCST += -u * s.GSRATE * w / kKbtuPerMbtu;
        s.YHTSIT += -u * w / kKbtuPerMbtu;
        s.HRHEAT += std::fabs(u);
        s.YHTSRC += -u * w / kKbtuPerMbtu;
        s.HRGAS += -u;
        s.MGAS += -u;
    }
}

void coolingEnergy(RunState& run, int z)
{
    LOADSV& s = run.loads;
    const BLDG& b = run.bldg;
    const WXHOUR& wx = run.wxhour;
    const float L = s.ZHOUR[z].L;
    const float EER = SYSCOP(wx.DB, wx.WB, wx.TDAY, L, s.PKCLG[z], b.ZHVAC[z], b.ZSEER[z]);
    if (s.IHR >= 13 && s.IHR <= 16) {
        s.EERSUM += EER;
        s.EERCNT += 1;
    }
    const float c = L / (EER * kWattsPerKilowatt);
    s.SEASPR[s.IHR][3][s.ISEASN] += c;
    s.HRELEC += c;
    s.MELKWH += c;
    s.HRCOOL += c;
    const float cw = c * s.HRWGHT;
    s.YCLCST += s.ELRATE * cw;
    s.YCLKWH += cw;
    s.MCLKWH += cw;
}

}  // namespace

void heatingOrCoolingEnergy(RunState& run, int z)
{
    if (run.loads.ZHOUR[z].L < 0.0f)
        heatingEnergy(run, z);
    else
        coolingEnergy(run, z);
}

void hotWaterEnergy(RunState& run, int z)
{
    LOADSV& s = run.loads;
    const BLDG& b = run.bldg;
    if (s.NOUSE == 1)
        return;
    const float Qhw = b.ZLOAD[kHotWaterUse][z] * kPoundsPerGallon * s.DTHW * b.PROF[kHotWaterProfile][b.ZPROF[kHotWaterProfile][z]][s.IHR][s.DAYTYP];
    s.HRHW += Qhw * run.fuels.FUEL2[b.ZHTG[z]] / (kBtuPerKbtu * s.ZHCONV[z]);
    const float u = Qhw / s.ZHCONV[z];
    const float w = s.HRWGHT;
    if (b.ZHTG[z] > 1) {
        s.HRELEC += u;
        s.MELKWH += u;
        s.YHWCST += u * s.ELRATE * w;
        s.YHWSIT += u * kSiteMBtuPerKwh * w;
        s.YHWSRC += u * kSourceMBtuPerKwh * w;
    } else {
        s.HRGAS += u;
        s.MGAS += u;
        s.YHWCST += u * s.GSRATE * w / kKbtuPerMbtu;
        s.YHWSIT += u * w / kKbtuPerMbtu;
        s.YHWSRC += u * w / kKbtuPerMbtu;
    }
}

}  // namespace tarv
